#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// A lock that keeps the computer from sleeping, taken in two places at once:
// - org.freedesktop.login1's Inhibit ("idle", mode "block") on the system bus. The lock is held as
//   long as the file descriptor login1 hands back stays open; it is kept close-on-exec, so no child
//   process (xdg-open …) holds it on.
// - the desktop portal's Inhibit (suspend) on the session bus, where a portal runs: desktops that
//   run their own idle logic may ignore a login1 lock. The portal hands back a request object; the
//   lock ends when that object is closed.
// Every call is asynchronous. held() turns true once either lock arrived; a missing portal is not
// an error, so without one the login1 lock alone is taken.
class SleepInhibitor : public QObject {
    Q_OBJECT
public:
    SleepInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent = nullptr);
    ~SleepInhibitor() override;

    // Asks for both locks (each once, while asked for or held).
    void acquire(const QString& why);
    // Gives both locks back (also those still being asked for).
    void release();
    bool held() const { return m_fd >= 0 || !m_portalRequest.isEmpty(); }
    // The login1 lock's descriptor, -1 without one.
    int descriptor() const { return m_fd; }
    // The object path of the portal's request, empty without one.
    QString portalRequest() const { return m_portalRequest; }

    // The portal's flag for "suspend".
    static constexpr uint portalSuspendFlag = 4;

signals:
    // The first of the two locks is in place.
    void acquired();
    // Neither lock could be had; the error is login1's.
    void failed(const QString& error);

private:
    void askLogin1(const QString& why);
    void askPortal(const QString& why);
    void gained(bool wasHeld);
    void answered();
    void closePortalRequest(const QString& path);

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    int m_fd = -1;
    QString m_portalRequest;
    QString m_login1Error;
    bool m_login1Pending = false;
    bool m_portalPending = false;
    bool m_wanted = false;
};
