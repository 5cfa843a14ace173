#pragma once

#include <QStringView>

// Estimates the number of language-model tokens of a text from its length in characters
// (grapheme clusters) and its writing script: a quarter of the characters for Latin and Cyrillic,
// half for Arabic and Indic scripts, one per character for CJK and Thai; at least 1, and 0 for
// an empty text.
namespace Tokenschaetzung {

int tokens(QStringView text);

} // namespace Tokenschaetzung
