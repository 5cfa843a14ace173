/*
 * Serves scripted HTTP/1.1 replies over POSIX sockets, with one accepting thread and one thread
 * per connection. The constructor binds, listens and starts acceptLoop(), which hands an accepted
 * socket to serve(); serve() alternates readRequest() with a call to the handler, which replies
 * through an Exchange. The handler, the recorded requests and the list of open sockets are shared
 * between threads under m_mutex, while the stop flag and the connection counter are atomic.
 * Destruction depends on its order: stop flag, wake-up byte, acceptor, client sockets, connection
 * threads, descriptors.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QByteArray> TestHttpServer::Request::header(QByteArrayView name) const
{
    for (const auto& [n, v] : headers) {
        if (sameName(n, name))
            return v;
    }
    return std::nullopt;
}

QByteArray TestHttpServer::Request::path() const
{
    const qsizetype q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

QByteArray TestHttpServer::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void TestHttpServer::Exchange::write(QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0 && !m_gone) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error return; otherwise SIGPIPE would end the test process.
        const ssize_t n = ::send(m_fd, p, size_t(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_gone = true;
            return;
        }
        p += n;
        left -= n;
    }
}

void TestHttpServer::Exchange::respond(int status, const Fields& headers, const QByteArray& body)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    bool hasLength = false;
    for (const auto& [n, v] : headers) {
        head += n + ": " + v + "\r\n";
        hasLength = hasLength || sameName(n, "Content-Length");
    }
    // A Content-Length from the caller wins even if it differs from the body, so a handler can
    // announce more than it sends. For HEAD the body's length is announced although the body is
    // left out.
    if (!hasLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";
    // One write: a second small segment would wait for the client's delayed ACK (about 40 ms).
    write(m_request.method != "HEAD" ? head + body : head);
}

void TestHttpServer::Exchange::hold(int ms)
{
    // Sleeps in 5 ms steps because the destructor joins this thread: a handler in a long pause
    // then delays it by about one step.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_server.m_stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TestHttpServer::TestHttpServer(Handler handler)
    : m_handler(std::move(handler))
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    const int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_listen, 64) == 0) {
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        m_wake[0] = m_wake[1] = -1;
    // Started last, because the thread uses m_listen and m_wake at once.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer()
{
    m_stopping = true;
    if (m_wake[1] >= 0) {
        const char c = 'x';
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &c, 1);
    }
    // After this join nothing new reaches m_clients or m_threads, so the loops below see complete
    // lists.
    m_acceptor.join();
    {
        // The shutdown wakes threads blocked in recv(). The lock ends with this block because
        // serve() needs m_mutex to finish; joining while holding it would deadlock.
        std::lock_guard lock(m_mutex);
        for (int fd : m_clients)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& t : m_threads)
        t.join();
    ::close(m_listen);
    for (int fd : m_wake) {
        if (fd >= 0)
            ::close(fd);
    }
}

void TestHttpServer::setHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

quint16 TestHttpServer::closedPort()
{
    return TestHttpServer().port();
}

QUrl TestHttpServer::url(const QString& path, const QString& host) const
{
    return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(m_port).arg(path));
}

QList<TestHttpServer::Request> TestHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void TestHttpServer::acceptLoop()
{
    while (!m_stopping) {
        // poll() waits without a time limit, so the pipe's read end is watched too: the
        // destructor's byte ends the wait.
        pollfd fds[2] = { { m_listen, POLLIN, 0 }, { m_wake[0], POLLIN, 0 } };
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (m_stopping || (fds[1].revents & POLLIN))
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_connectionCount;
        std::lock_guard lock(m_mutex);
        m_clients.push_back(fd);
        m_threads.emplace_back([this, fd] { serve(fd); });
    }
}

// Takes one request off the front of buffer, which belongs to the connection: bytes received past
// this request stay there for the next call. Returns false if the peer closes or recv() fails
// before the request is complete; serve() then records nothing.
bool TestHttpServer::readRequest(int fd, QByteArray& buffer, Request& request)
{
    auto fill = [&]() {
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            buffer.append(chunk, n);
            return true;
        }
    };
    qsizetype end;
    while ((end = buffer.indexOf("\r\n\r\n")) < 0) {
        if (!fill())
            return false;
    }
    // The cut at end drops the last line's "\r\n", so after the split the earlier lines still
    // carry a '\r' and the last does not; hence the conditional chop below.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.remove(0, end + 4);
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.target = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({ line.left(colon), line.mid(colon + 1).trimmed() });
    }
    if (const auto length = request.header("Content-Length")) {
        const qsizetype n = length->toLongLong();
        while (buffer.size() < n) {
            if (!fill())
                return false;
        }
        request.body = buffer.left(n);
        buffer.remove(0, n);
    } else if (request.header("Transfer-Encoding").value_or(QByteArray()).toLower() == "chunked") {
        for (;;) {
            qsizetype lineEnd;
            while ((lineEnd = buffer.indexOf("\r\n")) < 0) {
                if (!fill())
                    return false;
            }
            // The size is hexadecimal, up to a possible ';'. For "5\r\nhello\r\n" lineEnd is 1 and
            // size 5: the loop waits for 1 + 2 + 5 + 2 = 10 bytes, takes the body from index 3 and
            // removes all 10. A final "0\r\n\r\n" uses 5 bytes and ends the loop.
            const qsizetype size = buffer.left(lineEnd).split(';').value(0).trimmed().toLongLong(nullptr, 16);
            while (buffer.size() < lineEnd + 2 + size + 2) {
                if (!fill())
                    return false;
            }
            request.body += buffer.mid(lineEnd + 2, size);
            buffer.remove(0, lineEnd + 2 + size + 2);
            if (size == 0)
                break;
        }
    }
    return true;
}

void TestHttpServer::serve(int fd)
{
    QByteArray buffer;
    while (!m_stopping) {
        Request request;
        if (!readRequest(fd, buffer, request))
            break;
        Handler handler;
        {
            // Recorded before the handler runs, so requests() already shows it during the reply.
            // The handler is copied and called without the lock; a pause in it then blocks neither
            // other connections nor setHandler().
            std::lock_guard lock(m_mutex);
            m_requests.append(request);
            handler = m_handler;
        }
        Exchange exchange(*this, fd, std::move(request));
        if (handler) {
            try {
                handler(exchange);
            } catch (...) {
                exchange.close();
            }
        } else {
            exchange.respond(404, {}, "no handler");
        }
        if (exchange.m_close || exchange.m_gone || sameName(exchange.request().header("Connection").value_or(QByteArray()), "close"))
            break;
    }
    ::shutdown(fd, SHUT_RDWR);
    // Erasing and closing happen under one lock. Otherwise the kernel could reuse the number for a
    // new socket while the destructor still finds the old entry and shuts that socket down.
    std::lock_guard lock(m_mutex);
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), fd), m_clients.end());
    ::close(fd);
}
