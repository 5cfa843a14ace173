/*
 * Starts Xvfb, reads the display number it reports, then starts dunst against that display and the
 * private bus. The constructor does all of this in order and leaves either a running flag or an
 * error text. Output is gathered on request, and the destructor stops both processes.
 */
#include "support/DunstServer.h"

#include "support/Eventually.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnectionInterface>

DunstServer::DunstServer(PrivateBus& bus)
{
    // Xvfb picks a free display itself and writes its number to the given descriptor.
    m_xvfb.start(QStringLiteral("Xvfb"), { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp") });
    if (!TestWait::until([&] { return m_xvfb.canReadLine() || m_xvfb.waitForReadyRead(50); }, 10000)) {
        m_error = QStringLiteral("Xvfb gave no display");
        // Leaves the running flag false and dunst unstarted.
        return;
    }
    // A reported line "99\n" becomes the display ":99".
    const QString display = QStringLiteral(":") + QString::fromUtf8(m_xvfb.readLine().trimmed());
    const QString config = m_dir.filePath(QStringLiteral("dunstrc"));
    TestEnvironment::writeFile(config, "[global]\n    monitor = 0\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("HOME"), m_dir.path());
    // Otherwise dunst could pick the desktop's Wayland session over the Xvfb screen.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_dunst.setProcessEnvironment(env);
    m_dunst.start(QStringLiteral("dunst"), { QStringLiteral("-config"), config, QStringLiteral("-print") });
    QDBusConnection connection = bus.connect(QStringLiteral("dunst-watch"));
    // Also ends when dunst has exited, so a failed start needn't use up the whole wait.
    TestWait::until([&] {
        return connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value()
            || m_dunst.state() == QProcess::NotRunning;
    });
    m_running = m_dunst.state() == QProcess::Running;
    if (!m_running)
        m_error = QString::fromUtf8(m_dunst.readAllStandardError());
}

// Dunst goes first because it is a client of the Xvfb display.
DunstServer::~DunstServer()
{
    m_dunst.terminate();
    m_dunst.waitForFinished(3000);
    m_xvfb.terminate();
    m_xvfb.waitForFinished(3000);
}

// Reading drains the process's buffer, so the text is accumulated: after "a" and then "b", the
// second call returns "ab".
QByteArray DunstServer::printed()
{
    m_printed += m_dunst.readAllStandardOutput();
    return m_printed;
}
