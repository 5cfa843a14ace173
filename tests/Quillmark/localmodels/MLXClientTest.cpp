#include "Quillmark/AppSettings.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/LocalModelManager.h"
#include "Quillmark/MLXClient.h"
#include "foundation/HubConfiguration.h"
#include "foundation/LogManager.h"
#include "foundation/UserDefaults.h"
#include "platform/HttpClient.h"
#include "runtime/HubClient.h"
#include "runtime/RuntimeError.h"
#include "CorvellanCore/fields/FieldsTestSupport.h"
#include "support/InterfaceLanguage.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"
#include "support/TinyModelFolder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

const QString tinyId = QStringLiteral("owner/tiny-qwen");

// A hub cache holding the tiny model as a complete download, and settings choosing it.
struct LocalModelFixture {
    QTemporaryDir dir;
    TestHttpServer hub { [](TestHttpServer::Exchange& e) { e.respond(404); } };
    AppSettings settings;
    std::optional<AppSettings::Override> scope;

    LocalModelFixture()
    {
        HubConfiguration::shared().setCacheDirectory(dir.path(), false);
        HubConfiguration::shared().setEndpoint(hub.url("/"));
        addModel(tinyId);
        settings.provider = LLMProvider::localMLX;
        settings.mlxModelSource = MLXModelSource::custom;
        settings.mlxModelID = tinyId;
        scope.emplace(settings);
        UserDefaults::standard().setInteger("contextWindowOverride.localMLX", 8192);
    }
    ~LocalModelFixture()
    {
        for (const char* key : { "contextWindowOverride.localMLX", "mlxMaxAnswerTokens", "mlxFirstTokenTimeout", "mlxImageResize" })
            UserDefaults::standard().remove(key);
        HubConfiguration::shared().setEndpoint(QUrl());
        HubConfiguration::shared().setCacheDirectory(QString(), false);
    }
    QString addModel(const QString& id, const std::function<void(const QString&)>& write = [](const QString& f) { TinyModelFolder::writeQwenModel(f); })
    {
        const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId(id));
        const QString snapshot = repo + "/snapshots/0123456789abcdef";
        write(snapshot);
        TestEnvironment::writeFile(repo + "/refs/main", "0123456789abcdef");
        return snapshot;
    }
};

// Loaders that count their calls around the runtime's.
struct CountingLoaders {
    std::atomic<int> vision { 0 }, general { 0 };
    std::function<void()> duringGeneral;
    MLXClient::Loaders loaders()
    {
        MLXClient::Loaders l;
        l.vision = [this](auto& c, auto* d, auto& p, auto& t) {
            ++vision;
            return qrt::loadVisionLanguageModel(c, d, p, t);
        };
        l.general = [this](auto& c, auto* d, auto& p, auto& t) {
            ++general;
            if (duringGeneral)
                duringGeneral();
            return qrt::loadLanguageModel(c, d, p, t);
        };
        return l;
    }
};

// Virtual time: every sleep moves it on at once (with a real millisecond so threads take turns).
struct VirtualClock {
    std::shared_ptr<std::atomic<double>> t = std::make_shared<std::atomic<double>>(1000.0);
    MLXClient::Clock clock() const
    {
        MLXClient::Clock c;
        auto time = t;
        c.now = [time] { return time->load(); };
        c.sleep = [time](double s, const CancellationToken&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            double old = time->load();
            while (!time->compare_exchange_weak(old, old + s)) {
            }
        };
        return c;
    }
};

// Answer tokens from a script; after it, either the end or a wait until the stop token.
struct Script : MLXClient::TokenSource {
    std::vector<int32_t> tokens;
    bool blockAtEnd = false;
    CancellationToken stop;
    std::function<void(int)> onCall;
    std::shared_ptr<std::atomic<int>> calls;
    size_t at = 0;
    std::optional<int32_t> next() override
    {
        const int n = ++*calls;
        if (onCall)
            onCall(n);
        if (stop.isCancelled())
            return std::nullopt;
        if (at < tokens.size())
            return tokens[at++];
        while (blockAtEnd && !stop.isCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::nullopt;
    }
};

MLXClient::TokenSourceFactory scripted(std::vector<int32_t> tokens, bool blockAtEnd, std::shared_ptr<std::atomic<int>> calls,
                                       std::function<void(int)> onCall = {})
{
    return [=](qrt::ModelContainer&, const qrt::LMInput&, const qrt::GenerateParameters&, qrt::LogitProcessor*, const CancellationToken& stop) {
        auto s = std::make_unique<Script>();
        s->tokens = tokens;
        s->blockAtEnd = blockAtEnd;
        s->stop = stop;
        s->calls = calls;
        s->onCall = onCall;
        return std::unique_ptr<MLXClient::TokenSource>(std::move(s));
    };
}

std::vector<int32_t> bytes(const QByteArray& text) { return std::vector<int32_t>(text.begin(), text.end()); }

// The tiny model and a client on virtual time, with a counter for scripted token sources.
struct ChatFixture : LocalModelFixture {
    MLXClient client;
    VirtualClock clock;
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    ChatFixture() { client.setClock(clock.clock()); }
};

} // namespace

TEST(MLXClientLoading, CacheRefusalMissingModelAndFailedLoads)
{
    LocalModelFixture f;
    CountingLoaders counts;
    MLXClient client(counts.loaders());
    const qrt::ModelConfiguration config = client.modelConfiguration(f.settings);
    EXPECT_EQ(config.name(), tinyId);

    EXPECT_FALSE(client.hasLoadedModel());
    const qsizetype userLines = LogManager::shared().entries().size();
    const auto first = client.loadedContainer(config, config.name(), {}, false);
    EXPECT_EQ(counts.vision, 1);
    EXPECT_EQ(counts.general, 1);
    EXPECT_TRUE(MLXClient::hatJeGeladen);
    EXPECT_TRUE(client.hasLoadedModel());
    // The loader's diagnostic lines are for the debug log, not for the user's.
    QCoreApplication::processEvents();
    for (const LogEntry& entry : LogManager::shared().entries().mid(userLines))
        EXPECT_FALSE(entry.message.startsWith(QStringLiteral("BILDDIAGNOSE"))) << entry.message.toStdString();
    const auto refusal = client.visionLoadFailureReason(tinyId);
    ASSERT_TRUE(refusal);
    EXPECT_FALSE(refusal->isEmpty());
    // A hit loads nothing; a key differing only in case is another key.
    EXPECT_EQ(client.loadedContainer(config, config.name(), {}, false), first);
    EXPECT_EQ(counts.general, 1);
    EXPECT_EQ(client.visionLoadFailureReason(tinyId), refusal);

    // A model that is not in the cache fails at once, and nothing asks the hub.
    const qrt::ModelConfiguration missing = qrt::ModelConfiguration::hub("owner/not-there");
    try {
        client.loadedContainer(missing, missing.name(), {}, false);
        FAIL() << "no error";
    } catch (const MLXClientError& e) {
        EXPECT_EQ(e.kind(), MLXClientError::Kind::modelNotDownloaded);
    }
    EXPECT_EQ(f.hub.requests().size(), 0);

    // Both loaders failing (a damaged config.json) leave the cached model in place.
    const QString broken = f.addModel("owner/broken");
    TestEnvironment::writeFile(broken + "/config.json", "{ not json");
    EXPECT_ANY_THROW(client.loadedContainer(qrt::ModelConfiguration::hub("owner/broken"), "owner/broken", {}, false));
    const int loads = counts.general;
    EXPECT_EQ(client.loadedContainer(config, config.name(), {}, false), first);
    EXPECT_EQ(counts.general, loads);
    EXPECT_FALSE(ModelLoadIndicator::shared().isLoadingModel());

    // An invalid identifier fails in the loaders with the hub client's error.
    EXPECT_THROW(client.loadedContainer(qrt::ModelConfiguration::hub(""), "", {}, false), qrt::HubError);
    EXPECT_TRUE(client.visionLoadFailureReason(""));

    client.invalidateCache();
    EXPECT_FALSE(client.visionLoadFailureReason(tinyId));
    EXPECT_FALSE(client.hasLoadedModel());
    EXPECT_NE(client.loadedContainer(config, config.name(), {}, false), first);
}

TEST(MLXClientLoading, ConcurrentLoadsShareOneAndInvalidationWins)
{
    LocalModelFixture f;
    CountingLoaders counts;
    MLXClient client(counts.loaders());
    const qrt::ModelConfiguration config = qrt::ModelConfiguration::hub(tinyId);
    counts.duringGeneral = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
    std::shared_ptr<qrt::ModelContainer> a, b;
    std::thread one([&] { a = client.loadedContainer(config, config.name(), {}, false); });
    std::thread two([&] { b = client.loadedContainer(config, config.name(), {}, false); });
    one.join();
    two.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(counts.general, 1);

    // A load that an invalidation overtook is handed out but not kept.
    client.invalidateCache();
    counts.duringGeneral = [&] { client.invalidateCache(); };
    const auto overtaken = client.loadedContainer(config, config.name(), {}, false);
    counts.duringGeneral = {};
    EXPECT_NE(client.loadedContainer(config, config.name(), {}, false), overtaken);
    EXPECT_EQ(counts.general, 3);
}

TEST(MLXClientLoading, LocalFolderConfiguration)
{
    LocalModelFixture f;
    MLXClient client;
    AppSettings local = f.settings;
    local.mlxModelSource = MLXModelSource::local;
    UserDefaults::standard().remove("mlxLocalModelBookmark");
    EXPECT_THROW(client.modelConfiguration(local), MLXClientError);
    const QString folder = f.dir.filePath("Models/gemma");
    TinyModelFolder::writeQwenModel(folder);
    UserDefaults::standard().setString("mlxLocalModelBookmark", folder);
    EXPECT_EQ(client.modelConfiguration(local).name(), "Models/gemma");
    UserDefaults::standard().remove("mlxLocalModelBookmark");
}

TEST(MLXClientChat, AnswersWithTheTinyModelAndStreamsTheSameText)
{
    ChatFixture f;
    MLXClient& client = f.client;
    qrt::GenerateParameters greedy = MLXClient::jsonGenerateParameters();
    greedy.temperature = 0;
    MLXClient::SamplingVorgabe vorgabe(greedy);
    QString streamed;
    auto tick = f.clock.t;
    const CoreChatResult r = client.chatDetailed(QString("Answer in JSON."), "Name this document.", std::nullopt, "", {}, std::nullopt,
                                                 [&](const QString& piece) {
                                                     streamed += piece;
                                                     *tick = *tick + 0.2;
                                                 },
                                                 CancellationToken());
    EXPECT_EQ(r.provider, "localMLX");
    EXPECT_EQ(r.model, tinyId);
    EXPECT_GT(*r.tokensIn, 5);
    EXPECT_GE(*r.tokensOut, 0);
    EXPECT_EQ(streamed, r.text);
    EXPECT_TRUE(r.stopReason);
    // Token counting uses the loaded model.
    EXPECT_EQ(client.countTokens("abc", CancellationToken()), 3);
}

TEST(MLXClientChat, AnswerCapTable)
{
    LocalModelFixture f;
    struct Case {
        qint64 stored, window;
        int prompt, cap;
    };
    for (const Case c : { Case { 0, 8192, 7500, 1024 }, Case { 500, 8192, 100, 1024 }, Case { -3, 131072, 2000, 4096 },
                          Case { 20000, 131072, 2000, 20000 }, Case { 0, 8192, 2000, 4096 }, Case { 8000, 8192, 2000, 6064 }, Case { 6000, 8192, 2000, 6000 } }) {
        UserDefaults::standard().setInteger("mlxMaxAnswerTokens", c.stored);
        UserDefaults::standard().setInteger("contextWindowOverride.localMLX", c.window);
        EXPECT_EQ(MLXClient::antwortObergrenze(c.prompt, f.settings), c.cap) << c.stored << " " << c.window << " " << c.prompt;
    }
}

TEST(MLXClientChat, WatchdogTimeoutsAndCancel)
{
    ChatFixture f;
    MLXClient& client = f.client;
    auto calls = f.calls;

    // No first token: the watchdog ends the request after W seconds (W = max(T, 30), 0 -> 300).
    struct Case {
        std::optional<qint64> stored;
        int w;
    };
    for (const Case c : { Case { std::nullopt, 300 }, Case { 10, 30 }, Case { -5, 30 }, Case { 45, 45 } }) {
        if (c.stored)
            UserDefaults::standard().setInteger("mlxFirstTokenTimeout", *c.stored);
        else
            UserDefaults::standard().remove("mlxFirstTokenTimeout");
        client.setTokenSourceFactory(scripted({}, true, calls));
        try {
            client.chatDetailed(std::nullopt, "x", std::nullopt, "", {}, std::nullopt, {}, CancellationToken());
            FAIL() << "no time-out";
        } catch (const MLXClientError& e) {
            EXPECT_EQ(e.kind(), MLXClientError::Kind::timeout);
            EXPECT_FALSE(e.firstTokenSeen());
            EXPECT_GE(e.seconds(), c.w);
            EXPECT_LE(e.seconds(), c.w + 1);
        }
    }
    // A first token, then nothing: the answer is abandoned after 4 x W.
    UserDefaults::standard().setInteger("mlxFirstTokenTimeout", 30);
    client.setTokenSourceFactory(scripted({ 'a' }, true, calls));
    try {
        client.chatDetailed(std::nullopt, "x", std::nullopt, "", {}, std::nullopt, {}, CancellationToken());
        FAIL() << "no time-out";
    } catch (const MLXClientError& e) {
        EXPECT_TRUE(e.firstTokenSeen());
        EXPECT_GE(e.seconds(), 120);
    }
    // A cancel ends the generation at the next token (the loop does not run on to the cap).
    CancellationToken cancel;
    *calls = 0;
    client.setTokenSourceFactory(scripted(std::vector<int32_t>(5000, 'a'), false, calls, [&](int n) {
        if (n == 5)
            cancel.cancel();
    }));
    try {
        client.chatDetailed(std::nullopt, "x", std::nullopt, "", {}, std::nullopt, {}, cancel);
        FAIL() << "not stopped";
    } catch (const MLXClientError& e) {
        EXPECT_EQ(e.kind(), MLXClientError::Kind::abgebrochen);
    }
    EXPECT_LE(calls->load(), 6);
}

TEST(MLXClientChat, EndingsOfTheTokenLoop)
{
    ChatFixture f;
    MLXClient& client = f.client;
    auto calls = f.calls;
    auto run = [&](std::vector<int32_t> tokens) {
        client.setTokenSourceFactory(scripted(std::move(tokens), false, calls));
        return client.chatDetailed(std::nullopt, "x", std::nullopt, "", {}, std::nullopt, {}, CancellationToken());
    };
    const CoreChatResult stopAtOnce = run({ 259, 'a' });
    EXPECT_EQ(stopAtOnce.text, "");
    EXPECT_EQ(stopAtOnce.tokensOut, 0);
    EXPECT_EQ(stopAtOnce.stopReason, "end token");
    EXPECT_TRUE(stopAtOnce.firstTokenMs);

    const CoreChatResult none = run({});
    EXPECT_EQ(none.stopReason, "token limit");
    EXPECT_FALSE(none.firstTokenMs);

    // 96 tokens ending in a 12-character piece three times: stopped there.
    std::vector<int32_t> looping;
    while (looping.size() < 400)
        for (int32_t t : bytes("abcdefghijk "))
            looping.push_back(t);
    const CoreChatResult loop = run(looping);
    EXPECT_EQ(loop.stopReason, "repetition loop");
    EXPECT_EQ(loop.tokensOut, 96);

    // Marker texts leave the answer.
    std::vector<int32_t> marked = bytes("{\"a\": 1}");
    marked.push_back(258); // <|im_start|>
    marked.push_back(259);
    EXPECT_EQ(run(marked).text, "{\"a\": 1}");
}

TEST(MLXClientChat, ImagesTheModelCannotTakeOrRead)
{
    ChatFixture f;
    MLXClient& client = f.client;
    try {
        client.chatDetailed(std::nullopt, "x", FieldsTest::blankPng(8, 6), "image/png", {}, std::nullopt, {}, CancellationToken());
        FAIL() << "image taken by a text model";
    } catch (const MLXClientError& e) {
        EXPECT_EQ(e.kind(), MLXClientError::Kind::modelCannotProcessImages);
        EXPECT_EQ(e.model(), tinyId);
        EXPECT_EQ(e.reason(), client.visionLoadFailureReason(tinyId));
        EXPECT_TRUE(client.imageRefusalMessage(e));
    }
    try {
        client.chatDetailed(std::nullopt, "x", FieldsTest::blankPng(8, 6), "image/png", { QByteArray("not an image") }, std::nullopt, {}, CancellationToken());
        FAIL() << "unreadable image accepted";
    } catch (const MLXClientError& e) {
        EXPECT_EQ(e.kind(), MLXClientError::Kind::unreadableImage);
    }
    EXPECT_FALSE(client.imageRefusalMessage(qrt::RuntimeError("other")));
}

TEST(MLXClientChat, AGemma4ModelTakesThePictureThroughTheVisionLoader)
{
    ChatFixture f;
    const QString id = QStringLiteral("owner/tiny-gemma4");
    f.addModel(id, [](const QString& folder) { TinyModelFolder::writeGemma4VisionModel(folder, true); });
    f.settings.mlxModelID = id;
    f.scope.reset();
    f.scope.emplace(f.settings);
    UserDefaults::standard().setInteger("mlxMaxAnswerTokens", 500);
    qrt::GenerateParameters greedy = MLXClient::jsonGenerateParameters();
    greedy.temperature = 0;
    MLXClient::SamplingVorgabe vorgabe(greedy);
    const CoreChatResult r = f.client.chatDetailed(std::nullopt, "Describe.", FieldsTest::blankPng(40, 30), "image/png", {}, std::nullopt, {},
                                                   CancellationToken());
    EXPECT_EQ(r.model, id);
    EXPECT_FALSE(f.client.visionLoadFailureReason(id));
    EXPECT_TRUE(r.stopReason);
}

TEST(MLXClientChat, VideoClipsAndVideosTheModelCannotTake)
{
    auto frames = [](int n) {
        std::vector<qrt::Videobilder::Bild> f;
        f.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            f[size_t(i)].sekunde = i * 0.1;
        return f;
    };
    auto sizes = [](const std::vector<std::vector<qrt::VideoFrameInput>>& clips) {
        std::vector<size_t> out;
        for (const auto& c : clips)
            out.push_back(c.size());
        return out;
    };
    EXPECT_EQ(sizes(MLXClient::clips(frames(70), 32)), (std::vector<size_t> { 32, 32, 6 }));
    EXPECT_EQ(sizes(MLXClient::clips(frames(64), 32)), (std::vector<size_t> { 32, 32 }));
    EXPECT_EQ(sizes(MLXClient::clips(frames(1), 32)), (std::vector<size_t> { 1 }));
    EXPECT_DOUBLE_EQ(MLXClient::clips(frames(70), 32)[2][5].seconds, 6.9);

    // Through a request: ffmpeg's files, sampled from memory; a text model takes no video, and a
    // file with sound only has no video track.
    ChatFixture f;
    QTemporaryDir dir;
    auto make = [&](const QString& name, const QStringList& args) {
        const QString path = dir.filePath(name);
        const auto r = TestEnvironment::run("ffmpeg", QStringList { "-hide_banner", "-loglevel", "error", "-y" } + args + QStringList { path }, {}, 60000);
        EXPECT_TRUE(r.ok()) << r.standardError.toStdString();
        return TestEnvironment::readFile(path);
    };
    const QByteArray clip = make("clip.webm", { "-f", "lavfi", "-i", "testsrc=size=96x64:rate=20:duration=3.5", "-c:v", "libvpx", "-b:v", "200k" });
    qrt::VideoAnhang video { clip, "video/webm", 70, 20 };
    try {
        f.client.chatDetailed(std::nullopt, "x", std::nullopt, "", {}, video, {}, CancellationToken());
        FAIL() << "video taken by a text model";
    } catch (const MLXClientError& e) {
        EXPECT_EQ(e.kind(), MLXClientError::Kind::modelCannotProcessImages);
    }
    const QByteArray sound = make("sound.m4a", { "-f", "lavfi", "-i", "sine=frequency=440:duration=1" });
    try {
        f.client.chatDetailed(std::nullopt, "x", std::nullopt, "", {}, qrt::VideoAnhang { sound, "audio/mp4", 8, 1 }, {}, CancellationToken());
        FAIL() << "sound taken as video";
    } catch (const qrt::Videobilder::Fehler& e) {
        EXPECT_EQ(e.art(), qrt::Videobilder::Fehler::Art::keineVideospur);
    }
}

namespace {

// The hub's and the runtime's errors are English and name files and requests: the local client
// tells the user their cause in the interface language and keeps the report for the debug log.
TEST(MLXClientErrors, RuntimeAndHubFailuresAreToldByTheirCauseInTheInterfaceLanguage)
{
    using Kind = qrt::HubError::Kind;
    const InterfaceLanguage speaking(AppLanguage::de);
    ASSERT_TRUE(speaking.installed());
    const QString model = QStringLiteral("owner/x");
    const QString transfer = QStringLiteral("Der Download von „owner/x“ vom Modell-Hub ist fehlgeschlagen oder beschädigt angekommen. "
                                            "Bitte versuchen Sie es erneut.");
    const QString missing = QStringLiteral("Der Modell-Hub hat kein Modell „owner/x“.");
    struct Row {
        const char* name;
        std::shared_ptr<qrt::RuntimeError> error;
        QString shown;
        QString report; // what the debug log keeps
    };
    const Row rows[] = {
        { "refused", std::make_shared<qrt::HubError>(Kind::Unauthorized, "The model hub refused access to owner/x (HTTP 401)."),
          QStringLiteral("Der Modell-Hub hat den Zugriff auf „owner/x“ verweigert: Es ist privat oder zugangsbeschränkt. Akzeptieren Sie "
                         "die Bedingungen auf dem Hub und tragen Sie Ihr Zugriffstoken in den Einstellungen ein."),
          QStringLiteral("The model hub refused access to owner/x (HTTP 401).") },
        { "no revision", std::make_shared<qrt::HubError>(Kind::NotFound, "The model hub has no revision \"main\" of owner/x."), missing,
          QStringLiteral("The model hub has no revision \"main\" of owner/x.") },
        { "invalid id", std::make_shared<qrt::HubError>(Kind::InvalidRepositoryId, "Invalid repository identifier: \"owner/x\""), missing,
          QStringLiteral("Invalid repository identifier: \"owner/x\"") },
        { "transport",
          std::make_shared<qrt::HubError>(HttpError(HttpError::Kind::cannotConnect, "Failed to connect to 127.0.0.1 port 9 after 0 ms"),
                                          "Cannot reach the model hub for owner/x"),
          QStringLiteral("Keine Verbindung zum Server möglich."),
          QStringLiteral("Cannot reach the model hub for owner/x: Failed to connect to 127.0.0.1 port 9 after 0 ms") },
        { "broke off", std::make_shared<qrt::HubError>(Kind::Transfer, "Download of model.safetensors from owner/x broke off."), transfer,
          QStringLiteral("Download of model.safetensors from owner/x broke off.") },
        { "damaged", std::make_shared<qrt::HubError>(Kind::Damaged, "Download of config.json from owner/x does not match its SHA-256."),
          transfer, QStringLiteral("Download of config.json from owner/x does not match its SHA-256.") },
        { "runtime", std::make_shared<qrt::RuntimeError>("config.json names the unknown architecture \"Mamba\"."),
          QStringLiteral("Das lokale Modell „owner/x“ konnte nicht geladen oder ausgeführt werden: Seine Dateien sind unvollständig, "
                         "beschädigt oder von einer Art, die die lokale Laufzeitumgebung nicht unterstützt."),
          QStringLiteral("config.json names the unknown architecture \"Mamba\".") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MLXClientError error = MLXClientError::runtimeFailure(*row.error, model);
        EXPECT_EQ(error.kind(), MLXClientError::Kind::runtimeFailure);
        EXPECT_EQ(QString::fromUtf8(error.what()), row.shown);
        EXPECT_EQ(error.errorDescription(), row.shown);
        EXPECT_EQ(error.detail(), row.report);
        EXPECT_EQ(DebugLog::errorDescription(error), row.shown + QStringLiteral(" [") + row.report + QLatin1Char(']'));
    }

    // A model whose files the runtime cannot read fails the request with that sentence, not with
    // the runtime's own English error.
    LocalModelFixture f;
    const QString broken = f.addModel("owner/broken");
    TestEnvironment::writeFile(broken + "/config.json", "{ not json");
    AppSettings settings = f.settings;
    settings.mlxModelID = QStringLiteral("owner/broken");
    const AppSettings::Override scope(settings);
    MLXClient client;
    try {
        client.chatDetailed(std::nullopt, "Name this document.", std::nullopt, "", {}, {}, CancellationToken());
        ADD_FAILURE() << "no error";
    } catch (const MLXClientError& error) {
        EXPECT_EQ(error.kind(), MLXClientError::Kind::runtimeFailure);
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Das lokale Modell „owner/broken“ konnte nicht geladen")))
            << error.what();
        EXPECT_TRUE(error.detail().contains(QStringLiteral("config.json"))) << error.detail().toStdString();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "not the client's error: " << error.what();
    }
}

} // namespace
