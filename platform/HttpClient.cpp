/*
 * Runs HTTP exchanges on libcurl, blocking the calling thread until the answer is complete,
 * stopped, cancelled or failed. send(), stream() and download() each set up a Transfer that says
 * where the body goes, then hand it to perform(), which makes one curl exchange per redirect hop.
 * During an exchange curl calls back into the Transfer, which collects the headers, opens the sink
 * at the first body byte and records why it stopped. perform() then turns that record and curl's
 * result into a response or an exception. Handles belong to the thread, while name lookups and TLS
 * sessions are shared through HttpClient::Shared under its locks.
 */
#include "platform/HttpClient.h"

#include "foundation/MessageFormat.h"

#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

#include <array>
#include <exception>
#include <mutex>

namespace {

// The most that a file download keeps of an error answer's body.
constexpr qint64 errorBodyLimit = 64 * 1024;

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// NUL counts as well, because the header lines go to curl as C strings and would end there.
bool hasLineBreak(QByteArrayView bytes)
{
    return bytes.contains('\r') || bytes.contains('\n') || bytes.contains('\0');
}

// A missing port is replaced by the scheme's default, so https without a port and https with port
// 443 are the same origin, while http and https on one host are not.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

bool isHttpUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

// Gives nothing for text that is not a number, for overflow and for negative values, so a caller
// can use negative numbers as its own markers.
std::optional<qint64> parseNumber(QByteArrayView text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? std::optional<qint64>(n) : std::nullopt;
}

// "bytes 100-199/1000" -> (100, 1000); "bytes */1000" -> (-1, 1000); total -1 when "*".
std::optional<std::pair<qint64, qint64>> parseContentRange(const QByteArray& value)
{
    QByteArray v = value.trimmed();
    if (!v.toLower().startsWith("bytes "))
        return std::nullopt;
    v = v.mid(6).trimmed();
    const qsizetype slash = v.indexOf('/');
    if (slash < 0)
        return std::nullopt;
    const QByteArray range = v.left(slash).trimmed();
    const QByteArray totalText = v.mid(slash + 1).trimmed();
    // -2 marks a total that cannot be read, apart from -1 for one the server declares unknown.
    const qint64 total = totalText == "*" ? -1 : parseNumber(totalText).value_or(-2);
    if (total == -2)
        return std::nullopt;
    if (range == "*")
        return std::pair<qint64, qint64> { -1, total };
    const qsizetype dash = range.indexOf('-');
    // A dash at position 0 means the start is missing. The end of the range is not read, as
    // callers need only start and total.
    if (dash <= 0)
        return std::nullopt;
    const std::optional<qint64> start = parseNumber(range.left(dash));
    if (!start)
        return std::nullopt;
    return std::pair<qint64, qint64> { *start, total };
}

// Sorts curl's codes into the kinds a user can tell apart; a code not listed counts as a network
// error. Stops made by the Transfer's own callbacks do not get here, because perform() looks at
// their reasons first.
HttpError::Kind kindOf(CURLcode code)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpError::Kind::invalidRequest;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return HttpError::Kind::cannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Kind::timedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
        return HttpError::Kind::secureConnectionFailed;
    default:
        return HttpError::Kind::networkError;
    }
}

// Owns a curl string list. curl_slist_append copies the text, so temporary lines may be passed,
// but curl uses the list itself during the exchange and it must outlive that.
struct CurlList {
    curl_slist* list = nullptr;
    ~CurlList() { curl_slist_free_all(list); }
    void append(const QByteArray& line) { list = curl_slist_append(list, line.constData()); }
};

// Per thread: one multi handle (it keeps this thread's connections open for reuse) and one
// easy handle, reset for every exchange.
struct ThreadHandles {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    ThreadHandles()
    {
        multi = curl_multi_init();
        easy = curl_easy_init();
    }
    ~ThreadHandles()
    {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

ThreadHandles& threadHandles()
{
    // Created at a thread's first request and freed when the thread ends, so no handle is used by
    // two threads at once.
    thread_local ThreadHandles handles;
    return handles;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// HttpHeaders

HttpHeaders::HttpHeaders(std::initializer_list<std::pair<QByteArray, QByteArray>> fields)
    : m_fields(fields)
{
}

// Replaces every field of that name, whatever its case, and puts the new one at the end.
void HttpHeaders::set(const QByteArray& name, const QByteArray& value)
{
    remove(name);
    add(name, value);
}

void HttpHeaders::add(const QByteArray& name, const QByteArray& value)
{
    m_fields.append({ name, value });
}

void HttpHeaders::remove(const QByteArray& name)
{
    m_fields.removeIf([&](const auto& f) { return f.first.compare(name, Qt::CaseInsensitive) == 0; });
}

bool HttpHeaders::contains(const QByteArray& name) const
{
    return value(name).has_value();
}

// Gives the first field of that name; values() gives repeated ones in order.
std::optional<QByteArray> HttpHeaders::value(const QByteArray& name) const
{
    for (const auto& [n, v] : m_fields) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

QList<QByteArray> HttpHeaders::values(const QByteArray& name) const
{
    QList<QByteArray> result;
    for (const auto& [n, v] : m_fields) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            result.append(v);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// HttpRequest, HttpError

HttpRequest HttpRequest::get(const QUrl& url)
{
    HttpRequest r;
    r.url = url;
    return r;
}

HttpRequest HttpRequest::post(const QUrl& url, const QByteArray& body, const QByteArray& contentType)
{
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.body = body;
    r.headers.set("Content-Type", contentType);
    return r;
}

// m_what is built by errorDescription(), which reads m_kind and m_detail. Members are initialised
// in the order of their declaration, so m_what has to be declared after both.
HttpError::HttpError(Kind kind, QString detail)
    : m_kind(kind)
    , m_detail(std::move(detail))
    , m_what(errorDescription().toUtf8())
{
}

// Only a file error shows its detail to the user; the other kinds give a fixed sentence. The last
// return serves a value outside the enumeration.
QString HttpError::errorDescription() const
{
    switch (m_kind) {
    case Kind::invalidRequest: return MessageFormat::localized("The URL is not valid.");
    case Kind::cannotConnect: return MessageFormat::localized("Could not connect to the server.");
    case Kind::timedOut: return MessageFormat::localized("The request timed out.");
    case Kind::secureConnectionFailed: return MessageFormat::localized("A secure connection to the server could not be made.");
    case Kind::tooManyRedirects: return MessageFormat::localized("The server redirected too many times.");
    case Kind::badRedirect: return MessageFormat::localized("The server redirected to an address that cannot be used.");
    case Kind::tooLarge: return MessageFormat::localized("The server's answer is too large.");
    case Kind::fileError: return MessageFormat::localizedFormat("The download could not be saved: %@", m_detail);
    case Kind::networkError: return MessageFormat::localized("The network connection was lost.");
    }
    return m_detail;
}

// ---------------------------------------------------------------------------------------------
// HttpClient

struct HttpClient::Shared {
    CURLSH* share = nullptr;
    // One mutex for each kind of data curl can share, so a thread using the name cache does not
    // hold up one using TLS sessions.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    Shared()
    {
        // The global set-up has to come before other curl calls and must run once, however many
        // clients are made.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        // Name lookups and TLS sessions are shared between threads; connections stay with the
        // thread that opened them (libcurl does not support sharing them between threads).
        share = curl_share_init();
        // curl's wish for shared or exclusive access is ignored: each lock is exclusive. The plus
        // sign turns the lambda into the plain function pointer that curl's variadic call needs.
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, +[](CURL*, curl_lock_data data, curl_lock_access, void* self) {
            static_cast<Shared*>(self)->locks[size_t(data)].lock();
        });
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, +[](CURL*, curl_lock_data data, void* self) {
            static_cast<Shared*>(self)->locks[size_t(data)].unlock();
        });
        // curl keeps this address for the lock callbacks, so the object must stay where it was
        // created.
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~Shared() { curl_share_cleanup(share); }
};

// Where one exchange's body goes, and what happened to it.
struct HttpClient::Transfer {
    enum class Sink { memory, stream, file };
    Sink sink = Sink::memory;
    qint64 maxBodyBytes = 0;
    HeadHandler head;
    ChunkHandler chunk;

    // File downloads.
    QString path;
    // The size of the partial file the request asks to continue, or 0 for a whole download.
    qint64 resumeFrom = 0;
    std::function<void(qint64, std::optional<qint64>)> progress;
    std::unique_ptr<QFile> file;
    qint64 bytesInFile = 0;
    // The size of the whole resource, not of the part still to come; empty while the server has
    // not told it.
    std::optional<qint64> expectedTotal;
    bool fileTouched = false;

    // Per hop.
    HttpResponse response;
    bool headComplete = false;
    bool headReported = false;
    bool redirect = false;
    bool bodyStarted = false;

    // Outcomes besides curl's own.
    bool stoppedByCaller = false;
    // curl only learns that a callback refused data, so the real reason is kept here for perform()
    // to throw.
    std::optional<HttpError> failure;
    // An exception must not unwind through curl's C code. It is held here and thrown again once
    // the exchange is over.
    std::exception_ptr callbackException;

    // Clears what belongs to one answer, so headers of a redirect do not mix with those of the
    // next. The sink and its settings stay as they are.
    void startHop(const QUrl& url)
    {
        response = HttpResponse {};
        response.url = url;
        headComplete = headReported = redirect = bodyStarted = false;
    }

    // curl calls this for each header line, with the line end included and without a terminating
    // NUL.
    static size_t onHeader(char* data, size_t size, size_t count, void* self)
    {
        auto* t = static_cast<Transfer*>(self);
        const QByteArrayView line(data, qsizetype(size * count));
        const QByteArrayView trimmed = line.trimmed();
        if (line.startsWith("HTTP/")) {
            // A new response begins (after 1xx interim responses, too).
            const QList<QByteArray> parts = QByteArray(trimmed.data(), trimmed.size()).split(' ');
            // "HTTP/1.1 404 Not Found" splits at the blanks and gives 404; a line without a second
            // part gives 0.
            t->response.statusCode = parts.size() > 1 ? parts[1].toInt() : 0;
            t->response.headers = HttpHeaders();
            t->headComplete = false;
        } else if (trimmed.isEmpty()) {
            // The blank line after an interim 1xx answer does not complete the head. A redirect
            // status without a Location is treated as the final answer, since there is nowhere to
            // go.
            if (t->response.statusCode >= 200) {
                t->headComplete = true;
                t->redirect = isRedirectStatus(t->response.statusCode) && t->response.headers.contains("Location");
            }
        } else if (const qsizetype colon = trimmed.indexOf(':'); colon > 0) {
            t->response.headers.add(trimmed.first(colon).trimmed().toByteArray(), trimmed.sliced(colon + 1).trimmed().toByteArray());
        }
        return size * count;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self)
    {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        try {
            // Returning fewer bytes than were offered makes curl end the transfer with a write
            // error; perform() finds the actual cause in the Transfer.
            return t->deliver(QByteArrayView(data, qsizetype(n))) ? n : 0;
        } catch (...) {
            t->callbackException = std::current_exception();
            return 0;
        }
    }

    // False ends the exchange.
    bool deliver(QByteArrayView bytes)
    {
        if (redirect)
            return true; // a redirect's own body is dropped
        if (!bodyStarted) {
            // Set before begin(), so that the sink is prepared once per hop and perform() does not
            // repeat it for an answer that had a body.
            bodyStarted = true;
            if (!begin())
                return false;
        }
        switch (sink) {
        case Sink::memory:
            // Tested before appending, so the body stays within the limit: with a limit of 10 and
            // 8 bytes held, 2 more are accepted and 3 end the exchange. Compressed answers are
            // counted after decoding.
            if (response.body.size() + bytes.size() > maxBodyBytes) {
                failure = HttpError(HttpError::Kind::tooLarge, QStringLiteral("more than %1 bytes").arg(maxBodyBytes));
                return false;
            }
            response.body.append(bytes);
            return true;
        case Sink::stream:
            if (!chunk(bytes)) {
                stoppedByCaller = true;
                return false;
            }
            return true;
        case Sink::file:
            if (!file) { // an error status: keep the start of the body for the message
                // With 60 KiB held and 16 KiB arriving, 4 KiB are kept. The rest is dropped but
                // still reported as taken, so the exchange ends normally and the caller gets the
                // status.
                response.body.append(bytes.first(std::min<qsizetype>(bytes.size(), errorBodyLimit - response.body.size())));
                return true;
            }
            if (file->write(bytes.data(), bytes.size()) != bytes.size()) {
                failure = HttpError(HttpError::Kind::fileError, file->errorString());
                return false;
            }
            bytesInFile += bytes.size();
            if (progress)
                progress(bytesInFile, expectedTotal);
            return true;
        }
        return true;
    }

    // The first body byte of the final response has arrived (or the response ended without one).
    bool begin()
    {
        // The head is reported only now, when it is known not to belong to a redirect that will be
        // followed.
        if (sink == Sink::stream) {
            reportHead();
            return true;
        }
        if (sink == Sink::file)
            return openFile();
        return true;
    }

    void reportHead()
    {
        // For a redirect nothing is reported; the stream's handler gets the head of the final
        // answer.
        if (headReported || redirect)
            return;
        headReported = true;
        if (head)
            head(response);
    }

    // Opens the target only after a success status has arrived, so an error answer leaves an
    // existing file as it was. Chooses between continuing and rewriting from what the server sent,
    // not from what was asked.
    bool openFile()
    {
        const int status = response.statusCode;
        if (status < 200 || status > 299)
            return true; // the body goes to response.body
        bool append = false;
        if (status == 206) {
            const auto range = parseContentRange(response.headers.value("Content-Range").value_or(QByteArray()));
            // A part may start where the local file ends or at the very beginning. Any other start
            // would leave a gap or an overlap.
            if (!range || (range->first != resumeFrom && range->first != 0)) {
                failure = HttpError(HttpError::Kind::networkError, QStringLiteral("the server sent an unexpected byte range"));
                return false;
            }
            // With 500 bytes on disk, "bytes 500-999/1000" appends and sets the expected total to
            // 1000. A part starting at 0 rewrites the file instead.
            append = range->first == resumeFrom && resumeFrom > 0;
            if (range->second >= 0)
                expectedTotal = range->second;
        } else if (const auto length = parseNumber(response.headers.value("Content-Length").value_or(QByteArray()))) {
            // Outside 206 the body is the whole resource, also when a range was asked for, so its
            // length is the total.
            expectedTotal = *length;
        }
        file = std::make_unique<QFile>(path);
        fileTouched = true;
        if (!file->open(append ? (QIODevice::WriteOnly | QIODevice::Append) : (QIODevice::WriteOnly | QIODevice::Truncate))) {
            failure = HttpError(HttpError::Kind::fileError, file->errorString());
            file.reset();
            return false;
        }
        // The count includes the bytes kept from before, so a resumed download reports progress
        // from 500 of 1000 and not from 0.
        bytesInFile = append ? resumeFrom : 0;
        if (progress)
            progress(bytesInFile, expectedTotal);
        return true;
    }
};

HttpClient& HttpClient::shared()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
    : m_shared(new Shared)
{
}

HttpClient::~HttpClient()
{
    delete m_shared;
}

// Drops user name, password, query and fragment, where credentials and personal data often travel.
// Scheme, host, port and path remain.
QString HttpClient::loggableURL(const QUrl& url)
{
    QUrl u = url;
    u.setUserInfo(QString());
    u.setQuery(QString());
    u.setFragment(QString());
    return u.toString();
}

HttpResponse HttpClient::perform(const HttpRequest& original, Transfer& transfer, const CancellationToken& cancel)
{
    // A working copy: following a redirect changes its address, method, body and headers, and the
    // caller's request stays as it was.
    HttpRequest request = original;
    // `hop` is the number of redirects followed so far. With maxRedirects at 2, hops 0 and 1 may
    // redirect and hop 2 has to bring the final answer.
    for (int hop = 0;; ++hop) {
        cancel.throwIfCancelled();
        if (!isHttpUrl(request.url))
            throw HttpError(HttpError::Kind::invalidRequest, QStringLiteral("not an http or https URL"));
        for (const auto& [name, value] : request.headers.fields()) {
            // A line break inside a name or value would start a further header line in the
            // request, and a colon in the name would move the border between name and value.
            if (name.isEmpty() || hasLineBreak(name) || name.contains(':') || hasLineBreak(value))
                throw HttpError(HttpError::Kind::invalidRequest, QStringLiteral("a header contains a line break"));
        }
        if (hasLineBreak(request.method) || request.method.contains(' ') || request.method.isEmpty())
            throw HttpError(HttpError::Kind::invalidRequest, QStringLiteral("invalid method"));

        ThreadHandles& handles = threadHandles();
        if (!handles.multi || !handles.easy)
            throw HttpError(HttpError::Kind::networkError, QStringLiteral("the HTTP library could not be initialised"));
        CURL* easy = handles.easy;
        // Clears the options of the previous exchange, including its pointers to buffers that no
        // longer exist. Open connections are kept by the multi handle and survive this.
        curl_easy_reset(easy);
        transfer.startHop(request.url);

        const QByteArray url = request.url.toEncoded();
        char errorBuffer[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(easy, CURLOPT_URL, url.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // curl must not follow redirects itself, because the loop below checks the target, adapts
        // the method and removes credentials.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for its timeouts, which would not work in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_SHARE, m_shared->share);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
        // This limits silence, not duration: the exchange fails after that many seconds below one
        // byte per second, so a long stream may go on while data arrives. At least 1, since 0
        // would switch the limit off.
        const long idle = std::max(1, request.timeoutSeconds);
        const long connect = request.connectTimeoutSeconds > 0 ? long(request.connectTimeoutSeconds) : idle;
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connect * 1000L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, idle);
        // Without a total limit a transfer may last as long as it keeps moving.
        if (request.totalTimeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.totalTimeoutSeconds) * 1000L);
        if (request.acceptCompressed)
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

        const QByteArray method = request.method.toUpper();
        if (method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            // For other methods only the verb is replaced; POST gets its verb from the POSTFIELDS
            // option.
            if (method != "POST")
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.constData());
            // A POST without a body still sets both options, or curl would try to read the data
            // from its read callback.
            if (method == "POST" || !request.body.isEmpty()) {
                // The explicit size lets a body contain NUL bytes. curl does not copy the body, so
                // request.body may not change until the exchange has ended; the redirect code
                // below clears it only afterwards.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.constData());
            }
        }

        CurlList headers;
        // For curl, "Name:" with nothing after it removes a header, while "Name;" sends it with an
        // empty value.
        for (const auto& [name, value] : request.headers.fields())
            headers.append(value.isEmpty() ? name + ';' : name + ": " + value);
        // Removes the "Expect: 100-continue" that curl may add to larger bodies, and with it the
        // wait for the server's interim answer.
        headers.append("Expect:");
        if (!request.headers.contains("Content-Type"))
            headers.append("Content-Type:"); // no form type made up by the library
        if (!request.headers.contains("User-Agent"))
            headers.append(QByteArray("User-Agent: Quillmark/") + QUILLMARK_VERSION + " (Linux)");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);

        // Run the exchange; cancel() wakes the poll at once.
        CURLM* multi = handles.multi;
        curl_multi_add_handle(multi, easy);
        // curl_multi_wakeup is the one multi call that another thread may make, so the callback
        // does nothing else; handling the cancellation is left to the loop.
        CancellationToken::Registration wake = cancel.onCancel([multi] { curl_multi_wakeup(multi); });
        CURLcode result = CURLE_OK;
        bool cancelled = false;
        for (;;) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            // Looked at after each round of work, so a cancellation takes precedence over an
            // answer completed in the same round.
            if (cancel.isCancelled()) {
                cancelled = true;
                break;
            }
            if (running == 0) {
                int queued = 0;
                while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                    if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy)
                        result = msg->data.result;
                }
                break;
            }
            // Sleeps until there is traffic, a wake-up or one second has passed. A wake-up sent
            // just before the call is not lost, as it makes the next poll return at once.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // From here a cancellation must not reach the multi handle, which belongs to the thread
        // and will serve later exchanges.
        wake.reset();
        // Detaches the easy handle on every way out of the loop, unfinished transfers included, so
        // the next hop can reset and add it again.
        curl_multi_remove_handle(multi, easy);
        if (transfer.file)
            transfer.file->close();

        // The order of these tests matters. A stop by a callback also shows up as a curl write
        // error, so the specific causes come first and curl's own result last.
        if (transfer.callbackException)
            std::rethrow_exception(transfer.callbackException);
        if (cancelled)
            throw CancelledError();
        // The chunk handler asked for the end, so this is a normal return with what has arrived.
        if (transfer.stoppedByCaller)
            return transfer.response;
        if (transfer.failure)
            throw *transfer.failure;
        if (result != CURLE_OK)
            throw HttpError(kindOf(result), errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(result)));

        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        transfer.response.statusCode = int(code);
        transfer.response.redirects = hop;

        if (!transfer.redirect) {
            // An answer without a body, such as one to HEAD or a 204, did not call onBody().
            // Preparing the sink here still reports the head to a stream and creates an empty file
            // for a download.
            if (!transfer.bodyStarted) {
                transfer.bodyStarted = true;
                if (!transfer.begin() && transfer.failure)
                    throw *transfer.failure;
                if (transfer.file)
                    transfer.file->close();
            }
            return transfer.response;
        }

        // Follow the redirect ourselves.
        if (hop >= request.maxRedirects)
            throw HttpError(HttpError::Kind::tooManyRedirects, QStringLiteral("more than %1 redirects").arg(request.maxRedirects));
        const QByteArray location = transfer.response.headers.value("Location").value_or(QByteArray());
        // Location may be relative: "c" received for the path "/a/b" leads to "/a/c".
        const QUrl next = request.url.resolved(QUrl::fromEncoded(location.trimmed()));
        if (!isHttpUrl(next))
            throw HttpError(HttpError::Kind::badRedirect, QString::fromUtf8(location));
        const int status = transfer.response.statusCode;
        // 303 asks for the result to be fetched with GET, and 301 and 302 are treated that way
        // after a POST. 307 and 308 repeat the same method and body.
        if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
            // HEAD stays HEAD, as a GET would bring a body the caller did not ask for.
            if (method != "HEAD")
                request.method = "GET";
            request.body.clear();
            request.headers.remove("Content-Type");
            request.headers.remove("Content-Length");
        }
        // Credentials meant for one origin are not passed to another. They are removed from the
        // working copy, so they stay off even if a later hop returns to the first origin.
        if (!sameOrigin(request.url, next)) {
            for (const QByteArray& credential : { QByteArray("Authorization"), QByteArray("Proxy-Authorization"),
                                                  QByteArray("Cookie"), QByteArray("x-api-key") })
                request.headers.remove(credential);
        }
        request.url = next;
    }
}

HttpResponse HttpClient::send(const HttpRequest& request, const CancellationToken& cancel)
{
    Transfer transfer;
    transfer.sink = Transfer::Sink::memory;
    transfer.maxBodyBytes = request.maxBodyBytes;
    return perform(request, transfer, cancel);
}

HttpResponse HttpClient::stream(const HttpRequest& request, const HeadHandler& head, const ChunkHandler& chunk,
                                const CancellationToken& cancel)
{
    Transfer transfer;
    transfer.sink = Transfer::Sink::stream;
    transfer.head = head;
    transfer.chunk = chunk ? chunk : ChunkHandler([](QByteArrayView) { return true; });
    return perform(request, transfer, cancel);
}

HttpClient::DownloadResult HttpClient::download(const HttpRequest& request, const QString& path, const DownloadOptions& options,
                                                const CancellationToken& cancel)
{
    // Runs at most twice: once continuing the existing file and, if the server rejects that range,
    // once from the start.
    for (bool fromStart = !options.resume;; fromStart = true) {
        const QFileInfo info(path);
        const qint64 existing = !fromStart && info.isFile() ? info.size() : 0;
        HttpRequest r = request;
        // The size of the local file serves as an offset into the resource, which holds only if
        // the bytes are stored as the server counts them, without a content encoding.
        r.acceptCompressed = false;
        // A file of 500 bytes asks for "bytes=500-". An empty or absent file sends no range.
        if (existing > 0)
            r.headers.set("Range", "bytes=" + QByteArray::number(existing) + '-');
        // Made anew for each attempt, so the second does not inherit an offset or counters from
        // the first.
        Transfer transfer;
        transfer.sink = Transfer::Sink::file;
        transfer.path = path;
        transfer.resumeFrom = existing;
        transfer.progress = options.progress;
        HttpResponse response = perform(r, transfer, cancel);
        if (response.statusCode == 416 && existing > 0) {
            const auto range = parseContentRange(response.headers.value("Content-Range").value_or(QByteArray()));
            if (range && range->second == existing) {
                if (options.progress)
                    options.progress(existing, existing);
                return DownloadResult { std::move(response), true, existing };
            }
            if (!fromStart)
                continue; // the file is no prefix of the resource: fetch it whole
        }
        const bool complete = response.isSuccess();
        // An error status wrote nothing to the file, so the size reported is the one the attempt
        // started from.
        return DownloadResult { std::move(response), complete, complete ? transfer.bytesInFile : existing };
    }
}
