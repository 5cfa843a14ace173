// Pure helpers of retrieval and smart scopes: keyword tokens of a query, the term test, the
// score tables of a scope evaluation and the field list of a document template.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Text.h"
#include "foundation/Stichwortform.h"

#include <QChar>

namespace {

// Letters, combining marks and numbers make up words; everything else separates them. Marks
// stay inside words so that scripts such as Devanagari and Thai, whose vowel signs are marks,
// keep their words whole.
bool isWordCodePoint(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList KnowledgeBaseStore::keywordTokens(const QString& text)
{
    QStringList pieces;
    QString current;
    for (const char32_t c : Unicode::codePoints(Unicode::lowercased(text))) {
        if (isWordCodePoint(c)) {
            current += Unicode::fromCodePoint(c);
        } else if (!current.isEmpty()) {
            pieces.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        pieces.append(current);
    QStringList tokens;
    for (const QString& piece : pieces) {
        if (Stichwortform::betrifft(piece))
            tokens.append(Stichwortform::alsWortfolge(piece));
        else if (Unicode::graphemeCount(piece) >= 2)
            tokens.append(piece);
    }
    return tokens;
}

bool KnowledgeBaseStore::scopeTextContains(const std::optional<QString>& text, const QString& term)
{
    if (!text || text->isEmpty() || term.isEmpty())
        return false;
    return Unicode::containsIgnoringCaseAndDiacritics(*text, term);
}

void KnowledgeBaseStore::addScores(QHash<QString, double>& into, const QHash<QString, double>& from)
{
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
        into[it.key()] += it.value();
}

QHash<QString, double> KnowledgeBaseStore::restrictScores(const QHash<QString, double>& scores, const QSet<QString>& documentIds)
{
    QHash<QString, double> kept;
    for (auto it = scores.constBegin(); it != scores.constEnd(); ++it)
        if (documentIds.contains(it.key()))
            kept.insert(it.key(), it.value());
    return kept;
}

QList<KBTemplateField> KnowledgeBaseStore::templateFields(const QString& json, const QString& namesFallback)
{
    if (!json.isEmpty()) {
        if (const auto fields = KBTemplateField::listFromJson(json.toUtf8()); fields && !fields->isEmpty())
            return *fields;
    }
    QList<KBTemplateField> fields;
    for (const QString& name : namesFallback.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        fields.append(KBTemplateField::named(name));
    return fields;
}
