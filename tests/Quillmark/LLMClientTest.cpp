/*
 * Runs LLMClient against local HTTP servers and checks both directions: the request that goes out,
 * and the result or error made from the reply. FakeProviderServer answers as a chosen provider,
 * with settingsFor aiming the settings at it, while TestHttpServer plays hand-written bytes for
 * framing, stalls and broken replies. The fixture switches the debug log on and clears the cloud
 * address overrides after each test, because both live outside the settings object. Other tests
 * look past a single call, at the token tally, the files written and the document pipeline.
 */
#include "Quillmark/AppSettings.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/LLMClient.h"
#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/CoreServices.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"
#include "platform/HttpClient.h"
#include "support/FakeProviderServer.h"
#include "support/InterfaceLanguage.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Builds a result that carries nothing but token counts, as input for the tally test. An empty
// optional stands for a count the provider did not report, which is different from 0.
CoreChatResult counted(std::optional<int> in, std::optional<int> out)
{
    CoreChatResult result;
    result.tokensIn = in;
    result.tokensOut = out;
    return result;
}

using Flavor = FakeProviderServer::Flavor;

// There is no default label, so a compiler that warns about unhandled enumerators points here when
// a flavour is added. The return after the switch is reached only by a value outside the
// enumerators.
LLMProvider providerOf(Flavor flavor)
{
    switch (flavor) {
    case Flavor::ollama: return LLMProvider::ollama;
    case Flavor::lmstudio: return LLMProvider::lmstudio;
    case Flavor::openrouter: return LLMProvider::openrouter;
    case Flavor::openai: return LLMProvider::openai;
    case Flavor::anthropic: return LLMProvider::anthropic;
    }
    return LLMProvider::ollama;
}

// These names go into trace messages and are compared with nothing.
const char* nameOf(Flavor flavor)
{
    switch (flavor) {
    case Flavor::ollama: return "Ollama";
    case Flavor::lmstudio: return "LM Studio";
    case Flavor::openrouter: return "OpenRouter";
    case Flavor::openai: return "OpenAI";
    case Flavor::anthropic: return "Anthropic";
    }
    return "";
}

// Drives both the provider loop and the cleanup in TearDown. A flavour left out would go untested
// there, and its address override would stay behind.
constexpr Flavor allFlavors[] = { Flavor::ollama, Flavor::lmstudio, Flavor::openrouter, Flavor::openai, Flavor::anthropic };

// One recognisable value serves as the key for each provider that takes one, so a test can search
// headers, error texts and files for it.
const QString secretKey = QStringLiteral("sk-test-4f1c9a7e2b");

// A snapshot that sends the flavour's requests to the fake.
AppSettings settingsFor(const FakeProviderServer& server)
{
    AppSettings s;
    s.provider = providerOf(server.flavor());
    const QString root = server.root().toString();
    s.ollamaURL = root;
    // Ollama gets the bare root, LM Studio an address that already ends in /v1/ with a slash. Both
    // forms have to lead to the server's chatPath(), which the request test compares.
    s.lmstudioURL = root + QStringLiteral("/v1/");
    s.ollamaModel = QStringLiteral("llama3.1:8b");
    s.lmstudioModel = QStringLiteral("qwen2.5-7b-instruct");
    s.openrouterModel = QStringLiteral("openai/gpt-5");
    s.openaiModel = QStringLiteral("gpt-4o");
    s.anthropicModel = QStringLiteral("claude-sonnet-4-5");
    s.lmstudioAPIKey = s.openrouterAPIKey = s.openaiAPIKey = s.anthropicAPIKey = secretKey;
    // The override is static and kept per provider, not in s. It outlives the returned settings,
    // and a second call for the same provider points earlier settings at the newer server too.
    AppSettings::setCloudAPIBase(s.provider, server.root());
    return s;
}

class LLMClientTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().setBool(SettingsKeys::debugLogEnabled, true); }
    void TearDown() override
    {
        // An empty address takes each override back. Left in place, it would send a later test's
        // requests to a server that is already gone.
        for (Flavor f : allFlavors)
            AppSettings::setCloudAPIBase(providerOf(f), QUrl());
        UserDefaults::standard().remove(SettingsKeys::debugLogEnabled);
    }
    LLMClient client { HttpClient::shared() };
};

// The request each provider gets, field by field, plain and streamed, and the result read back.
TEST_F(LLMClientTest, EachProviderGetsItsRequestAndItsAnswerIsRead)
{
    for (Flavor flavor : allFlavors) {
        for (bool streamed : { false, true }) {
            SCOPED_TRACE(std::string(nameOf(flavor)) + (streamed ? " streamed" : " plain"));
            FakeProviderServer server(flavor);
            FakeProviderServer::Answer answer;
            // Each flavour's answer is given a cost, yet further down only the OpenRouter result
            // is expected to carry one.
            answer.cost = 0.00042;
            server.answer(answer);
            const AppSettings settings = settingsFor(server);
            QStringList pieces;
            const LLMClient::TokenCallback onToken = [&](const QString& piece) { pieces.append(piece); };
            // The callback decides the mode: an empty one gives a plain request, a set one gives
            // "stream": true together with stream_options. There is no separate flag.
            const CoreChatResult result = client.chatViaHTTPDetailed(settings, QStringLiteral("You name files."), QStringLiteral("Invoice text"),
                                                                     std::nullopt, QStringLiteral("image/jpeg"), {},
                                                                     streamed ? onToken : LLMClient::TokenCallback());

            // Has to be an ASSERT, because first() on an empty list is not allowed. Exactly one
            // request also shows that nothing was retried.
            ASSERT_EQ(server.http().requests().size(), 1);
            const TestHttpServer::Request request = server.http().requests().first();
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.path(), server.chatPath());
            EXPECT_EQ(request.header("Content-Type"), "application/json");
            // libcurl can add "Expect: 100-continue" to a larger POST and then hold the body back
            // until the server agrees or a wait runs out.
            EXPECT_FALSE(request.hasHeader("Expect"));
            if (flavor == Flavor::ollama) {
                EXPECT_FALSE(request.hasHeader("Authorization"));
            } else {
                EXPECT_EQ(request.header("Authorization"), "Bearer " + secretKey.toUtf8());
            }
            EXPECT_EQ(request.hasHeader("HTTP-Referer"), flavor == Flavor::openrouter);
            // An absent header reads as "", so this one line checks both the value for OpenRouter
            // and the absence for the others.
            EXPECT_EQ(request.header("X-Title").value_or(""), flavor == Flavor::openrouter ? "Quillmark" : "");

            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            EXPECT_EQ(body.value("model").toString(), settings.modelId());
            // The default is true, so a body without the field would read as streamed. The plain
            // request therefore has to say "stream": false itself.
            EXPECT_EQ(body.value("stream").toBool(true), streamed);
            EXPECT_EQ(body.value("temperature").toDouble(), 0.1); // gpt-4o and openai/gpt-5 via OpenRouter take one
            EXPECT_EQ(body.contains("stream_options"), streamed);
            if (streamed) {
                EXPECT_EQ(body.value("stream_options").toObject(), (QJsonObject { { "include_usage", true } }));
            }
            const QJsonArray messages = body.value("messages").toArray();
            ASSERT_EQ(messages.size(), 2);
            EXPECT_EQ(messages[0].toObject(), (QJsonObject { { "role", "system" }, { "content", "You name files." } }));
            EXPECT_EQ(messages[1].toObject(), (QJsonObject { { "role", "user" }, { "content", "Invoice text" } }));
            if (flavor == Flavor::openrouter) {
                // value() gives Undefined for a missing key, which differs from null: the field
                // must be left out, not sent empty.
                EXPECT_EQ(body.value("provider"), QJsonValue(QJsonValue::Undefined)); // fallbacks on, no list
            } else {
                // The four fields are model, stream, temperature and messages; stream_options is
                // the fifth when streamed. A field added by mistake changes the count and fails
                // here.
                EXPECT_EQ(body.size(), streamed ? 5 : 4);
            }

            EXPECT_EQ(result.text, QStringLiteral("Hello, w\u00f6rld"));
            EXPECT_EQ(result.provider, rawValue(settings.provider));
            EXPECT_EQ(result.model, QStringLiteral("served-model"));
            EXPECT_EQ(result.tokensIn, 12);
            EXPECT_EQ(result.tokensOut, 3);
            EXPECT_EQ(result.stopReason, QStringLiteral("stop"));
            EXPECT_EQ(result.costUSD.has_value(), flavor == Flavor::openrouter);
            // The time to the first token is measured on pieces as they arrive, so a plain answer
            // has none.
            EXPECT_EQ(result.firstTokenMs.has_value(), streamed);
            EXPECT_FALSE(result.queueMs.has_value());
            if (streamed) {
                // Each delta is passed on as it came, neither joined with the next nor split.
                EXPECT_EQ(pieces, (QStringList { "Hello", ", w\u00f6rld" }));
            }
        }
    }
}

// Pieces of one byte split UTF-8 sequences and line breaks; the text is the same.
TEST_F(LLMClientTest, StreamsCutIntoSingleBytesGiveTheSameAnswer)
{
    for (Flavor flavor : { Flavor::openrouter, Flavor::openai }) {
        FakeProviderServer server(flavor);
        FakeProviderServer::Answer answer;
        // In UTF-8 the first piece has characters of two and three bytes, the emoji has four. With
        // one byte per write each is cut inside, and decoding every chunk by itself would produce
        // replacement characters.
        answer.pieces = { QStringLiteral("\u00e4\u20ac"), QStringLiteral("\U0001F600 ok") };
        server.answer(answer, 1);
        QString joined;
        const CoreChatResult result = client.chatViaHTTPDetailed(settingsFor(server), std::nullopt, QStringLiteral("u"), std::nullopt,
                                                                 QStringLiteral("image/jpeg"), {}, [&](const QString& p) { joined += p; });
        EXPECT_EQ(result.text, QStringLiteral("\u00e4\u20ac\U0001F600 ok"));
        EXPECT_EQ(joined, result.text);
    }
}

// Hand-written streams: framing variants and the answers they must give.
TEST_F(LLMClientTest, EventFramingVariants)
{
    struct Case {
        const char* name;
        QByteArray stream;
        QString text;            // empty: emptyResponse expected
        // Empty where the stream reports no such count; the test then expects an empty optional in
        // the result, not 0.
        std::optional<int> in;
        std::optional<int> out;
    };
    // The rows hold these rules. Content after [DONE] is ignored, so "late" must not appear. An
    // event that is not valid JSON, or not an object, is skipped without ending the stream: in the
    // garbled row the first event lacks its closing brackets, so only "b" remains. White space
    // around real text is kept, but an answer of nothing else counts as empty. So does a body
    // without "data:" lines, even if it would be a good plain answer.
    const QList<Case> cases {
        { "CRLF and no space after the colon", "data:{\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\r\n\r\ndata:[DONE]\r\n\r\ndata: {\"choices\":[{\"delta\":{\"content\":\"late\"}}]}\r\n", "a", {}, {} },
        { "lone CR", "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\r\rdata: [DONE]\r", "a", {}, {} },
        { "garbled events are skipped", "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}\n\ndata: nonsense\n\nevent: ping\nid: 3\n: keep-alive\n\ndata: [1,2]\n\ndata: {\"choices\":[{\"delta\":{\"content\":\"b\"}}]}\n\n", "b", {}, {} },
        { "usage-only last event", "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}]}\n\ndata: {\"choices\":[],\"usage\":{\"prompt_tokens\":7,\"completion_tokens\":2}}\n\n", "a", 7, 2 },
        { "prompt count without completion count is kept", "data: {\"choices\":[{\"delta\":{\"content\":\"a\"}}],\"usage\":{\"prompt_tokens\":7}}\n\n", "a", 7, {} },
        { "ends without [DONE] or final break", "data: {\"choices\":[{\"delta\":{\"content\":\"  a \"}}]}", "  a ", {}, {} },
        { "only white space", "data: {\"choices\":[{\"delta\":{\"content\":\" \\n \"}}]}\n\ndata: [DONE]\n\n", "", {}, {} },
        { "a plain JSON body to a streamed request", "{\"choices\":[{\"message\":{\"content\":\"a\"}}]}", "", {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHttpServer server([&](TestHttpServer::Exchange& e) {
            // There is no Content-Length, so the body lasts until the connection closes. That
            // makes a stream without [DONE] or a final break a complete answer rather than a
            // broken transfer.
            e.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n" + c.stream);
            e.close();
        });
        AppSettings settings;
        settings.provider = LLMProvider::ollama;
        settings.ollamaURL = server.url(QStringLiteral("/")).toString();
        // An empty text marks the rows that must throw. ADD_FAILURE sits inside the try because a
        // call that returns normally would otherwise pass unnoticed.
        if (c.text.isEmpty()) {
            try {
                client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {}, [](const QString&) {});
                ADD_FAILURE() << "no error";
            } catch (const LLMError& error) {
                EXPECT_EQ(error.kind(), LLMError::Kind::emptyResponse);
            }
            continue;
        }
        const CoreChatResult result = client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {}, [](const QString&) {});
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.tokensIn, c.in);
        EXPECT_EQ(result.tokensOut, c.out);
        // None of these streams names a model, so the result falls back to the one in the
        // settings, here the default.
        EXPECT_EQ(result.model, QStringLiteral("llama3"));
    }
}

// The first piece reaches onToken while the server still holds the rest back.
TEST_F(LLMClientTest, FirstPieceArrivesBeforeTheServerSendsMore)
{
    // Mutex, condition and flag are declared before the server whose handler uses them. Locals are
    // destroyed in reverse order, so they outlast it.
    std::mutex mutex;
    std::condition_variable seen;
    bool firstSeen = false;
    TestHttpServer server([&](TestHttpServer::Exchange& e) {
        e.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n"
                "data: {\"choices\":[{\"delta\":{\"content\":\"first\"}}]}\n\n");
        std::unique_lock lock(mutex);
        // The predicate covers a first piece that arrives before this wait begins, when the
        // notification has already passed. After 10 seconds the wait gives up, so a client that
        // buffers the stream causes a failed check rather than a hang.
        const bool arrived = seen.wait_for(lock, std::chrono::seconds(10), [&] { return firstSeen; });
        lock.unlock();
        // If the first piece was not seen in time nothing more is sent, the text ends at "first",
        // and the comparison at the end fails.
        e.write(arrived ? QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\" second\"}}]}\n\ndata: [DONE]\n\n") : QByteArray());
        e.close();
    });
    AppSettings settings;
    settings.provider = LLMProvider::ollama;
    settings.ollamaURL = server.url(QStringLiteral("/")).toString();
    const CoreChatResult result = client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {}, [&](const QString& piece) {
        // The flag is set from within the call, while chatViaHTTPDetailed is still reading. That
        // is what shows that pieces are passed on at once.
        if (piece == QLatin1String("first")) {
            std::lock_guard lock(mutex);
            firstSeen = true;
            seen.notify_all();
        }
    });
    EXPECT_EQ(result.text, QStringLiteral("first second"));
}

// Errors: statuses, bodies cut to 300 characters, the key never repeated, broken streams.
TEST_F(LLMClientTest, ErrorsOfStatusBodyAndTransport)
{
    for (bool streamed : { false, true }) {
        SCOPED_TRACE(streamed ? "streamed" : "plain");
        const LLMClient::TokenCallback onToken = streamed ? LLMClient::TokenCallback([](const QString&) {}) : LLMClient::TokenCallback();
        for (int status : { 401, 429, 500 }) {
            FakeProviderServer server(Flavor::openai);
            // The 1000 trailing characters push the message well past the limit of 300, so the cut
            // has something to do.
            server.fail(status, QStringLiteral("Incorrect API key provided: ") + secretKey + QString(1000, QLatin1Char('x')));
            try {
                client.chatViaHTTPDetailed(settingsFor(server), std::nullopt, "u", std::nullopt, "image/jpeg", {}, onToken);
                ADD_FAILURE() << "no error for " << status;
            } catch (const LLMError& error) {
                // A 401 has a kind of its own, so status and text are compared for the other two
                // only.
                if (status == 401) {
                    EXPECT_EQ(error.kind(), LLMError::Kind::unauthorized);
                } else {
                    EXPECT_EQ(error.kind(), LLMError::Kind::httpError);
                    EXPECT_EQ(error.statusCode(), status);
                    EXPECT_EQ(error.text().size(), 300);
                    // The key stands near the start of the message, inside the 300 characters
                    // kept, so the cut alone would not remove it. It has to be replaced by
                    // "[key]".
                    EXPECT_TRUE(error.text().contains(QLatin1String("provided: [key]"))) << error.text().left(80).toStdString();
                    EXPECT_FALSE(error.text().contains(secretKey));
                }
            }
        }
    }

    // A connection reset after the first piece fails the call.
    TestHttpServer reset([](TestHttpServer::Exchange& e) {
        // The header promises 100000 bytes and the connection closes after a few. This makes the
        // end an incomplete transfer, where a body without a length would simply be finished.
        e.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nContent-Length: 100000\r\n\r\n"
                "data: {\"choices\":[{\"delta\":{\"content\":\"part\"}}]}\n\n");
        e.close();
    });
    AppSettings settings;
    settings.provider = LLMProvider::ollama;
    settings.ollamaURL = reset.url(QStringLiteral("/")).toString();
    QStringList pieces;
    // A broken connection surfaces as HttpError from the transport, not as LLMError, which is used
    // for what the server said.
    EXPECT_THROW(client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {},
                                            [&](const QString& p) { pieces.append(p); }),
                 HttpError);
    // Pieces handed out before the failure are not taken back. A caller that shows them has to
    // cope with a call that throws afterwards.
    EXPECT_EQ(pieces, QStringList { "part" });

    // An "error" event in the stream fails the call rather than returning the text so far.
    TestHttpServer midStream([](TestHttpServer::Exchange& e) {
        // The status line has already said 200, so the failure can only be told inside the stream.
        // The line starting with a colon is a comment in the event format and must yield no text.
        e.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n"
                ": OPENROUTER PROCESSING\n\ndata: {\"choices\":[{\"delta\":{\"content\":\"part\"}}]}\n\n"
                "data: {\"error\":{\"code\":502,\"message\":\"Provider returned error\"},\"choices\":[{\"delta\":{\"content\":\"\"},\"finish_reason\":\"error\"}]}\n\n");
        e.close();
    });
    settings.ollamaURL = midStream.url(QStringLiteral("/")).toString();
    try {
        client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {}, [](const QString&) {});
        ADD_FAILURE() << "no error";
    } catch (const LLMError& error) {
        EXPECT_EQ(error.kind(), LLMError::Kind::httpError);
        // The code comes from the event's "error" object and takes the place of the HTTP status of
        // 200.
        EXPECT_EQ(error.statusCode(), 502);
        EXPECT_EQ(error.text(), QStringLiteral("Provider returned error"));
    }
}

// A server that sends one piece and then nothing more, until released.
struct StallingServer {
    // Atomic, because the test sets it while the handler reads it on the server's side. It is
    // declared before http, so it is initialised before a handler can run and destroyed after the
    // server.
    std::atomic<bool> release { false };
    // The handler captures this, so the object has to stay where it was built. The atomic member
    // already rules out copying and moving.
    TestHttpServer http { [this](TestHttpServer::Exchange& e) {
        e.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n"
                "data: {\"choices\":[{\"delta\":{\"content\":\"part\"}}]}\n\n");
        // Bounded at 200 rounds of hold(50), so the handler comes to an end even if a failing test
        // never sets release.
        for (int i = 0; i < 200 && !release; ++i)
            e.hold(50);
        e.close();
    } };
    AppSettings settings() const
    {
        AppSettings s;
        s.provider = LLMProvider::ollama;
        s.ollamaURL = http.url(QStringLiteral("/")).toString();
        return s;
    }
};

TEST_F(LLMClientTest, StallAndCancelEndTheCall)
{
    {
        StallingServer server;
        CancellationToken cancel;
        // The token is cancelled from within onToken, that is, after data has arrived and while
        // the server keeps the connection open. The call has to notice it without waiting for
        // further bytes.
        EXPECT_THROW(client.chatViaHTTPDetailed(server.settings(), std::nullopt, "u", std::nullopt, "image/jpeg", {},
                                                [&](const QString&) { cancel.cancel(); }, cancel),
                     CancelledError);
        // Lets the handler leave its loop before the server is destroyed at the end of this block.
        server.release = true;
    }
    // A server that stops sending ends the call after the idle time (curl judges the speed over
    // its last seconds, so a 1-second limit ends the call within a few seconds).
    StallingServer server;
    LLMClient impatient(HttpClient::shared(), LLMClient::Timeouts { 5, 1, 30 });
    QStringList pieces;
    try {
        impatient.chatViaHTTPDetailed(server.settings(), std::nullopt, "u", std::nullopt, "image/jpeg", {},
                                      [&](const QString& p) { pieces.append(p); });
        ADD_FAILURE() << "no time-out";
    } catch (const HttpError& error) {
        // The idle limit has its own kind, so a caller can tell silence from a refused or broken
        // connection.
        EXPECT_EQ(error.kind(), HttpError::Kind::timedOut);
    }
    EXPECT_EQ(pieces, QStringList { "part" });
    server.release = true;
}

// Keys, addresses and extra parameters are checked before anything is sent.
TEST_F(LLMClientTest, RequestsRefusedBeforeSending)
{
    // One server is shared by all the rows, so a single look at its request list after the loop
    // covers each of them.
    FakeProviderServer server(Flavor::openai);
    server.answer({});
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> change;
        LLMError::Kind kind;
    };
    // A key is judged after trimming, so blanks alone count as missing. A line break inside it
    // would end the header line early, and such a key is treated as missing as well. Extra
    // parameters may not replace the model chosen in the settings. The system model has no HTTP
    // address, which is reported as an invalid URL.
    const QList<Case> cases {
        { "key of blanks", [](AppSettings& s) { s.openaiAPIKey = QStringLiteral("  \t "); }, LLMError::Kind::missingAPIKey },
        { "key with an inner line break", [](AppSettings& s) { s.openaiAPIKey = QStringLiteral("sk-a\r\nX-Evil: 1"); }, LLMError::Kind::missingAPIKey },
        { "no key", [](AppSettings& s) { s.openaiAPIKey.clear(); }, LLMError::Kind::missingAPIKey },
        { "extra parameters setting the model", [](AppSettings& s) { s.openaiExtraParams = QStringLiteral("{\"model\":\"x\"}"); }, LLMError::Kind::badExtraParameters },
        { "ftp server", [](AppSettings& s) { s.provider = LLMProvider::ollama; s.ollamaURL = QStringLiteral("ftp://127.0.0.1:21"); }, LLMError::Kind::invalidURL },
        { "server without host", [](AppSettings& s) { s.provider = LLMProvider::ollama; s.ollamaURL = QStringLiteral("http://"); }, LLMError::Kind::invalidURL },
        { "system model", [](AppSettings& s) { s.provider = LLMProvider::appleIntelligence; }, LLMError::Kind::invalidURL },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so that one row's change does not reach the next.
        AppSettings settings = settingsFor(server);
        c.change(settings);
        try {
            client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {}, {});
            ADD_FAILURE() << "no error";
        } catch (const LLMError& error) {
            EXPECT_EQ(error.kind(), c.kind);
        }
    }
    // Has to come before the calls below, which do send to this server.
    EXPECT_TRUE(server.http().requests().isEmpty());

    // A pasted key with a final line break is trimmed and sent; for LM Studio a broken key is left out.
    AppSettings pasted = settingsFor(server);
    pasted.openaiAPIKey = secretKey + QStringLiteral("\n");
    client.chatViaHTTPDetailed(pasted, std::nullopt, "u", std::nullopt, "image/jpeg", {}, {});
    EXPECT_EQ(server.http().requests().last().header("Authorization"), "Bearer " + secretKey.toUtf8());
    // LM Studio can run without a key. An unusable one therefore leaves out the header and the
    // request still goes ahead, where OpenAI's ends in missingAPIKey.
    FakeProviderServer studio(Flavor::lmstudio);
    studio.answer({});
    AppSettings broken = settingsFor(studio);
    // The literal is in two parts because a hex escape takes in every hex digit that follows:
    // written as one, "\x01b" would be the single character 0x1b.
    broken.lmstudioAPIKey = QStringLiteral("a\x01" "b");
    client.chatViaHTTPDetailed(broken, std::nullopt, "u", std::nullopt, "image/jpeg", {}, {});
    EXPECT_FALSE(studio.http().requests().last().hasHeader("Authorization"));
}

// Calls requestBody directly, with no server and no transport, so each row is about the JSON
// alone.
TEST_F(LLMClientTest, BodyTable)
{
    AppSettings base;
    base.provider = LLMProvider::openai;
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> change;
        std::optional<QString> system;
        std::optional<QByteArray> image;
        QList<QByteArray> further;
        std::function<void(const QJsonObject&)> check;
    };
    // The content of the last message, which is the user's. It is a plain string without images
    // and an array of parts with them, so each check has to expect the right form.
    const auto userContent = [](const QJsonObject& body) { return body.value("messages").toArray().last().toObject().value("content"); };
    // In the system and image columns, QString() and QByteArray() are present but empty values,
    // while {} and std::nullopt mean absent. The rows depend on the difference: an empty system
    // text still makes a message, and an absent one makes none.
    const QList<Case> cases {
        { "empty system text still makes a system message", {}, QString(), {}, {},
          [](const QJsonObject& b) { EXPECT_EQ(b.value("messages").toArray().first().toObject().value("content"), QJsonValue(QString())); } },
        { "no system text makes none", {}, std::nullopt, {}, {}, [](const QJsonObject& b) { EXPECT_EQ(b.value("messages").toArray().size(), 1); } },
        { "image and further images in order", {}, std::nullopt, QByteArray("\x01\x02"), { QByteArray("\x03") },
          [&](const QJsonObject& b) {
              const QJsonArray parts = userContent(b).toArray();
              ASSERT_EQ(parts.size(), 3);
              // The text comes first, followed by the images in the order given.
              EXPECT_EQ(parts[0].toObject(), (QJsonObject { { "type", "text" }, { "text", "u" } }));
              // The bytes 01 02 become "AQI=" in base64, and 03 becomes "Aw==". The one MIME type
              // passed in labels both images.
              EXPECT_EQ(parts[1].toObject().value("image_url").toObject().value("url").toString(), QStringLiteral("data:image/png;base64,AQI="));
              EXPECT_EQ(parts[2].toObject().value("image_url").toObject().value("url").toString(), QStringLiteral("data:image/png;base64,Aw=="));
          } },
        { "further images without a first are dropped: the text form", {}, std::nullopt, std::nullopt, { QByteArray("\x03"), QByteArray("\x04") },
          [&](const QJsonObject& b) { EXPECT_EQ(userContent(b), QJsonValue(QStringLiteral("u"))); } },
        { "an empty first image still carries the further ones", {}, std::nullopt, QByteArray(), { QByteArray("\x03") },
          [&](const QJsonObject& b) {
              const QJsonArray parts = userContent(b).toArray();
              // Presence decides, not length: an empty first image still takes its place, with
              // nothing after the comma, and so keeps the further image from being dropped.
              ASSERT_EQ(parts.size(), 3);
              EXPECT_EQ(parts[1].toObject().value("image_url").toObject().value("url").toString(), QStringLiteral("data:image/png;base64,"));
          } },
        { "gpt-5-mini takes no temperature", [](AppSettings& s) { s.openaiModel = QStringLiteral("GPT-5-mini"); }, std::nullopt, {}, {},
          [](const QJsonObject& b) { EXPECT_FALSE(b.contains("temperature")); } },
        { "o4-mini takes none", [](AppSettings& s) { s.openaiModel = QStringLiteral("o4-mini"); }, std::nullopt, {}, {},
          [](const QJsonObject& b) { EXPECT_FALSE(b.contains("temperature")); } },
        { "an extra temperature is sent even there", [](AppSettings& s) { s.openaiModel = QStringLiteral("o3-mini"); s.openaiExtraParams = QStringLiteral("{\"temperature\": 0.7, \"top_p\": 0.9}"); }, std::nullopt, {}, {},
          [](const QJsonObject& b) { EXPECT_EQ(b.value("temperature").toDouble(), 0.7); EXPECT_EQ(b.value("top_p").toDouble(), 0.9); } },
        { "OpenRouter routing", [](AppSettings& s) { s.provider = LLMProvider::openrouter; s.openrouterProviderOnly = QStringLiteral(" Groq ,, \tFireworks"); s.openrouterAllowFallbacks = false; }, std::nullopt, {}, {},
          [](const QJsonObject& b) { EXPECT_EQ(b.value("provider").toObject(), (QJsonObject { { "only", QJsonArray { "Groq", "Fireworks" } }, { "allow_fallbacks", false } })); } },
    };
    // Model names are compared without regard to case, as "GPT-5-mini" shows. Leaving out the
    // temperature applies to the default one; a value from the extra parameters is still sent. The
    // OpenRouter list is split at commas, each name is trimmed and blank entries are dropped, so
    // the row with a doubled comma gives two names.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings = base;
        // Rows without a change hold an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (c.change)
            c.change(settings);
        c.check(LLMClient::requestBody(settings, c.system, QStringLiteral("u"), c.image, QStringLiteral("image/png"), c.further, false));
    }
}

TEST_F(LLMClientTest, PlainAnswersThatAreNotAnswers)
{
    // All are sent with status 200, so the body alone has to give them away: no JSON, the wrong
    // outer type, no choices, a choice that is no object, no content, nothing but white space, and
    // content that is not a string.
    const QList<QByteArray> bodies {
        "not json", "[]", "{\"choices\":[]}", "{\"choices\":[\"x\"]}", "{\"choices\":[{\"message\":{}}]}",
        "{\"choices\":[{\"message\":{\"content\":\" \\n\\t\"}}]}", "{\"choices\":[{\"message\":{\"content\":5}}]}",
    };
    for (const QByteArray& body : bodies) {
        TestHttpServer server([&](TestHttpServer::Exchange& e) { e.respond(200, { { "Content-Type", "application/json" } }, body); });
        AppSettings settings;
        settings.provider = LLMProvider::ollama;
        settings.ollamaURL = server.url(QStringLiteral("/")).toString();
        try {
            client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {}, {});
            ADD_FAILURE() << body.toStdString();
        } catch (const LLMError& error) {
            EXPECT_EQ(error.kind(), LLMError::Kind::emptyResponse) << body.toStdString();
        }
    }
    // Usage with only one count gives neither; white space around the text stays.
    TestHttpServer server([](TestHttpServer::Exchange& e) {
        e.respond(200, {}, "{\"model\":\"m\",\"choices\":[{\"message\":{\"content\":\" a \"},\"finish_reason\":\"length\"}],\"usage\":{\"prompt_tokens\":4}}");
    });
    AppSettings settings;
    settings.provider = LLMProvider::ollama;
    settings.ollamaURL = server.url(QStringLiteral("/")).toString();
    const CoreChatResult result = client.chatViaHTTPDetailed(settings, std::nullopt, "u", std::nullopt, "image/jpeg", {}, {});
    EXPECT_EQ(result.text, QStringLiteral(" a "));
    // A streamed answer differs here: EventFramingVariants expects its lone prompt count to be
    // kept.
    EXPECT_FALSE(result.tokensIn);
    EXPECT_FALSE(result.tokensOut);
    // An answer the model broke off is still returned as a result; the stop reason is how a caller
    // can tell.
    EXPECT_EQ(result.stopReason, QStringLiteral("length"));
}

TEST_F(LLMClientTest, TallyAddsOnlyWhatResultsCarry)
{
    auto zaehler = std::make_shared<LLMClient::TokenZaehler>();
    EXPECT_EQ(LLMClient::tokenZaehler(), nullptr);
    {
        // Makes the tally current for this thread until the end of the block. The checks before
        // and after it show that nothing stays behind.
        LLMClient::TokenZaehlerScope scope(zaehler);
        EXPECT_EQ(LLMClient::tokenZaehler(), zaehler.get());
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                // Eight threads add to the same object with no lock of their own, so the tally has
                // to take concurrent calls. The sums are 8 * 1000 * 2 = 16000 in and 8 * 1000 * 1
                // = 8000 out, and a lost update would make them smaller.
                for (int i = 0; i < 1000; ++i)
                    zaehler->zaehle(counted(2, 1));
            });
        for (std::thread& t : threads)
            t.join();
        // A thread started inside the scope does not inherit the tally. Work handed to another
        // thread needs the pointer passed along, as the workers above do, or a scope of its own.
        std::thread([] { EXPECT_EQ(LLMClient::tokenZaehler(), nullptr); }).join();
    }
    EXPECT_EQ(LLMClient::tokenZaehler(), nullptr);
    EXPECT_EQ(zaehler->rein(), 16000);
    EXPECT_EQ(zaehler->raus(), 8000);
    auto empty = std::make_shared<LLMClient::TokenZaehler>();
    empty->zaehle(counted(std::nullopt, std::nullopt));
    // Tells "no counts reported" apart from a true sum of 0, which rein() and raus() alone could
    // not show.
    EXPECT_FALSE(empty->gesehen());
}

// No file the calls wrote holds the key, though the server echoed it.
TEST_F(LLMClientTest, EchoedKeyReachesNoFile)
{
    FakeProviderServer server(Flavor::openrouter);
    // The message of a 500 is kept in the error text, so the echoed key takes the full route from
    // the reply to the logs.
    server.fail(500, QStringLiteral("bad key ") + secretKey);
    try {
        client.chatViaHTTPDetailed(settingsFor(server), std::nullopt, "u", std::nullopt, "image/jpeg", {}, {});
    } catch (const LLMError& error) {
        // The same error text goes to both logs, since each writes its own file.
        LogManager::shared().log(error.errorDescription(), LogLevel::error);
        DebugLog::write(QStringLiteral("ERROR"), error.errorDescription());
    }
    // Both logs have to be on disk before the files are read, or the search would miss the newest
    // entries.
    LogManager::shared().flush();
    DebugLog::flush();
    // Hidden files and subdirectories are included, so settings and other files below the test
    // root are searched along with the logs.
    QDirIterator files(TestEnvironment::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        EXPECT_FALSE(TestEnvironment::readFile(path).contains(secretKey.toUtf8())) << path.toStdString();
        ++checked;
    }
    // With no files found, the loop would pass without having looked at anything.
    EXPECT_GT(checked, 0);
}

// A model server that refuses the connection, or takes it and never answers: the pipeline's log
// gives the reason in the interface language, never curl's English report with address and port.
TEST_F(LLMClientTest, TransportFailuresReachThePipelinesLogInTheInterfaceLanguage)
{
    const quint16 closedPort = TestHttpServer::closedPort();
    // Held far beyond the client's limit of 1 second, so it is the client that gives up.
    TestHttpServer silent([](TestHttpServer::Exchange& x) { x.hold(60000); });
    struct Row {
        const char* name;
        QUrl server;
        HttpError::Kind kind;
    };
    const Row rows[] = {
        { "refused", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)), HttpError::Kind::cannotConnect },
        { "never answers", silent.url(), HttpError::Kind::timedOut },
    };
    // The pipeline reaches the real client through the chat hook, as the core bridge routes it.
    struct Hooks {
        // The hooks are global and their lambdas refer to locals of this test. A failed ASSERT
        // returns early, and a destructor runs on that path too.
        ~Hooks() { CoreServices::resetAll(); }
    } emptiedAfterwards;
    LLMClient impatient(HttpClient::shared(), LLMClient::Timeouts { 5, 1, 30 });
    AppSettings settings;
    settings.provider = LLMProvider::ollama;
    settings.ollamaModel = QStringLiteral("llama3.1:8b");
    CoreServices::chatHandler.set([&](const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& image,
                                      const QString& mime, const CoreServices::TokenCallback& onToken, const CancellationToken& cancel) {
        // Errors are not caught here; they travel on into the pipeline, whose handling of them is
        // what the test is about.
        return impatient.chatViaHTTPDetailed(settings, system, user, image, mime, {}, onToken, cancel).text;
    });
    for (const AppLanguage language : { AppLanguage::de, AppLanguage::ja }) {
        const InterfaceLanguage speaking(language);
        // Without the translation loaded, the expected reason would itself be in English and the
        // comparison would show little.
        ASSERT_TRUE(speaking.installed());
        for (const Row& row : rows) {
            SCOPED_TRACE(language.rawValue().toStdString() + " " + row.name);
            // The chat hook holds settings by reference, so this change sends its next call to the
            // row's server.
            settings.ollamaURL = row.server.toString();
            QTemporaryDir logDir;
            QTemporaryDir documents;
            // A log of its own for each round, so the entries counted below come from this row and
            // language alone.
            LogManager log(logDir.path());
            FileProcessor processor(log);
            std::optional<std::pair<int, int>> batch;
            // Set again in each round because it refers to that round's batch. The variable stays
            // empty until the hook has run, which is what the loop below waits for.
            CoreServices::batchCompleted.set([&](int processed, int failed) { batch = { processed, failed }; });
            const QString letter = documents.filePath(QStringLiteral("letter.txt"));
            ASSERT_TRUE(TestEnvironment::writeFile(letter, "Stadtwerke Linz\nRechnung vom 15. März 2024\n"));
            processor.enqueue({ letter });
            QDeadlineTimer deadline(30000);
            // The events have to be processed here for the batch to get on and report its end. The
            // deadline of 30 seconds turns a batch that never finishes into a failed assertion.
            while (!batch && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // An ASSERT, because the next line reads through the optional.
            ASSERT_TRUE(batch);
            EXPECT_EQ(batch->second, 1);
            // A failed document stays under its old name and in its place.
            EXPECT_TRUE(QFileInfo::exists(letter));

            // Built while the language is active and with no detail text, so it is exactly the
            // translated reason for this kind of failure.
            const QString reason = HttpError(row.kind, QString()).errorDescription();
            QStringList lines;
            for (const LogEntry& entry : log.entries())
                lines.append(entry.message);
            const QString all = lines.join(u'\n');
            // The reason has to stand in exactly one entry: none would leave the user without a
            // cause, two would report the same failure twice.
            EXPECT_EQ(lines.filter(reason).size(), 1) << all.toStdString();
            // Fragments of curl's own messages. One of them in the log means that the transport's
            // detail text got through beside the translated reason.
            for (const char* curl : { "port", "Couldn't connect", "Operation too slow", "timed out" })
                EXPECT_FALSE(all.contains(QLatin1String(curl))) << all.toStdString();
        }
    }
}

} // namespace
