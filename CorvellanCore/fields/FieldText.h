#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Small readers shared by the pattern and model-read field finders.
namespace FieldText {

// A decimal integer: an optional leading "+" or "-", then only ASCII digits; nothing for anything
// else, for an empty text and for a value beyond 64 bits.
std::optional<qint64> decimalInteger(QStringView text);
// Whether the text has fewer than count characters (grapheme clusters); reads at most count.
bool hasFewerCharacters(QStringView text, qsizetype count);
// How many characters of the text begin with a letter (Unicode general category L).
qsizetype letterCount(QStringView text);
// The words of the text: its maximal runs of letters, combining marks and decimal digits, as views
// into it; punctuation, spaces, hyphens and apostrophes separate words.
QList<QStringView> words(QStringView text);
// Whether the code point has a numeric value (a digit of any script, a fraction, a numeral).
bool isNumeric(char32_t c);
// The text cut into groups of size characters (UTF-16 units of ASCII text) joined by one space.
QString chunked(QStringView text, qsizetype size);

} // namespace FieldText
