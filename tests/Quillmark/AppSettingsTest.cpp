/*
 * Checks what a settings snapshot gives back for stored, missing and unknown values, and what is
 * worked out from it: addresses, model names, image support, access keys and extra request
 * parameters. The tests either write to the shared UserDefaults and take a snapshot, or set the
 * fields of an AppSettings directly, and many run through a table of cases. The fixture empties
 * the stored names first and holds a fake secret store, so a snapshot starts from the defaults.
 * One test follows an access key from the settings file into the secret store; another binds a
 * snapshot to the running thread and looks at the settings from a second one.
 */
#include "Quillmark/AppSettings.h"
#include "Quillmark/CuratedMLXModel.h"
#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/FakeSecretBackend.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The names SetUp removes before a test. A setting that a test here stores but that is missing
// from this list would keep its value for the next test, and the check of the defaults would then
// depend on the order of the tests.
const QStringList storedNames {
    SettingsKeys::provider, SettingsKeys::ollamaURL, SettingsKeys::ollamaModel, SettingsKeys::lmstudioURL, SettingsKeys::lmstudioModel,
    SettingsKeys::lmstudioAPIKey, SettingsKeys::openrouterAPIKey, SettingsKeys::openrouterModel, SettingsKeys::openrouterProviderOnly,
    SettingsKeys::openrouterAllowFallbacks, SettingsKeys::ollamaExtraParams, SettingsKeys::lmstudioExtraParams,
    SettingsKeys::openrouterExtraParams, SettingsKeys::openaiAPIKey, SettingsKeys::openaiModel, SettingsKeys::openaiExtraParams,
    SettingsKeys::anthropicAPIKey, SettingsKeys::anthropicModel, SettingsKeys::anthropicExtraParams, SettingsKeys::sendImageToLLM,
    SettingsKeys::refineOCRWithModel, SettingsKeys::pdfPromptTemplate, SettingsKeys::mlxModelSource, SettingsKeys::mlxModelID,
    SettingsKeys::mlxModelIsVision, SettingsKeys::mlxLocalModelBookmark, SettingsKeys::sidecarFormat,
};

// GoogleTest builds a new fixture for each test and constructs its members before SetUp, so the
// fake secret store already exists when the access keys are reloaded. It is destroyed after
// TearDown, so the second reload still runs while it exists.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing happens before a test, not after it: what a test leaves behind, such as the
        // provider stored by OverrideHoldsOnItsThreadOnly, stays until the next SetUp.
        for (const QString& name : storedNames)
            UserDefaults::standard().remove(name);
        // Access keys are served from memory between snapshots, so they are reloaded once the
        // stored names are gone. In the other order a key still in the settings file could be
        // picked up again.
        AppSettings::reloadAccessKeys();
    }
    void TearDown() override { AppSettings::reloadAccessKeys(); }
    ScopedFakeSecrets secrets;
};

TEST_F(AppSettingsTest, NothingStoredGivesTheDefaults)
{
    const AppSettings s = AppSettings::current();
    EXPECT_EQ(s.provider, LLMProvider::localMLX);
    EXPECT_EQ(s.ollamaURL, QStringLiteral("http://127.0.0.1:11434"));
    EXPECT_EQ(s.ollamaModel, QStringLiteral("llama3"));
    EXPECT_EQ(s.lmstudioURL, QStringLiteral("http://127.0.0.1:1234"));
    EXPECT_EQ(s.lmstudioModel, QStringLiteral("local-model"));
    EXPECT_EQ(s.openrouterModel, QStringLiteral("meta-llama/llama-3.3-70b-instruct"));
    EXPECT_TRUE(s.openrouterAllowFallbacks);
    EXPECT_EQ(s.openaiModel, QStringLiteral("gpt-5"));
    EXPECT_EQ(s.anthropicModel, QStringLiteral("claude-sonnet-5-5"));
    EXPECT_FALSE(s.sendImageToLLM || s.refineOCRWithModel || s.mlxModelIsVision);
    // The default prompt depends on the interface language, so it is compared with the table of
    // the current language and not with a fixed text.
    EXPECT_EQ(s.pdfPromptTemplate, LocalizedContent::table(AppLanguage::current()).mainPrompt);
    EXPECT_EQ(s.mlxModelSource, MLXModelSource::curated);
    EXPECT_EQ(s.mlxModelID, QStringLiteral("mlx-community/gemma-4-E4B-it-qat-4bit"));
    EXPECT_EQ(s.sidecarFormat, SidecarFormat::none);
    EXPECT_TRUE(s.lmstudioAPIKey.isEmpty() && s.openaiAPIKey.isEmpty());
    // The default id is found in the catalog, which supplies the readable name. The catalog also
    // decides about images: they are supported here although mlxModelIsVision was just seen to be
    // false.
    EXPECT_EQ(s.displayModelName(), QStringLiteral("Gemma 4 \u2013 E4B"));
    EXPECT_TRUE(s.modelSupportsImages());
}

// Stores one value per case and checks the one field it should reach. Names are matched exactly,
// including case: "openrouter" selects that provider, while "Ollama" is unknown and gives the
// default, localMLX. In the same way "local" is a model source and "Local" falls back to curated.
TEST_F(AppSettingsTest, StoredValuesAndTheirFallbacks)
{
    struct Case {
        const char* name;
        QString key;
        QVariant stored;
        std::function<void(const AppSettings&)> check;
    };
    // A stored empty text is a value of its own and does not bring back the default, so an emptied
    // model name or prompt stays empty. A switch needs a real boolean: the text "false" is not
    // taken as false, and openrouterAllowFallbacks keeps its default of true.
    const QList<Case> cases {
        { "provider", SettingsKeys::provider, QStringLiteral("openrouter"), [](const AppSettings& s) { EXPECT_EQ(s.provider, LLMProvider::openrouter); } },
        { "provider in other case", SettingsKeys::provider, QStringLiteral("Ollama"), [](const AppSettings& s) { EXPECT_EQ(s.provider, LLMProvider::localMLX); } },
        { "empty text stays empty", SettingsKeys::ollamaModel, QString(), [](const AppSettings& s) { EXPECT_EQ(s.ollamaModel, QString()); } },
        { "fallbacks off", SettingsKeys::openrouterAllowFallbacks, false, [](const AppSettings& s) { EXPECT_FALSE(s.openrouterAllowFallbacks); } },
        { "fallbacks as text", SettingsKeys::openrouterAllowFallbacks, QStringLiteral("false"), [](const AppSettings& s) { EXPECT_TRUE(s.openrouterAllowFallbacks); } },
        { "model source", SettingsKeys::mlxModelSource, QStringLiteral("local"), [](const AppSettings& s) { EXPECT_EQ(s.mlxModelSource, MLXModelSource::local); } },
        { "unknown model source", SettingsKeys::mlxModelSource, QStringLiteral("Local"), [](const AppSettings& s) { EXPECT_EQ(s.mlxModelSource, MLXModelSource::curated); } },
        { "sidecar", SettingsKeys::sidecarFormat, QStringLiteral("csv"), [](const AppSettings& s) { EXPECT_EQ(s.sidecarFormat, SidecarFormat::csv); } },
        { "prompt", SettingsKeys::pdfPromptTemplate, QString(), [](const AppSettings& s) { EXPECT_EQ(s.pdfPromptTemplate, QString()); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults::standard().setValue(c.key, c.stored);
        c.check(AppSettings::current());
        // The value is removed before the next case so that a snapshot differs from the defaults
        // in one key at a time. A failed EXPECT does not leave the loop, so this line is still
        // reached after one.
        UserDefaults::standard().remove(c.key);
    }
}

// Follows one key through a failed move, a successful one and a later change. Taking a snapshot is
// what triggers the move, so the order of the steps matters: the store has to be unavailable for
// the first snapshot and available for the second.
TEST_F(AppSettingsTest, KeyLeftInTheSettingsFileMovesIntoTheSecretStore)
{
    UserDefaults::standard().setString(SettingsKeys::openaiAPIKey, QStringLiteral("sk-old"));
    secrets.backend().setAvailable(false);
    EXPECT_EQ(AppSettings::current().openaiAPIKey, QStringLiteral("sk-old"));
    // The store could not take it: it stays where it was and is used from there.
    EXPECT_TRUE(UserDefaults::standard().hasStoredValue(SettingsKeys::openaiAPIKey));

    // The failed attempt is not final. The next snapshot tries again, and the copy in the settings
    // file goes away once the store holds the key.
    secrets.backend().setAvailable(true);
    EXPECT_EQ(AppSettings::current().openaiAPIKey, QStringLiteral("sk-old"));
    EXPECT_FALSE(UserDefaults::standard().hasStoredValue(SettingsKeys::openaiAPIKey));
    EXPECT_EQ(secrets.backend().items().value(SettingsKeys::openaiAPIKey), QStringLiteral("sk-old"));
    // Reads the file's own bytes, because a lookup that finds nothing would not prove that the old
    // key is gone from the disk.
    EXPECT_FALSE(TestEnvironment::readFile(UserDefaults::standardFilePath()).contains("sk-old"));

    // Later snapshots come from memory; a writer updates both.
    AppSettings::preloadAccessKeys();
    // The count is taken after the preload, which may itself ask the store. An unchanged count
    // after the next snapshot shows that the snapshot did not ask the store again.
    const int calls = secrets.backend().calls();
    EXPECT_EQ(AppSettings::current().openaiAPIKey, QStringLiteral("sk-old"));
    EXPECT_EQ(secrets.backend().calls(), calls);
    EXPECT_TRUE(AppSettings::storeAccessKey(SettingsKeys::openaiAPIKey, QStringLiteral("sk-new")));
    EXPECT_EQ(AppSettings::current().openaiAPIKey, QStringLiteral("sk-new"));
    EXPECT_EQ(secrets.backend().items().value(SettingsKeys::openaiAPIKey), QStringLiteral("sk-new"));
}

TEST_F(AppSettingsTest, Addresses)
{
    // A value of nullopt means that no address can be formed. In the table that is the result for
    // a scheme other than http or https, a missing host and a host with a blank in it.
    struct Case {
        QString stored;
        std::optional<QString> endpoint;
        std::optional<QString> models;
    };
    const QList<Case> cases {
        { QStringLiteral("http://127.0.0.1:11434"), QStringLiteral("http://127.0.0.1:11434/v1/chat/completions"), QStringLiteral("http://127.0.0.1:11434/v1/models") },
        { QStringLiteral(" http://box:11434/// \n"), QStringLiteral("http://box:11434/v1/chat/completions"), QStringLiteral("http://box:11434/v1/models") },
        { QStringLiteral("https://box/v1/"), QStringLiteral("https://box/v1/chat/completions"), QStringLiteral("https://box/v1/models") },
        { QStringLiteral("http://box/V1"), QStringLiteral("http://box/V1/v1/chat/completions"), QStringLiteral("http://box/V1/v1/models") },
        { QStringLiteral("ftp://box"), std::nullopt, std::nullopt },
        { QStringLiteral("box:11434"), std::nullopt, std::nullopt },
        { QStringLiteral("http://"), std::nullopt, std::nullopt },
        { QStringLiteral("http://bad host"), std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        for (LLMProvider provider : { LLMProvider::ollama, LLMProvider::lmstudio }) {
            AppSettings s;
            s.provider = provider;
            // Both address fields get the same text, so the two providers have to follow the same
            // rules whichever field is read.
            s.ollamaURL = s.lmstudioURL = c.stored;
            // Turns the address into text but keeps nullopt apart from an empty address, and a
            // failed comparison then prints readable text.
            const auto text = [](const std::optional<QUrl>& url) { return url ? std::optional<QString>(url->toString()) : std::nullopt; };
            EXPECT_EQ(text(s.endpointURL()), c.endpoint);
            EXPECT_EQ(text(s.modelsURL()), c.models);
        }
    }
    AppSettings s;
    const QList<std::pair<LLMProvider, QString>> cloud {
        { LLMProvider::openrouter, QStringLiteral("https://openrouter.ai/api/v1/chat/completions") },
        { LLMProvider::openai, QStringLiteral("https://api.openai.com/v1/chat/completions") },
        { LLMProvider::anthropic, QStringLiteral("https://api.anthropic.com/v1/chat/completions") },
    };
    for (const auto& [provider, endpoint] : cloud) {
        s.provider = provider;
        EXPECT_EQ(s.endpointURL()->toString(), endpoint);
    }
    // Models that run on the device have no server, so there is neither an address nor a key to
    // send.
    for (LLMProvider provider : { LLMProvider::appleIntelligence, LLMProvider::localMLX }) {
        s.provider = provider;
        EXPECT_FALSE(s.endpointURL() || s.modelsURL() || s.apiKey());
    }
}

// Checks three answers that depend on the provider: whether the model takes images, the name shown
// for it, and the key to send. For a local model the source decides first. A curated id found in
// the catalog overrules the stored vision flag; a custom id or a local folder follows the flag.
TEST_F(AppSettingsTest, ImagesNamesAndKeysByProvider)
{
    const QString folder = TestEnvironment::root() + QStringLiteral("/Models/my-qwen");
    // The folder has to exist, since a bookmark that leads nowhere gives the name "Local Folder"
    // instead of the last part of the path.
    QDir().mkpath(folder);
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> change;
        bool images;
        QString display;
        std::optional<QString> key;
    };
    // An id that is not in the catalog is shown by its last path part, with a trailing slash
    // ignored: "me/My-VL/" gives "My-VL". The catalog is searched by exact id, so the lower-case
    // entry is shown that way too. In the last case the id is a catalog entry, but with a local
    // source it is not consulted, and the flag gives true. A missing key is nullopt, not an empty
    // text.
    const QList<Case> cases {
        { "system model never sees images", [](AppSettings& s) { s.provider = LLMProvider::appleIntelligence; s.sendImageToLLM = true; }, false, QStringLiteral("System model (on-device)"), {} },
        { "Ollama by the switch", [](AppSettings& s) { s.provider = LLMProvider::ollama; s.sendImageToLLM = true; }, true, QStringLiteral("Ollama \u00b7 llama3"), {} },
        { "LM Studio key untrimmed", [](AppSettings& s) { s.provider = LLMProvider::lmstudio; s.lmstudioAPIKey = QStringLiteral(" k "); }, false, QStringLiteral("LM Studio \u00b7 local-model"), QStringLiteral(" k ") },
        { "OpenAI without key", [](AppSettings& s) { s.provider = LLMProvider::openai; }, false, QStringLiteral("OpenAI \u00b7 gpt-5"), {} },
        { "catalog entry decides", [](AppSettings& s) { s.mlxModelID = CuratedMLXModel::kleinstes().id; s.mlxModelIsVision = true; }, false, QStringLiteral("Gemma 3 \u2013 1B"), {} },
        { "custom id follows the flag", [](AppSettings& s) { s.mlxModelSource = MLXModelSource::custom; s.mlxModelID = QStringLiteral("me/My-VL/"); s.mlxModelIsVision = true; }, true, QStringLiteral("My-VL"), {} },
        { "entry id in lower case is no entry", [](AppSettings& s) { s.mlxModelID = CuratedMLXModel::all().at(3).id.toLower(); }, false, QStringLiteral("qwen3-vl-8b-instruct-4bit"), {} },
        { "empty id", [](AppSettings& s) { s.mlxModelID.clear(); }, false, QString(), {} },
        { "local folder", [&](AppSettings& s) { s.mlxModelSource = MLXModelSource::local; UserDefaults::standard().setString(SettingsKeys::mlxLocalModelBookmark, folder); }, false, QStringLiteral("my-qwen"), {} },
        { "local folder gone", [&](AppSettings& s) { s.mlxModelSource = MLXModelSource::local; s.mlxModelID = CuratedMLXModel::kleinstes().id; s.mlxModelIsVision = true; UserDefaults::standard().setString(SettingsKeys::mlxLocalModelBookmark, folder + QStringLiteral("-gone")); }, true, QStringLiteral("Local Folder"), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp removed the stored names, so this is a snapshot of the defaults, and the expected
        // names contain "llama3" or "local-model" without a case setting them. The bookmark is
        // written after this line, so the name of a local folder is looked up when it is asked
        // for, not when the snapshot is taken.
        AppSettings s = AppSettings::stored();
        c.change(s);
        EXPECT_EQ(s.modelSupportsImages(), c.images);
        EXPECT_EQ(s.displayModelName(), c.display);
        EXPECT_EQ(s.apiKey(), c.key);
        UserDefaults::standard().remove(SettingsKeys::mlxLocalModelBookmark);
    }
}

// Checks how the user's JSON text and the OpenRouter routing fields become the members added to a
// request. The result is either an object or an error, and comparing the variants checks which of
// the two it is as well as its content.
TEST_F(AppSettingsTest, ExtraParameters)
{
    struct Case {
        const char* name;
        LLMProvider provider;
        QString text;
        QString only;
        bool fallbacks;
        std::variant<QJsonObject, ZusatzparameterFehler> expected;
    };
    const auto object = [](const char* json) { return QJsonDocument::fromJson(json).object(); };
    // Protected names are matched by case, so "Model" is not reported beside "model". The provider
    // list is split at commas, trimmed and stripped of empty parts: "Groq, ,Fireworks ," gives two
    // names. Routing is merged into the user's own "provider" object: "B" replaces "A", "sort"
    // stays, and a switch that is on adds nothing, so the user's allow_fallbacks of false remains.
    const QList<Case> cases {
        { "blanks", LLMProvider::ollama, QStringLiteral(" \n\t "), {}, true, QJsonObject {} },
        { "array", LLMProvider::ollama, QStringLiteral("[1]"), {}, true, ZusatzparameterFehler::keinObjekt() },
        { "no closing brace", LLMProvider::openai, QStringLiteral("{\"top_p\": 0.9"), {}, true, ZusatzparameterFehler::keinJSON() },
        { "scalar", LLMProvider::openai, QStringLiteral("3"), {}, true, ZusatzparameterFehler::keinJSON() },
        { "protected keys", LLMProvider::lmstudio, QStringLiteral("{\"stream\":true,\"model\":\"x\",\"Model\":1}"), {}, true,
          ZusatzparameterFehler::geschuetzt({ QStringLiteral("stream"), QStringLiteral("model") }) },
        { "object", LLMProvider::anthropic, QStringLiteral("{\"top_p\":0.9,\"max_tokens\":100}"), {}, true, object("{\"top_p\":0.9,\"max_tokens\":100}") },
        { "OpenRouter routing without text", LLMProvider::openrouter, QString(), QStringLiteral("Groq, ,Fireworks ,"), false,
          object("{\"provider\":{\"only\":[\"Groq\",\"Fireworks\"],\"allow_fallbacks\":false}}") },
        { "OpenRouter nothing to add", LLMProvider::openrouter, QString(), QString(), true, QJsonObject {} },
        { "OpenRouter keeps the user's routing", LLMProvider::openrouter, QStringLiteral("{\"provider\":{\"only\":[\"A\"],\"allow_fallbacks\":false,\"sort\":\"price\"}}"),
          QStringLiteral("B"), true, object("{\"provider\":{\"only\":[\"B\"],\"allow_fallbacks\":false,\"sort\":\"price\"}}") },
        { "OpenRouter provider not an object", LLMProvider::openrouter, QStringLiteral("{\"provider\":\"x\"}"), QString(), true, object("{\"provider\":\"x\"}") },
        { "other providers ignore routing", LLMProvider::openai, QString(), QStringLiteral("Groq"), false, QJsonObject {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings s;
        s.provider = c.provider;
        // The same text goes into the field of each HTTP provider, so the provider alone decides
        // which one is read and a case need not name its field.
        s.ollamaExtraParams = s.lmstudioExtraParams = s.openrouterExtraParams = s.openaiExtraParams = s.anthropicExtraParams = c.text;
        s.openrouterProviderOnly = c.only;
        s.openrouterAllowFallbacks = c.fallbacks;
        EXPECT_EQ(s.zusatzparameter(), c.expected);
    }
    // The names are passed as stream, model but listed as model, stream, so the message does not
    // depend on the order they came in.
    EXPECT_EQ(ZusatzparameterFehler::geschuetzt({ QStringLiteral("stream"), QStringLiteral("model") }).beschreibung(),
              QStringLiteral("These fields are set by the app and can't be overridden here: model, stream."));
    EXPECT_EQ(ZusatzparameterFehler::keinObjekt().beschreibung(), QStringLiteral("Must be a JSON object, e.g. {\"top_p\": 0.9}."));
}

// Checks the indented text made from a JSON value: two blanks per level, members sorted, empty
// objects and arrays kept on one line. In the last case U+FF01 comes before U+1F600. Comparing
// UTF-16 units would swap them, because the second begins with the unit D83D, which is less than
// FF01.
TEST_F(AppSettingsTest, AlsText)
{
    const auto parsed = [](const char* json) { return QJsonDocument::fromJson(json).object(); };
    QJsonObject members = parsed("{\"z\": 1, \"a\": [true, 0.9, 1.0, \"q\\\"\\\\\", null, {}, []]}");
    // Qt's JSON keeps an integral 1.0 as the number 1, so it is written as 1.
    EXPECT_EQ(AppSettings::alsText(members, 0),
              QStringLiteral("{\n  \"a\": [\n    true,\n    0.9,\n    1,\n    \"q\\\"\\\\\",\n    null,\n    {},\n    []\n  ],\n  \"z\": 1\n}"));
    // The second argument is the indent of the surrounding text. It applies from the second line
    // on, since the first continues a line already begun. With 2, "k" stands at 4 blanks, "n" at
    // 6, and the last brace at 2.
    EXPECT_EQ(AppSettings::alsText(parsed("{\"k\":{\"n\":-3}}"), 2), QStringLiteral("{\n    \"k\": {\n      \"n\": -3\n    }\n  }"));
    EXPECT_EQ(AppSettings::alsText(QJsonValue(QStringLiteral("line\nbreak")), 0), QStringLiteral("\"line\nbreak\""));
    // Every member keeps its value, also where Qt's lookup cannot find the key of a parsed object
    // again; keys come in code point order.
    EXPECT_EQ(AppSettings::alsText(parsed("{\"\\uff01\":1,\"\\ud83d\\ude00\":2,\"\\u00c30123456789abcdefg\":3}"), 0),
              QStringLiteral("{\n  \"\u00C30123456789abcdefg\": 3,\n  \"\uFF01\": 1,\n  \"\U0001F600\": 2\n}"));
}

// The stored provider, the outer and the inner override all differ, so each check shows which one
// was in force. Leaving the inner block brings back the outer override, not the stored value.
TEST_F(AppSettingsTest, OverrideHoldsOnItsThreadOnly)
{
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("ollama"));
    AppSettings bound;
    bound.provider = LLMProvider::anthropic;
    {
        AppSettings::Override scope(bound);
        EXPECT_EQ(AppSettings::current().provider, LLMProvider::anthropic);
        {
            AppSettings inner;
            inner.provider = LLMProvider::openai;
            AppSettings::Override nested(inner);
            EXPECT_EQ(AppSettings::current().provider, LLMProvider::openai);
        }
        EXPECT_EQ(AppSettings::current().provider, LLMProvider::anthropic);
        // The second thread sees the stored provider although the override is still bound here.
        // The join has to come inside the block; otherwise the thread could run after the override
        // had ended and the check would prove nothing.
        std::thread([] { EXPECT_EQ(AppSettings::current().provider, LLMProvider::ollama); }).join();
    }
    EXPECT_EQ(AppSettings::current().provider, LLMProvider::ollama);
}

} // namespace
