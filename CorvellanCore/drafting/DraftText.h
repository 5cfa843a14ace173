#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <utility>

// Text rules shared by the drafting operations. Offsets are UTF-16 code units of the text given.
namespace DraftText {

// The lines of a text, cut at each line-break character by itself (U+000A to U+000D, U+0085,
// U+2028, U+2029), so a CR LF pair yields an empty line between its two neighbours.
QStringList lines(QStringView text);

// Whether the code unit at i is a user-perceived character by itself: no combining mark or other
// extender follows it, no prepended mark stands before it, and it is not half of a CR LF pair.
bool isLoneCharacter(QStringView text, qsizetype i);

// Removes characters for which `strip` holds from both ends (code point by code point).
QString trimmedBy(QStringView text, const std::function<bool(char32_t)>& strip);

// Case-insensitive search by full case folding (ß matches "SS", İ matches "i̇"). `foldedNeedle`
// is Unicode::caseFolded of what is sought. A match starts at a code point of the text and ends
// where the folded form of a code point ends, so its range in the original text may differ in
// length from the needle's.
//
// The end of a match that starts at `from`, or nothing.
std::optional<qsizetype> foldedMatchEnd(QStringView text, qsizetype from, QStringView foldedNeedle);
// The first match at or after `from`: its start and end; nothing when there is none or the needle
// is empty.
std::optional<std::pair<qsizetype, qsizetype>> findIgnoringCase(QStringView text, QStringView foldedNeedle, qsizetype from = 0);

// The first occurrence of `needle` (case-sensitive; canonically equivalent character sequences
// match): its start and end. A match starts and ends at character boundaries of the text.
std::optional<std::pair<qsizetype, qsizetype>> findCanonical(QStringView text, QStringView needle);

// Fills a prompt template in one pass: every occurrence of a token (plain text, case-sensitive)
// is replaced by its value, and a value is never searched for tokens again. Where two tokens
// start at one place the first listed wins.
QString filledTemplate(QStringView templ, const QList<std::pair<QString, QString>>& tokens);

} // namespace DraftText
