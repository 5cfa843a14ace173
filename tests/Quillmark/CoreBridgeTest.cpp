/*
 * Checks the connection between the core's service hooks and the application: chat calls, token
 * counts, settings, log entries, batch notices and text read from images. Installing the bridge
 * fills the hooks in CoreServices; a call through them reads the current settings, which a test
 * sets with an Override, and goes on to the local model, the system model or an HTTP server. Fakes
 * stand at those ends and record what reaches them. The debug log is the second witness: the
 * categories of its entries show that a call was logged with its answer or its failure. The hooks,
 * the fakes and the log are shared by the process, so the fixture sets them up and resets them.
 */
#include "Quillmark/AppSettings.h"
#include "Quillmark/CoreBridge.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/FoundationModelsClient.h"
#include "Quillmark/LLMClient.h"
#include "Quillmark/LocalModelRoute.h"
#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "foundation/Drosselschutz.h"
#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/HttpClient.h"
#include "platform/SystemModel.h"
#include "platform/TextRecognizer.h"
#include "support/FakeProviderServer.h"
#include "support/InterfaceLanguage.h"
#include "support/TestPdf.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// What one call handed to the local model. The image is optional so that a call without one
// differs from a call with empty data.
struct LocalCall {
    std::optional<QByteArray> image;
    QList<QByteArray> further;
    bool hadTokenCallback = false;
};

// Stands in for the local model: it notes the call before doing anything else, then gives a fixed
// answer of 5 tokens in and 2 out. The token callback may be empty, so it is tested before use.
class RecordingLocalModel : public LocalModelClient {
public:
    CoreChatResult chatDetailed(const std::optional<QString>&, const QString& user, const std::optional<QByteArray>& imageData,
                                const QString&, const QList<QByteArray>& weitereBilder, const TokenCallback& onToken,
                                const CancellationToken&) override
    {
        calls.append({ imageData, weitereBilder, bool(onToken) });
        if (user == QLatin1String("fail"))
            throw std::runtime_error("local model broke");
        if (onToken)
            onToken(QStringLiteral("local"));
        CoreChatResult result;
        result.text = QStringLiteral("local answer");
        result.provider = QStringLiteral("localMLX");
        result.tokensIn = 5;
        result.tokensOut = 2;
        return result;
    }
    std::optional<int> countTokens(const QString& text, const CancellationToken&) override { return int(text.size()); }
    // The result has three meanings: nullopt says the error is not about an image, an empty text
    // says it is but gives no reason, and any other text would be the reason itself.
    std::optional<QString> imageRefusalMessage(const std::exception& error) const override
    {
        if (QByteArray(error.what()) == "no image")
            return QString();
        return std::nullopt;
    }
    QList<LocalCall> calls;
};

// Stands in for a system model that is available. It counts one token per character, so the
// expected counts can be worked out from the texts, and it keeps the latest instructions and the
// number of calls.
class FakeSystemModel : public SystemModel {
public:
    SystemModelAvailability availability() const override { return SystemModelAvailability::available; }
    QString respond(const std::optional<QString>& instructions, const QString& prompt, const CancellationToken&) override
    {
        lastInstructions = instructions;
        ++calls;
        return QStringLiteral("system says ") + prompt;
    }
    std::optional<int> tokenCount(const QString& text) override { return int(text.size()); }
    std::optional<QString> lastInstructions;
    int calls = 0;
};

void clearDebugLog()
{
    // Flushing first writes out entries that are still waiting. If the file were removed before
    // that, they could turn up in the new one and be counted for the next call.
    DebugLog::flush();
    QFile::remove(DebugLog::filePath());
}

class CoreBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CoreBridge::install();
        LocalModelRoute::install(local);
        // The log has to be switched on, since categories() reads its entries back from the file.
        UserDefaults::standard().setBool(SettingsKeys::debugLogEnabled, true);
        DebugLog::flush();
        clearDebugLog();
    }
    void TearDown() override
    {
        // The route, the system model, the hooks and the sink outlive the fixture. Resetting them
        // keeps a later test from reaching this test's fakes.
        LocalModelRoute::install(nullptr);
        SystemModel::setShared(nullptr);
        CoreServices::resetAll();
        CoreLog::setSink({});
        UserDefaults::standard().remove(SettingsKeys::debugLogEnabled);
        AppSettings::setCloudAPIBase(LLMProvider::openai, QUrl());
    }
    // The categories of the debug log's blocks, in order.
    static QStringList categories()
    {
        DebugLog::flush();
        // The multiline option lets the anchors match at each line, so heads are found anywhere in
        // the file. A line of a bracketed part followed by "===== REQUEST =====" yields "REQUEST";
        // lines of the entry's text do not match.
        static const QRegularExpression head(QStringLiteral("^\\[[^\\]]+\\] ===== (.+) =====$"), QRegularExpression::MultilineOption);
        QStringList found;
        auto it = head.globalMatch(QString::fromUtf8(TestEnvironment::readFile(DebugLog::filePath())));
        while (it.hasNext())
            found.append(it.next().captured(1));
        return found;
    }
    // Shared with the route, so a test can read the recorded calls while the route still holds the
    // model.
    std::shared_ptr<RecordingLocalModel> local = std::make_shared<RecordingLocalModel>();
};

// Sends three calls through different hooks to the same local model: a plain one with a token
// callback, a detailed one, and one with further images. The chosen id belongs to a model that
// sees images; a text model would be refused before the call was recorded.
TEST_F(CoreBridgeTest, LocalRouteCarriesImagesAndTokenCallbacks)
{
    AppSettings s;
    s.provider = LLMProvider::localMLX;
    s.mlxModelID = QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit");
    AppSettings::Override scope(s);
    const QByteArray image("\xff\xd8 jpeg");
    QStringList pieces;
    EXPECT_EQ(CoreServices::chat(QStringLiteral("sys"), QStringLiteral("u"), image, QStringLiteral("image/jpeg"),
                                 [&](const QString& p) { pieces.append(p); }),
              QStringLiteral("local answer"));
    EXPECT_EQ(CoreServices::chatDetailed(std::nullopt, QStringLiteral("u")).tokensIn, 5);
    EXPECT_EQ(CoreServices::chat(std::nullopt, QStringLiteral("u"), image, QStringLiteral("image/jpeg"), QList<QByteArray> { "b", "c" }),
              QStringLiteral("local answer"));
    ASSERT_EQ(local->calls.size(), 3);
    EXPECT_EQ(local->calls[0].image, image);
    EXPECT_TRUE(local->calls[0].hadTokenCallback);
    EXPECT_EQ(pieces, QStringList { "local" });
    EXPECT_EQ(local->calls[2].further, (QList<QByteArray> { "b", "c" }));
    EXPECT_FALSE(local->calls[2].hadTokenCallback);
    EXPECT_EQ(categories(), (QStringList { "REQUEST", "RESPONSE", "REQUEST", "RESPONSE", "REQUEST", "RESPONSE" }));
    // No call may remain registered as running once it has ended, and the refused and failed calls
    // in the tests below are held to the same rule.
    EXPECT_TRUE(Drosselschutz::laufende().isEmpty());
    // The model counted the four characters itself, so the second member is false. It is true
    // where the count is estimated.
    EXPECT_EQ(CoreServices::countTokens(QStringLiteral("abcd")), (CoreServices::TokenCount { 4, false }));
}

TEST_F(CoreBridgeTest, ImageTheModelCannotSeeIsRefusedBeforeAnyClient)
{
    auto system = std::make_shared<FakeSystemModel>();
    SystemModel::setShared(system);
    struct Case {
        const char* name;
        LLMProvider provider;
        std::function<void()> call;
    };
    const QByteArray image("img");
    // The refusal depends on whether an image was passed, not on its content, so even empty data
    // counts as one. OpenAI is refused because sendImageToLLM is off by default.
    const QList<Case> cases {
        { "system model, plain hook", LLMProvider::appleIntelligence, [&] { CoreServices::chat(std::nullopt, "u", image); } },
        { "system model, multi-image hook", LLMProvider::appleIntelligence, [&] { CoreServices::chat(std::nullopt, "u", image, "image/jpeg", QList<QByteArray> { "b" }); } },
        { "local text model, empty image", LLMProvider::localMLX, [&] { CoreServices::chatDetailed(std::nullopt, "u", QByteArray()); } },
        { "OpenAI without the image switch", LLMProvider::openai, [&] { CoreServices::chat(std::nullopt, "u", image); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDebugLog();
        AppSettings s;
        s.provider = c.provider;
        s.mlxModelID = QStringLiteral("mlx-community/gemma-3-1b-it-4bit");
        AppSettings::Override scope(s);
        // The failure after the call catches a hook that returns normally. The error has to carry
        // the model's display name, and the log still gets both a request and an error although no
        // client was asked.
        try {
            c.call();
            ADD_FAILURE() << "not refused";
        } catch (const LLMError& error) {
            EXPECT_EQ(error.kind(), LLMError::Kind::modelCannotSeeImages);
            EXPECT_EQ(error.text(), s.displayModelName());
        }
        EXPECT_EQ(categories(), (QStringList { "REQUEST", "ERROR" }));
        EXPECT_TRUE(Drosselschutz::laufende().isEmpty());
    }
    // Counted over the whole table: neither fake was reached by any of the cases.
    EXPECT_EQ(system->calls, 0);
    EXPECT_TRUE(local->calls.isEmpty());
}

TEST_F(CoreBridgeTest, HttpRouteTallyAndFailures)
{
    FakeProviderServer server(FakeProviderServer::Flavor::openai);
    server.answer({});
    AppSettings::setCloudAPIBase(LLMProvider::openai, server.root());
    AppSettings s;
    s.provider = LLMProvider::openai;
    s.openaiModel = QStringLiteral("gpt-4o");
    s.openaiAPIKey = QStringLiteral("sk-bridge");
    s.sendImageToLLM = true;
    AppSettings::Override scope(s);

    // The tally is bound for the three calls in the block and read after it, so it has to live
    // outside.
    auto zaehler = std::make_shared<LLMClient::TokenZaehler>();
    {
        LLMClient::TokenZaehlerScope bound(zaehler);
        EXPECT_EQ(CoreServices::chat(std::nullopt, "u", QByteArray("img")), QStringLiteral("Hello, w\u00f6rld"));
        const CoreChatResult detailed = CoreServices::chatDetailed(std::nullopt, "u");
        EXPECT_EQ(detailed.tokensIn, 12);
        EXPECT_EQ(detailed.model, QStringLiteral("served-model"));
        CoreServices::chat(std::nullopt, "u", QByteArray("img"), "image/png", QList<QByteArray> { "b" });
    }
    // Plain and multi-image hooks count; the detailed one leaves it to its caller.
    EXPECT_EQ(zaehler->rein(), 24);
    EXPECT_EQ(zaehler->raus(), 6);
    ASSERT_EQ(server.http().requests().size(), 3);
    EXPECT_TRUE(server.http().requests().first().body.contains("image_url"));

    clearDebugLog();
    server.fail(500, QStringLiteral("down"));
    EXPECT_THROW(CoreServices::chat(std::nullopt, "u"), LLMError);
    EXPECT_EQ(categories(), (QStringList { "REQUEST", "ERROR" }));
    EXPECT_TRUE(Drosselschutz::laufende().isEmpty());
}

// A server that refuses the connection: the core gets the failure in the interface language, while
// the bridge's "ERROR" entry keeps what curl reported (with the address and port) for diagnosis.
TEST_F(CoreBridgeTest, TransportFailureReachesTheCoreLocalizedAndTheDebugLogInFull)
{
    // Nothing listens on this port, so the connection is refused at once and the test needs no
    // server.
    const quint16 closedPort = TestHttpServer::closedPort();
    AppSettings s;
    s.provider = LLMProvider::ollama;
    s.ollamaURL = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort);
    s.ollamaModel = QStringLiteral("llama3.1:8b");
    AppSettings::Override scope(s);
    const InterfaceLanguage speaking(AppLanguage::de);
    ASSERT_TRUE(speaking.installed());
    try {
        CoreServices::chat(std::nullopt, "u");
        ADD_FAILURE() << "no error";
    } catch (const HttpError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Keine Verbindung zum Server möglich."));
    }
    EXPECT_EQ(categories(), (QStringList { "REQUEST", "ERROR" }));
    const QString debug = QString::fromUtf8(TestEnvironment::readFile(DebugLog::filePath()));
    // The search takes the head and the translated message together and expects a bracket after
    // them, where the technical details begin. The port is then looked for from this entry on, so
    // the address in the earlier request entry cannot satisfy the check.
    const qsizetype entry = debug.indexOf(QStringLiteral("===== ERROR =====\nKeine Verbindung zum Server möglich. ["));
    ASSERT_GE(entry, 0) << debug.toStdString();
    EXPECT_TRUE(debug.mid(entry).contains(QStringLiteral("port %1").arg(closedPort))) << debug.toStdString();
}

// Goes through the system model in two states, missing and present, and then a local provider with
// no model installed. The first override ends with its block, so the second one binds the changed
// settings on their own.
TEST_F(CoreBridgeTest, OnDeviceAndMissingRuntimeFailClearly)
{
    AppSettings s;
    s.provider = LLMProvider::appleIntelligence;
    {
        AppSettings::Override scope(s);
        try {
            CoreServices::chat(std::nullopt, "u");
            ADD_FAILURE() << "answered";
        } catch (const LLMError& error) {
            EXPECT_EQ(error, LLMError::appleIntelligenceUnavailable(SystemModelAvailability::deviceNotEligible));
        }
        // Without a model to ask, the count is an estimate and marked as such: eight characters
        // give 2, which is four characters per token.
        EXPECT_EQ(CoreServices::countTokens(QStringLiteral("abcdefgh")), (CoreServices::TokenCount { 2, true }));

        // With a model that is there, the client's steps: instructions, counts, answer.
        auto system = std::make_shared<FakeSystemModel>();
        SystemModel::setShared(system);
        const CoreChatResult result = CoreServices::chatDetailed(QStringLiteral("be brief"), QStringLiteral("hi"));
        EXPECT_EQ(result.text, QStringLiteral("system says hi"));
        EXPECT_EQ(system->lastInstructions, QStringLiteral("be brief"));
        EXPECT_EQ(result.tokensIn, 11); // "be brief\nhi"
        // "system says hi" has 14 characters, and the fake counts one token for each.
        EXPECT_EQ(result.tokensOut, 14);
        EXPECT_EQ(result.provider, QStringLiteral("appleIntelligence"));

        // Called with an image (the bridge refuses one first), the client drops it with a warning.
        EXPECT_EQ(FoundationModelsClient::shared().chatDetailed(std::nullopt, QStringLiteral("hi"), QByteArray("img")).text,
                  QStringLiteral("system says hi"));
        EXPECT_EQ(system->lastInstructions, std::nullopt);
        // The log is flushed before it is read, so that the latest lines are in the file. The
        // warning must appear once, because the call before it carried no image.
        LogManager::shared().flush();
        const QByteArray log = TestEnvironment::readFile(LogManager::shared().logFilePath());
        EXPECT_EQ(log.count("[WARNING] The system model (on-device) is text-only"), 1);
        EXPECT_TRUE(log.contains("[INFO] System model (on-device) prompt: 2 tokens."));
    }
    // Taking the model out of the route leaves the local provider without a runtime. The call has
    // to fail with its own error type, and the failure still appears in the debug log.
    LocalModelRoute::install(nullptr);
    s.provider = LLMProvider::localMLX;
    AppSettings::Override scope(s);
    clearDebugLog();
    EXPECT_THROW(CoreServices::chat(std::nullopt, "u"), LocalModelUnavailableError);
    EXPECT_EQ(categories(), (QStringList { "REQUEST", "ERROR" }));
}

TEST_F(CoreBridgeTest, SettingsHooksAndRefusalText)
{
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> change;
        bool attach;
        bool refine;
        bool localVision;
    };
    // The attach and refine columns need both the switch and a model that sees images; for a
    // catalog model the catalog decides that. The last column passes on the stored flag as it is:
    // it is false for the vision model with the flag off, and true for the text model with the
    // flag on.
    const QList<Case> cases {
        { "system model with the image switch", [](AppSettings& s) { s.provider = LLMProvider::appleIntelligence; s.sendImageToLLM = true; s.refineOCRWithModel = true; }, false, false, false },
        { "HTTP provider with both switches", [](AppSettings& s) { s.provider = LLMProvider::ollama; s.sendImageToLLM = true; s.refineOCRWithModel = true; }, true, true, false },
        { "catalog vision model, stored flag off", [](AppSettings& s) { s.mlxModelID = "mlx-community/Qwen3-VL-4B-Instruct-4bit"; s.sendImageToLLM = true; }, true, false, false },
        { "stored flag on for a text model", [](AppSettings& s) { s.mlxModelID = "mlx-community/gemma-3-1b-it-4bit"; s.mlxModelIsVision = true; s.refineOCRWithModel = true; }, false, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings s;
        c.change(s);
        // The format and the prompt are set to something other than their defaults, so finding
        // them in the core's settings shows that they were carried over.
        s.sidecarFormat = SidecarFormat::json;
        s.pdfPromptTemplate = QStringLiteral("Name {{DOKUMENTTEXT}}");
        AppSettings::Override scope(s);
        const CoreProcessingSettings processing = CoreServices::processingSettings();
        EXPECT_EQ(processing.mayAttachImage, c.attach);
        EXPECT_EQ(processing.canRefineOCR, c.refine);
        EXPECT_TRUE(processing.allowsFileChanges);
        EXPECT_EQ(processing.sidecarFormat, SidecarFormat::json);
        EXPECT_EQ(processing.pdfPromptTemplate, s.pdfPromptTemplate);
        const CoreAnswerSettings answer = CoreServices::currentSettings();
        EXPECT_EQ(answer.provider, toCoreProvider(s.provider));
        EXPECT_EQ(answer.localModelIsVision, c.localVision);
        EXPECT_EQ(answer.sendImagesToRemoteModel, s.sendImageToLLM);
        EXPECT_EQ((*CoreServices::modelDisplayName.get())(), s.displayModelName());
    }
    const auto reason = *CoreServices::imageRefusalReason.get();
    // The fake answers "no image" with an empty text, so the bridge supplies a general sentence.
    // For "other" it gives nullopt, and the bridge passes that on.
    EXPECT_EQ(reason(std::runtime_error("no image")), QStringLiteral("The model did not take the image."));
    EXPECT_EQ(reason(std::runtime_error("other")), std::nullopt);
    EXPECT_FALSE(CoreServices::embedHandler.isSet());

    // The sink reaches the debug log; the batch hook the installed notice, on the application's thread.
    clearDebugLog();
    CoreLog::write(QStringLiteral("LLM JSON"), QStringLiteral("repaired"));
    EXPECT_EQ(categories(), QStringList { "LLM JSON" });
    // Starts at a pair that a real notice would not carry, so a notice that did not arrive cannot
    // be mistaken for one.
    std::pair<int, int> announced { -1, -1 };
    CoreBridge::setBatchNotice([&](int processed, int failed) { announced = { processed, failed }; });
    (*CoreServices::batchCompleted.get())(7, 2);
    // The notice comes through the event loop, so waiting events have to be handled before the
    // result is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, std::make_pair(7, 2));
    // The notice refers to a local variable, so it is removed before that variable goes out of
    // scope.
    CoreBridge::setBatchNotice({});
}

// A form with several rows is read by rows; anything else by plain recognition; no image, no text.
TEST_F(CoreBridgeTest, ImageTextHook)
{
    if (TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate).isEmpty())
        GTEST_SKIP() << "no Tesseract language data";
    // PNG keeps the pixels unchanged, so recognition works on the image as it was drawn. The
    // buffer has to be open for writing before the image is saved to it.
    const auto png = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    const auto hook = *CoreServices::imageTextHandler.get();
    // Two rows, at heights 40 and 200, with a label on the left and an amount far to the right.
    // Reading by rows has to join "Coffee" with "3.50" and "Total" with "10.40", despite the wide
    // gap.
    const QImage form = TestPdf::textImage(QSizeF(420, 300), { { "Coffee", { 30, 40 }, 20 }, { "3.50", { 330, 40 }, 20 },
                                                               { "Total", { 30, 200 }, 20 }, { "10.40", { 318, 200 }, 20 } },
                                           200);
    // The cells of a row may be separated by " | " or a blank, so both are brought to a blank
    // before comparing. A missing result becomes an empty text and fails the comparison.
    EXPECT_EQ(hook(png(form), CancellationToken::none()).value_or(QString()).replace(QLatin1String(" | "), QLatin1String(" ")),
              QStringLiteral("Coffee 3.50\nTotal 10.40"));
    const QImage line = TestPdf::textImage(QSizeF(420, 120), { { "Invoice", { 30, 40 }, 24 } }, 200);
    EXPECT_EQ(hook(png(line), CancellationToken::none()), QStringLiteral("Invoice"));
    EXPECT_EQ(hook(QByteArray("not an image"), CancellationToken::none()), std::nullopt);
}

} // namespace
