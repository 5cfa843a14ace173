/*
 * Checks how many tokens a model's context window is taken to hold and where that number came
 * from: a user's override, the provider's own answer, a table of model families or a default. Two
 * servers are imitated by a local fake, and the tests look at both the resulting window and the
 * requests that arrived. Answers are cached by the service, so the fixture clears the cache around
 * a test and replaces the clock, which lets a test move time forward without waiting.
 */
#include "Quillmark/ContextLengthService.h"
#include "foundation/UserDefaults.h"
#include "support/FakeProviderServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Window = ContextLengthService::Window;

class ContextLengthServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ContextLengthService::clearCache();
        // The clock reads m_now through this fixture, so TearDown has to take it out again before
        // the fixture is destroyed.
        ContextLengthService::setClock([this] { return m_now; });
    }
    void TearDown() override
    {
        ContextLengthService::setClock({});
        ContextLengthService::clearCache();
        // Overrides are stored per provider and come before the other sources, so one left behind
        // would hide the table and the default from later tests.
        for (LLMProvider p : LLMProviders::allCases)
            UserDefaults::standard().remove(ContextLengthService::overrideKey(p));
        AppSettings::setCloudAPIBase(LLMProvider::openrouter, QUrl());
    }
    std::chrono::steady_clock::time_point m_now = std::chrono::steady_clock::now();
};

// Ids are matched without regard to case and by the closer family: "gemma-3n-E4B" gives 32768, not
// the 131072 of gemma-3. The spelling counts as well: "llama3.1:8b" gives 8192 where
// "Meta-LLAMA-3.1-8B" gives 131072. An unknown id gives nullopt, which window() turns into 8192
// with the source "default".
TEST_F(ContextLengthServiceTest, TableOfModelFamilies)
{
    const QList<std::pair<const char*, std::optional<int>>> cases {
        { "mlx-community/gemma-3-1b-it-4bit", 131072 }, { "gemma-3n-E4B", 32768 }, { "mlx-community/gemma-4-E4B-it-qat-4bit", 32768 },
        { "Meta-LLAMA-3.1-8B", 131072 }, { "llama3.1:8b", 8192 }, { "o3-mini", 200000 }, { "gpt-4o-mini", 128000 },
        { "gpt-5-mini", 400000 }, { "Phi-3.5-mini", 131072 }, { "claude-sonnet-4-5", 200000 }, { "qwen2.5-7b", 32768 },
        { "local-model", std::nullopt },
    };
    for (const auto& [id, tokens] : cases)
        EXPECT_EQ(ContextLengthService::knownWindow(QLatin1String(id)), tokens) << id;
    EXPECT_EQ(ContextLengthService::overrideKey(LLMProvider::ollama), QStringLiteral("contextWindowOverride.ollama"));
}

TEST_F(ContextLengthServiceTest, ResolutionByProviderAndOverride)
{
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> change;
        Window expected;
    };
    const QList<Case> cases {
        { "system model", [](AppSettings& s) { s.provider = LLMProvider::appleIntelligence; }, { 4096, "provider" } },
        { "local catalog model", [](AppSettings& s) { s.provider = LLMProvider::localMLX; s.mlxModelID = "mlx-community/gemma-3-1b-it-4bit"; }, { 131072, "table" } },
        { "LM Studio unknown model", [](AppSettings& s) { s.provider = LLMProvider::lmstudio; }, { 8192, "default" } },
        { "OpenAI", [](AppSettings& s) { s.provider = LLMProvider::openai; s.openaiModel = "o3-mini"; }, { 200000, "table" } },
        { "Anthropic", [](AppSettings& s) { s.provider = LLMProvider::anthropic; }, { 200000, "table" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings s;
        c.change(s);
        EXPECT_EQ(ContextLengthService::window(s), c.expected);
    }

    AppSettings s;
    s.provider = LLMProvider::lmstudio;
    const QString key = ContextLengthService::overrideKey(LLMProvider::lmstudio);
    // An override has to be a positive number stored as a number. Zero, a negative value and the
    // text "20000" are passed over, and the window is resolved as if nothing were stored.
    for (const QVariant& ignored : { QVariant(0), QVariant(-5), QVariant(QStringLiteral("20000")) }) {
        UserDefaults::standard().setValue(key, ignored);
        EXPECT_EQ(ContextLengthService::window(s), (Window { 8192, "default" }));
    }
    UserDefaults::standard().setInteger(key, 20000);
    EXPECT_EQ(ContextLengthService::window(s), (Window { 20000, "override" }));
}

TEST_F(ContextLengthServiceTest, OllamaIsAskedAndItsAnswerKept)
{
    FakeProviderServer server(FakeProviderServer::Flavor::ollama);
    server.setContextLength(40960);
    AppSettings s;
    s.provider = LLMProvider::ollama;
    // The added slash shows that the path is joined cleanly: the request has to arrive at
    // "/api/show", not at "//api/show".
    s.ollamaURL = server.root().toString() + QStringLiteral("/");
    s.ollamaModel = QStringLiteral("qwen3:8b");
    EXPECT_EQ(ContextLengthService::window(s), (Window { 40960, "provider" }));
    ASSERT_EQ(server.http().requests().size(), 1);
    const TestHttpServer::Request request = server.http().requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path(), "/api/show");
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), (QJsonObject { { "model", "qwen3:8b" } }));
    EXPECT_FALSE(request.hasHeader("Authorization"));
    // The answer is still served two hours later, and the request count stays at one, so an answer
    // with a length is kept far longer than a failed query.
    m_now += std::chrono::hours(2);
    EXPECT_EQ(ContextLengthService::window(s), (Window { 40960, "provider" }));
    EXPECT_EQ(server.http().requests().size(), 1);
}

// A server that did not answer is asked again after a minute, not before.
TEST_F(ContextLengthServiceTest, FailedQueryIsAskedAgainAfterAMinute)
{
    // The fake server reports no length until one is set, which is treated like a failed query:
    // the table supplies 32768 for now.
    auto server = std::make_unique<FakeProviderServer>(FakeProviderServer::Flavor::ollama);
    AppSettings s;
    s.provider = LLMProvider::ollama;
    s.ollamaURL = server->root().toString();
    s.ollamaModel = QStringLiteral("qwen3:8b");
    EXPECT_EQ(ContextLengthService::window(s), (Window { 32768, "table" })); // no context length reported
    server->setContextLength(40960);
    // The clock stands at 59 seconds here and at 61 after the next step, one on each side of the
    // minute. The new length is already set, so the old window at 59 seconds shows that the server
    // was not asked.
    m_now += std::chrono::seconds(59);
    EXPECT_EQ(ContextLengthService::window(s), (Window { 32768, "table" }));
    EXPECT_EQ(server->http().requests().size(), 1);
    m_now += std::chrono::seconds(2);
    EXPECT_EQ(ContextLengthService::window(s), (Window { 40960, "provider" }));
    EXPECT_EQ(server->http().requests().size(), 2);
}

TEST_F(ContextLengthServiceTest, OpenRouterModelList)
{
    FakeProviderServer server(FakeProviderServer::Flavor::openrouter);
    // The first entry differs from the wanted id by case alone and carries a length of 1, so a
    // search that ignored case would be noticed. The exact id gives 131000.
    server.setModels(QJsonArray {
        QJsonObject { { "id", "Meta-Llama/llama-3.3-70b-instruct" }, { "context_length", 1 } },
        QJsonObject { { "id", "meta-llama/llama-3.3-70b-instruct" }, { "context_length", 131000 } },
        QJsonObject { { "id", "mistralai/mistral-small" } },
    });
    AppSettings::setCloudAPIBase(LLMProvider::openrouter, server.root());
    AppSettings s;
    s.provider = LLMProvider::openrouter;
    s.openrouterModel = QStringLiteral("meta-llama/llama-3.3-70b-instruct");
    s.openrouterAPIKey = QStringLiteral("sk-or");
    EXPECT_EQ(ContextLengthService::window(s), (Window { 131000, "provider" }));
    const TestHttpServer::Request request = server.http().requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path(), "/api/v1/models");
    EXPECT_EQ(request.header("Authorization"), "Bearer sk-or");

    s.openrouterModel = QStringLiteral("mistralai/mistral-small"); // listed without a length: the table
    EXPECT_EQ(ContextLengthService::window(s), (Window { 32768, "table" }));
}

} // namespace
