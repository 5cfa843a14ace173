/*
 * Writes a bus configuration into a temporary folder, starts dbus-daemon on it and reads the
 * address from its output. The constructor reports no error: when a step fails it returns early
 * and the address stays empty, which isRunning() shows. Connections and listener scripts then use
 * that address, and the destructor ends them before the daemon they talk to.
 */
#include "support/PrivateBus.h"

#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>

PrivateBus::PrivateBus()
{
    if (!TestEnvironment::hasProgram(QStringLiteral("dbus-daemon")))
        return;
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
        "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
        "<auth>EXTERNAL</auth>"
        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
        "<allow own=\"*\"/></policy></busconfig>\n").arg(m_dir.path()).toUtf8());
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"), { QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                                                     QStringLiteral("--nofork") });
    // This only says that the process runs; the bus can be used once the address line has arrived,
    // which the loop below waits for.
    if (!m_daemon.waitForStarted(5000))
        return;
    QDeadlineTimer deadline(10000);
    while (!m_daemon.canReadLine() && !deadline.hasExpired())
        m_daemon.waitForReadyRead(100);
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus()
{
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    for (auto& listener : m_listeners) {
        listener->kill();
        listener->waitForFinished(3000);
    }
    m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

QDBusConnection PrivateBus::connect(const QString& name)
{
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

bool PrivateBus::startListener(const QString& script)
{
    const QString path = m_dir.filePath(QStringLiteral("listener%1.py").arg(m_listeners.size()));
    if (!TestEnvironment::writeFile(path, script.toUtf8()))
        return false;
    auto listener = std::make_shared<QProcess>();
    listener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    listener->start(TestEnvironment::pythonProgram(), { path, m_address });
    // Kept before it is known to be ready, so that the destructor also ends a listener that
    // failed. The list's size numbers the scripts: listener0.py, listener1.py.
    m_listeners << listener;
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        // Lines before "ready" are dropped; those after it stay buffered for calls().
        if (listener->canReadLine() || listener->waitForReadyRead(100))
            while (listener->canReadLine())
                if (listener->readLine().trimmed() == "ready")
                    return true;
        if (listener->state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

QList<QByteArray> PrivateBus::calls()
{
    for (auto& listener : m_listeners) {
        // A zero timeout takes in what has already arrived without waiting, so a call made just
        // now may be missing. Lines are grouped by listener within one pass, not sorted by time.
        listener->waitForReadyRead(0);
        while (listener->canReadLine())
            m_calls << listener->readLine().trimmed();
    }
    return m_calls;
}
