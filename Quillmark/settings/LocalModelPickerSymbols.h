#pragma once

#include "widgets/CoreSymbols.h"

// The settings window's symbols are the core's built-in symbols (widgets/CoreSymbols.h); this
// name stays for the settings window's code.
namespace LocalModelPickerSymbols {

inline bool exists(const QString& name) { return CoreSymbols::exists(name); }
inline QPixmap pixmap(const QString& name, const QColor& colour, int size, qreal devicePixelRatio = 1.0)
{
    return CoreSymbols::pixmap(name, colour, size, devicePixelRatio);
}
inline QIcon icon(const QString& name, const QColor& colour, int size = 16) { return CoreSymbols::icon(name, colour, size); }
inline QIcon themedIcon(const QString& name, const QColor& colour, int size = 16)
{
    return CoreSymbols::themedIcon(name, colour, size);
}
inline QStringList themeNames(const QString& name) { return CoreSymbols::themeNames(name); }

} // namespace LocalModelPickerSymbols
