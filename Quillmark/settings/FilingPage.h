#pragma once

class QWidget;

// The Filing page of the settings window: what happens with processed files besides renaming.
namespace FilingPage {

QWidget* create(QWidget* parent);

} // namespace FilingPage
