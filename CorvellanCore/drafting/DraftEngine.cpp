/*
 * Rates a model for drafting from its identifier and context window, and words the errors of the
 * drafting operations. The verdict in suitability builds on the writing rating alone; the reading
 * rating stands by itself. Both ratings lower-case the identifier first and share one substring
 * search.
 */
#include "drafting/DraftEngine.h"

#include "foundation/MessageFormat.h"

#include <initializer_list>

namespace DraftEngine {

namespace {

// The search is case-sensitive, so the needles must be written in lower case, like the text they
// are sought in.
bool containsAny(const QString& lowered, std::initializer_list<QLatin1String> needles)
{
    for (QLatin1String needle : needles) {
        if (lowered.contains(needle))
            return true;
    }
    return false;
}

// A missing identifier becomes an empty text, which the ratings answer with unknown.
QString lowered(const std::optional<QString>& localModelId)
{
    return localModelId.value_or(QString()).toLower();
}

} // namespace

WritingFitness writingFitness(const std::optional<QString>& localModelId)
{
    const QString id = lowered(localModelId);
    if (id.isEmpty())
        return WritingFitness::unknown;
    // The closing "b" keeps larger sizes out: "gemma-3-12b" does not contain this text and ends as
    // unknown.
    if (id.contains(QLatin1String("gemma-3-1b")))
        return WritingFitness::tooSmall;
    if (containsAny(id, { QLatin1String("qwen2-vl-2b"), QLatin1String("qwen3-vl-4b") }))
        return WritingFitness::borderline;
    // "qwen2.5-7b" is no substring of "qwen2.5-vl-7b", so both spellings are needed.
    if (containsAny(id, { QLatin1String("qwen2.5-7b"), QLatin1String("qwen2.5-vl-7b"), QLatin1String("qwen3-vl-8b"),
                          QLatin1String("gemma-4-e4b"), QLatin1String("gemma-4-12b") }))
        return WritingFitness::suitable;
    return WritingFitness::unknown;
}

ReadingFitness readingFitness(const std::optional<QString>& localModelId, bool seesImages)
{
    // Comes before the identifier, so a model without image input is textOnly even when it has no
    // name.
    if (!seesImages)
        return ReadingFitness::textOnly;
    const QString id = lowered(localModelId);
    if (id.isEmpty())
        return ReadingFitness::unknown;
    if (containsAny(id, { QLatin1String("gemma-4-12b"), QLatin1String("qwen3-vl-8b"), QLatin1String("qwen2.5-vl-7b") }))
        return ReadingFitness::suitable;
    // "gemma-4-e4b" is only borderline here although it is suitable for writing.
    if (containsAny(id, { QLatin1String("gemma-4-e4b"), QLatin1String("qwen3-vl-4b"), QLatin1String("qwen2-vl-2b") }))
        return ReadingFitness::borderline;
    return ReadingFitness::unknown;
}

ModelSuitability suitability(CoreLLMProvider provider, const std::optional<QString>& localModelId, std::optional<int> contextWindow)
{
    // A window that is known to be too small decides before any look at the model.
    if (contextWindow && *contextWindow < minimumContextWindow)
        return ModelSuitability::blocked(QStringLiteral("contextTooSmall"), contextWindow);
    const bool local = provider == CoreLLMProvider::localMLX;
    const WritingFitness fitness = local ? writingFitness(localModelId) : WritingFitness::unknown;
    // Tested before the missing window, so a model that is too small is blocked even when its
    // window is unknown.
    if (local && fitness == WritingFitness::tooSmall)
        return ModelSuitability::blocked(QStringLiteral("modelTooSmall"), contextWindow);
    // The note on the window wins over the note on the model.
    if (!contextWindow)
        return ModelSuitability::warning(QStringLiteral("contextUnknown"), std::nullopt);
    // With 12000 tokens a borderline local model reports contextTight, not modelBorderline;
    // exactly 16384 passes on.
    if (*contextWindow < comfortableContextWindow)
        return ModelSuitability::warning(QStringLiteral("contextTight"), contextWindow);
    if (local) {
        if (fitness == WritingFitness::borderline)
            return ModelSuitability::warning(QStringLiteral("modelBorderline"), contextWindow);
        if (fitness == WritingFitness::unknown)
            return ModelSuitability::warning(QStringLiteral("modelUnknown"), contextWindow);
    }
    return ModelSuitability::ok();
}

DraftError::DraftError(Kind kind, QString reason)
    : m_kind(kind), m_reason(std::move(reason))
{
    // what() hands out a pointer into these bytes, so they must live as long as the error.
    m_what = message().toUtf8();
}

QString DraftError::message() const
{
    switch (m_kind) {
    case Kind::modelNotSuitable: return MessageFormat::localized("The selected AI model cannot write documents.");
    case Kind::emptySelection: return MessageFormat::localized("Select a passage first.");
    case Kind::emptyAnswer: break;
    }
    return MessageFormat::localized("The model returned nothing.");
}

} // namespace DraftEngine
