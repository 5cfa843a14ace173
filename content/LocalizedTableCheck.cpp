/*
 * Collects the places where a language's texts depart from the English ones, each as a readable
 * line. faults() sends each text field through textFaults(), then checks the rules that tie fields
 * to each other, such as the label before the document text or the type names quoted in the naming
 * prompt. textFaults() compares the whole text first and then line by line, giving the lines that
 * are JSON in English to a token-wise comparison. Both return early once lines or document types
 * no longer pair up by position, because the later steps rely on that.
 */
#include "content/LocalizedTableCheck.h"

#include "content/LocalizedContent.h"

#include "foundation/Text.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace LocalizedTableCheck {
namespace {

// The fields that the machine-translated languages keep in English.
const QStringList englishOnlyFields {
    QStringLiteral("draftWritingSystem"), QStringLiteral("chatAnnotationLabel"),
    QStringLiteral("chatSupportSchemaSystemMessage"), QStringLiteral("feldsatzPromptIntro"),
    QStringLiteral("feldsatzPromptFields"), QStringLiteral("feldsatzPromptShape"),
    QStringLiteral("feldsatzPromptRules"), QStringLiteral("feldsatzVorschlagPrompt"),
};

// Markers the code or the model's reader relies on, which must occur as often as in English.
const QStringList fixedMarkers {
    QStringLiteral("RUECKFRAGE:"), QStringLiteral("[1]"), QStringLiteral("\"suggestions\""),
};

// The ids in the order a table must list them. faults() compares the whole list, order included,
// and later uses a position in it as the index into a table's defaultTagRules.
const QStringList defaultTypeIds {
    QStringLiteral("invoice"), QStringLiteral("deliveryNote"), QStringLiteral("bankStatement"),
    QStringLiteral("insurancePolicy"), QStringLiteral("quote"), QStringLiteral("contract"),
    QStringLiteral("reminder"), QStringLiteral("termination"), QStringLiteral("manual"),
    QStringLiteral("enrollment"), QStringLiteral("schoolEnrollment"), QStringLiteral("other"),
};

// The types whose display names the naming prompt gives as examples, in the prompt's order.
const QStringList namingExampleIds {
    QStringLiteral("invoice"), QStringLiteral("insurancePolicy"), QStringLiteral("bankStatement"),
    QStringLiteral("deliveryNote"), QStringLiteral("quote"), QStringLiteral("manual"),
    QStringLiteral("contract"), QStringLiteral("reminder"), QStringLiteral("termination"),
};

// Either colon ends a label, so a translation that uses the fullwidth colon U+FF1A still matches
// an English line ending in ":".
bool endsWithColon(QStringView line)
{
    return line.endsWith(QLatin1Char(':')) || line.endsWith(QChar(0xFF1A));
}

// The leading run of blanks and a list bullet ("   - ", "- "), which a translation keeps.
QString bulletPrefix(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] == QLatin1Char(' '))
        ++i;
    // A hyphen counts as a bullet only with a blank after it: "  - Date" gives "  - ", while "
    // -5" gives just the two blanks.
    if (i + 1 < line.size() && line[i] == QLatin1Char('-') && line[i + 1] == QLatin1Char(' '))
        return line.left(i + 2).toString();
    return line.left(i).toString();
}

// One token of a JSON-shaped line: a quoted string (key or value), a run of white space, a
// punctuation mark, or a bare word or number.
struct Token {
    enum Kind { key, value, space, mark, word } kind;
    QString text;
};

// Splits the line without losing a character, so comparing the tokens of two lines compares the
// lines completely. For example, "total": 12.5, becomes a key, a mark, a space, the word 12.5 and
// a mark.
QList<Token> tokenize(QStringView line)
{
    QList<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    auto isMark = [](QChar c) {
        return c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('[') || c == QLatin1Char(']')
            || c == QLatin1Char(':') || c == QLatin1Char(',');
    };
    while (i < n) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n && line[j] != QLatin1Char('"')) {
                if (line[j] == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            // A string left open at the end of the line, or one ending in a backslash, moves j up
            // to or past n; the clamp makes the token end exactly with the line.
            const qsizetype end = std::min(j + 1, n);
            qsizetype k = end;
            while (k < n && line[k] == QLatin1Char(' '))
                ++k;
            const bool isKey = k < n && line[k] == QLatin1Char(':');
            tokens.append({ isKey ? Token::key : Token::value, line.mid(i, end - i).toString() });
            i = end;
        } else if (c.isSpace()) {
            qsizetype j = i;
            while (j < n && line[j].isSpace())
                ++j;
            tokens.append({ Token::space, line.mid(i, j - i).toString() });
            i = j;
        } else if (isMark(c)) {
            tokens.append({ Token::mark, QString(c) });
            ++i;
        } else {
            qsizetype j = i;
            while (j < n && !line[j].isSpace() && !isMark(line[j]) && line[j] != QLatin1Char('"'))
                ++j;
            tokens.append({ Token::word, line.mid(i, j - i).toString() });
            i = j;
        }
    }
    return tokens;
}

bool isJsonLiteral(const QString& word)
{
    // Anchored at both ends: -3 and 12.50 are literals, while 1e5 and .5 are not, so
    // jsonLineFault() treats those as connecting words.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return word == QLatin1String("null") || word == QLatin1String("true") || word == QLatin1String("false")
        || number.match(word).hasMatch();
}

// Compares a JSON-shaped line with its English form. Keys, punctuation, white space, JSON
// literals and sample values stay as they are; a descriptive value (an English value with a
// blank in it, such as "IBAN, account number or credit card number") may be translated, and so
// may the connecting words between alternatives ("or"), one word for all of them.
QString jsonLineFault(QStringView english, QStringView line)
{
    const QList<Token> expected = tokenize(english);
    const QList<Token> actual = tokenize(line);
    // The loop below indexes both lists with one i, so they must be equally long. A connecting
    // word must therefore stay a single word: two words for "or" would add a word and a space
    // token.
    if (expected.size() != actual.size())
        return QStringLiteral("has another JSON structure than \"%1\"").arg(english);
    QString connective;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Token& e = expected[i];
        const Token& a = actual[i];
        if (e.kind != a.kind)
            return QStringLiteral("has another JSON structure than \"%1\"").arg(english);
        // Only the kinds have been compared so far, so a translated value must still be a quoted
        // string that is not a key. A value without a blank goes on to the exact comparison below.
        if (e.kind == Token::value && e.text.contains(QLatin1Char(' ')))
            continue;
        if (e.kind == Token::word && !isJsonLiteral(e.text)) {
            // The translation's first connecting word sets what its others must be: where English
            // has "or" twice, "oder" and "oder" pass, "oder" and "bzw." do not.
            if (connective.isEmpty())
                connective = a.text;
            else if (connective != a.text)
                return QStringLiteral("joins its alternatives with different words (\"%1\", \"%2\")").arg(connective, a.text);
            continue;
        }
        if (e.text != a.text)
            return QStringLiteral("changes \"%1\" of the JSON line to \"%2\"").arg(e.text, a.text);
    }
    return QString();
}

// The indices of the lines that are JSON: every line of a skeleton (from a line "{" to the next
// line "}") and every line that is one object on its own.
QSet<int> jsonLines(const QStringList& lines)
{
    QSet<int> result;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] == QLatin1String("{")) {
            int j = i;
            // Only a line that is exactly "}" closes the skeleton, so the indented braces of
            // nested objects stay inside it.
            while (j < lines.size() && lines[j] != QLatin1String("}"))
                result.insert(j++);
            if (j < lines.size())
                result.insert(j);
            i = j;
        } else if (lines[i].startsWith(QLatin1Char('{')) && lines[i].endsWith(QLatin1Char('}'))) {
            result.insert(i);
        }
    }
    return result;
}

} // namespace

QStringList placeholders(QStringView text)
{
    // Names in braces consist of the capital letters A to Z only. Repeats stay in the list, so a
    // text with "%1$d" twice yields two entries, and comparing two lists checks number and order
    // at once.
    static const QRegularExpression pattern(QStringLiteral("\\{\\{[A-Z]+\\}\\}|%(?:[0-9]+\\$)?(?:@|d|i|ld|lld)"));
    QStringList result;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        result.append(it.next().captured());
    return result;
}

QStringList textFaults(const QString& name, const QString& english, const QString& text)
{
    QStringList faults;
    auto fault = [&](const QString& message) { faults.append(name + QStringLiteral(": ") + message); };

    if (text.isEmpty()) {
        fault(QStringLiteral("is empty"));
        return faults;
    }
    if (Unicode::trimmed(text) != text)
        fault(QStringLiteral("begins or ends with white space"));
    if (placeholders(text) != placeholders(english))
        fault(QStringLiteral("has the placeholders %1 instead of %2")
                  .arg(placeholders(text).join(QLatin1Char(' ')), placeholders(english).join(QLatin1Char(' '))));
    for (const QString& marker : fixedMarkers) {
        if (text.count(marker) != english.count(marker))
            fault(QStringLiteral("has %1 × %2 instead of %3").arg(text.count(marker)).arg(marker).arg(english.count(marker)));
    }
    if (english.contains(QLatin1String("JSON")) && !text.contains(QLatin1String("JSON")))
        fault(QStringLiteral("does not name JSON"));

    const QStringList englishLines = english.split(QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The rules below pair line i with English line i. One added line would shift all lines after
    // it and report them wrongly, so only the faults found up to here are returned.
    if (lines.size() != englishLines.size()) {
        fault(QStringLiteral("has %1 lines instead of %2").arg(lines.size()).arg(englishLines.size()));
        return faults;
    }
    // The English text decides which lines are JSON, so a translation that damages a brace is
    // still held to the JSON rules.
    const QSet<int> json = jsonLines(englishLines);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& e = englishLines[i];
        const QString& l = lines[i];
        const QString where = QStringLiteral("line %1 ").arg(i + 1);
        if (e.isEmpty() != l.isEmpty()) {
            fault(where + (e.isEmpty() ? QStringLiteral("must be empty") : QStringLiteral("must not be empty")));
            continue;
        }
        if (json.contains(i)) {
            const QString problem = jsonLineFault(e, l);
            if (!problem.isEmpty())
                fault(where + problem);
            continue;
        }
        const QStringList expected = placeholders(e);
        if (placeholders(l) != expected)
            fault(where + QStringLiteral("has the placeholders %1 instead of %2")
                              .arg(placeholders(l).join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
        // Where the English line is nothing but one placeholder, no words may be added beside it;
        // the placeholder lists cannot show such an addition, as they leave out the surrounding
        // text.
        if (expected.size() == 1 && e == expected.first() && l != e)
            fault(where + QStringLiteral("must be %1 alone").arg(e));
        if (bulletPrefix(l) != bulletPrefix(e))
            fault(where + QStringLiteral("must begin with \"%1\"").arg(bulletPrefix(e)));
        if (endsWithColon(e) != endsWithColon(l))
            fault(where + (endsWithColon(e) ? QStringLiteral("must end with a colon") : QStringLiteral("must not end with a colon")));
    }
    return faults;
}

QStringList faults(const LocalizedDefaultsTable& table, AppLanguage language, const QJsonObject& data)
{
    const LocalizedDefaultsTable& english = LocalizedDefaultsTable::en();
    QStringList faults;
    auto fault = [&](const QString& message) { faults.append(language.rawValue() + QStringLiteral(": ") + message); };

    QSet<QString> sameAsEnglish;
    for (const QJsonValue& name : data.value(QLatin1String("sameAsEnglish")).toArray())
        sameAsEnglish.insert(name.toString());
    const QJsonObject givenTexts = data.value(QLatin1String("texts")).toObject();

    for (const LocalizedDefaultsTable::TextField& field : LocalizedDefaultsTable::textFields()) {
        const QString name = QLatin1String(field.name);
        const QString& text = table.*(field.member);
        const QString& englishText = english.*(field.member);
        for (const QString& problem : textFaults(name, englishText, text))
            fault(problem);

        // A variable field left out of the file holds the English text, so the table alone does
        // not show the gap and the file has to be asked. Without data the rule is off; for
        // machine-translated languages the comparison with English below takes its place.
        if (!data.isEmpty() && !language.isMachineTranslated() && !givenTexts.contains(name))
            fault(name + QStringLiteral(": is not given by the file"));
        if (language.isMachineTranslated()) {
            const bool keptEnglish = englishOnlyFields.contains(name);
            if (keptEnglish && text != englishText)
                fault(name + QStringLiteral(": must be the English text"));
            if (!keptEnglish && text == englishText && !sameAsEnglish.contains(name))
                fault(name + QStringLiteral(": is still the English text"));
        }
    }

    // The prompts that end in the document text.
    const QList<std::pair<QString, bool>> documentPrompts {
        { QStringLiteral("mainPrompt"), true }, { QStringLiteral("extractionInvoice"), false },
        { QStringLiteral("extractionBankStatement"), true }, { QStringLiteral("extractionEnrollment"), true },
        { QStringLiteral("extractionGeneric"), true },
    };
    // The newline in front requires the placeholder to start its own line: "Text:
    // {{DOKUMENTTEXT}}" at the end does not pass.
    const QString tail = QLatin1Char('\n') + documentTextPlaceholderToken.toString();
    for (const auto& [name, labelIsFallback] : documentPrompts) {
        const QString text = table.text(name);
        if (!text.endsWith(tail)) {
            fault(name + QStringLiteral(": must end with a line holding only {{DOKUMENTTEXT}}"));
            continue;
        }
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QString label = lines.size() >= 2 ? lines[lines.size() - 2] : QString();
        // The tail test above guarantees at least two lines, so the label is the last but one. The
        // invoice prompt is exempt through its false flag.
        if (labelIsFallback && label != table.documentTextFallbackLabel)
            fault(name + QStringLiteral(": the label before the document text must be the fallback label"));
    }
    if (!table.chatSystemMessage.contains(table.chatNoInfoAnswer))
        fault(QStringLiteral("chatSystemMessage: must quote chatNoInfoAnswer exactly"));
    if (table.chatNoInfoAnswer.contains(QLatin1Char('\n')))
        fault(QStringLiteral("chatNoInfoAnswer: must be one sentence on one line"));

    // The default document types.
    QStringList ids;
    for (const TagRule& rule : table.defaultTagRules)
        ids.append(rule.id);
    // Later checks reach into defaultTagRules by the position an id has in defaultTypeIds, which
    // is valid only when both lists agree; hence the return.
    if (ids != defaultTypeIds) {
        fault(QStringLiteral("defaultTagRules: the types are %1 instead of %2").arg(ids.join(QLatin1Char(' ')), defaultTypeIds.join(QLatin1Char(' '))));
        return faults;
    }
    QSet<QString> names;
    for (const TagRule& rule : table.defaultTagRules) {
        const QString where = QStringLiteral("defaultTagRules/") + rule.id + QStringLiteral(": ");
        if (rule.displayName.isEmpty() || Unicode::trimmed(rule.displayName) != rule.displayName)
            fault(where + QStringLiteral("the display name is empty or has white space at an end"));
        if (names.contains(Unicode::lowercased(rule.displayName)))
            fault(where + QStringLiteral("the display name is used twice"));
        names.insert(Unicode::lowercased(rule.displayName));
        if (!rule.tags.isEmpty() || rule.isFallback)
            fault(where + QStringLiteral("a default type has no tags and is not the fallback"));
        if (rule.id == QLatin1String("other") ? !rule.keywords.isEmpty() : rule.keywords.isEmpty())
            fault(where + (rule.id == QLatin1String("other") ? QStringLiteral("must have no keywords") : QStringLiteral("needs keywords")));
        for (const QString& keyword : rule.keywords) {
            if (keyword.isEmpty() || Unicode::trimmed(keyword) != keyword)
                fault(where + QStringLiteral("the keyword \"%1\" is empty or has white space at an end").arg(keyword));
        }
        // Stays without a value for a type outside the branches below, so a rule of such a type
        // that does carry an extraction prompt is reported.
        std::optional<QString> expected;
        if (rule.id == QLatin1String("invoice"))
            expected = table.extractionInvoice;
        else if (rule.id == QLatin1String("bankStatement"))
            expected = table.extractionBankStatement;
        else if (rule.id == QLatin1String("enrollment") || rule.id == QLatin1String("schoolEnrollment"))
            expected = table.extractionEnrollment;
        if (rule.extractionPrompt != expected)
            fault(where + QStringLiteral("carries the wrong extraction prompt"));
    }

    // The naming prompt gives the display names of nine types as examples, in this order.
    const QStringList mainLines = table.mainPrompt.split(QLatin1Char('\n'));
    if (mainLines.size() > 4) {
        const QString& typeLine = mainLines[4];
        qsizetype from = 0;
        for (const QString& id : namingExampleIds) {
            // Each search starts one character after the start of the previous hit, so the names
            // must appear in the listed order; a name found only earlier in the line counts as
            // missing.
            const qsizetype at = typeLine.indexOf(table.defaultTagRules[defaultTypeIds.indexOf(id)].displayName, from);
            if (at < 0) {
                fault(QStringLiteral("mainPrompt: line 5 must give the display name of %1 as the next example").arg(id));
                break;
            }
            from = at + 1;
        }
    }
    return faults;
}

} // namespace LocalizedTableCheck
