#include "Quillmark/shell/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

namespace {
constexpr int connectTimeoutMs = 1000;
constexpr int answerTimeoutMs = 3000;
constexpr char acknowledgement = '\x06';

QString defaultSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/quillmark-instance");
}
} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent)
    , m_socketPath(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath))
{
}

SingleInstance::~SingleInstance() = default;

QStringList SingleInstance::absolutePaths(const QStringList& arguments, const QString& base)
{
    QStringList paths;
    const QDir dir(base);
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            continue;
        if (argument.startsWith(QLatin1Char('/'))) {
            paths << QDir::cleanPath(argument);
            continue;
        }
        // An address: "file:" ones name local files, others ("http://", "mailto:") are no files.
        if (argument.contains(QStringLiteral("://")) || argument.startsWith(QStringLiteral("file:"))
            || argument.startsWith(QStringLiteral("mailto:"))) {
            const QUrl url(argument, QUrl::StrictMode);
            if (url.isValid() && url.isLocalFile() && url.toLocalFile().startsWith(QLatin1Char('/')))
                paths << QDir::cleanPath(url.toLocalFile());
            continue;
        }
        paths << QDir::cleanPath(dir.absoluteFilePath(argument));
    }
    return paths;
}

SingleInstance::CommandLine SingleInstance::commandLine(int argc, char** argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) == raw)
            line.arguments.append(decoded);
        else
            line.notUtf8.append(decoded);
    }
    return line;
}

SingleInstance::Role SingleInstance::start(const QStringList& arguments, const QStringList& notUtf8)
{
    const QStringList paths = absolutePaths(arguments, QDir::currentPath());
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(10000)) {
        m_error = QStringLiteral("the start lock %1 stays held").arg(lock.fileName());
        return Role::failed;
    }
    if (forward(paths, notUtf8))
        return Role::forwarded;
    // Nobody answers: a socket file left here belongs to a process that is gone.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        m_error = m_server->errorString();
        return Role::failed;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Role::primary;
}

bool SingleInstance::forward(const QStringList& paths, const QStringList& notUtf8)
{
    if (!QFileInfo::exists(m_socketPath))
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << paths << notUtf8;
    QByteArray framed;
    QDataStream frame(&framed, QIODevice::WriteOnly);
    frame << message;
    socket.write(framed);
    if (!socket.waitForBytesWritten(answerTimeoutMs))
        return false;
    // The running instance confirms; without the answer this start serves itself.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(answerTimeoutMs))
            return false;
    }
    return socket.read(1) == QByteArray(1, acknowledgement);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QByteArray message;
            in >> message;
            if (!in.commitTransaction())
                return; // wait for the rest
            QStringList paths;
            QStringList notUtf8;
            QDataStream body(message);
            body >> paths;
            const bool read = body.status() == QDataStream::Ok;
            if (read && !body.atEnd())
                body >> notUtf8; // a start of an earlier version sends the paths alone
            socket->write(QByteArray(1, acknowledgement));
            socket->flush();
            socket->disconnectFromServer();
            if (read)
                emit received(paths, body.status() == QDataStream::Ok ? notUtf8 : QStringList());
        });
    }
}
