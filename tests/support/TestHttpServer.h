#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests of clients. It records every
// request exactly as it arrived (method, target, header fields in order, body) and answers
// through a handler that may write any bytes, in pieces, with pauses: a whole response with
// respond(), or a byte script with write()/hold() for streams, broken answers and time-outs.
// Each connection runs on its own thread; connections stay open for further requests unless the
// handler closes them. The destructor ends every connection and joins the threads.
//
// It parses requests on its own (no code shared with the client under test).
class TestHttpServer {
public:
    using Fields = QList<std::pair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        Fields headers;
        QByteArray body;
        // The first field of that name (case-insensitive).
        std::optional<QByteArray> header(QByteArrayView name) const;
        bool hasHeader(QByteArrayView name) const { return header(name).has_value(); }
        QByteArray path() const;
    };

    class Exchange {
    public:
        const Request& request() const { return m_request; }
        // Raw bytes onto the connection.
        void write(QByteArrayView bytes);
        // A complete response with Content-Length (and the reason phrase of the status).
        void respond(int status, const Fields& headers = {}, const QByteArray& body = QByteArray());
        // Waits up to `ms` milliseconds (less when the server stops).
        void hold(int ms);
        // Closes the connection once the handler returns.
        void close() { m_close = true; }
        // Whether the client has gone (a write failed).
        bool clientGone() const { return m_gone; }

    private:
        friend class TestHttpServer;
        Exchange(TestHttpServer& server, int fd, Request request) : m_server(server), m_fd(fd), m_request(std::move(request)) {}
        TestHttpServer& m_server;
        int m_fd;
        Request m_request;
        bool m_close = false;
        bool m_gone = false;
    };

    using Handler = std::function<void(Exchange&)>;

    // Answers 404 until a handler is set.
    explicit TestHttpServer(Handler handler = {});
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void setHandler(Handler handler);
    quint16 port() const { return m_port; }
    // A loopback port that nothing listens on (one a server had until just now): connections
    // to it are refused.
    static quint16 closedPort();
    // http://<host>:<port><path>; the host may be "localhost" to reach the same server under
    // another name.
    QUrl url(const QString& path = QStringLiteral("/"), const QString& host = QStringLiteral("127.0.0.1")) const;
    QList<Request> requests() const;
    int connections() const { return m_connectionCount; }

    static QByteArray reasonPhrase(int status);

private:
    void acceptLoop();
    void serve(int fd);
    bool readRequest(int fd, QByteArray& buffer, Request& request);

    int m_listen = -1;
    int m_wake[2] = { -1, -1 };
    quint16 m_port = 0;
    std::atomic<bool> m_stopping { false };
    std::atomic<int> m_connectionCount { 0 };
    mutable std::mutex m_mutex;
    Handler m_handler;
    QList<Request> m_requests;
    std::vector<int> m_clients;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};
