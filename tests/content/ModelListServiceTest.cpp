#include "content/ModelListService.h"

#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "platform/HttpClient.h"

#include "support/QtPrinters.h"
#include "support/TestHttpServer.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using Exchange = TestHttpServer::Exchange;

QByteArray models(const QStringList& ids, const QByteArray& extra = QByteArray())
{
    QByteArray body = "{\"object\":\"list\",\"data\":[";
    for (qsizetype i = 0; i < ids.size(); ++i)
        body += (i ? "," : "") + QByteArray("{\"id\":\"") + ids[i].toUtf8() + "\",\"object\":\"model\",\"owned_by\":\"someone\"}";
    return body + "]" + extra + "}";
}

QList<std::pair<LogLevel, QString>> logLines()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QList<std::pair<LogLevel, QString>> lines;
    for (const LogEntry& e : LogManager::shared().entries())
        lines.append({ e.level, e.message });
    return lines;
}

void clearLog()
{
    logLines();
    LogManager::shared().clear();
}

template <typename F>
std::optional<LLMError> llmErrorOf(F&& f)
{
    try {
        f();
    } catch (const LLMError& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace

TEST(ModelListService, SortsTheModelsAndSendsTheKeyAsEachProviderWantsIt)
{
    TestHttpServer server([](Exchange& x) { x.respond(200, { { "Content-Type", "application/json" } }, models({ "b-model", "A-model", "c-model", "GPT-4", "gpt-4" })); });
    struct Case {
        const char* name;
        std::optional<QString> key;
        bool anthropic;
        std::optional<QByteArray> authorization, apiKey, version;
    };
    const Case cases[] = {
        { "no key", std::nullopt, false, {}, {}, {} },
        { "an empty key", QString(), false, {}, {}, {} },
        { "an empty key for Anthropic", QString(), true, {}, {}, {} },
        { "Bearer", QStringLiteral("sk-or-123"), false, QByteArray("Bearer sk-or-123"), {}, {} },
        { "Anthropic", QStringLiteral("sk-ant-9"), true, {}, QByteArray("sk-ant-9"), QByteArray("2023-06-01") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = int(server.requests().size());
        const QStringList ids = ModelListService::fetchModels(server.url("/v1/models"), c.key, c.anthropic);
        // Case does not decide the order; equal names keep the server's order.
        EXPECT_EQ(ids, (QStringList { "A-model", "b-model", "c-model", "GPT-4", "gpt-4" }));
        const QList<TestHttpServer::Request> requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        const TestHttpServer::Request& r = requests.last();
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.target, "/v1/models");
        EXPECT_EQ(r.header("Authorization"), c.authorization);
        EXPECT_EQ(r.header("x-api-key"), c.apiKey);
        EXPECT_EQ(r.header("anthropic-version"), c.version);
    }
}

TEST(ModelListService, LogsTheURLWithoutCredentialsAndTheCount)
{
    TestHttpServer server([](Exchange& x) { x.respond(200, {}, models({ "llama3.2:3b", "qwen2.5:7b", "mistral" })); });
    QUrl url = server.url("/v1/models");
    url.setUserInfo(QStringLiteral("user:secret-password"));
    url.setQuery(QStringLiteral("key=secret-query"));
    clearLog();
    EXPECT_EQ(ModelListService::fetchModels(url, std::nullopt, false), (QStringList { "llama3.2:3b", "mistral", "qwen2.5:7b" }));
    const QString plain = QStringLiteral("http://127.0.0.1:%1/v1/models").arg(server.port());
    EXPECT_EQ(logLines(), (QList<std::pair<LogLevel, QString>> { { LogLevel::info, "Fetching available models: " + plain },
                                                                  { LogLevel::success, "3 model(s) found." } }));
    // The request itself went to the URL as given.
    EXPECT_EQ(server.requests().last().target, "/v1/models?key=secret-query");
    EXPECT_TRUE(server.requests().last().header("Authorization").value_or("").startsWith("Basic "));

    // An empty list is no failure.
    server.setHandler([](Exchange& x) { x.respond(200, {}, "{\"data\":[]}"); });
    clearLog();
    EXPECT_EQ(ModelListService::fetchModels(server.url("/v1/models"), std::nullopt, false), QStringList());
    EXPECT_EQ(logLines().last(), (std::pair<LogLevel, QString> { LogLevel::success, "0 model(s) found." }));
}

TEST(ModelListService, FollowsAnthropicsPages)
{
    // Three pages of two models each, asked for with the last model of the page before.
    TestHttpServer server([](Exchange& x) {
        const QString after = QUrlQuery(QUrl::fromEncoded("http://x" + x.request().target)).queryItemValue("after_id");
        if (after.isEmpty())
            x.respond(200, {}, models({ "claude-sonnet-4-5", "claude-opus-4-1" }, ",\"has_more\":true,\"first_id\":\"claude-sonnet-4-5\",\"last_id\":\"claude-opus-4-1\""));
        else if (after == "claude-opus-4-1")
            x.respond(200, {}, models({ "claude-3-7-sonnet", "claude-3-5-haiku" }, ",\"has_more\":true,\"last_id\":\"claude-3-5-haiku\""));
        else
            x.respond(200, {}, models({ "claude-3-haiku" }, ",\"has_more\":false,\"last_id\":\"claude-3-haiku\""));
    });
    EXPECT_EQ(ModelListService::fetchModels(server.url("/v1/models?limit=2"), QStringLiteral("sk-ant"), true),
              (QStringList { "claude-3-5-haiku", "claude-3-7-sonnet", "claude-3-haiku", "claude-opus-4-1", "claude-sonnet-4-5" }));
    const QList<TestHttpServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].target, "/v1/models?limit=2");
    EXPECT_EQ(requests[1].target, "/v1/models?limit=2&after_id=claude-opus-4-1");
    EXPECT_EQ(requests[2].target, "/v1/models?limit=2&after_id=claude-3-5-haiku");
    for (const auto& r : requests)
        EXPECT_EQ(r.header("x-api-key"), QByteArray("sk-ant"));

    // A server that keeps saying "more" after the same model ends the walk.
    TestHttpServer looping([](Exchange& x) { x.respond(200, {}, models({ "claude-a" }, ",\"has_more\":true,\"last_id\":\"claude-a\"")); });
    EXPECT_EQ(ModelListService::fetchModels(looping.url("/v1/models"), QStringLiteral("k"), true), (QStringList { "claude-a", "claude-a" }));
    EXPECT_EQ(looping.requests().size(), 2);

    // Other providers' lists are one page, whatever the answer says.
    EXPECT_EQ(ModelListService::fetchModels(looping.url("/v1/models"), QStringLiteral("k"), false), QStringList { "claude-a" });
    EXPECT_EQ(looping.requests().size(), 3);

    // A failing later page fails the whole list.
    TestHttpServer failing([](Exchange& x) {
        if (x.request().target.contains("after_id"))
            x.respond(529, {}, "{\"type\":\"error\",\"error\":{\"type\":\"overloaded_error\"}}");
        else
            x.respond(200, {}, models({ "claude-a" }, ",\"has_more\":true,\"last_id\":\"claude-a\""));
    });
    const auto error = llmErrorOf([&] { ModelListService::fetchModels(failing.url("/v1/models"), QStringLiteral("k"), true); });
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, LLMError::httpError(529, "{\"type\":\"error\",\"error\":{\"type\":\"overloaded_error\"}}"));
}

TEST(ModelListService, Failures)
{
    const QByteArray longBody = QByteArray("{\"error\":\"") + QByteArray(1000 - 12, 'x') + "\"}";
    const QByteArray umlauts = QString(QStringLiteral("Zugriff verweigert für Schlüssel ")).repeated(20).toUtf8();
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        LLMError expected;
    };
    const Case cases[] = {
        { "401", 401, "{\"error\":{\"message\":\"Invalid API key\"}}", LLMError::unauthorized() },
        { "403 with a long body", 403, longBody, LLMError::httpError(403, QString::fromLatin1(longBody.left(300))) },
        { "300 characters, not bytes", 403, umlauts, LLMError::httpError(403, QString::fromUtf8(umlauts).left(300)) },
        { "a body that is not UTF-8", 500, "\xff\xfe broken", LLMError::httpError(500, QString()) },
        { "an HTML page", 200, "<!doctype html><html><body>Welcome</body></html>", LLMError::emptyResponse() },
        { "no data", 200, "{\"models\":[{\"name\":\"llama3\"}]}", LLMError::emptyResponse() },
        { "data is no list", 200, "{\"data\":{\"id\":\"x\"}}", LLMError::emptyResponse() },
        { "a model without id", 200, "{\"data\":[{\"id\":\"a\"},{\"name\":\"b\"}]}", LLMError::emptyResponse() },
        { "an id that is no text", 200, "{\"data\":[{\"id\":7}]}", LLMError::emptyResponse() },
        { "a model that is no object", 200, "{\"data\":[\"a\"]}", LLMError::emptyResponse() },
        { "a list at the top", 200, "[{\"id\":\"a\"}]", LLMError::emptyResponse() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHttpServer server([&](Exchange& x) { x.respond(c.status, { { "Content-Type", "text/html" } }, c.body); });
        clearLog();
        const auto error = llmErrorOf([&] { ModelListService::fetchModels(server.url("/v1/models"), QStringLiteral("k"), false); });
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.expected) << error->errorDescription().toStdString();
        // Only the request is logged; the caller reports the failure.
        EXPECT_EQ(logLines().size(), 1);
    }

    for (const std::optional<QUrl>& url : { std::optional<QUrl>(), std::optional<QUrl>(QUrl()), std::optional<QUrl>(QUrl("models")) }) {
        const auto error = llmErrorOf([&] { ModelListService::fetchModels(url, std::nullopt, false); });
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, LLMError::invalidURL());
    }

    // Transport failures come through unchanged.
    QUrl closed;
    {
        TestHttpServer gone;
        closed = gone.url("/v1/models");
    }
    try {
        ModelListService::fetchModels(closed, std::nullopt, false);
        ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::cannotConnect);
    }
}

TEST(ModelListService, KeysStayWithTheHostTheyWereMeantFor)
{
    TestHttpServer other([](Exchange& x) { x.respond(200, {}, models({ "moved-model" })); });
    TestHttpServer server([&](Exchange& x) {
        x.respond(308, { { "Location", other.url("/v1/models", "localhost").toEncoded() } });
    });
    for (const bool anthropic : { false, true }) {
        SCOPED_TRACE(anthropic);
        EXPECT_EQ(ModelListService::fetchModels(server.url("/v1/models"), QStringLiteral("secret-key"), anthropic), QStringList { "moved-model" });
        const TestHttpServer::Request first = server.requests().last();
        const TestHttpServer::Request moved = other.requests().last();
        EXPECT_TRUE(first.hasHeader(anthropic ? "x-api-key" : "Authorization"));
        EXPECT_FALSE(moved.hasHeader("Authorization"));
        EXPECT_FALSE(moved.hasHeader("x-api-key"));
    }
}
