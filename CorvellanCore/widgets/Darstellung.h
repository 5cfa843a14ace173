#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

// The fonts and colours the document-type views share, derived from the application's font and
// palette: caption text is smaller than body text, secondary and tertiary text are the window
// text at lower strength, the accent is the palette's highlight.
namespace Darstellung {

QFont caption();
QFont caption2();
QFont mitGroesse(qreal punkte, QFont::Weight gewicht = QFont::Normal);
QFont monospace(qreal punkte);

QColor sekundaer(const QPalette& palette);
QColor tertiaer(const QPalette& palette);
QColor akzent(const QPalette& palette);
QColor orange();

} // namespace Darstellung
