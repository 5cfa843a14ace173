#pragma once

#include <QString>

// Outside text (folder names, log entries) shown in widgets that read markup or mnemonics.
namespace UiText {
// For menu items and buttons: every "&" doubled, so "R&D" shows as written and makes no shortcut.
inline QString forMnemonic(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
} // namespace UiText
