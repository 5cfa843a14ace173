#pragma once

class ConnectionCheck;
class QWidget;

// The pages of the settings window, each built afresh when the window is made.
namespace SettingsPages {

QWidget* languageModel(ConnectionCheck& check, QWidget* parent);
QWidget* prompt(QWidget* parent);
QWidget* advanced(QWidget* parent);
QWidget* corvellan(QWidget* parent);

} // namespace SettingsPages
