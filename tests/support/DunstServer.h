#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivateBus;

// dunst as a real notification server for a test: on the given private session bus, drawing on
// an Xvfb screen of its own and printing every notification it receives ("-print").
class DunstServer {
public:
    explicit DunstServer(PrivateBus& bus);
    ~DunstServer();
    DunstServer(const DunstServer&) = delete;
    DunstServer& operator=(const DunstServer&) = delete;

    // Whether dunst owns org.freedesktop.Notifications on the bus; error() says why not.
    bool isRunning() const { return m_running; }
    QString error() const { return m_error; }
    // Everything dunst has printed so far.
    QByteArray printed();

private:
    QTemporaryDir m_dir;
    QProcess m_xvfb;
    QProcess m_dunst;
    QByteArray m_printed;
    bool m_running = false;
    QString m_error;
};
