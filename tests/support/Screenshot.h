#pragma once

#include <QString>

class QWidget;

// Pictures of windows for a person to look at: saved as PNG under <build>/screenshots/.
namespace Screenshot {
// The folder the pictures go to (made on first use).
QString folder();
// Renders the widget as it is on screen; returns the file written, empty on failure.
QString save(QWidget* widget, const QString& name);
} // namespace Screenshot
