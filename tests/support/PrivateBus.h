#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A D-Bus daemon of the test's own: its own configuration, no service folders (so nothing is
// started on demand), reachable only through address(). Listeners are python3-dbus scripts that
// own names on it and print one JSON line per call they get.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // A connection of this process to the bus under the given connection name.
    QDBusConnection connect(const QString& name);

    // Starts a listener script (given the bus address as its first argument); true once it
    // printed "ready".
    bool startListener(const QString& script);
    // The JSON lines the listeners printed so far.
    QList<QByteArray> calls();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QList<std::shared_ptr<QProcess>> m_listeners;
    QList<QByteArray> m_calls;
    QStringList m_connections;
};
