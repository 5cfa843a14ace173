#include "Quillmark/AppSettings.h"
#include "Quillmark/settings/ConnectionCheck.h"
#include "Quillmark/settings/ContextWindowOverride.h"
#include "Quillmark/ContextLengthService.h"
#include "Quillmark/LocalModelManager.h"
#include "Quillmark/LocalModelRoute.h"
#include "Quillmark/MLXClient.h"
#include "foundation/LogManager.h"
#include "foundation/HubConfiguration.h"
#include "support/TestEnvironment.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/FakeProviderServer.h"
#include "support/FakeSecretBackend.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/QtPrinters.h"

#include "EventWait.h"

#include <gtest/gtest.h>

namespace {

const QStringList connectionKeys {
    SettingsKeys::provider, SettingsKeys::ollamaURL, SettingsKeys::ollamaModel, SettingsKeys::lmstudioURL,
    SettingsKeys::lmstudioModel, SettingsKeys::openrouterModel, SettingsKeys::openrouterProviderOnly,
    SettingsKeys::openrouterAllowFallbacks, SettingsKeys::ollamaExtraParams, SettingsKeys::lmstudioExtraParams,
    SettingsKeys::openrouterExtraParams, SettingsKeys::openaiModel, SettingsKeys::openaiExtraParams,
    SettingsKeys::anthropicModel, SettingsKeys::anthropicExtraParams, SettingsKeys::mlxModelID, SettingsKeys::sendImageToLLM,
};

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

class ConnectionCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& key : connectionKeys)
            UserDefaults::standard().remove(key);
        AppSettings::reloadAccessKeys();
    }
    void TearDown() override
    {
        for (const QString& key : connectionKeys)
            UserDefaults::standard().remove(key);
        for (LLMProvider p : { LLMProvider::openrouter, LLMProvider::openai, LLMProvider::anthropic })
            AppSettings::setCloudAPIBase(p, QUrl());
        AppSettings::reloadAccessKeys();
    }
    // Points the provider at the server and gives it a key where it takes one.
    static void useProvider(FakeProviderServer::Flavor flavor, const QUrl& root)
    {
        UserDefaults& d = UserDefaults::standard();
        switch (flavor) {
        case FakeProviderServer::Flavor::ollama:
            d.setString(SettingsKeys::provider, QStringLiteral("ollama"));
            d.setString(SettingsKeys::ollamaURL, root.toString());
            break;
        case FakeProviderServer::Flavor::lmstudio:
            d.setString(SettingsKeys::provider, QStringLiteral("lmstudio"));
            d.setString(SettingsKeys::lmstudioURL, root.toString());
            break;
        case FakeProviderServer::Flavor::openrouter:
            d.setString(SettingsKeys::provider, QStringLiteral("openrouter"));
            AppSettings::setCloudAPIBase(LLMProvider::openrouter, root);
            AppSettings::storeAccessKey(SettingsKeys::openrouterAPIKey, QStringLiteral("sk-or-test"));
            break;
        case FakeProviderServer::Flavor::openai:
            d.setString(SettingsKeys::provider, QStringLiteral("openai"));
            AppSettings::setCloudAPIBase(LLMProvider::openai, root);
            AppSettings::storeAccessKey(SettingsKeys::openaiAPIKey, QStringLiteral("sk-test"));
            break;
        case FakeProviderServer::Flavor::anthropic:
            d.setString(SettingsKeys::provider, QStringLiteral("anthropic"));
            AppSettings::setCloudAPIBase(LLMProvider::anthropic, root);
            AppSettings::storeAccessKey(SettingsKeys::anthropicAPIKey, QStringLiteral("sk-ant-test"));
            break;
        }
    }
    ScopedFakeSecrets secrets;
};

TEST_F(ConnectionCheckTest, TestReachesEveryHttpProviderAndShowsTheStartOfTheAnswer)
{
    using F = FakeProviderServer::Flavor;
    // 200 characters, the first 60 of which end inside a run of umlauts (characters, not bytes).
    const QString answer = QString(55, QLatin1Char('a')) + QString(145, QChar(0x00e4));
    for (F flavor : { F::ollama, F::lmstudio, F::openrouter, F::openai, F::anthropic }) {
        SCOPED_TRACE(int(flavor));
        FakeProviderServer server(flavor);
        FakeProviderServer::Answer a;
        a.pieces = QStringList { answer };
        server.answer(a);
        useProvider(flavor, server.root());

        ConnectionCheck check;
        check.testConnection();
        EXPECT_TRUE(check.isTesting());
        check.testConnection(); // ignored while one runs
        ASSERT_TRUE(waitFor([&] { return !check.isTesting(); }));
        EXPECT_EQ(check.testResult(), QStringLiteral("✅ Connection successful. Response: ") + answer.left(60));

        const QList<TestHttpServer::Request> requests = server.http().requests();
        ASSERT_EQ(requests.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(requests[0].body).object();
        EXPECT_FALSE(body.value(QLatin1String("stream")).toBool());
        const QJsonArray messages = body.value(QLatin1String("messages")).toArray();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].toObject().value(QLatin1String("content")).toString(), QStringLiteral("Respond only with the word OK."));
    }
}

TEST_F(ConnectionCheckTest, FailuresShowTheMessageAndBadExtraParametersSendNothing)
{
    FakeProviderServer server(FakeProviderServer::Flavor::openai);
    server.fail(401, QStringLiteral("bad key"));
    useProvider(FakeProviderServer::Flavor::openai, server.root());
    ConnectionCheck check;
    check.testConnection();
    ASSERT_TRUE(waitFor([&] { return !check.isTesting(); }));
    EXPECT_EQ(check.testResult(), QStringLiteral("❌ Invalid API key (HTTP 401)."));

    UserDefaults::standard().setString(SettingsKeys::openaiExtraParams, QStringLiteral("{\"model\": \"x\", \"stream\": true}"));
    check.testConnection();
    ASSERT_TRUE(waitFor([&] { return !check.isTesting(); }));
    EXPECT_EQ(check.testResult(), QStringLiteral("❌ The extra parameters in Settings can't be used: These fields are set by "
                                                 "the app and can't be overridden here: model, stream."));
    EXPECT_EQ(server.http().requests().size(), 1);
}

TEST_F(ConnectionCheckTest, ChangeDuringATestKeepsTheCheckPending)
{
    TestHttpServer server([](TestHttpServer::Exchange& exchange) {
        exchange.hold(400);
        exchange.respond(200, { { "Content-Type", "application/json" } },
                         FakeProviderServer::plainBody(FakeProviderServer::Flavor::ollama, FakeProviderServer::Answer()));
    });
    useProvider(FakeProviderServer::Flavor::ollama, server.url(QString()));
    ConnectionCheck check;
    check.setObserving(true);
    EXPECT_FALSE(check.connectionCheckPending());

    // A change before the test raises the check; a test of unchanged settings clears it.
    UserDefaults::standard().setString(SettingsKeys::ollamaModel, QStringLiteral("llama3.1"));
    ASSERT_TRUE(waitFor([&] { return check.connectionCheckPending(); }));
    check.testConnection();
    ASSERT_TRUE(waitFor([&] { return !check.isTesting(); }));
    EXPECT_FALSE(check.connectionCheckPending());
    EXPECT_TRUE(check.testResult()->startsWith(QStringLiteral("✅")));

    // A change while the test runs clears the result at once and outlives the test's end.
    check.testConnection();
    UserDefaults::standard().setString(SettingsKeys::ollamaModel, QStringLiteral("qwen3"));
    ASSERT_TRUE(waitFor([&] { return check.connectionCheckPending(); }));
    ASSERT_TRUE(waitFor([&] { return !check.isTesting(); }));
    EXPECT_TRUE(check.connectionCheckPending());
    EXPECT_TRUE(check.testResult().has_value());

    // Settings outside the connection (the re-reading switch) raise nothing.
    ConnectionCheck other;
    other.setObserving(true);
    UserDefaults::standard().setBool(SettingsKeys::refineOCRWithModel, true);
    UserDefaults::standard().remove(SettingsKeys::refineOCRWithModel);
    waitFor([] { return false; }, 100);
    EXPECT_FALSE(other.connectionCheckPending());
}

// A local model that takes the request and never answers until it is cancelled, as the local
// runtime does while it loads or generates; it answers a cancellation with its own error.
class SilentLocalModel : public LocalModelClient {
public:
    CoreChatResult chatDetailed(const std::optional<QString>&, const QString&, const std::optional<QByteArray>&, const QString&,
                                const QList<QByteArray>&, const TokenCallback&, const CancellationToken& cancel) override
    {
        ++calls;
        while (!cancel.isCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        throw MLXClientError::abgebrochen();
    }
    std::optional<int> countTokens(const QString&, const CancellationToken&) override { return std::nullopt; }
    std::optional<QString> imageRefusalMessage(const std::exception&) const override { return std::nullopt; }
    std::atomic<int> calls { 0 };
};

// A server that takes the connection and never answers, and a local model that never answers:
// the test ends at its own limit (injected short here; the window's is 20 s without data, not
// the 300 s a document may take) with the HTTP layer's time-out, or when the user cancels it,
// with no result, a log line in the interface language and the pending check still raised.
TEST_F(ConnectionCheckTest, TestThatGetsNoAnswerEndsAtItsOwnLimitOrWhenCancelled)
{
    EXPECT_EQ(ConnectionCheck::testLimits().idleSeconds, 20);
    EXPECT_EQ(ConnectionCheck::testLimits().connectSeconds, 20);
    TestHttpServer silent([](TestHttpServer::Exchange& exchange) { exchange.hold(60000); });
    const auto local = std::make_shared<SilentLocalModel>();
    struct Row {
        const char* name;
        const char* provider;
        bool cancelled;
        QString result; // empty: none
    };
    const Row rows[] = {
        { "server, limit", "ollama", false, QStringLiteral("❌ The request timed out.") },
        { "server, cancelled", "ollama", true, QString() },
        { "local model, cancelled", "localMLX", true, QString() },
    };
    const std::shared_ptr<LocalModelClient> before = LocalModelRoute::install(local);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        useProvider(FakeProviderServer::Flavor::ollama, silent.url(QString()));
        UserDefaults::standard().setString(SettingsKeys::provider, QString::fromLatin1(row.provider));
        // The cancelled rows keep the window's limit: only the cancel can end them in time.
        ConnectionCheck check(row.cancelled ? ConnectionCheck::testLimits() : LLMClient::Timeouts { 1, 1, 600 });
        check.setObserving(true);
        UserDefaults::standard().setString(SettingsKeys::ollamaModel, QStringLiteral("model-") + QString::fromLatin1(row.name));
        ASSERT_TRUE(waitFor([&] { return check.connectionCheckPending(); }));
        const int requestsBefore = int(silent.requests().size());
        const int callsBefore = local->calls;
        check.testConnection();
        ASSERT_TRUE(check.isTesting());
        ASSERT_TRUE(waitFor([&] { return int(silent.requests().size()) > requestsBefore || local->calls > callsBefore; }));
        if (row.cancelled)
            check.cancelTest();
        ASSERT_TRUE(waitFor([&] { return !check.isTesting(); }, 15000));
        EXPECT_EQ(check.testResult().value_or(QString()), row.result);
        // Only a completed test clears the pending check.
        EXPECT_EQ(check.connectionCheckPending(), row.cancelled);
        QCoreApplication::processEvents();
        const QList<LogEntry>& entries = LogManager::shared().entries();
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.last().message, row.cancelled ? QStringLiteral("Connection test cancelled.")
                                                        : QStringLiteral("Connection test failed: The request timed out."));
        EXPECT_EQ(entries.last().level, row.cancelled ? LogLevel::info : LogLevel::error);
    }
    LocalModelRoute::install(before);
}

TEST_F(ConnectionCheckTest, ModelListSortedEmptyUnauthorizedAndBroken)
{
    QByteArray body;
    int status = 200;
    TestHttpServer server([&](TestHttpServer::Exchange& exchange) {
        exchange.respond(status, { { "Content-Type", "application/json" } }, body);
    });
    // Trailing slashes of the server address make no difference to the list address.
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("lmstudio"));
    UserDefaults::standard().setString(SettingsKeys::lmstudioURL, server.url(QStringLiteral("//")).toString());
    auto models = [](const QStringList& ids) {
        QJsonArray data;
        for (const QString& id : ids)
            data.append(QJsonObject { { QStringLiteral("id"), id } });
        return json(QJsonObject { { QStringLiteral("data"), data } });
    };

    ConnectionCheck check;
    body = models({ "Zeta", "alpha", "Beta" });
    check.loadModels();
    ASSERT_TRUE(waitFor([&] { return !check.isLoadingModels(); }));
    EXPECT_EQ(check.availableModels(), (QStringList { "alpha", "Beta", "Zeta" }));
    EXPECT_TRUE(check.showModelSheet());
    EXPECT_FALSE(check.modelLoadError());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path(), QByteArray("/v1/models"));
    EXPECT_FALSE(server.requests()[0].hasHeader("Authorization"));
    check.setShowModelSheet(false);

    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString error;
    };
    const QList<Case> cases {
        { "empty list", 200, models({}), QStringLiteral("The server reported no models.") },
        { "no key", 401, "{}", QStringLiteral("Invalid API key (HTTP 401).") },
        { "not JSON", 200, "<html>", QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status = c.status;
        body = c.body;
        check.loadModels();
        ASSERT_TRUE(waitFor([&] { return !check.isLoadingModels(); }));
        ASSERT_TRUE(check.modelLoadError().has_value());
        if (!c.error.isEmpty()) {
            EXPECT_EQ(*check.modelLoadError(), c.error);
        }
        EXPECT_FALSE(check.showModelSheet());
    }
    // Failed fetches keep the last list (the empty one replaced it).
    EXPECT_TRUE(check.availableModels().isEmpty());
}

TEST_F(ConnectionCheckTest, LocalModelNotYetDownloadedIsReportedAndNothingIsFetched)
{
    // A hub that records every request; the test must make none.
    TestHttpServer hub([](TestHttpServer::Exchange& exchange) { exchange.respond(404, {}, "{}"); });
    QTemporaryDir cache;
    HubConfiguration::shared().setCacheDirectory(cache.path(), false);
    HubConfiguration::shared().setEndpoint(hub.url(QString()));
    const std::shared_ptr<LocalModelClient> before = LocalModelRoute::install(std::make_shared<MLXClient>());
    // An interrupted download: the configuration arrived, the weights did not.
    const QString id = QStringLiteral("owner/half-there");
    const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId(id));
    TestEnvironment::writeFile(repo + "/snapshots/abc/config.json", "{}");
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("localMLX"));
    UserDefaults::standard().setString(SettingsKeys::mlxModelID, id);

    ConnectionCheck check;
    check.testConnection();
    ASSERT_TRUE(waitFor([&] { return !check.isTesting(); }, 30000));
    EXPECT_EQ(check.testResult(),
              QStringLiteral("❌ The local model “owner/half-there” is not downloaded yet. Please download it in Settings."));
    EXPECT_TRUE(hub.requests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(repo + "/snapshots/abc/model.safetensors"));

    LocalModelRoute::install(before);
    HubConfiguration::shared().setEndpoint(QUrl());
    HubConfiguration::shared().setCacheDirectory(QString(), false);
}

TEST_F(ConnectionCheckTest, LateResultsNeverReachAClosedWindow)
{
    TestHttpServer server([](TestHttpServer::Exchange& exchange) {
        exchange.hold(300);
        exchange.respond(200, { { "Content-Type", "application/json" } }, "{\"data\": [{\"id\": \"m\"}]}");
    });
    useProvider(FakeProviderServer::Flavor::ollama, server.url(QString()));
    int changes = 0;
    {
        ConnectionCheck check;
        QObject::connect(&check, &ConnectionCheck::stateChanged, [&] { ++changes; });
        check.testConnection();
        check.loadModels();
        EXPECT_EQ(changes, 2);
    }
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 2; }));
    waitFor([] { return false; }, 700);
    EXPECT_EQ(changes, 2);
}

TEST_F(ConnectionCheckTest, FingerprintHoldsNoKeyAndFollowsEveryConnectionSetting)
{
    AppSettings::storeAccessKey(SettingsKeys::openaiAPIKey, QStringLiteral("sk-secret-123"));
    const QString before = connectionConfigFingerprint();
    EXPECT_FALSE(before.contains(QStringLiteral("sk-secret-123")));
    EXPECT_EQ(before.count(QLatin1Char('|')), 20);
    AppSettings::storeAccessKey(SettingsKeys::openaiAPIKey, QStringLiteral("sk-secret-124"));
    const QString afterKey = connectionConfigFingerprint();
    EXPECT_NE(afterKey, before);
    UserDefaults::standard().setBool(SettingsKeys::sendImageToLLM, true);
    EXPECT_NE(connectionConfigFingerprint(), afterKey);
    UserDefaults::standard().remove(SettingsKeys::sendImageToLLM);
    UserDefaults::standard().setBool(SettingsKeys::refineOCRWithModel, true);
    EXPECT_EQ(connectionConfigFingerprint(), afterKey);
    UserDefaults::standard().remove(SettingsKeys::refineOCRWithModel);
    // The stored provider text counts as written, also when it names no provider.
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("nonsense"));
    EXPECT_TRUE(connectionConfigFingerprint().startsWith(QStringLiteral("nonsense|")));
}

TEST_F(ConnectionCheckTest, KeySentOverPlainHttpToAnotherHostIsWarnedAbout)
{
    struct Case {
        const char* url;
        const char* key;
        bool warned;
    };
    const QList<Case> cases {
        { "http://192.168.1.20:1234", "lm-key", true },
        { "http://studio.example:1234", "lm-key", true },
        { "http://127.0.0.1:1234", "lm-key", false },
        { "http://localhost:1234", "lm-key", false },
        { "http://[::1]:1234", "lm-key", false },
        { "https://studio.example", "lm-key", false },
        { "http://192.168.1.20:1234", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        AppSettings s;
        s.provider = LLMProvider::lmstudio;
        s.lmstudioURL = QString::fromLatin1(c.url);
        s.lmstudioAPIKey = QString::fromLatin1(c.key);
        EXPECT_EQ(plainHttpKeyWarning(s).has_value(), c.warned);
    }
}

TEST_F(ConnectionCheckTest, ContextWindowFieldKeepsOnlyItsDigits)
{
    const QString key = ContextLengthService::overrideKey(LLMProvider::ollama);
    struct Case {
        QString typed;
        qint64 stored;
    };
    const QList<Case> cases {
        { QStringLiteral("128,000"), 128000 },
        { QStringLiteral("32k"), 32 },
        { QStringLiteral("0"), 0 },
        { QString(), 0 },
        { QStringLiteral("99999999999999999999"), 0 },
        { QStringLiteral("\u0663\u0662"), 0 }, // Arabic-Indic digits are numbers but no decimal number here
        { QStringLiteral(" 4096 "), 4096 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        UserDefaults::standard().setInteger(key, 777);
        EXPECT_EQ(ContextWindowOverride::save(LLMProvider::ollama, c.typed), c.stored);
        EXPECT_EQ(UserDefaults::standard().hasStoredValue(key), c.stored > 0);
        EXPECT_EQ(ContextWindowOverride::load(LLMProvider::ollama), c.stored > 0 ? QString::number(c.stored) : QString());
    }
    // Each provider keeps its own value.
    ContextWindowOverride::save(LLMProvider::ollama, QStringLiteral("8192"));
    EXPECT_EQ(ContextWindowOverride::load(LLMProvider::lmstudio), QString());
    ContextWindowOverride::save(LLMProvider::lmstudio, QStringLiteral("4096"));
    EXPECT_EQ(ContextWindowOverride::load(LLMProvider::ollama), QStringLiteral("8192"));
    UserDefaults::standard().remove(key);
    UserDefaults::standard().remove(ContextLengthService::overrideKey(LLMProvider::lmstudio));
}

} // namespace
