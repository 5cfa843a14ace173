#pragma once

#include <QStringList>
#include <QStringView>

// Words of a text as ICU's word break rules (with their dictionaries for Chinese, Japanese, Thai
// and the other scripts written without spaces) cut them.
namespace Wortzaehler {

// The number of word tokens that contain a letter or a number; tokens of punctuation, symbols
// or spaces only do not count.
int woerter(QStringView text);

// The word tokens in text order that contain a letter or a number, as written.
QStringList tokens(QStringView text);

// Whether the text holds a character with the Alphabetic property / with a numeric value.
bool enthaeltBuchstaben(QStringView text);
bool enthaeltBuchstabenOderZiffer(QStringView text);

} // namespace Wortzaehler
