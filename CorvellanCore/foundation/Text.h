#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Unicode text helpers with the meaning the system relies on: a "character" is an extended
// grapheme cluster (ICU), white space and line breaks are the Unicode sets the original trims,
// case mapping is the root locale's full mapping (ß -> SS), comparison ignoring case uses case
// folding. All functions are thread-safe.
namespace Unicode {

// Grapheme clusters.
qsizetype graphemeCount(QStringView text);
QStringList graphemes(QStringView text);
// The first / last n clusters (the whole text when it has fewer).
QString graphemePrefix(QStringView text, qsizetype count);
QString graphemeSuffix(QStringView text, qsizetype count);
// The UTF-16 offset of the cluster boundary at or before offset (0 ... size).
qsizetype graphemeBoundaryAtOrBefore(QStringView text, qsizetype utf16Offset);
// UTF-16 offsets of every cluster boundary, starting with 0 and ending with text.size().
QList<qsizetype> graphemeBoundaries(QStringView text);
// The longest prefix, cut at a cluster boundary, whose UTF-8 encoding fits maxBytes.
QString prefixFittingUtf8Bytes(QStringView text, qsizetype maxBytes);

// White space (Zs and tab) and line breaks (U+000A-000D, U+0085, U+2028, U+2029).
bool isWhitespace(char32_t c);
bool isNewline(char32_t c);
bool isWhitespaceOrNewline(char32_t c);
QString trimmed(QStringView text);          // white space and line breaks at both ends
QString trimmedWhitespace(QStringView text); // white space only (line breaks stay)

// The lines of a text, cut at each line-break character by itself, so a CR LF pair yields an
// empty line between its two neighbours; an empty text is one empty line.
QStringList lines(QStringView text);

// Whether the text begins (ends) with the given characters as whole user-perceived characters:
// "|" followed by a combining mark is another character, not a "|".
bool startsWithCharacters(QStringView text, QStringView prefix);
bool endsWithCharacters(QStringView text, QStringView suffix);

// Case mapping and comparison.
QString lowercased(QStringView text);   // root locale, full mapping
QString uppercased(QStringView text);   // root locale, full mapping ("ß" -> "SS")
QString caseFolded(QStringView text);   // default full case folding
int caseInsensitiveCompare(QStringView a, QStringView b); // -1, 0, 1 by folded code points
bool equalsIgnoringCase(QStringView a, QStringView b);

// Normalization.
QString nfc(QStringView text);
QString nfd(QStringView text);
QString nfkc(QStringView text);
bool canonicallyEqual(QStringView a, QStringView b);

// Diacritics and combined comparisons.
QString removingDiacritics(QStringView text);            // NFD, drop non-spacing marks, NFC
QString foldedForSearch(QStringView text);               // diacritics removed, case folded
bool containsIgnoringCase(QStringView haystack, QStringView needle);
bool containsIgnoringCaseAndDiacritics(QStringView haystack, QStringView needle);

// Code points.
QList<char32_t> codePoints(QStringView text);
QString fromCodePoint(char32_t c);

// Outside text (a file name, a server's message) made fit for one line of a log: control
// characters, the line and paragraph separators and the marks that reorder text are written as
// escapes ("\n", "\t", "\r", "\u{202E}"), and so is a backslash ("\\"), so that no such text can
// end a line early or pass for another entry.
QString escapedForLogLine(QStringView text);

// Text set into markup (HTML, a notification body): "&", "<" and ">" as their character
// entities, everything else as it is (quotes stay, so the result belongs in element content only).
QString escapedMarkup(QStringView text);

} // namespace Unicode
