#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;

// One running application per user session. start() connects to the running one, or listens
// itself: both under a lock file, so two starts at the same moment cannot both listen. A start
// that reaches the running application hands it its arguments as absolute paths and ends; a socket
// left behind by a process that died (the quit path ends by _exit) answers no connect and is
// removed before listening. The socket is only reachable by the same user.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role { primary, forwarded, failed };

    // `socketPath` empty: "quillmark-instance" in the user's runtime folder.
    explicit SingleInstance(QString socketPath = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // What a start was given: the arguments, and (shown with replacement characters) those that
    // are no valid UTF-8, which cannot name a file the pipeline can open again.
    struct CommandLine {
        QStringList arguments;
        QStringList notUtf8;
    };
    // The arguments after the program's name, as the system handed them over.
    static CommandLine commandLine(int argc, char** argv);

    Role start(const QStringList& arguments, const QStringList& notUtf8 = {});
    QString socketPath() const { return m_socketPath; }
    QString errorString() const { return m_error; }

    // Arguments as absolute paths: "file:" URLs to their path, relative paths against `base`;
    // other URLs ("http:", "mailto:") are left out.
    static QStringList absolutePaths(const QStringList& arguments, const QString& base);

signals:
    // On the primary instance: what another start handed over (absolute paths, maybe none), and
    // the names it could not hand over because they are no valid UTF-8.
    void received(const QStringList& paths, const QStringList& notUtf8);

private:
    bool forward(const QStringList& paths, const QStringList& notUtf8);
    void acceptConnections();

    QString m_socketPath;
    QString m_error;
    QLocalServer* m_server = nullptr;
};
