/*
 * post() sends a signal made of the stored path, interface and member, and observe() subscribes to
 * that same triple, so two instances reach each other only when all three match.
 */
#include "platform/CrossAppNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>

CrossAppNotifier::CrossAppNotifier(QString objectPath, QString interface, QString member, QObject* parent)
    : QObject(parent)
    , m_path(std::move(objectPath))
    , m_interface(std::move(interface))
    , m_member(std::move(member))
{
}

bool CrossAppNotifier::post(const QString& argument)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage message = QDBusMessage::createSignal(m_path, m_interface, m_member);
    message << argument;
    // True means the message was queued on the connection, not that anyone received it.
    return bus.send(message);
}

bool CrossAppNotifier::observe()
{
    if (m_observing)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // An empty service matches every sender.
    m_observing = bus.connect(QString(), m_path, m_interface, m_member, this, SLOT(onMessage(QDBusMessage)));
    return m_observing;
}

void CrossAppNotifier::onMessage(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    const QVariant first = arguments.isEmpty() ? QVariant() : arguments.first();
    // A first argument of another type, such as an integer, is reported as empty text, not
    // converted.
    emit received(first.typeId() == QMetaType::QString ? first.toString() : QString());
}
