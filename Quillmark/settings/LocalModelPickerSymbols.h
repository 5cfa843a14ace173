#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The small line symbols of the local-model picker, drawn from built-in vector shapes in any
// colour, so they look the same with every icon theme and without one. Names follow the
// symbols' usual names ("checkmark.circle", "trash", …); an unknown name gives an empty icon.
namespace LocalModelPickerSymbols {

bool exists(const QString& name);
// The symbol `size` pixels square for the given device pixel ratio.
QPixmap pixmap(const QString& name, const QColor& colour, int size, qreal devicePixelRatio = 1.0);
QIcon icon(const QString& name, const QColor& colour, int size = 16);

} // namespace LocalModelPickerSymbols
