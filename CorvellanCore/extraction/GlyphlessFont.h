#pragma once

#include <QByteArray>

// A TrueType font of two empty glyphs (.notdef and one blank glyph 500 units wide, 1000 units
// per em), for text that is never drawn: the invisible text layer of searchable PDFs maps every
// character code onto the blank glyph and carries the characters themselves in its ToUnicode map.
namespace GlyphlessFont {

inline constexpr int unitsPerEm = 1000;
inline constexpr int advance = 500;

QByteArray trueType();

} // namespace GlyphlessFont
