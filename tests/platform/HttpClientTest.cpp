/*
 * Exercises the HTTP client end to end, mostly against small in-process servers whose handlers
 * script the reply, break it off or hold it back. A test sends through the shared client, then
 * compares two views: what the caller got back and what the server recorded in requests() and
 * connections(). Failures are expected as HttpError with a particular kind, and cancellation as
 * CancelledError. Handlers and stream callbacks capture test locals by reference, so those locals
 * have to outlive the exchange. Certificate checks need a real TLS server and run one in a Python
 * child process, while the tests of error texts and loggable URLs use no network.
 */
#include "platform/HttpClient.h"

#include "support/InterfaceLanguage.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using Exchange = TestHttpServer::Exchange;

// Turns a throwing call into a value that EXPECT_EQ can compare. Only HttpError is caught; another
// exception type, such as CancelledError, passes through to the test.
template <typename F>
HttpError::Kind errorKindOf(F&& f)
{
    try {
        f();
    } catch (const HttpError& e) {
        return e.kind();
    }
    // Reached when f() returns normally. The recorded failure matters because the value returned
    // next is a real kind: a test that expects networkError would otherwise pass without any
    // error.
    ADD_FAILURE() << "no HttpError";
    return HttpError::Kind::networkError;
}

// Builds repeatable content in which a wrong offset shows. The pattern runs 0, 138, 25 and so on
// and repeats only every 251 bytes, so data taken from offset 1000 or 102400 differs from data
// taken from the start.
QByteArray resource(qsizetype size)
{
    // The buffer starts uninitialised, so the loop has to write each byte. The index is a
    // qsizetype because at 300 KiB the product passes 2.4 billion, more than a 32-bit int holds.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7919) % 251);
    return bytes;
}

// Serves `content` with byte ranges as a model hub does.
void serveRanges(Exchange& x, const QByteArray& content)
{
    // Without a Range field the whole content goes out with 200, as on a first download.
    const auto range = x.request().header("Range");
    if (!range) {
        x.respond(200, { { "Accept-Ranges", "bytes" } }, content);
        return;
    }
    // Takes the digits between the six characters of "bytes=" and the dash: in "bytes=102400-" the
    // dash is at index 12, so mid(6, 6) gives 102400. An end position is not read; the reply runs
    // to the end of the content.
    const qint64 from = range->mid(6, range->indexOf('-') - 6).toLongLong();
    // A start equal to the size is already out of range, since the last byte is at size - 1. The
    // 416 reply carries the full size, which lets a client tell a finished file from a wrong one.
    if (from >= content.size()) {
        x.respond(416, { { "Content-Range", "bytes */" + QByteArray::number(content.size()) } });
        return;
    }
    // The last position is inclusive: resuming at 102400 in 307200 bytes gives "bytes
    // 102400-307199/307200".
    x.respond(206, { { "Content-Range", "bytes " + QByteArray::number(from) + '-' + QByteArray::number(content.size() - 1) + '/'
                                            + QByteArray::number(content.size()) } },
              content.mid(from));
}

} // namespace

TEST(HttpClient, SendsTheRequestAsGiven)
{
    TestHttpServer server([](Exchange& x) {
        x.respond(201, { { "X-Answer", "42" }, { "Content-Type", "application/json" } }, "{\"ok\":true}");
    });
    HttpClient& http = HttpClient::shared();

    // The query holds an encoded space, which has to reach the server still encoded, as the target
    // check below shows.
    HttpRequest post = HttpRequest::post(server.url(QStringLiteral("/v1/things?page=2&q=a%20b")), QByteArray(5000, 'x'),
                                         "application/json");
    post.headers.set("Authorization", "Bearer k-123");
    // add() is called twice for one name, so both fields must go out; set() is used where a single
    // value is wanted.
    post.headers.add("X-Multi", "1");
    post.headers.add("X-Multi", "2");
    const HttpResponse response = http.send(post);
    EXPECT_EQ(response.statusCode, 201);
    EXPECT_TRUE(response.isSuccess());
    // The server sent "X-Answer"; the lookup in lower case shows that field names are matched
    // without regard to case.
    EXPECT_EQ(response.headers.value("x-answer"), QByteArray("42"));
    EXPECT_EQ(response.body, QByteArray("{\"ok\":true}"));
    EXPECT_EQ(response.redirects, 0);

    http.send(HttpRequest::get(server.url(QStringLiteral("/plain"))));
    // Built by hand and without a content type, so the server can show whether the client adds one
    // of its own.
    HttpRequest put;
    put.method = "PUT";
    put.url = server.url(QStringLiteral("/put"));
    put.body = "payload";
    http.send(put);
    HttpRequest del;
    del.method = "DELETE";
    del.url = server.url(QStringLiteral("/del"));
    http.send(del);

    const auto seen = server.requests();
    // Stops the test here if a request is missing, because the indexes 0 to 3 below would run past
    // the list.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/v1/things?page=2&q=a%20b");
    EXPECT_EQ(seen[0].body, QByteArray(5000, 'x'));
    EXPECT_EQ(seen[0].header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(seen[0].header("Authorization"), QByteArray("Bearer k-123"));
    EXPECT_FALSE(seen[0].hasHeader("Expect")); // a 5000-byte body would get "100-continue"
    EXPECT_TRUE(seen[0].header("User-Agent").value_or(QByteArray()).startsWith("Quillmark/"));
    // Counts the raw fields instead of asking for one value: two values joined into a single
    // field, or the second replacing the first, would give 1.
    int multi = 0;
    for (const auto& [name, value] : seen[0].headers)
        multi += name.compare("X-Multi", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(multi, 2);

    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_FALSE(seen[1].hasHeader("Content-Type"));
    EXPECT_TRUE(seen[1].body.isEmpty());
    EXPECT_EQ(seen[2].method, "PUT");
    EXPECT_EQ(seen[2].body, "payload");
    EXPECT_FALSE(seen[2].hasHeader("Content-Type")); // no form type made up
    EXPECT_EQ(seen[3].method, "DELETE");
    // Connections are reused.
    EXPECT_EQ(server.connections(), 1);
}

TEST(HttpClient, FollowsRedirectsAndKeepsCredentialsWithinTheOrigin)
{
    // Declared before the redirecting server, so it is destroyed after it; that server's handler
    // holds a reference to this one. The echoed method and body show in what form a redirected
    // request arrived.
    TestHttpServer other([](Exchange& x) { x.respond(200, {}, "other:" + x.request().method + ':' + x.request().body); });
    TestHttpServer server;
    server.setHandler([&](Exchange& x) {
        // The path selects the kind of redirect. Paths not listed, such as /landing, fall to the
        // last branch, which echoes method and body.
        const QByteArray path = x.request().path();
        if (path == "/same")
            x.respond(307, { { "Location", "/landing" } });
        else if (path == "/elsewhere")
            x.respond(302, { { "Location", other.url(QStringLiteral("/there"), QStringLiteral("localhost")).toEncoded() } });
        else if (path == "/port")
            x.respond(308, { { "Location", other.url(QStringLiteral("/port")).toEncoded() } });
        else if (path == "/see-other")
            x.respond(303, { { "Location", "/landing" } });
        else if (path == "/loop")
            x.respond(302, { { "Location", "/loop" } });
        else if (path == "/file")
            x.respond(302, { { "Location", "file:///etc/passwd" } });
        else if (path == "/nowhere")
            x.respond(302, {}, "redirect without a Location is a response");
        else
            x.respond(200, {}, "landing:" + x.request().method + ':' + x.request().body);
    });
    HttpClient& http = HttpClient::shared();
    // Builds a fresh POST for each case, with two credential fields and one harmless field, so
    // that a case sees nothing of the redirects before it.
    auto request = [&](const char* path) {
        HttpRequest r = HttpRequest::post(server.url(QString::fromLatin1(path)), "body", "text/plain");
        r.headers.set("Authorization", "Bearer secret");
        r.headers.set("x-api-key", "sk-secret");
        r.headers.set("X-Keep", "yes");
        return r;
    };

    // Same origin, 307: method, body and credentials stay.
    HttpResponse r = http.send(request("/same"));
    EXPECT_EQ(r.body, "landing:POST:body");
    EXPECT_EQ(r.redirects, 1);
    // The response names the address that finally answered, not the one first asked for.
    EXPECT_EQ(r.url, server.url(QStringLiteral("/landing")));
    EXPECT_EQ(server.requests().last().header("Authorization"), QByteArray("Bearer secret"));
    EXPECT_EQ(server.requests().last().header("x-api-key"), QByteArray("sk-secret"));

    // Another host (302 of a POST continues as GET): no credentials there, other fields stay.
    r = http.send(request("/elsewhere"));
    // Nothing after the last colon means the body was dropped along with the POST; Content-Type,
    // which described that body, has to go too.
    EXPECT_EQ(r.body, "other:GET:");
    const auto there = other.requests().last();
    EXPECT_FALSE(there.hasHeader("Authorization"));
    EXPECT_FALSE(there.hasHeader("x-api-key"));
    EXPECT_FALSE(there.hasHeader("Content-Type"));
    EXPECT_EQ(there.header("X-Keep"), QByteArray("yes"));

    // Same host, another port is another origin too; 308 keeps method and body.
    r = http.send(request("/port"));
    EXPECT_EQ(r.body, "other:POST:body");
    EXPECT_FALSE(other.requests().last().hasHeader("Authorization"));

    r = http.send(request("/see-other"));
    EXPECT_EQ(r.body, "landing:GET:");

    // /loop points to itself, so only the client's limit on redirects can end this request.
    EXPECT_EQ(errorKindOf([&] { http.send(request("/loop")); }), HttpError::Kind::tooManyRedirects);
    // The Location comes from the server, so a scheme such as file: has to be refused; following
    // it would let a server direct the client to local files.
    EXPECT_EQ(errorKindOf([&] { http.send(request("/file")); }), HttpError::Kind::badRedirect);
    r = http.send(request("/nowhere"));
    EXPECT_EQ(r.statusCode, 302);
    EXPECT_EQ(r.body, "redirect without a Location is a response");
}

TEST(HttpClient, TransportErrorsAndCancellation)
{
    HttpClient& http = HttpClient::shared();
    // This handler writes no reply, so the requests to it have to end through the client's own
    // timeout or through cancel().
    TestHttpServer silent([](Exchange& x) { x.hold(20000); });

    HttpRequest slow = HttpRequest::get(silent.url(QStringLiteral("/slow")));
    slow.timeoutSeconds = 1;
    EXPECT_EQ(errorKindOf([&] { http.send(slow); }), HttpError::Kind::timedOut);

    // cancel() from another thread ends a waiting exchange at once.
    slow.timeoutSeconds = 60;
    CancellationToken token;
    // The thread cancels its own copy of the token, yet send() is to notice it through the
    // caller's: copies share one state. The 200 ms pause gives send() time to be waiting already.
    std::thread canceller([token] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        token.cancel();
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(http.send(slow, token), CancelledError);
    // A std::thread destroyed while still joinable terminates the program. EXPECT_THROW catches
    // what send() throws, so the join is reached.
    canceller.join();
    // The request's timeout is 60 seconds by now, so ending within 5 can only come from the
    // cancellation.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_THROW(http.send(slow, token), CancelledError); // already cancelled: nothing is sent

    quint16 closedPort = 0;
    {
        TestHttpServer gone;
        // The port is copied out before the scope destroys the server. It was valid a moment ago
        // and now has no listener, so connecting is refused.
        closedPort = gone.port();
    }
    EXPECT_EQ(errorKindOf([&] { http.send(HttpRequest::get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)))); }),
              HttpError::Kind::cannotConnect);

    TestHttpServer server([](Exchange& x) { x.respond(200, {}, QByteArray(4096, 'z')); });
    HttpRequest injected = HttpRequest::get(server.url());
    // Sent as it stands, the line break would end this field and begin a second one. The client
    // has to reject the request, not pass the value on.
    injected.headers.set("X-Evil", "a\r\nX-Injected: 1");
    EXPECT_EQ(errorKindOf([&] { http.send(injected); }), HttpError::Kind::invalidRequest);
    EXPECT_EQ(errorKindOf([&] { http.send(HttpRequest::get(QUrl(QStringLiteral("ftp://127.0.0.1/")))); }),
              HttpError::Kind::invalidRequest);
    EXPECT_EQ(errorKindOf([&] { http.send(HttpRequest::get(QUrl())); }), HttpError::Kind::invalidRequest);
    // Shows that the rejected requests never left the client. This has to stay ahead of the capped
    // request below, which does reach this server.
    EXPECT_TRUE(server.requests().isEmpty());

    HttpRequest capped = HttpRequest::get(server.url());
    // The handler sends 4096 bytes, so the limit is passed during the body and the call fails
    // instead of returning a shortened one.
    capped.maxBodyBytes = 1000;
    EXPECT_EQ(errorKindOf([&] { http.send(capped); }), HttpError::Kind::tooLarge);

    // A connection that breaks off inside the body.
    TestHttpServer broken([](Exchange& x) {
        // Announces 1000 bytes but delivers 13 before closing. The missing 987 must surface as an
        // error, not as a short success.
        x.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly a little");
        x.close();
    });
    EXPECT_EQ(errorKindOf([&] { http.send(HttpRequest::get(broken.url())); }), HttpError::Kind::networkError);
}

// Each kind of failure tells the user in the interface language, in what() as every error of the
// system does, while detail() keeps the transport's own English words (with the address and port)
// for the debug log.
TEST(HttpClient, EachFailureSpeaksTheInterfaceLanguageAndKeepsTheTransportsWords)
{
    using Kind = HttpError::Kind;
    // One failure with the transport's English detail and the full message expected in German and
    // in Japanese.
    struct Row {
        Kind kind;
        const char* detail;
        const char16_t* de;
        const char16_t* ja;
    };
    const Row rows[] = {
        { Kind::invalidRequest, "not an http or https URL", u"Die URL ist ungültig.", u"URL が無効です。" },
        { Kind::cannotConnect, "Failed to connect to 127.0.0.1 port 18471 after 0 ms: Couldn't connect to server",
          u"Keine Verbindung zum Server möglich.", u"サーバーに接続できませんでした。" },
        { Kind::timedOut, "Operation too slow. Less than 1 bytes/sec transferred the last 300 seconds",
          u"Die Anfrage hat zu lange gedauert.", u"リクエストがタイムアウトしました。" },
        { Kind::secureConnectionFailed, "SSL certificate problem: self-signed certificate",
          u"Es konnte keine sichere Verbindung zum Server hergestellt werden.", u"サーバーへの安全な接続を確立できませんでした。" },
        { Kind::tooManyRedirects, "more than 10 redirects", u"Der Server hat zu oft umgeleitet.", u"サーバーのリダイレクトが多すぎます。" },
        { Kind::badRedirect, "file:///etc/passwd", u"Der Server hat auf eine Adresse umgeleitet, die sich nicht verwenden lässt.",
          u"サーバーが使用できないアドレスにリダイレクトしました。" },
        { Kind::tooLarge, "more than 1000 bytes", u"Die Antwort des Servers ist zu groß.", u"サーバーの応答が大きすぎます。" },
        // The one kind whose message carries the detail: the file system's reason.
        { Kind::fileError, "No space left on device", u"Der Download konnte nicht gespeichert werden: No space left on device",
          u"ダウンロードを保存できませんでした: No space left on device" },
        { Kind::networkError, "Recv failure: Connection reset by peer", u"Die Netzwerkverbindung wurde unterbrochen.",
          u"ネットワーク接続が切断されました。" },
    };
    for (const AppLanguage language : { AppLanguage::de, AppLanguage::ja }) {
        const InterfaceLanguage speaking(language);
        // If the language could not be installed, each row would fail on its text; stopping here
        // names the real cause.
        ASSERT_TRUE(speaking.installed()) << language.rawValue().toStdString();
        for (const Row& row : rows) {
            // The rows share the same checks, so the trace adds language and detail to tell which
            // row failed.
            SCOPED_TRACE(language.rawValue().toStdString() + " " + row.detail);
            const HttpError error(row.kind, QString::fromUtf8(row.detail));
            // Any language but German reads the Japanese column, which holds only while the loop
            // runs over these two. Another language needs its own column and a choice here.
            const QString expected = QString::fromUtf16(language == AppLanguage::de ? row.de : row.ja);
            EXPECT_EQ(QString::fromUtf8(error.what()), expected);
            EXPECT_EQ(error.errorDescription(), expected);
            EXPECT_EQ(error.detail(), QString::fromUtf8(row.detail));
        }
    }
}

TEST(HttpClient, StreamsPiecesAsTheyArrive)
{
    // Handshake that proves pieces are delivered while the response is still open. The server
    // holds the second event until the client's callback has seen the first. A client that
    // collected the whole body would leave the server waiting for its 10 seconds, and would then
    // find secondSent already true.
    std::promise<void> firstSeen;
    std::future<void> firstSeenFuture = firstSeen.get_future();
    // Atomic because the handler writes it while the client's callback, on another thread, reads
    // it.
    std::atomic<bool> secondSent { false };
    TestHttpServer server([&](Exchange& x) {
        if (x.request().path() == "/redirect") {
            x.respond(302, { { "Location", "/events" } }, "redirect body");
            return;
        }
        if (x.request().path() == "/denied") {
            x.respond(401, { { "Content-Type", "application/json" } }, "{\"error\":\"bad key\"}");
            return;
        }
        x.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Chunk sizes are hexadecimal: "a" announces the 10 bytes of "data: one" and its newline.
        // The zero chunk after the second event ends the body.
        x.write("a\r\ndata: one\n\r\n");
        // The next event is written only after the client has seen the first one.
        firstSeenFuture.wait_for(std::chrono::seconds(10));
        secondSent = true;
        x.write("a\r\ndata: two\n\r\n0\r\n\r\n");
    });

    QList<int> heads;
    QByteArray received;
    // Starts as the failing value, so a run in which no piece arrives does not pass.
    bool secondSentBeforeFirstPiece = true;
    bool headBeforeBody = true;
    bool signalled = false;
    const HttpResponse r = HttpClient::shared().stream(
        HttpRequest::get(server.url(QStringLiteral("/redirect"))),
        [&](const HttpResponse& head) {
            heads << head.statusCode;
            EXPECT_EQ(head.headers.value("Content-Type"), QByteArray("text/event-stream"));
        },
        [&](QByteArrayView piece) {
            headBeforeBody = headBeforeBody && heads.size() == 1;
            // Runs for the first piece only, since a second set_value() on a promise throws.
            // secondSent is read before signalling, because the server may set it right
            // afterwards.
            if (!signalled) {
                secondSentBeforeFirstPiece = secondSent;
                signalled = true;
                firstSeen.set_value();
            }
            received.append(piece);
            return true;
        });
    EXPECT_EQ(heads, QList<int> { 200 }); // the redirect's own response is not reported
    EXPECT_TRUE(headBeforeBody);
    EXPECT_FALSE(secondSentBeforeFirstPiece);
    EXPECT_EQ(received, "data: one\ndata: two\n");
    EXPECT_EQ(r.statusCode, 200);
    // The pieces went to the callback, so the returned response carries status and headers but no
    // body.
    EXPECT_TRUE(r.body.isEmpty());

    // An error status streams its body too; the caller reads the head first.
    QByteArray errorBody;
    int errorStatus = 0;
    HttpClient::shared().stream(
        HttpRequest::get(server.url(QStringLiteral("/denied"))), [&](const HttpResponse& head) { errorStatus = head.statusCode; },
        [&](QByteArrayView piece) {
            errorBody.append(piece);
            return true;
        });
    EXPECT_EQ(errorStatus, 401);
    EXPECT_EQ(errorBody, "{\"error\":\"bad key\"}");
}

TEST(HttpClient, StreamStopsWhenTheCallerSaysSo)
{
    TestHttpServer server([](Exchange& x) {
        // With neither a length nor chunks, the body lasts until the connection closes, so the
        // client has no end to wait for and the stop must come from the callback.
        x.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n");
        for (int i = 0; i < 400 && !x.clientGone(); ++i) {
            x.write("data: tick\n\n");
            x.hold(10);
        }
        x.close();
    });
    int pieces = 0;
    // Returns true for pieces 1 and 2 and false for piece 3. Stopping this way is a normal end:
    // the call returns the response and does not throw.
    const HttpResponse r = HttpClient::shared().stream(HttpRequest::get(server.url()), {}, [&](QByteArrayView) { return ++pieces < 3; });
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(r.statusCode, 200);
}

TEST(HttpClient, DownloadsResumeAndReportProgress)
{
    const QByteArray content = resource(300 * 1024);
    // Switches the server between honouring and ignoring Range; it changes only between downloads.
    bool honourRanges = true;
    TestHttpServer server([&](Exchange& x) {
        if (x.request().path() == "/missing") {
            x.respond(404, { { "Content-Type", "text/plain" } }, "Entry not found");
            return;
        }
        if (x.request().path() == "/half") {
            x.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n");
            x.write(content.left(1000));
            x.close();
            return;
        }
        if (honourRanges)
            serveRanges(x, content);
        else
            x.respond(200, {}, content);
    });
    HttpClient& http = HttpClient::shared();
    // The cases share this one file, so their order matters: the 416 case relies on the complete
    // file that the resumed download leaves behind.
    const QString path = QDir(TestEnvironment::root()).filePath(QStringLiteral("model.safetensors"));

    // Resume from a partial file.
    ASSERT_TRUE(TestEnvironment::writeFile(path, content.left(100 * 1024)));
    QList<std::pair<qint64, qint64>> steps;
    HttpClient::DownloadOptions options;
    // An unknown total is recorded as -1, which cannot be mistaken for a size.
    options.progress = [&](qint64 inFile, std::optional<qint64> total) { steps.append({ inFile, total.value_or(-1) }); };
    auto result = http.download(HttpRequest::get(server.url(QStringLiteral("/blob"))), path, options);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.response.statusCode, 206);
    EXPECT_EQ(result.bytesInFile, content.size());
    EXPECT_EQ(TestEnvironment::readFile(path), content);
    EXPECT_EQ(server.requests().last().header("Range"), QByteArray("bytes=102400-"));
    // Resuming counts bytes of the plain resource. In a compressed reply the offsets would count
    // encoded bytes and not match the file.
    EXPECT_FALSE(server.requests().last().hasHeader("Accept-Encoding"));
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first().first, 100 * 1024);
    // Both numbers refer to the whole file of 307200 bytes, not to the 204800 fetched in this
    // call; progress likewise begins at 102400, not at 0.
    EXPECT_EQ(steps.last(), (std::pair<qint64, qint64> { content.size(), content.size() }));
    for (qsizetype i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i - 1].first, steps[i].first);

    // The whole file already there: 416 with the matching size, nothing rewritten.
    result = http.download(HttpRequest::get(server.url(QStringLiteral("/blob"))), path, {});
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.response.statusCode, 416);
    EXPECT_EQ(TestEnvironment::readFile(path), content);

    // A file longer than the resource is no prefix of it: fetched whole again.
    ASSERT_TRUE(TestEnvironment::writeFile(path, content + "garbage"));
    // The file has 307207 bytes, so the server answers 416 here as well. Its stated size of 307200
    // differs from the file's, which is what separates this case from a finished download.
    result = http.download(HttpRequest::get(server.url(QStringLiteral("/blob"))), path, {});
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(TestEnvironment::readFile(path), content);

    // A server that ignores ranges answers 200: the file is replaced, not appended to.
    honourRanges = false;
    ASSERT_TRUE(TestEnvironment::writeFile(path, content.left(5000)));
    result = http.download(HttpRequest::get(server.url(QStringLiteral("/blob"))), path, {});
    EXPECT_EQ(result.response.statusCode, 200);
    // The 200 body starts at byte 0; appended to the 5000 bytes already there, it would give
    // 312200 bytes with a repeated beginning.
    EXPECT_EQ(TestEnvironment::readFile(path), content);
    honourRanges = true;

    // An error status leaves the file alone and brings its body back.
    ASSERT_TRUE(TestEnvironment::writeFile(path, "keep me"));
    result = http.download(HttpRequest::get(server.url(QStringLiteral("/missing"))), path, {});
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.response.statusCode, 404);
    EXPECT_EQ(result.response.body, "Entry not found");
    EXPECT_EQ(TestEnvironment::readFile(path), "keep me");

    // A download that breaks off keeps what arrived; the next call resumes from there.
    QFile::remove(path);
    EXPECT_EQ(errorKindOf([&] { http.download(HttpRequest::get(server.url(QStringLiteral("/half"))), path, {}); }),
              HttpError::Kind::networkError);
    // The call throws, yet the 1000 bytes received stay on disk, and their count becomes the
    // offset of the next request.
    EXPECT_EQ(TestEnvironment::readFile(path), content.left(1000));
    result = http.download(HttpRequest::get(server.url(QStringLiteral("/blob"))), path, {});
    EXPECT_EQ(server.requests().last().header("Range"), QByteArray("bytes=1000-"));
    EXPECT_EQ(TestEnvironment::readFile(path), content);

    // An unwritable target.
    EXPECT_EQ(errorKindOf([&] {
                  // The parent directory does not exist, so the file cannot be created; the server
                  // itself would answer normally.
                  http.download(HttpRequest::get(server.url(QStringLiteral("/blob"))), TestEnvironment::root() + QStringLiteral("/no/such/dir/f"), {});
              }),
              HttpError::Kind::fileError);
}

TEST(HttpClient, VerifiesCertificates)
{
    QM_REQUIRE_PROGRAM("openssl");
    QM_REQUIRE_PROGRAM("python3");
    const QString dir = QDir(TestEnvironment::root()).filePath(QStringLiteral("tls"));
    QDir().mkpath(dir);
    const auto made = TestEnvironment::run(QStringLiteral("openssl"),
                                           { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                                             "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir + "/key.pem", "-out", dir + "/cert.pem" });
    ASSERT_TRUE(made.ok()) << made.standardError.toStdString();

    // A self-signed HTTPS server (Python's ssl module): the client must refuse it.
    QProcess python;
    // Port 0 lets the system choose a free port, which the script prints once the socket is
    // wrapped for TLS. The flush is needed because output to a pipe is buffered and the wait below
    // would run out.
    python.start(QStringLiteral("python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import http.server, ssl, sys\n"
                                  "class H(http.server.BaseHTTPRequestHandler):\n"
                                  "    def do_GET(self):\n"
                                  "        self.send_response(200); self.send_header('Content-Length', '2'); self.end_headers(); self.wfile.write(b'ok')\n"
                                  "    def log_message(self, *a): pass\n"
                                  "s = http.server.HTTPServer(('127.0.0.1', 0), H)\n"
                                  "c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER); c.load_cert_chain(sys.argv[1], sys.argv[2])\n"
                                  "s.socket = c.wrap_socket(s.socket, server_side=True)\n"
                                  "print(s.server_address[1], flush=True)\n"
                                  "s.serve_forever()\n"),
                   dir + "/cert.pem", dir + "/key.pem" });
    ASSERT_TRUE(python.waitForReadyRead(20000)) << python.readAllStandardError().toStdString();
    const int port = python.readLine().trimmed().toInt();
    // toInt() gives 0 for text that is not a number, so this also catches unexpected output from
    // the script.
    ASSERT_GT(port, 0);
    HttpRequest r = HttpRequest::get(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port)));
    r.timeoutSeconds = 10;
    EXPECT_EQ(errorKindOf([&] { HttpClient::shared().send(r); }), HttpError::Kind::secureConnectionFailed);
    // The script serves forever and has to be killed; waiting then lets the process end before its
    // QProcess is destroyed.
    python.kill();
    python.waitForFinished(5000);
}

TEST(HttpClient, ManyThreadsAtOnce)
{
    // Echoes the target, so a reply delivered to the wrong thread does not match the path that
    // thread asked for.
    TestHttpServer server([](Exchange& x) { x.respond(200, {}, x.request().target); });
    std::atomic<int> ok { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run; the
        // other captures are references, valid until the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                const QString path = QStringLiteral("/t%1/%2").arg(t).arg(i);
                if (HttpClient::shared().send(HttpRequest::get(server.url(path))).body == path.toLatin1())
                    ++ok;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    // 8 threads with 20 requests each make 160 matching replies.
    EXPECT_EQ(ok, 160);
    EXPECT_LE(server.connections(), 8); // each thread keeps its connection
}

TEST(HttpClient, LoggableUrlsHideSecrets)
{
    // User name, password, query and fragment are removed, as any of them may carry a secret;
    // scheme, host, port and path stay so that the log remains useful.
    EXPECT_EQ(HttpClient::loggableURL(QUrl(QStringLiteral("https://user:pw@api.example.com:8443/v1/models?key=sk-1#frag"))),
              QStringLiteral("https://api.example.com:8443/v1/models"));
    // A URL with none of those parts comes back unchanged, port included.
    EXPECT_EQ(HttpClient::loggableURL(QUrl(QStringLiteral("http://localhost:11434/api/tags"))), QStringLiteral("http://localhost:11434/api/tags"));
}
