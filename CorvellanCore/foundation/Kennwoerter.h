#pragma once

#include <QSet>
#include <QStringList>
#include <QStringView>

// The distinctive words of a text: word tokens, lower-cased, long enough for their script (four
// characters in Latin and Cyrillic, two in every other script), without stop words.
namespace Kennwoerter {

// The candidate words in text order, lower-cased, duplicates kept.
QStringList woerter(QStringView text);
// The candidates that are no stop words and hold at least one letter (no bare numbers).
QSet<QString> unterscheidend(QStringView text);

} // namespace Kennwoerter
