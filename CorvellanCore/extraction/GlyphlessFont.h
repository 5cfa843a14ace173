#pragma once

#include <QByteArray>

// A TrueType font of two glyphs (an empty .notdef and a box 500 units wide and 1000 high, 1000
// units per em), for text that is never painted: the invisible text layer of searchable PDFs maps every
// character code onto the box glyph and carries the characters themselves in its ToUnicode map.
namespace GlyphlessFont {

inline constexpr int unitsPerEm = 1000;
inline constexpr int advance = 500;

QByteArray trueType();

} // namespace GlyphlessFont
