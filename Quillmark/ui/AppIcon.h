#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The application's icons: the theme's where installed, else the ones built into the program.
namespace AppIcon {
QIcon application();
QIcon sparkles();
// A symbol built into the program (":/quillmark/<name>.svg"), drawn in the given colour at the
// given size for the screen's pixel ratio. The themes carry no such symbols.
QPixmap symbol(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
} // namespace AppIcon
