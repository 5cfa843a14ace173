/*
 * Answers https requests from a table of paths, driven by Qt signals instead of threads of its
 * own. The constructor loads the shared identity and listens; a new connection goes through
 * accept(), which collects bytes up to the end of the header and then either calls answer() or
 * parks the socket in m_waiting until release(). The state has no lock, so the object and its
 * calls belong on the thread whose event loop serves it, and nothing is answered unless that loop
 * runs.
 */
#pragma once

#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An https server on 127.0.0.1 (ephemeral port) that lives on the GUI thread, for clients built
// on Qt's network layer. Its certificate (for the address 127.0.0.1) is made by the openssl
// program once per test process; clients trust it through clientConfiguration(). Each request
// gets one answer, then the connection closes. With hold(true) requests wait until release().
class TestHttpsServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers { { "Content-Type", "application/rss+xml" } };
    };

    TestHttpsServer()
    {
        const Identity& identity = TestHttpsServer::identity();
        // Without a certificate the server never listens and m_ready stays false, so a test should
        // check isReady() before it uses url().
        if (identity.certificate.isNull())
            return;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(identity.certificate);
        configuration.setPrivateKey(identity.key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
        m_ready = m_server.listen(QHostAddress::LocalHost);
    }

    // Whether the certificate could be made and the server listens.
    bool isReady() const { return m_ready; }
    static bool canMakeCertificate() { return !identity().certificate.isNull(); }

    QUrl url(const QString& path = QStringLiteral("/")) const
    {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        // The host has to be this address, since the certificate is issued for it and a client
        // compares the two.
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(m_server.serverPort());
        url.setPath(path);
        return url;
    }

    // The answer by request path; paths not set answer 404.
    void setAnswer(const QString& path, const Answer& answer) { m_answers[path] = answer; }
    // Switching this off affects only later requests; those already parked are answered by
    // release() alone.
    void hold(bool on) { m_hold = on; }
    void release()
    {
        m_hold = false;
        // The list is emptied before the first answer, so the loop walks a private copy and
        // waiting() is already 0. A client that left meanwhile has a null QPointer and is skipped,
        // though it counted in waiting() until now.
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto& [socket, path] : waiting)
            if (socket)
                answer(socket, path);
    }
    int requests() const { return m_requests; }
    int waiting() const { return int(m_waiting.size()); }

    // The default TLS settings plus this server's certificate as a trusted authority.
    static QSslConfiguration clientConfiguration()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(identity().certificate);
        return configuration;
    }

private:
    struct Identity {
        QTemporaryDir dir;
        QSslCertificate certificate;
        QSslKey key;
    };

    static const Identity& identity()
    {
        // A function-local static runs the lambda once, on first use, and later calls share the
        // result. If openssl fails or writes no readable certificate, the certificate stays null,
        // which the constructor and canMakeCertificate() test for.
        static const std::unique_ptr<Identity> made = [] {
            auto identity = std::make_unique<Identity>();
            const QString cert = identity->dir.filePath(QStringLiteral("cert.pem"));
            const QString key = identity->dir.filePath(QStringLiteral("key.pem"));
            const TestEnvironment::ProcessResult result = TestEnvironment::run(
                QStringLiteral("openssl"),
                { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                  QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                  QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                  QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert });
            if (result.ok()) {
                const QList<QSslCertificate> certificates = QSslCertificate::fromPath(cert);
                if (!certificates.isEmpty())
                    identity->certificate = certificates.first();
                // The algorithm must match the "ec" key requested above, or the key would not
                // load.
                identity->key = QSslKey(TestEnvironment::readFile(key), QSsl::Ec);
            }
            return identity;
        }();
        return *made;
    }

    void accept(QTcpSocket* socket)
    {
        // The socket becomes a child of the server, so it goes with it at the latest; normally
        // deleteLater removes it after the disconnect. The buffer is shared with the lambda and
        // lives as long as that connection.
        socket->setParent(&m_server);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // A header may arrive in several pieces, so nothing happens before its blank line.
            // From "GET /feed?x=1 HTTP/1.1" the path becomes "/feed"; the query takes no part in
            // the lookup.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            ++m_requests;
            const QString path = requestLine.size() > 1 ? QUrl(QString::fromLatin1(requestLine[1])).path() : QString();
            if (m_hold)
                m_waiting.push_back({ QPointer<QTcpSocket>(socket), path });
            else
                answer(socket, path);
        });
    }

    void answer(QTcpSocket* socket, const QString& path)
    {
        // The table is read at answering time, so setAnswer() still affects a request that is
        // being held.
        const Answer answer = m_answers.value(path, Answer { 404, QByteArray("not here"), {} });
        QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
        for (const auto& [name, value] : answer.headers)
            response += name + ": " + value + "\r\n";
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
        socket->write(response);
        // Qt sends the pending bytes before it closes, so the answer is not cut off.
        socket->disconnectFromHost();
    }

    QSslServer m_server;
    bool m_ready = false;
    bool m_hold = false;
    int m_requests = 0;
    QHash<QString, Answer> m_answers;
    std::vector<std::pair<QPointer<QTcpSocket>, QString>> m_waiting;
};
