#pragma once

#include <QObject>
#include <QString>

#include <functional>

// What the shell shows of the watched-folder service: whether a folder is served, which, and the
// switch. The application connects the service when it starts; without one, no folder is watched.
class WatchStatusPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isWatching() const = 0;
    virtual QString folderDisplayPath() const = 0; // empty: none
    virtual QString folderPath() const = 0;        // the folder itself, for opening it
    virtual bool hasBookmark() const = 0;          // a watched folder is chosen
    virtual void setEnabled(bool enabled) = 0;
    virtual void startIfEnabled() = 0;
    // The application quits: what the service keeps of the files it dealt with and has not
    // written yet is written now.
    virtual void writePending() {}

    // The application's watched-folder monitor.
    static WatchStatusPort& application();

signals:
    void changed();
};

// The settings window, which its own window code installs; the shell and the menus open it through
// here ("filing" selects that page).
namespace SettingsOpener {
using Opener = std::function<void(const QString& page)>;
void install(Opener opener);
bool isInstalled();
void open(const QString& page = QString());
} // namespace SettingsOpener
