#pragma once

#include "foundation/CancellationToken.h"
#include "knowledge/KBDocTemplate.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// Checks a draft's text against a template's checklist: one verdict per point, plus one of its
// own on whether {{…}} placeholders are still unfilled. Points with a required phrase are decided
// by text search (ignoring case and diacritics); all others go to the language model in a single
// request that answers in JSON. The model is reached only through the function the caller
// passes in; reports go to the second function. Stateless; blocks while the model answers.
namespace Entwurfspruefung {

// Sends a system prompt and a user prompt to a language model and returns its answer; may throw.
using Modell = std::function<QString(const QString& system, const QString& user)>;
// Receives the check's reports; `failed` is true only for a failed model call.
using Protokoll = std::function<void(const QString& message, bool failed)>;

// The identifier of the placeholder verdict.
inline constexpr QStringView platzhalterId = u"_platzhalter";
// At most this many placeholder names are quoted in its note.
inline constexpr int zitierteNamen = 5;
// The model sees at most this many characters of the draft.
inline constexpr int modellTextLimit = 12000;

// The fixed English instruction of the model request.
QString systemPrompt();

// The verdicts in the order of the points, then the placeholder verdict. A blank text gives no
// verdicts and no call. Never fails on the model: a failed call, an unreadable answer or a missing
// entry leaves the affected points unknown and is reported. Only cancellation (CancelledError
// from `modell`) passes through, with no verdicts.
QList<KBChecklistResult> pruefe(const QList<KBChecklistItem>& punkte, const QString& text, const Modell& modell,
                                const Protokoll& protokoll);

// The placeholder verdict, under its identifier: passed without placeholders, failed with the
// first five names (sorted) otherwise.
QHash<QString, KBChecklistResult> grundpruefungen(const QString& text);

// The model's verdicts on the given points, by point identifier; empty when the call fails or its
// answer holds no readable JSON.
QHash<QString, KBChecklistResult> frageModell(const QList<KBChecklistItem>& punkte, const QString& text, const Modell& modell,
                                              const Protokoll& protokoll);

// A model that asks the core's chat hook (CoreServices::chat), handing it the token.
Modell kernModell(const CancellationToken& cancel = CancellationToken::none());

} // namespace Entwurfspruefung
