#pragma once

#include <QDBusConnection>
#include <QObject>

// A lock that keeps the computer from idle sleep: org.freedesktop.login1's Inhibit ("idle",
// mode "block") on the system bus. The lock is held as long as the file descriptor login1 hands
// back stays open; it is kept close-on-exec, so no child process (xdg-open …) holds it on. The
// call is asynchronous; held() turns true only once the descriptor arrived.
class SleepInhibitor : public QObject {
    Q_OBJECT
public:
    explicit SleepInhibitor(QDBusConnection systemBus, QObject* parent = nullptr);
    ~SleepInhibitor() override;

    // Asks for the lock (once, while asked or held).
    void acquire(const QString& why);
    // Gives the lock back (also one that is still being asked for).
    void release();
    bool held() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }

signals:
    void acquired();
    void failed(const QString& error);

private:
    QDBusConnection m_bus;
    int m_fd = -1;
    bool m_pending = false;
    bool m_wanted = false;
};
