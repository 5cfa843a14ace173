#pragma once

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// Pictures of windows for a person to look at: saved as PNG under <build>/screenshots/.
namespace Screenshot {
// The folder the pictures go to (made on first use).
QString folder();
// Renders the widget as it is on screen; returns the file written, empty on failure.
QString save(QWidget* widget, const QString& name);
// Runs this test program again under Xvfb (xcb platform) with only the tests matching `filter`
// and the variable `variable` set to `value`, so that the child takes its pictures; the child's
// output when it did not pass all of its tests, an empty text when it did. Needs xvfb-run.
QString runUnderXvfb(const QString& filter, const QString& variable, const QString& value);
// The same with several variables; one given an empty value is removed from the child's
// environment (LANGUAGE, LC_ALL for a child that runs in another language).
QString runUnderXvfb(const QString& filter, const QList<std::pair<QString, QString>>& variables);
} // namespace Screenshot
