#pragma once

#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;
class RoundedBox;

// The parts the pivot table and the chart view share: the row of compact controls above the
// content, the dimmed text of an empty state and the rounded surface the content sits on.
namespace Auswertungsteile {

// The control row: a strip of small controls, 14 px apart, at the leading edge. Controls added
// to the layout take the small control font of the strip.
QWidget* steuerleiste(QWidget* parent, QHBoxLayout** layout);
// A titled pop-up picker: the title in the dimmed colour and a combo box of the given width.
QComboBox* popupWahl(QHBoxLayout* leiste, const QString& titel, int breite, const QString& name);
// The text of an empty state, dimmed and centred in all the space it gets.
QLabel* leerHinweis(QWidget* parent);
// The surface under a table or chart: a rounded rectangle in the control background colour with
// 12 px inside it.
RoundedBox* flaeche(QWidget* parent);

} // namespace Auswertungsteile
