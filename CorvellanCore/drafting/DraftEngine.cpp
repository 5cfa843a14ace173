#include "drafting/DraftEngine.h"

#include <initializer_list>

namespace DraftEngine {

namespace {

bool containsAny(const QString& lowered, std::initializer_list<QLatin1String> needles)
{
    for (QLatin1String needle : needles) {
        if (lowered.contains(needle))
            return true;
    }
    return false;
}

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
    if (id.contains(QLatin1String("gemma-3-1b")))
        return WritingFitness::tooSmall;
    if (containsAny(id, { QLatin1String("qwen2-vl-2b"), QLatin1String("qwen3-vl-4b") }))
        return WritingFitness::borderline;
    if (containsAny(id, { QLatin1String("qwen2.5-7b"), QLatin1String("qwen2.5-vl-7b"), QLatin1String("qwen3-vl-8b"),
                          QLatin1String("gemma-4-e4b"), QLatin1String("gemma-4-12b") }))
        return WritingFitness::suitable;
    return WritingFitness::unknown;
}

ReadingFitness readingFitness(const std::optional<QString>& localModelId, bool seesImages)
{
    if (!seesImages)
        return ReadingFitness::textOnly;
    const QString id = lowered(localModelId);
    if (id.isEmpty())
        return ReadingFitness::unknown;
    if (containsAny(id, { QLatin1String("gemma-4-12b"), QLatin1String("qwen3-vl-8b"), QLatin1String("qwen2.5-vl-7b") }))
        return ReadingFitness::suitable;
    if (containsAny(id, { QLatin1String("gemma-4-e4b"), QLatin1String("qwen3-vl-4b"), QLatin1String("qwen2-vl-2b") }))
        return ReadingFitness::borderline;
    return ReadingFitness::unknown;
}

} // namespace DraftEngine
