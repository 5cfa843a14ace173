#pragma once

#include "foundation/CancellationToken.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The models that an HTTP provider serves, for the settings window's model choice. One GET to
// the model-list endpoint (OpenAI style: {"data": [{"id": ...}, ...]}, as Ollama, LM Studio,
// OpenRouter, OpenAI and Anthropic serve it); the identifiers come back sorted for display
// (locale-aware, case-insensitive, stable). Anthropic's list comes in pages, which are followed
// until the last. Blocks the calling thread: call it from a worker thread; any number may run
// at once.
//
// Fails with LLMError (invalidURL without a usable URL, unauthorized for 401, httpError for any
// other status outside 2xx, emptyResponse for a body that does not decode), with HttpError for
// transport failures and with CancelledError.
namespace ModelListService {

QStringList fetchModels(const std::optional<QUrl>& modelsURL, const std::optional<QString>& apiKey, bool anthropic,
                        const CancellationToken& cancel = CancellationToken::none());

} // namespace ModelListService
