#include "platform/SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

SleepInhibitor::SleepInhibitor(QDBusConnection systemBus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(systemBus))
{
}

SleepInhibitor::~SleepInhibitor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void SleepInhibitor::acquire(const QString& why)
{
    m_wanted = true;
    if (m_pending || m_fd >= 0)
        return;
    if (!m_bus.isConnected()) {
        emit failed(QStringLiteral("no D-Bus system bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << QStringLiteral("Quillmark") << why << QStringLiteral("block");
    m_pending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_pending = false;
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        if (reply.isError()) {
            emit failed(reply.error().message());
            return;
        }
        // Our own close-on-exec copy; the reply's copy closes with the reply.
        const int fd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) {
            emit failed(QStringLiteral("the lock's file descriptor could not be kept"));
            return;
        }
        if (!m_wanted) {
            ::close(fd); // given back while it was being asked for
            return;
        }
        m_fd = fd;
        emit acquired();
    });
}

void SleepInhibitor::release()
{
    m_wanted = false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}
