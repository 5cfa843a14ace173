#pragma once

#include "foundation/CancellationToken.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

// The application's one HTTP layer (libcurl). Every call blocks the calling thread until the
// exchange is over, so call it from worker threads only. Any number of threads may use the shared
// client at once; connections, DNS answers and TLS sessions are reused between calls.
//
// What every request gets:
//   - http and https only; TLS certificates and host names are always verified against the
//     system's trust store;
//   - a connection time-out and an idle time-out (no byte moving in either direction for
//     HttpRequest::timeoutSeconds ends the exchange with HttpError::timedOut); an optional limit
//     on the whole exchange;
//   - cancellation through a CancellationToken: cancel() from any thread ends the exchange at once
//     and the call throws CancelledError;
//   - no "Expect: 100-continue" (some servers answer it wrongly), no form content type that the
//     caller did not set, a "User-Agent" unless the caller sets one;
//   - redirects (301, 302, 303, 307, 308) followed by this layer itself, at most maxRedirects:
//     303, and 301/302 of a POST, continue as GET without body; when the origin (scheme, host or
//     port) changes, the credentials "Authorization", "Proxy-Authorization", "Cookie" and
//     "x-api-key" are not sent on. A redirect to anything but http or https is an error.
// Header values that contain line breaks are refused (HttpError::invalidRequest) before
// anything is sent. Nothing of a request or response is logged here; use loggableURL() for URLs
// in logs.
//
// Errors: transport failures throw HttpError (what() is the user-facing message, detail() what
// curl said); cancellation throws CancelledError. Any HTTP status is a response, not an error:
// the caller decides what 401 or 500 mean.

// Header fields in order. Names compare without regard to case; values are bytes as sent.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<std::pair<QByteArray, QByteArray>> fields);

    // Replaces every field of that name with one field.
    void set(const QByteArray& name, const QByteArray& value);
    void add(const QByteArray& name, const QByteArray& value);
    void remove(const QByteArray& name);
    bool contains(const QByteArray& name) const;
    // The first field of that name; nothing when there is none.
    std::optional<QByteArray> value(const QByteArray& name) const;
    QList<QByteArray> values(const QByteArray& name) const;
    const QList<std::pair<QByteArray, QByteArray>>& fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }

private:
    QList<std::pair<QByteArray, QByteArray>> m_fields;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    // Seconds without any data moving (also the connection time-out unless set below).
    int timeoutSeconds = 60;
    // Seconds to establish the connection; 0 takes timeoutSeconds.
    int connectTimeoutSeconds = 0;
    // Seconds for the whole exchange; 0 for no limit (streams and downloads may run for long).
    int totalTimeoutSeconds = 0;
    int maxRedirects = 10;
    // Ask for compressed bodies (decoded transparently). Off for downloads, whose byte ranges
    // refer to the stored bytes.
    bool acceptCompressed = true;
    // A body larger than this ends the exchange with HttpError::tooLarge (send() only).
    qint64 maxBodyBytes = 256ll * 1024 * 1024;

    static HttpRequest get(const QUrl& url);
    static HttpRequest post(const QUrl& url, const QByteArray& body, const QByteArray& contentType);
};

struct HttpResponse {
    int statusCode = 0;
    HttpHeaders headers; // of the final response
    QByteArray body;     // empty for stream() and download() (see there)
    QUrl url;            // the URL that answered, after redirects
    int redirects = 0;

    bool isSuccess() const { return statusCode >= 200 && statusCode <= 299; }
};

class HttpError : public std::exception {
public:
    enum class Kind {
        invalidRequest,   // no or an unsupported URL, a header with line breaks
        cannotConnect,    // name lookup, refused or unreachable
        timedOut,
        secureConnectionFailed, // TLS handshake or certificate verification
        tooManyRedirects,
        badRedirect,      // a Location that is missing, malformed or not http(s)
        tooLarge,
        fileError,        // download target cannot be written
        networkError,     // the connection broke off, or any other transport failure
    };

    HttpError(Kind kind, QString detail);
    Kind kind() const { return m_kind; }
    // What the transport reported (curl's message, the file error): English, and it names
    // addresses and ports. For the debug log, never for the user.
    const QString& detail() const { return m_detail; }
    // The user-facing message from the string table, in the interface language.
    QString errorDescription() const;
    // errorDescription() as it read when the error was made, as every error of the system gives
    // its description: callers that show what() of any error show this one right.
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};

class HttpClient {
public:
    // The process's client.
    static HttpClient& shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // One exchange; the whole body in memory.
    HttpResponse send(const HttpRequest& request, const CancellationToken& cancel = CancellationToken::none());

    // The body is handed over piece by piece as it arrives, without buffering (server-sent
    // events, long model answers). `head` runs once with the final response's status and headers
    // before its first piece (also for an error status and an empty body); a redirect's own
    // response is not reported. `chunk` returning false stops the exchange quietly; stream() then
    // returns normally. The returned response carries status and headers, no body.
    using HeadHandler = std::function<void(const HttpResponse& head)>;
    using ChunkHandler = std::function<bool(QByteArrayView chunk)>;
    HttpResponse stream(const HttpRequest& request, const HeadHandler& head, const ChunkHandler& chunk,
                        const CancellationToken& cancel = CancellationToken::none());

    // Writes the body of a 2xx response into the file at `path` (created or replaced; compressed
    // transfer is never asked for, so the file holds the bytes as served). With `resume`, an
    // existing file is continued: the request carries "Range: bytes=<size>-"; a 206 answer from
    // that offset is appended, a 200 answer (the server ignores ranges) replaces the file, and a
    // 416 answer whose Content-Range shows the file's size means the file is complete already
    // (any other 416 starts the download again from the beginning). An exchange that breaks off
    // leaves what arrived in the file for the next resume. Any status other than 2xx leaves the
    // file as it was; its body (at most 64 KiB) comes back for the error message. `progress` gets
    // the bytes in the file so far and the expected total, when the server said it.
    struct DownloadOptions {
        bool resume = true;
        std::function<void(qint64 bytesInFile, std::optional<qint64> expectedTotal)> progress;
    };
    struct DownloadResult {
        HttpResponse response;
        bool complete = false; // the file holds the whole resource
        qint64 bytesInFile = 0;
    };
    DownloadResult download(const HttpRequest& request, const QString& path, const DownloadOptions& options,
                            const CancellationToken& cancel = CancellationToken::none());

    // A URL fit for logs: without user name, password, query and fragment.
    static QString loggableURL(const QUrl& url);

private:
    struct Shared;
    struct Transfer;
    HttpResponse perform(const HttpRequest& request, Transfer& transfer, const CancellationToken& cancel);
    Shared* m_shared;
};
