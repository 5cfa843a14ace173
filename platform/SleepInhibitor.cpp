/*
 * Asks login1 and the desktop portal side by side for a sleep lock and reports the joint result
 * through acquired and failed. acquire() sends the calls, the reply handlers store a descriptor or
 * a request path, and release() or the destructor gives these back. m_wanted and the two pending
 * flags tie the halves together: a reply that arrives after release() is handed back at once, and
 * failed waits until neither call is pending.
 */
#include "platform/SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
// Also bounds how long failed can be held up, since a call that times out ends in an error reply
// and clears its pending flag.
constexpr int callTimeoutMs = 10000;
} // namespace

SleepInhibitor::SleepInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent)
    : QObject(parent)
    , m_systemBus(std::move(systemBus))
    , m_sessionBus(std::move(sessionBus))
{
}

SleepInhibitor::~SleepInhibitor()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_portalRequest.isEmpty())
        closePortalRequest(m_portalRequest);
}

void SleepInhibitor::acquire(const QString& why)
{
    // After a quick release() and acquire(), a reply still on its way is wanted again: it is kept,
    // and no second call is sent for that lock.
    m_wanted = true;
    if (!m_login1Pending && m_fd < 0)
        askLogin1(why);
    if (!m_portalPending && m_portalRequest.isEmpty())
        askPortal(why);
    // Nothing could even be asked: say so now rather than never.
    answered();
}

void SleepInhibitor::askLogin1(const QString& why)
{
    if (!m_systemBus.isConnected()) {
        // Only noted here; the pending flag stays false, so answered() can report it once the
        // portal is out of the running too.
        m_login1Error = QStringLiteral("no D-Bus system bus");
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << QStringLiteral("Quillmark") << why << QStringLiteral("block");
    m_login1Pending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_login1Pending = false;
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        if (reply.isError()) {
            m_login1Error = reply.error().message();
            answered();
            return;
        }
        // Our own close-on-exec copy; the reply's copy closes with the reply.
        const int fd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
        // reply.value() owns its descriptor and closes it, so only the duplicate may be stored in
        // m_fd.
        if (fd < 0) {
            m_login1Error = QStringLiteral("the lock's file descriptor could not be kept");
            answered();
            return;
        }
        // release() found m_fd at -1 and had nothing to close, so the late descriptor has to be
        // closed here.
        if (!m_wanted) {
            ::close(fd); // given back while it was being asked for
            return;
        }
        // Read before m_fd is set, because held() looks at m_fd. If the portal's lock came first
        // this is true, and acquired is not emitted a second time.
        const bool wasHeld = held();
        m_fd = fd;
        m_login1Error.clear();
        gained(wasHeld);
    });
}

void SleepInhibitor::askPortal(const QString& why)
{
    // No error text is stored, as the one passed to failed is login1's.
    if (!m_sessionBus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    // No parent window: the lock belongs to the application, not to one of its windows.
    call << QString() << portalSuspendFlag << QVariantMap { { QStringLiteral("reason"), why } };
    m_portalPending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_sessionBus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_portalPending = false;
        QDBusPendingReply<QDBusObjectPath> reply = *w;
        // No portal (or one without this interface) leaves the login1 lock alone in charge.
        if (reply.isError() || reply.value().path().isEmpty()) {
            // If login1 has already failed, this was the last open answer and failed goes out from
            // here.
            answered();
            return;
        }
        const QString path = reply.value().path();
        if (!m_wanted) {
            closePortalRequest(path); // given back while it was being asked for
            return;
        }
        const bool wasHeld = held();
        m_portalRequest = path;
        gained(wasHeld);
    });
}

void SleepInhibitor::gained(bool wasHeld)
{
    if (!wasHeld)
        emit acquired();
}

void SleepInhibitor::answered()
{
    // Example: login1 refuses while the portal is pending, so nothing is emitted; if the portal
    // then grants its lock, acquired follows and failed never does. If it refuses as well, failed
    // is emitted once.
    if (!m_wanted || m_login1Pending || m_portalPending || held())
        return;
    emit failed(m_login1Error.isEmpty() ? QStringLiteral("no sleep lock was granted") : m_login1Error);
}

void SleepInhibitor::closePortalRequest(const QString& path)
{
    // Closing the request object is how the portal's lock ends; no answer is awaited.
    m_sessionBus.send(QDBusMessage::createMethodCall(portalService, path, QStringLiteral("org.freedesktop.portal.Request"),
                                                     QStringLiteral("Close")));
}

void SleepInhibitor::release()
{
    // Cleared for the replies still pending, whose handlers test it.
    m_wanted = false;
    if (m_fd >= 0) {
        ::close(m_fd);
        // Resetting the descriptor, like the path below, makes a second release() or the
        // destructor do nothing for it and lets the next acquire() ask again.
        m_fd = -1;
    }
    if (!m_portalRequest.isEmpty()) {
        closePortalRequest(m_portalRequest);
        m_portalRequest.clear();
    }
}
