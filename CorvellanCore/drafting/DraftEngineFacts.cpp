// Fact suggestions from the knowledge store and where a fact's value stands in a text.
#include "drafting/DraftEngine.h"

#include "content/LocalizedContent.h"
#include "drafting/DraftText.h"
#include "drafting/TagSuggestionRules.h"
#include "foundation/CoreJSON.h"
#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/Text.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <exception>

#include <unicode/uchar.h>

namespace DraftEngine {

namespace {

bool isSentenceEnd(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?') || c == QLatin1Char('\n');
}

// Letters, marks and numbers (general categories L, M and N) make a match part of a longer word.
bool isWordCharacter(char32_t c)
{
    return (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

std::optional<char32_t> codePointBefore(QStringView text, qsizetype at)
{
    if (at <= 0)
        return std::nullopt;
    if (text[at - 1].isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    return text[at - 1].unicode();
}

std::optional<char32_t> codePointAt(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return std::nullopt;
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

const QString logCategory = QStringLiteral("DRAFT FACTS");

// The token budget of an 8192-token window, taken when the host tells no window.
constexpr int defaultExcerptBudget = 5068;

struct Excerpt {
    QString filename;
    QString text;
};

struct Source {
    QString docId;
    QString filename;
};

int excerptCharacterLimit(const CancellationToken& cancel)
{
    int budget = defaultExcerptBudget;
    if (const auto hook = CoreServices::contextWindow.get()) {
        if (const auto window = (*hook)(cancel))
            budget = excerptBudget(window->tokens);
    }
    return budget <= 500 ? 2000 : 4 * budget;
}

} // namespace

QList<FactSuggestion> suggestFacts(const QList<KBDraftField>& fields, const QString& projectId, const QString& kind, AppLanguage language,
                                   const FactSearch& search, const CancellationToken& cancel)
{
    QList<KBDraftField> asked;
    for (const KBDraftField& field : fields) {
        if (Unicode::trimmed(field.value).isEmpty() && !Unicode::trimmed(field.name).isEmpty())
            asked.append(field);
    }
    if (asked.isEmpty())
        return {};

    QHash<QString, Source> sources;   // by field id: the first hit of its search
    QList<Excerpt> excerpts;
    QSet<qint64> collected;
    std::exception_ptr firstFailure;
    bool anySearchSucceeded = false;
    for (const KBDraftField& field : asked) {
        cancel.throwIfCancelled();
        const QString question = kind.isEmpty() ? field.name : kind + QLatin1Char(' ') + field.name;
        QList<KBRetrievedChunk> hits;
        try {
            hits = search(question, projectId, factHitsPerField, cancel);
        } catch (const CancelledError&) {
            throw;
        } catch (const std::exception& error) {
            // One fact without excerpts; the others are still searched.
            CoreLog::write(logCategory, QStringLiteral("Suche nach „%1“ fehlgeschlagen: %2").arg(field.name, QString::fromUtf8(error.what())));
            if (!firstFailure)
                firstFailure = std::current_exception();
            continue;
        }
        anySearchSucceeded = true;
        if (!hits.isEmpty())
            sources.insert(field.id, Source { hits.first().docId, hits.first().filename });
        for (const KBRetrievedChunk& hit : hits) {
            if (!collected.contains(hit.chunkId)) {
                collected.insert(hit.chunkId);
                excerpts.append(Excerpt { hit.filename, hit.text });
            }
        }
    }
    // Every search failed: that is the answer's cause, not "nothing found".
    if (!anySearchSucceeded && firstFailure)
        std::rethrow_exception(firstFailure);
    if (excerpts.isEmpty())
        return {};

    const LocalizedDefaultsTable table = LocalizedContent::table(language);
    const qsizetype limit = excerptCharacterLimit(cancel);
    QString excerptText;
    qsizetype length = 0;
    for (const Excerpt& excerpt : excerpts) {
        const QString entry = QLatin1Char('[') + excerpt.filename + QStringLiteral("]\n") + excerpt.text + QStringLiteral("\n\n");
        const qsizetype entryLength = Unicode::graphemeCount(entry);
        if (length + entryLength > limit)
            break;   // later, shorter entries are not tried
        excerptText += entry;
        length += entryLength;
    }
    QStringList fieldLines;
    for (const KBDraftField& field : asked)
        fieldLines.append(QStringLiteral("- ") + field.name);
    // One pass, so a field name holding a token is not filled again.
    const QString user = DraftText::filledTemplate(table.draftFactsUser, {
        { QStringLiteral("{{FIELDS}}"), fieldLines.join(QLatin1Char('\n')) },
        { QStringLiteral("{{EXCERPTS}}"), excerptText },
    });
    const QString answer = CoreServices::chat(table.draftFactsSystem, user, std::nullopt, QStringLiteral("image/jpeg"),
                                              CoreServices::TokenCallback(), cancel);
    cancel.throwIfCancelled();

    std::optional<QJsonValue> parsed;
    if (const auto fragment = TagSuggestionRules::firstJSONFragment(answer, u'{'))
        parsed = CoreJSON::parse(*fragment);
    if (!parsed || !parsed->isObject()) {
        CoreLog::write(logCategory, QStringLiteral("unbrauchbare Antwort: ") + Unicode::graphemePrefix(answer, 200));
        return {};
    }
    const QJsonObject object = parsed->toObject();
    // Among keys that differ only in letter case the first in code point order is taken; a key
    // given twice in the answer is one member, with the value of its last occurrence.
    const QList<JsonValues::Member> members = JsonValues::membersInCodePointOrder(object);
    QList<FactSuggestion> suggestions;
    for (const KBDraftField& field : asked) {
        for (const auto& [key, member] : members) {
            if (!Unicode::equalsIgnoringCase(key, field.name))
                continue;
            const QString value = Unicode::trimmed(stringValue(member).value_or(QString()));
            if (!value.isEmpty()) {
                const auto source = sources.constFind(field.id);
                suggestions.append(FactSuggestion { field.id, value,
                                                    source != sources.cend() ? std::optional<QString>(source->docId) : std::nullopt,
                                                    source != sources.cend() ? std::optional<QString>(source->filename) : std::nullopt });
            }
            break;   // only one key is considered, usable or not
        }
    }
    return suggestions;
}

int excerptBudget(int contextWindow) { return qMax(0, contextWindow - 3124); }

QList<FactOccurrence> occurrences(const QString& value, const QString& text)
{
    const QString trimmed = Unicode::trimmed(value);
    if (text.isEmpty() || Unicode::graphemeCount(trimmed) < 2)
        return {};
    const QString folded = Unicode::caseFolded(trimmed);
    QList<FactOccurrence> found;
    qsizetype from = 0;
    while (const auto match = DraftText::findIgnoringCase(text, folded, from)) {
        const auto [start, end] = *match;
        from = end;
        const auto before = codePointBefore(text, start);
        const auto after = codePointAt(text, end);
        if ((before && isWordCharacter(*before)) || (after && isWordCharacter(*after)))
            continue;
        const TextRange range { start, end - start };
        const TextRange sentence = sentenceRange(range, text);
        found.append(FactOccurrence { range, text.mid(sentence.location, sentence.length), sentence });
    }
    return found;
}

TextRange sentenceRange(TextRange around, QStringView text)
{
    const qsizetype location = qBound<qsizetype>(0, around.location, text.size());
    const qsizetype rangeEnd = qBound<qsizetype>(location, around.location + around.length, text.size());
    qsizetype start = location;
    while (start > 0 && !isSentenceEnd(text[start - 1]))
        --start;
    qsizetype end = rangeEnd;
    while (end < text.size() && !isSentenceEnd(text[end]))
        ++end;
    if (end < text.size())
        ++end;   // the sentence end belongs to the sentence
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    return TextRange { start, end - start };
}

std::optional<QString> stringValue(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble() || value.isBool())
        return JsonWriter::numberText(value);
    return std::nullopt;
}

} // namespace DraftEngine
