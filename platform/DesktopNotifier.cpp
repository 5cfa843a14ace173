/*
 * Sends method calls to the desktop's notification service over D-Bus and hands the outcome to a
 * callback. Both requests first pass busMissing(), which ends them early without a connection,
 * then whenDone(), which awaits the reply without blocking. The callback gets an empty string on
 * success, else the error text.
 */
#include "platform/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
constexpr int timeoutMs = 10000;

void whenDone(const QDBusConnection& bus, const QDBusMessage& call, DesktopNotifier::Done done, QObject* context)
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), context);
    // The context is both receiver and parent: a notifier destroyed before the reply takes the
    // watcher with it, and done is not called.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [done = std::move(done)](QDBusPendingCallWatcher* w) {
        const QString error = w->isError() ? w->error().message() : QString();
        w->deleteLater();
        if (done)
            done(error);
    });
}
} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

DesktopNotifier& DesktopNotifier::shared()
{
    static DesktopNotifier* notifier = new DesktopNotifier(QDBusConnection::sessionBus());
    return *notifier;
}

bool DesktopNotifier::busMissing(const Done& done)
{
    if (m_bus.isConnected())
        return false;
    // The flag is set only when there is a callback to tell, so a call without one does not use up
    // the report.
    if (!m_reportedMissing && done) {
        m_reportedMissing = true;
        done(QStringLiteral("no D-Bus session bus"));
    }
    return true;
}

void DesktopNotifier::requestCapabilities(Done done)
{
    if (busMissing(done))
        return;
    whenDone(m_bus, QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetCapabilities")), std::move(done), this);
}

void DesktopNotifier::notify(const QString& summary, const QString& body, Done done)
{
    if (busMissing(done))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(desktopEntry));
    hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    // Id 0 asks for a new notification and -1 leaves the display time to the server; the explicit
    // integer types give the signature Notify expects.
    call << QStringLiteral("Quillmark") << quint32(0) << QString::fromLatin1(desktopEntry) << summary << body
         << QStringList() << hints << qint32(-1);
    whenDone(m_bus, call, std::move(done), this);
}
