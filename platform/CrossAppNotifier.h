#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>

// A notice between the maker's applications: a D-Bus signal on the session bus with one text
// argument (by convention the sender's application id). Without a session bus both posting and
// observing are silent no-ops.
//
//     CrossAppNotifier notifier(QStringLiteral("/com/veltane/dokumenttypen"),
//                               QStringLiteral("com.veltane.dokumenttypen"), QStringLiteral("verteilt"));
//     notifier.observe();   // received(argument) for every signal, own ones included
//     notifier.post(QStringLiteral("com.veltane.quillmark"));
class CrossAppNotifier : public QObject {
    Q_OBJECT
public:
    CrossAppNotifier(QString objectPath, QString interface, QString member, QObject* parent = nullptr);

    // Sends the signal; false when there is no bus or it could not be sent.
    bool post(const QString& argument);
    // Starts delivering the signals of every sender as received() on this object's thread;
    // false when there is no bus. Observing twice changes nothing.
    bool observe();
    bool isObserving() const { return m_observing; }

signals:
    // A signal arrived; the argument is empty when the signal carried no text.
    void received(const QString& argument);

private slots:
    void onMessage(const QDBusMessage& message);

private:
    QString m_path;
    QString m_interface;
    QString m_member;
    bool m_observing = false;
};
