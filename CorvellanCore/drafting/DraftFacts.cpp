#include "drafting/DraftFacts.h"

#include "foundation/IcuRegex.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>

namespace DraftFacts {

namespace {

// Two opening braces, a name of 1 to 60 characters none of which is a brace, two closing braces.
const IcuRegex& placeholderPattern()
{
    static const IcuRegex pattern(u"\\{\\{([^{}]{1,60})\\}\\}");
    return pattern;
}

bool containsAny(const QString& lowered, std::initializer_list<const char16_t*> keywords)
{
    for (const char16_t* keyword : keywords) {
        if (lowered.contains(QStringView(keyword)))
            return true;
    }
    return false;
}

// Localized words, lower-cased; words shorter than two characters are skipped.
bool containsLocalized(const QString& lowered, std::initializer_list<QString> words)
{
    for (const QString& word : words) {
        const QString lowerWord = Unicode::lowercased(word);
        if (Unicode::graphemeCount(lowerWord) >= 2 && lowered.contains(lowerWord))
            return true;
    }
    return false;
}

} // namespace

QStringList placeholders(const QString& text)
{
    QStringList names;
    QSet<QString> seen;
    for (const IcuRegex::Match& match : placeholderPattern().allMatches(text)) {
        const QString name = Unicode::trimmedWhitespace(match.captured(text, 1));
        if (name.isEmpty())
            continue;
        const QString key = Unicode::nfc(Unicode::caseFolded(name));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        names.append(name);
    }
    return names;
}

KBFieldType guessedType(const QString& name)
{
    const QString lowered = Unicode::lowercased(name);
    if (containsAny(lowered, { u"datum", u"date", u"termin", u"frist", u"deadline" }))
        return KBFieldType::date;
    if (containsAny(lowered, { u"betrag", u"preis", u"summe", u"vergütung", u"verguetung", u"honorar", u"amount", u"price", u"fee" }))
        return KBFieldType::currency;
    // The words of the current locale, looked up each time.
    if (containsLocalized(lowered, { MessageFormat::localized("Date"), MessageFormat::localized("Due date"),
                                     MessageFormat::localized("Valid until"), MessageFormat::localized("Start"),
                                     MessageFormat::localized("Termination date"), MessageFormat::localized("Deadline") }))
        return KBFieldType::date;
    if (containsLocalized(lowered, { MessageFormat::localized("Amount"), MessageFormat::localized("Price"), MessageFormat::localized("Fee") }))
        return KBFieldType::currency;
    if (containsAny(lowered, { u"mail" }))
        return KBFieldType::email;
    if (containsAny(lowered, { u"telefon", u"phone" }))
        return KBFieldType::phone;
    if (containsAny(lowered, { u"web", u"url", u"seite" }))
        return KBFieldType::url;
    if (containsAny(lowered, { u"anzahl", u"menge", u"number", u"quantity" }))
        return KBFieldType::number;
    return KBFieldType::string;
}

QList<KBDraftField> fields(const QStringList& names, const QString& draftId, qint64 startingAt)
{
    QList<KBDraftField> out;
    out.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        out.append(KBDraftField { KnowledgeBaseStore::newId(), draftId, startingAt + i, names[i], QString(),
                                  guessedType(names[i]), false, std::nullopt, std::nullopt });
    }
    return out;
}

QList<KBDraftField> fields(const QList<KBTemplateField>& templateFields, const QString& draftId, qint64 startingAt)
{
    QList<KBDraftField> out;
    out.reserve(templateFields.size());
    for (qsizetype i = 0; i < templateFields.size(); ++i) {
        const KBTemplateField& field = templateFields[i];
        // A field that asks its question gets its value from the user, not from the default.
        const QString value = field.asksAQuestion() ? QString() : Unicode::trimmed(field.defaultAnswer.value_or(QString()));
        const KBFieldType type = field.type == KBFieldType::string ? guessedType(field.name) : field.type;
        out.append(KBDraftField { KnowledgeBaseStore::newId(), draftId, startingAt + i, field.name, value, type,
                                  !value.isEmpty(), std::nullopt, field.hint });
    }
    return out;
}

QString promptBlock(const QList<KBDraftField>& fields)
{
    QList<KBDraftField> sorted = fields;
    std::stable_sort(sorted.begin(), sorted.end(), [](const KBDraftField& a, const KBDraftField& b) { return a.order < b.order; });
    QStringList lines;
    for (const KBDraftField& field : sorted) {
        if (field.countsForModel())
            lines.append(field.name + QStringLiteral(": ") + Unicode::trimmed(field.value));
    }
    return lines.join(QLatin1Char('\n'));
}

int estimatedTokens(const QList<KBDraftField>& fields)
{
    return int((Unicode::graphemeCount(promptBlock(fields)) + 3) / 4);
}

} // namespace DraftFacts
