#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The small line symbols of the core's views and of the application (the settings window's
// sidebar, the local-model picker, status lines, chevrons and checkmarks), drawn from built-in
// vector shapes in any colour, so they look the same with every icon theme and without one.
// Names follow the symbols' usual names ("checkmark.circle", "trash", …); an unknown name gives
// an empty icon. The knowledge stores' icons (stockIcons of the store editor, "folder" and a few
// more) are glyphs of the Material Icons font (fonts-material-design-icons-iconfont, Apache-2.0),
// chosen by a fixed map of names, tinted in the given colour.
namespace CoreSymbols {

bool exists(const QString& name);
// Draws the symbol into the square `box` (its em square for a font glyph); false for an unknown
// name, which draws nothing.
bool paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& colour);
// The symbol `size` pixels square for the given device pixel ratio.
QPixmap pixmap(const QString& name, const QColor& colour, int size, qreal devicePixelRatio = 1.0);
QIcon icon(const QString& name, const QColor& colour, int size = 16);
// The desktop theme's icon of the same meaning where the theme has one (see themeNames), else the
// built-in shape in the given colour.
QIcon themedIcon(const QString& name, const QColor& colour, int size = 16);
// The icon-theme names tried for a symbol, in order; empty where no theme icon fits.
QStringList themeNames(const QString& name);

} // namespace CoreSymbols
