#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// Desktop notifications through org.freedesktop.Notifications on a D-Bus connection. Every call
// is asynchronous (never waits on the GUI thread); answers arrive on the connection's thread of
// the caller's event loop. Without a bus the first call reports it once, later calls say nothing.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);
    // The session bus.
    static DesktopNotifier& shared();

    using Done = std::function<void(const QString& error)>; // empty error: success

    // Asks the notification server what it supports (whether one answers at all).
    void requestCapabilities(Done done);
    // Shows a notification with the application's icon and desktop entry.
    void notify(const QString& summary, const QString& body, Done done);

    static constexpr const char* desktopEntry = "com.veltane.quillmark";

private:
    bool busMissing(const Done& done);

    QDBusConnection m_bus;
    bool m_reportedMissing = false;
};
