#pragma once

#include "Quillmark/AppSettings.h"
#include "foundation/CancellationToken.h"

#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// How many tokens fit into the context window of the model a snapshot selects: the user's
// override, else an earlier answer, else the provider itself (Ollama's /api/show, OpenRouter's
// model list), else the table of model families, else 8192. Blocking; any thread.
//
// Provider answers stay cached for the run. An answer from the table or the default that stood
// in for a provider query that failed is asked again at most once a minute, so a server started
// after the first request is found without a restart.
namespace ContextLengthService {

struct Window {
    int tokens = 0;
    QString source; // "override", "provider", "table", "default"
    bool operator==(const Window&) const = default;
};

struct ContextEstimate {
    struct Part {
        QString name;
        int tokens = 0;
        bool operator==(const Part&) const = default;
    };
    Window window;
    QList<Part> parts;
    bool estimated = false;
    int includedTurns = 0;
    int totalTurns = 0;
    int pinnedTurns = 0;
    int droppedTurns = 0;
    QSet<QString> includedIds;
    std::optional<int> historyBudgetTokens;
    bool operator==(const ContextEstimate&) const = default;
};

inline constexpr int defaultTokens = 8192;
inline constexpr std::chrono::seconds requeryInterval { 60 };

Window window(const AppSettings& settings, const CancellationToken& cancel = CancellationToken::none());
// "contextWindowOverride." + the provider's raw value.
QString overrideKey(LLMProvider provider);
std::optional<int> knownWindow(const QString& modelId);

// The clock the re-asking interval is measured with (steady by default); null restores it.
void setClock(std::function<std::chrono::steady_clock::time_point()> clock);
// Forgets every cached answer.
void clearCache();

} // namespace ContextLengthService
