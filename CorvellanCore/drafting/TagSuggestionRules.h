#pragma once

#include <QChar>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Turns a language model's answer to "give me a list of short names" into a clean list of names.
// Models answer in many shapes: a JSON array, an object with the list somewhere inside, JSON in a
// Markdown code fence or after a sentence of prose, or a plain comma-separated line. All are
// accepted; every name is cleaned, what cannot be a name is dropped. Pure functions, safe on any
// thread; each runs in time linear in the answer's length apart from parsing the fragments it
// finds.
namespace TagSuggestionRules {

// A name of more characters is dropped.
inline constexpr int maxLength = 40;

// The characters no name may contain: braces, brackets, the double quote, the backtick, line
// feed, carriage return and tab.
const QSet<char32_t>& verboten();

// The cleaned names, at most `limit` of them (a limit below 1 does not limit); a name equal to an
// earlier one ignoring case is left out.
QStringList names(const QString& modelAnswer, int limit);

// The text without its code-fence lines (lines that begin with "```" after white space), the
// remaining lines joined with "\n".
QString strippedCodeFences(const QString& text);

// The texts inside the first JSON fragment of the text that holds any; nothing when none does.
std::optional<QStringList> jsonStrings(const QString& text);

// Every text inside a parsed JSON value: an array's in order, an object's by ascending key (code
// point order).
QStringList strings(const QJsonValue& value);

// The pieces of the first non-blank line, stripped of spaces and brackets at its ends, cut at
// commas (empty pieces dropped, the others untrimmed).
QStringList kommaliste(const QString& text);

// The text of the first complete JSON value that opens with `opening` ("{" or "[") and parses;
// nothing when there is none.
std::optional<QString> firstJSONFragment(const QString& text, QChar opening);

// The offset of the bracket that closes the one at `from` ("]" for "[", "}" otherwise), with
// strings and backslash escapes skipped; nothing when the text ends first or `from` holds no
// bracket.
std::optional<qsizetype> balancedEnd(QStringView text, qsizetype from);

} // namespace TagSuggestionRules
