/*
 * Exercises CoreServices as a set of replaceable hooks shared by the whole process: wrappers pass
 * a request to the closure installed in a slot, and the tests check what happens when it is
 * absent, fails, is cancelled or is replaced during a call. ScriptedModel fills the slots on
 * construction, answers from rules and records its calls, and the slots are free again after its
 * scope ends. The fixture also resets everything around each test. The threaded tests hold a call
 * at a gate or swap closures in a loop to check how long a closure lives.
 */
#include "foundation/CoreLog.h"
#include "foundation/CoreServiceError.h"
#include "foundation/CoreServices.h"
#include "foundation/LLMError.h"

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "support/QtPrinters.h"
#include "support/ScriptedModel.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Runs the call and returns the name of the service it reported missing ("" when it did not
// fail that way).
template <typename Call>
QString missingService(Call&& call)
{
    try {
        call();
    } catch (const CoreServiceError& error) {
        // Another kind of CoreServiceError also ends in the empty string, while exceptions of
        // other types pass through to the test.
        if (error.kind() == CoreServiceError::Kind::notConfigured)
            return error.payload();
    }
    return QString();
}

// Builds a whole result for comparison by value; whatever is not passed stays absent, so an
// unexpected provider or token count makes the comparison fail.
CoreChatResult chatResult(const QString& text, std::optional<QString> provider = std::nullopt, std::optional<QString> model = std::nullopt,
                          std::optional<int> tokensIn = std::nullopt, std::optional<int> tokensOut = std::nullopt)
{
    CoreChatResult result;
    result.text = text;
    result.provider = std::move(provider);
    result.model = std::move(model);
    result.tokensIn = tokensIn;
    result.tokensOut = tokensOut;
    return result;
}

class CoreServicesTest : public ::testing::Test {
protected:
    // Resets before the test as well as after it, so hooks left by a test outside this fixture
    // cannot leak in.
    void SetUp() override { CoreServices::resetAll(); }
    void TearDown() override
    {
        CoreServices::resetAll();
        // Without this the language chosen in one test would decide the default prompt in the
        // following ones.
        AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
    }
};

} // namespace

TEST_F(CoreServicesTest, WithNothingInstalledEveryWrapperFailsCleanlyOrFallsBack)
{
    const QList<QByteArray> twoImages { "b", "c" };
    EXPECT_EQ(missingService([] { CoreServices::chat(QStringLiteral("s"), QStringLiteral("u")); }), u"LLM");
    // Further images change nothing here: with neither chat hook installed, the same service is
    // named as missing.
    EXPECT_EQ(missingService([&] { CoreServices::chat(std::nullopt, QStringLiteral("u"), QByteArray("a"), QStringLiteral("image/png"), twoImages); }), u"LLM");
    EXPECT_EQ(missingService([] { CoreServices::chatDetailed(std::nullopt, QStringLiteral("u")); }), u"LLM");
    EXPECT_EQ(missingService([] { CoreServices::embed({ QStringLiteral("x") }, KBEmbeddingKind::query); }), u"Embeddings");
    EXPECT_EQ(missingService([] { CoreServices::currentEmbeddingModelId(); }), u"Embeddings");
    // Reading text from an image is optional, so a missing hook gives no text instead of an error.
    // The settings below likewise fall back to defaults.
    EXPECT_EQ(CoreServices::imageText(QByteArray("png")), std::nullopt);
    EXPECT_EQ(CoreServices::currentSettings(), (CoreAnswerSettings { CoreLLMProvider::appleIntelligence, false, false }));

    AppLanguage::setPreferredLocalizationsOverride(QStringList { "en-US" });
    const CoreProcessingSettings english = CoreServices::processingSettings();
    EXPECT_EQ(english, (CoreProcessingSettings { SidecarFormat::none, LocalizedContent::table(AppLanguage::en).mainPrompt, false, false, true }));
    AppLanguage::setPreferredLocalizationsOverride(QStringList { "de-AT" });
    // The default prompt is looked up on each call, so the new override takes effect at once, and
    // de-AT is served by the German table.
    EXPECT_EQ(CoreServices::processingSettings().pdfPromptTemplate, LocalizedContent::table(AppLanguage::de).mainPrompt);
    // Makes the check above meaningful: it would prove nothing if both languages had the same
    // prompt.
    EXPECT_NE(CoreServices::processingSettings().pdfPromptTemplate, english.pdfPromptTemplate);

    CoreLog::write(QStringLiteral("X"), QStringLiteral("goes nowhere"));
}

TEST_F(CoreServicesTest, TokenCountsAreExactWhenCountedAndEstimatedOtherwise)
{
    // One visible character made of 8 UTF-16 units, which tells counting characters apart from
    // counting units.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    struct Row {
        QString text;
        int estimate;
    };
    // The estimate is the number of visible characters divided by 4, rounded down, but at least 1:
    // 7 gives 1, 8 gives 2, 4001 gives 1000. Eight families are 64 units and still give 2.
    const Row rows[] = {
        { QString(), 1 }, { QStringLiteral("abc"), 1 }, { QStringLiteral("abcdefg"), 1 }, { QStringLiteral("abcdefgh"), 2 },
        { family.repeated(4), 1 }, { family.repeated(8), 2 }, { QStringLiteral("e\u0301").repeated(12), 3 },
        { QString(4001, QLatin1Char('x')), 1000 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(CoreServices::countTokens(row.text), (CoreServices::TokenCount { row.estimate, true })) << row.text.toStdString();

    ScriptedModel model;
    model.setTokenCounter([](const QString& text) -> std::optional<int> {
        if (text == u"none")
            return std::nullopt;
        // Zero for every other text: a counted zero has to come back as exact and must not be
        // raised to the estimate's minimum of 1.
        return int(text.size()) * 0;
    });
    EXPECT_EQ(CoreServices::countTokens(QStringLiteral("counted")), (CoreServices::TokenCount { 0, false }));
    // A counter that gives no number leads back to the estimate, 4 characters making 1 token.
    EXPECT_EQ(CoreServices::countTokens(QStringLiteral("none")), (CoreServices::TokenCount { 1, true }));
}

TEST_F(CoreServicesTest, MultiImageChatFallsBackToThePlainHookWithTheFirstImage)
{
    const QByteArray first("first");
    const QList<QByteArray> further { "second", "third" };
    const auto ask = [&](const QList<QByteArray>& images) {
        return CoreServices::chat(QStringLiteral("sys"), QStringLiteral("user"), first, QStringLiteral("image/png"), images);
    };
    struct Row {
        int hooks;
        QList<QByteArray> images;
        std::optional<ScriptedModel::Hook> used;   // nothing: fails as not configured
    };
    // The multi-image hook is chosen only when it is installed and further images exist. In all
    // other cases the request goes to the plain hook, and fails if that is absent, as in the third
    // row.
    const Row rows[] = {
        { ScriptedModel::ChatHook | ScriptedModel::MultiImageChatHook, further, ScriptedModel::Hook::multiImageChat },
        { ScriptedModel::ChatHook | ScriptedModel::MultiImageChatHook, {}, ScriptedModel::Hook::chat },
        { ScriptedModel::MultiImageChatHook, {}, std::nullopt },
        { ScriptedModel::ChatHook, further, ScriptedModel::Hook::chat },
        { ScriptedModel::MultiImageChatHook, further, ScriptedModel::Hook::multiImageChat },
    };
    for (const Row& row : rows) {
        // Installs just the hooks of this row; the model's end of scope empties the slots for the
        // next one.
        ScriptedModel model(row.hooks);
        model.onAny().reply(QStringLiteral("ok"));
        if (!row.used) {
            EXPECT_EQ(missingService([&] { ask(row.images); }), u"LLM");
            // The installed multi-image hook must not have been tried before the error was raised.
            EXPECT_EQ(model.callCount(), 0);
            continue;
        }
        EXPECT_EQ(ask(row.images), u"ok");
        ASSERT_EQ(model.callCount(), 1);
        const ScriptedModel::Call call = model.lastCall();
        EXPECT_EQ(call.hook, *row.used);
        EXPECT_EQ(call.imageData, first);
        EXPECT_EQ(call.imageMimeType, u"image/png");
        // The plain hook takes a single image, so in the fallback the further ones are dropped and
        // the first still arrives.
        EXPECT_EQ(call.weitereBilder, *row.used == ScriptedModel::Hook::multiImageChat ? row.images : QList<QByteArray>());
        EXPECT_FALSE(call.hadTokenCallback);
    }
}

TEST_F(CoreServicesTest, DetailedChatFallsBackToPlainChatWithOnlyTheText)
{
    // The rule carries provider and token details, but the plain hook can return only text, so
    // they must not show up in the result.
    ScriptedModel plainOnly(ScriptedModel::ChatHook);
    plainOnly.onSystem(QStringLiteral("sys")).stream({ QStringLiteral("{\"a\":"), QStringLiteral(" 1}") })
        .details(chatResult(QString(), QStringLiteral("localMLX"), QStringLiteral("m"), 3, 4));
    QStringList fragments;
    const CoreChatResult result = CoreServices::chatDetailed(QStringLiteral("sys"), QStringLiteral("user"), std::nullopt,
                                                             QStringLiteral("image/jpeg"), [&](const QString& f) { fragments.append(f); });
    // The two streamed fragments joined are the text; the callback was handed on to the plain hook
    // and saw them one by one.
    EXPECT_EQ(result, chatResult(QStringLiteral("{\"a\": 1}")));   // provider, model, tokens … all absent
    EXPECT_EQ(fragments, (QStringList { "{\"a\":", " 1}" }));
    EXPECT_TRUE(plainOnly.lastCall().hadTokenCallback);
    EXPECT_EQ(plainOnly.lastCall().hook, ScriptedModel::Hook::chat);

    ScriptedModel detailed;
    // With the detailed hook installed the same kind of details does arrive, next to the text
    // given by reply().
    detailed.onAny().reply(QStringLiteral("text")).details(chatResult(QString(), QStringLiteral("ollama"), QStringLiteral("m"), 3, 4));
    EXPECT_EQ(CoreServices::chatDetailed(std::nullopt, QStringLiteral("u")),
              chatResult(QStringLiteral("text"), QStringLiteral("ollama"), QStringLiteral("m"), 3, 4));
}

TEST_F(CoreServicesTest, ErrorsOfTheHooksReachTheCallerUnchanged)
{
    ScriptedModel model;
    model.onUserContaining(QStringLiteral("busy")).fail(LLMError::httpError(503, QStringLiteral("overloaded"))).times(1);
    model.onAny().reply(QStringLiteral("fine"));
    try {
        CoreServices::chat(std::nullopt, QStringLiteral("busy?"));
        FAIL() << "the hook's error was swallowed";
    } catch (const LLMError& error) {
        EXPECT_EQ(error, LLMError::httpError(503, QStringLiteral("overloaded")));
    }
    // The failing rule was used up; the next request goes to the next rule.
    EXPECT_EQ(CoreServices::chat(std::nullopt, QStringLiteral("busy?")), u"fine");
    EXPECT_EQ(model.callCount(), 2);

    // Each vector encodes the length of its text and the kind, so the comparison shows that order
    // and kind arrive intact: "ab" as a query gives 2 and 1.
    model.setEmbedder([](const QStringList& texts, KBEmbeddingKind kind) {
        QList<CoreServices::Embedding> vectors;
        for (const QString& text : texts)
            vectors.append({ float(text.size()), kind == KBEmbeddingKind::query ? 1.0f : 0.0f });
        return vectors;
    }, QStringLiteral("tiny-embedder"));
    EXPECT_EQ(CoreServices::embed({ QStringLiteral("ab"), QStringLiteral("c") }, KBEmbeddingKind::query),
              (QList<CoreServices::Embedding> { { 2.0f, 1.0f }, { 1.0f, 1.0f } }));
    EXPECT_EQ(CoreServices::currentEmbeddingModelId(), u"tiny-embedder");
}

// A call in flight keeps the closure it started with, even when the slot is replaced and the
// closure's owner lets go of it.
TEST_F(CoreServicesTest, ACallInFlightKeepsItsHookWhenTheSlotIsReplaced)
{
    auto marker = std::make_shared<QString>(QStringLiteral("first"));
    std::weak_ptr<QString> watch = marker;
    ScriptedModel::Gate gate;
    {
        ScriptedModel first;
        first.onAny().replyWith([marker](const ScriptedModel::Call&) { return *marker; }).blockUntil(gate);
        // Gives up the test's own reference. From here the string lives only through the closure
        // of the scripted rule, and watch tells when that is gone.
        marker.reset();
        QString answer;
        std::thread caller([&] { answer = CoreServices::chat(std::nullopt, QStringLiteral("u")); });
        // The call must be inside the first closure before the slot changes; otherwise the thread
        // could pick up the second one.
        ASSERT_TRUE(gate.waitUntilEntered());
        CoreServices::chatHandler.set([](auto&&...) { return QStringLiteral("second"); });
        EXPECT_FALSE(watch.expired());    // the call in flight still holds the first closure
        // A new call gets the replacement while the old one is still held at the gate.
        EXPECT_EQ(CoreServices::chat(std::nullopt, QStringLiteral("u")), u"second");
        gate.release();
        caller.join();
        EXPECT_EQ(answer, u"first");
        EXPECT_EQ(first.inFlight(), 0);
    }
    // With the call finished and the model out of scope no copy of the closure may remain. The
    // slot is empty too, although it last held the replacement.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(CoreServices::chatHandler.isSet());
}

TEST_F(CoreServicesTest, AHeldCallIsCancelledThroughItsToken)
{
    ScriptedModel model;
    ScriptedModel::Gate gate;
    model.onAny().reply(QStringLiteral("late")).blockUntil(gate);
    CancellationToken cancel;
    // Written by the other thread and read only after join(), which orders the two accesses, so no
    // atomic is needed.
    bool cancelled = false;
    std::thread caller([&] {
        try {
            CoreServices::chat(std::nullopt, QStringLiteral("u"), std::nullopt, QStringLiteral("image/jpeg"), nullptr, cancel);
        } catch (const CancelledError&) {
            cancelled = true;
        }
    });
    ASSERT_TRUE(gate.waitUntilEntered());
    EXPECT_EQ(model.inFlight(), 1);
    // The gate is never released in this test, so cancelling is what ends the held call, and the
    // reply "late" is not delivered.
    cancel.cancel();
    caller.join();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(model.inFlight(), 0);
}

// Eight threads chat while the slot is replaced again and again. Run under the asan and tsan
// presets: every answer comes from a closure that was alive for the whole call.
TEST_F(CoreServicesTest, EightThreadsChatWhileTheSlotIsReplaced)
{
    std::atomic<bool> stop { false };
    std::atomic<int> answered { 0 };
    std::atomic<int> wrong { 0 };
    const auto install = [](int generation) {
        // The name is owned by its closure, so an answer built after the closure was freed would
        // read released memory, which the sanitizers report.
        auto name = std::make_shared<QString>(QStringLiteral("gen-%1").arg(generation));
        CoreServices::chatHandler.set([name](const std::optional<QString>&, const QString& user, auto&&...) {
            return *name + u':' + user;
        });
    };
    // A hook has to be in place before the threads start: a call on an empty slot would throw, and
    // an exception leaving a thread ends the process.
    install(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            const QString user = QString::number(t);
            while (!stop.load()) {
                const QString answer = CoreServices::chat(std::nullopt, user);
                // The suffix is the thread's own number, so an answer mixed up between two threads
                // counts as wrong, whichever generation gave it.
                if (!answer.startsWith(QStringLiteral("gen-")) || !answer.endsWith(u':' + user))
                    ++wrong;
                ++answered;
            }
        });
    }
    for (int generation = 1; generation <= 2000; ++generation) {
        install(generation);
        if (generation % 100 == 0)
            CoreServices::detailedChatHandler.set([](auto&&...) { return chatResult(QStringLiteral("d")); });
    }
    // The replacements can be over before the threads get going, so the test waits for 1000
    // answers before it stops them.
    while (answered.load() < 1000)
        std::this_thread::yield();
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GE(answered.load(), 1000);
}

TEST(ScriptedModel, AnswersFromATableAndFailsTheTestOnUnscriptedRequests)
{
    ScriptedModel model;
    const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::en);
    model.answers({ { table.analysisSystemMessage, QStringLiteral("{\"type\":\"Invoice\"}") },
                    { table.imageNamingSystemMessage, QStringLiteral("{\"filename\":\"Beach\"}") } });
    // Asked in the opposite order of the table: rules are chosen by system message, not by turn.
    // The first request matches the second entry, recorded below as rule 2.
    EXPECT_EQ(CoreServices::chat(table.imageNamingSystemMessage, QStringLiteral("img")), u"{\"filename\":\"Beach\"}");
    EXPECT_EQ(CoreServices::chat(table.analysisSystemMessage, QStringLiteral("doc")), u"{\"type\":\"Invoice\"}");
    EXPECT_EQ(model.calls().first().rule, u"rule 2");

    int sideEffects = 0;
    // Rules can be added after calls were made, and a given name replaces the numbered one in the
    // record.
    model.onSystemContaining(QStringLiteral("precise")).named(QStringLiteral("extraction")).reply(QStringLiteral("{}"))
        .during([&](const ScriptedModel::Call& call) { sideEffects += call.user == u"x"; });
    EXPECT_EQ(CoreServices::chat(table.extractionSystemMessage, QStringLiteral("x")), u"{}");
    EXPECT_EQ(sideEffects, 1);
    EXPECT_EQ(model.lastCall().rule, u"extraction");

    // An unmatched request both throws and reports a test failure. The exception is swallowed here
    // so that the check below can look at the reported failure alone.
    const auto unscripted = [] {
        try {
            CoreServices::chat(QStringLiteral("unknown system message"), QStringLiteral("u"));
        } catch (const std::runtime_error&) {
        }
    };
    EXPECT_NONFATAL_FAILURE(unscripted(), "no rule answers the request");
    // The unmatched request is recorded as well, with an empty rule name.
    EXPECT_EQ(model.lastCall().rule, QString());
}
