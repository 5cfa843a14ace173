// The records, settings functions and internal-note labels that the answering operations share.
#include "retrieval/RAGEngine.h"

#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "retrieval/JsonFields.h"

#include <algorithm>

namespace RAGEngine {

std::optional<QString> HistoryTurn::internalLabel() const
{
    if (!kind)
        return std::nullopt;
    // Spaces and tabs go, line breaks stay: "notiz\n" names no label.
    qsizetype from = 0, to = kind->size();
    while (from < to && (kind->at(from) == u' ' || kind->at(from) == u'\t'))
        ++from;
    while (to > from && (kind->at(to - 1) == u' ' || kind->at(to - 1) == u'\t'))
        --to;
    const QString word = Unicode::lowercased(QStringView(*kind).mid(from, to - from));
    static const struct {
        QStringList words;
        QString label;
    } labels[] = {
        { { QStringLiteral("memo"), QStringLiteral("note"), QStringLiteral("internal"), QStringLiteral("notiz") }, QStringLiteral("Internal note") },
        { { QStringLiteral("summary"), QStringLiteral("zusammenfassung") }, QStringLiteral("Internal summary") },
        { { QStringLiteral("description"), QStringLiteral("problem"), QStringLiteral("problembeschreibung") }, QStringLiteral("Case description") },
    };
    for (const auto& entry : labels)
        if (entry.words.contains(word))
            return entry.label;
    return std::nullopt;
}

QJsonObject UsedContextEntry::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("document"), document);
    JsonFields::putOptionalInteger(o, "page", page);
    o.insert(QStringLiteral("text"), text);
    JsonFields::putFloat(o, "score", score);
    return o;
}

std::optional<UsedContextEntry> UsedContextEntry::fromJson(const QJsonValue& value, QString* error)
{
    try {
        const JsonFields::Reader r = JsonFields::Reader::of(value, "context entry");
        UsedContextEntry e;
        e.document = r.string("document");
        e.page = r.optionalInteger("page");
        e.text = r.string("text");
        e.score = float(r.number("score"));
        return e;
    } catch (const JsonFields::JsonFieldError& e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
}

float minSimilarity()
{
    const std::optional<double> stored = UserDefaults::standard().number(QStringLiteral("kbMinSimilarity"));
    return stored ? float(*stored) : 0.3f;
}

qint64 contextCharBudget(CoreLLMProvider provider)
{
    return provider == CoreLLMProvider::appleIntelligence ? 3000 : 6000;
}

qint64 attachmentCharBudget(CoreLLMProvider provider, std::optional<qint64> windowTokens)
{
    if (provider == CoreLLMProvider::appleIntelligence)
        return 3000;
    if (!windowTokens)
        return 6000;
    // The answer reserve, then room for the system text, the excerpts and the history; three
    // characters per token. A window beyond any model's is capped so the product stays in range.
    const qint64 window = std::clamp<qint64>(*windowTokens, -(qint64(1) << 60), qint64(1) << 60);
    return std::max<qint64>((window - answerReserveTokens - 1500 - 1500 - 1000) * 3, 6000);
}

bool providerSupportsImages(const CoreAnswerSettings& settings)
{
    switch (settings.provider) {
    case CoreLLMProvider::appleIntelligence:
        return false;
    case CoreLLMProvider::localMLX:
        return settings.localModelIsVision;
    default:
        return settings.sendImagesToRemoteModel;
    }
}

int topK(CoreLLMProvider provider)
{
    const qint64 stored = UserDefaults::standard().integer(QStringLiteral("kbTopK"), 0);
    const int k = stored == 0 ? 6 : int(std::clamp<qint64>(stored, 1, 20));
    return provider == CoreLLMProvider::appleIntelligence ? std::min(k, 3) : k;
}

} // namespace RAGEngine
