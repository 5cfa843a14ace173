#pragma once

#include <QString>

// Launch at login through an XDG autostart entry ($XDG_CONFIG_HOME/autostart/quillmark.desktop),
// which desktop sessions start when the user logs in. The entry is written only when the user
// changes the setting; reading the status never writes.
namespace LoginItem {

QString filePath();

// Whether the entry exists and is not switched off (Hidden=true or X-GNOME-Autostart-enabled=false).
bool isEnabled();

// Writes (atomically) or removes the entry. Returns an empty text on success, else the reason.
QString setEnabled(bool enabled);

// The entry for the program at `executable`, its path quoted as desktop entries require.
// Empty when the path cannot be written into an entry (a line break or control character).
QByteArray desktopEntry(const QString& executable);

} // namespace LoginItem
