#include "Quillmark/settings/EventWait.h"
#include "Quillmark/shell/UpdateChecker.h"
#include "platform/HttpClient.h"
#include "support/InterfaceLanguage.h"
#include "support/TestHttpServer.h"
#include "support/TestHttpsServer.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Outcome = UpdateCheckResult::Outcome;

QByteArray appcast(const QByteArray& items, const QByteArray& channelExtra = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
           "<channel><title>Quillmark</title>"
        + channelExtra + items + "</channel></rss>\n";
}

QByteArray item(const QByteArray& shortVersion, const QByteArray& build = "100", const QByteArray& extra = QByteArray())
{
    return "<item><title>Quillmark " + shortVersion + "</title><sparkle:version>" + build + "</sparkle:version><sparkle:shortVersionString>"
        + shortVersion + "</sparkle:shortVersionString>" + extra
        + "<enclosure url=\"https://example.invalid/q.tar.xz\" length=\"1\" type=\"application/octet-stream\"/></item>";
}

// Waits for the one outcome of a check; it never arrives while start() runs.
std::optional<UpdateCheckResult> check(UpdateChecker& checker, const QUrl& feed, const QString& installed)
{
    std::optional<UpdateCheckResult> result;
    int outcomes = 0;
    const QMetaObject::Connection connection = QObject::connect(&checker, &UpdateChecker::finished, [&](const UpdateCheckResult& r) {
        result = r;
        ++outcomes;
    });
    EXPECT_TRUE(checker.start(feed, installed));
    EXPECT_FALSE(result.has_value());
    waitFor([&] { return result.has_value(); }, 30000);
    // A second signal would arrive from the event loop right after the first.
    waitFor([] { return false; }, 50);
    QObject::disconnect(connection);
    EXPECT_EQ(outcomes, 1);
    EXPECT_FALSE(checker.isChecking());
    return result;
}

TEST(UpdateVersion, ComparesAsReleaseNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        { "1.10", "1.9", 1 },
        { "1.9", "1.10", -1 },
        { "2.0", "1.99.99", 1 },
        { "1.0", "1.0.0", 0 },
        { "1.01", "1.1", 0 },
        { "1.0.1", "1.0", 1 },
        { "1.0b2", "1.0", -1 },
        { "1.0", "1.0b2", 1 },
        { "1.0.1", "1.0b2", 1 },
        { "1.0b2", "1.0b10", -1 },
        { "1.0B2", "1.0b2", 0 },
        { "1.0 beta", "1.0 alpha", 1 },
        { "10", "9", 1 },
        { "1.123456789012345678901234", "1.99", 1 },
        { "1.4 (27)", "1.4 (3)", 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateVersion::compare(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected) << c.a << " vs " << c.b;
}

TEST(UpdateFeed, ReadsTheNewestReleaseWithItsPage)
{
    // Not in feed order; one item without a version (a news entry); version only on the enclosure.
    const QByteArray feed = appcast(
        item("1.9", "90", "<link>https://veltane.com/quillmark/1.9</link>")
            + "<item><title>Holiday hours</title><link>https://veltane.com/news</link></item>"
            + "<item><title>Quillmark 1.10</title><link>https://veltane.com/quillmark/1.10</link>"
              "<enclosure url=\"https://example.invalid/q.tar.xz\" sparkle:version=\"110\" sparkle:shortVersionString=\"1.10\"/></item>"
            + item("1.2", "20"),
        "<link>https://veltane.com/quillmark</link>");
    const UpdateFeedReading reading = readUpdateFeed(feed);
    ASSERT_TRUE(reading.newest) << reading.error.toStdString();
    EXPECT_EQ(reading.newest->version, QStringLiteral("1.10"));
    EXPECT_EQ(reading.newest->build, QStringLiteral("110"));
    EXPECT_EQ(reading.newest->title, QStringLiteral("Quillmark 1.10"));
    EXPECT_EQ(reading.newest->page, QUrl(QStringLiteral("https://veltane.com/quillmark/1.10")));

    // An item without its own page takes the feed's; a page that is not https is never offered.
    const UpdateFeedReading channelPage = readUpdateFeed(appcast(item("2.0"), "<link>https://veltane.com/quillmark</link>"));
    ASSERT_TRUE(channelPage.newest);
    EXPECT_EQ(channelPage.newest->page, QUrl(QStringLiteral("https://veltane.com/quillmark")));
    const UpdateFeedReading plainPage = readUpdateFeed(appcast(item("2.0", "1", "<link>http://veltane.com/quillmark</link>")));
    ASSERT_TRUE(plainPage.newest);
    EXPECT_TRUE(plainPage.newest->page.isEmpty());

    // Entities that would grow the feed a thousandfold and more are refused, not expanded.
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\">";
    for (char level = 'b'; level <= 'h'; ++level) {
        const QByteArray previous = "&" + QByteArray(1, char(level - 1)) + ";";
        bomb += "<!ENTITY " + QByteArray(1, level) + " \"" + previous.repeated(10) + "\">";
    }
    bomb += "]>" + appcast(item("&h;")).mid(appcast(QByteArray()).indexOf("<rss"));
    const UpdateFeedReading expanded = readUpdateFeed(bomb);
    EXPECT_FALSE(expanded.newest);
    EXPECT_TRUE(expanded.error.contains(QStringLiteral("not valid XML"))) << expanded.error.toStdString();

    // Only a version lists a release: the build number stands in for a missing short version.
    const UpdateFeedReading buildOnly = readUpdateFeed(appcast("<item><sparkle:version>57</sparkle:version></item>"));
    ASSERT_TRUE(buildOnly.newest);
    EXPECT_EQ(buildOnly.newest->version, QStringLiteral("57"));
}

// A feed that is not XML names the line in the interface language; the XML reader's reason is
// Qt's English text and goes to the debug log only.
TEST(UpdateFeed, InvalidXmlIsReportedInTheInterfaceLanguage)
{
    const InterfaceLanguage speaking(AppLanguage::de);
    ASSERT_TRUE(speaking.installed());
    const QRegularExpression sentence(QStringLiteral("^Der Update-Feed ist kein gültiges XML \\(Zeile \\d+\\)\\.$"));
    for (const QByteArray& feed : { QByteArray("{\"version\": \"2.0\"}"), appcast(item("2.0")).left(150), QByteArray(),
                                    QByteArray("<rss><channel></rss>") }) {
        SCOPED_TRACE(feed.toStdString());
        const UpdateFeedReading reading = readUpdateFeed(feed);
        EXPECT_FALSE(reading.newest);
        EXPECT_TRUE(sentence.match(reading.error).hasMatch()) << reading.error.toStdString();
    }
}

// The whole road over https from a server on this machine, for an installed version 1.9.
TEST(UpdateChecker, ChecksTheFeedOverHttps)
{
    if (!TestHttpsServer::canMakeCertificate())
        GTEST_SKIP() << "openssl could not make a certificate";
    enum class Road { https, plainHttp, redirectToHttp, untrusted };
    struct Case {
        const char* name;
        Road road;
        TestHttpsServer::Answer answer;
        Outcome outcome;
        const char* newest;
        const char* error;
    };
    const QByteArray bigFeed = appcast(item("2.0") + QByteArray(3 * 1024 * 1024, ' '));
    const Case cases[] = {
        { "newer", Road::https, { 200, appcast(item("2.0")) }, Outcome::updateAvailable, "2.0", "" },
        { "equal", Road::https, { 200, appcast(item("1.9")) }, Outcome::upToDate, "1.9", "" },
        { "equal with a trailing zero", Road::https, { 200, appcast(item("1.9.0")) }, Outcome::upToDate, "1.9.0", "" },
        { "older", Road::https, { 200, appcast(item("1.8.3")) }, Outcome::upToDate, "1.8.3", "" },
        { "1.10 is newer than 1.9", Road::https, { 200, appcast(item("1.9") + item("1.10") + item("1.2")) }, Outcome::updateAvailable,
          "1.10", "" },
        { "pre-release of the installed version", Road::https, { 200, appcast(item("1.9b3")) }, Outcome::upToDate, "1.9b3", "" },
        { "not XML", Road::https, { 200, "{\"version\": \"2.0\"}" }, Outcome::failed, "", "not valid XML" },
        { "cut off", Road::https, { 200, appcast(item("2.0")).left(150) }, Outcome::failed, "", "not valid XML" },
        { "a web page", Road::https, { 200, "<html><body>Quillmark 2.0</body></html>" }, Outcome::failed, "", "not an appcast" },
        { "no release with a version", Road::https, { 200, appcast("<item><title>Soon</title></item>") }, Outcome::failed, "",
          "lists no release" },
        { "empty body", Road::https, { 200, "" }, Outcome::failed, "", "not valid XML" },
        { "larger than the limit", Road::https, { 200, bigFeed }, Outcome::failed, "", "larger than 2 MiB" },
        { "not found", Road::https, { 404, "gone" }, Outcome::failed, "", "HTTP status 404" },
        { "server error", Road::https, { 500, appcast(item("2.0")) }, Outcome::failed, "", "HTTP status 500" },
        { "http refused", Road::plainHttp, {}, Outcome::failed, "", "must be an https address" },
        { "redirect to http", Road::redirectToHttp, {}, Outcome::failed, "", "redirected away from https" },
        { "certificate not trusted", Road::untrusted, { 200, appcast(item("2.0")) }, Outcome::failed, "", "could not be loaded" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHttpsServer server;
        ASSERT_TRUE(server.isReady());
        TestHttpServer plain([](TestHttpServer::Exchange& e) {
            e.respond(200, { { "Content-Type", "application/rss+xml" } }, appcast(item("2.0")));
        });
        UpdateChecker checker;
        if (c.road != Road::untrusted)
            checker.setSslConfiguration(TestHttpsServer::clientConfiguration());
        QUrl feed = server.url(QStringLiteral("/appcast.xml"));
        if (c.road == Road::plainHttp) {
            feed = plain.url(QStringLiteral("/appcast.xml"));
        } else if (c.road == Road::redirectToHttp) {
            server.setAnswer(QStringLiteral("/appcast.xml"),
                             { 302, "", { { "Location", plain.url(QStringLiteral("/appcast.xml")).toString().toLatin1() } } });
        } else {
            server.setAnswer(QStringLiteral("/appcast.xml"), c.answer);
        }
        const std::optional<UpdateCheckResult> result = check(checker, feed, QStringLiteral("1.9"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, c.outcome) << result->error.toStdString();
        EXPECT_EQ(result->installedVersion, QStringLiteral("1.9"));
        if (c.outcome == Outcome::failed) {
            EXPECT_FALSE(result->newest);
            EXPECT_TRUE(result->error.contains(QString::fromUtf8(c.error))) << result->error.toStdString();
        } else {
            ASSERT_TRUE(result->newest);
            EXPECT_EQ(result->newest->version, QString::fromUtf8(c.newest));
            EXPECT_TRUE(result->error.isEmpty());
        }
        // Nothing ever goes out over plain http.
        EXPECT_EQ(plain.requests().size(), 0);
        EXPECT_EQ(server.requests(), c.road == Road::plainHttp || c.road == Road::untrusted ? 0 : 1);
    }
}

// A feed server that refuses the connection, or takes the request and never answers: the check
// gives the reason in the interface language, not Qt's English text with the host in it.
TEST(UpdateChecker, TransportFailuresSpeakTheInterfaceLanguage)
{
    if (!TestHttpsServer::canMakeCertificate())
        GTEST_SKIP() << "openssl could not make a certificate";
    const quint16 closedPort = TestHttpServer::closedPort();
    TestHttpsServer silent;
    ASSERT_TRUE(silent.isReady());
    silent.setAnswer(QStringLiteral("/appcast.xml"), { 200, appcast(item("2.0")) });
    silent.hold(true);
    struct Row {
        const char* name;
        QUrl feed;
        HttpError::Kind kind;
    };
    const Row rows[] = {
        { "refused", QUrl(QStringLiteral("https://127.0.0.1:%1/appcast.xml").arg(closedPort)), HttpError::Kind::cannotConnect },
        { "never answers", silent.url(QStringLiteral("/appcast.xml")), HttpError::Kind::timedOut },
    };
    for (const AppLanguage language : { AppLanguage::de, AppLanguage::ja }) {
        const InterfaceLanguage speaking(language);
        ASSERT_TRUE(speaking.installed());
        for (const Row& row : rows) {
            SCOPED_TRACE(language.rawValue().toStdString() + " " + row.name);
            UpdateChecker checker;
            checker.setSslConfiguration(TestHttpsServer::clientConfiguration());
            checker.setTimeoutMilliseconds(500);
            const std::optional<UpdateCheckResult> result = check(checker, row.feed, QStringLiteral("1.9"));
            ASSERT_TRUE(result);
            EXPECT_EQ(result->outcome, Outcome::failed);
            const QString reason = HttpError(row.kind, QString()).errorDescription();
            EXPECT_TRUE(result->error.endsWith(reason)) << result->error.toStdString();
            EXPECT_FALSE(result->error.contains(QStringLiteral("127.0.0.1"))) << result->error.toStdString();
        }
    }
    silent.release();
}

TEST(UpdateChecker, RunsOneCheckAtATimeAndCancelsQuietly)
{
    if (!TestHttpsServer::canMakeCertificate())
        GTEST_SKIP() << "openssl could not make a certificate";
    TestHttpsServer server;
    ASSERT_TRUE(server.isReady());
    server.setAnswer(QStringLiteral("/appcast.xml"), { 200, appcast(item("2.0")) });
    server.hold(true);
    UpdateChecker checker;
    checker.setSslConfiguration(TestHttpsServer::clientConfiguration());
    int finished = 0;
    QObject::connect(&checker, &UpdateChecker::finished, [&finished] { ++finished; });

    ASSERT_TRUE(checker.start(server.url(QStringLiteral("/appcast.xml")), QStringLiteral("1.0")));
    EXPECT_TRUE(checker.isChecking());
    EXPECT_FALSE(checker.start(server.url(QStringLiteral("/appcast.xml")), QStringLiteral("1.0")));
    ASSERT_TRUE(waitFor([&] { return server.waiting() == 1; }));
    checker.cancel();
    EXPECT_FALSE(checker.isChecking());
    server.release();
    waitFor([] { return false; }, 200);
    EXPECT_EQ(finished, 0);

    // A refused address is cancelled as quietly as a request in flight.
    ASSERT_TRUE(checker.start(QUrl(QStringLiteral("http://127.0.0.1:1/appcast.xml")), QStringLiteral("1.0")));
    checker.cancel();
    waitFor([] { return false; }, 50);
    EXPECT_EQ(finished, 0);

    server.hold(false);
    const std::optional<UpdateCheckResult> result = check(checker, server.url(QStringLiteral("/appcast.xml")), QStringLiteral("1.0"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, Outcome::updateAvailable);
}

} // namespace
