#pragma once

#include <QSize>

class QWidget;

// Makes the sheets of the application resizable within bounds: each time the given content
// comes on screen, three passes (after 0.05, 0.3 and 1 s) go over every visible sheet (a
// window-modal dialog) and make it resizable, raise its minimum size to `mindest` when it is
// smaller in either direction, and limit its maximum size to 2400 x 1800.
namespace SheetVergroesserbar {

inline constexpr QSize groesste { 2400, 1800 };

void einrichten(QWidget* inhalt, QSize mindest);
// One pass over the application's windows.
void anwenden(QSize mindest);

} // namespace SheetVergroesserbar
