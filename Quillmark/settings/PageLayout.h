#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

// The parts every page of the settings window is made of.
namespace PageLayout {

// A secondary, plain-text note that wraps; `caption` makes it smaller.
QLabel* note(const QString& content, QWidget* parent, bool caption = true);
// A note led by a symbol of the window's set ("info.circle", …) in the note's colour; the
// note's label is handed back through `label` when asked for.
QWidget* symbolNote(const QString& symbol, const QString& content, QWidget* parent, bool caption = true, QLabel** label = nullptr);
// A page of sections that scrolls when the window is small.
QWidget* scrolling(QWidget* content, QWidget* parent);
// The column of a page: 20 points inset, 10 between its parts.
QVBoxLayout* column(QWidget* page);
// The end of a page of sections: its parts at the top, scrolling when the window is small.
QWidget* finished(QWidget* content, QVBoxLayout* layout, QWidget* parent);

} // namespace PageLayout
