#include "Quillmark/DebugLog.h"
#include "Quillmark/LocalModelManager.h"
#include "Quillmark/MLXClient.h"
#include "foundation/HubConfiguration.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/HttpClient.h"
#include "support/InterfaceLanguage.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"
#include "support/TinyModelFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A loopback model hub in the hub's shapes: the revision listing, file downloads that send large
// files to a second host, byte ranges, the recursive file tree, the model search, and a gated
// repository.
struct FakeHub {
    QTemporaryDir origin;
    TestHttpServer server;
    QByteArray commit = "c0ffee0000000000000000000000000000000001";
    std::atomic<int> slowWeights { 0 }; // milliseconds to hold between pieces of the weights
    std::atomic<bool> corruptWeights { false }; // right size, wrong bytes
    QByteArray lastSearchQuery;
    std::mutex mutex;

    FakeHub()
    {
        TinyModelFolder::writeQwenModel(origin.path());
        server.setHandler([this](TestHttpServer::Exchange& x) { handle(x); });
        HubConfiguration::shared().setEndpoint(server.url("/"));
    }
    ~FakeHub() { HubConfiguration::shared().setEndpoint(QUrl()); }

    QStringList files() const { return QDir(origin.path()).entryList(QDir::Files, QDir::Name); }
    static bool large(const QString& name) { return name.endsWith(".safetensors"); }

    void handle(TestHttpServer::Exchange& x)
    {
        const QByteArray target = x.request().target;
        const QByteArray path = x.request().path();
        if (path.startsWith("/api/models/owner/gated") || path.startsWith("/owner/gated/")) {
            x.respond(401, {}, R"({"error":"Access to model owner/gated is restricted."})");
        } else if (path == "/api/models/owner/tiny-qwen/revision/main") {
            QJsonArray siblings;
            for (const QString& name : files()) {
                const QByteArray body = readAll(origin.filePath(name));
                QJsonObject s { { "rfilename", name }, { "size", body.size() },
                                { "blobId", QString(QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex()) } };
                if (large(name))
                    s.insert("lfs", QJsonObject { { "sha256", QString(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex()) },
                                                  { "size", body.size() } });
                siblings.append(s);
            }
            x.respond(200, { { "Content-Type", "application/json" } }, QJsonDocument(QJsonObject { { "sha", QString(commit) }, { "siblings", siblings } }).toJson());
        } else if (path == "/api/models/owner/tiny-qwen/tree/main") {
            QJsonArray tree { QJsonObject { { "type", "directory" }, { "path", "sub" }, { "size", 0 } } };
            for (const QString& name : files()) {
                const qint64 size = QFileInfo(origin.filePath(name)).size();
                QJsonObject e { { "type", "file" }, { "path", name }, { "size", large(name) ? 134 : size } };
                if (large(name))
                    e.insert("lfs", QJsonObject { { "size", size } });
                tree.append(e);
            }
            x.respond(200, {}, QJsonDocument(tree).toJson());
        } else if (path.startsWith("/owner/tiny-qwen/resolve/" + commit + "/")) {
            const QString name = QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1));
            if (large(name))
                x.respond(302, { { "Location", server.url("/storage/" + name, "localhost").toEncoded() } });
            else
                x.respond(200, {}, readAll(origin.filePath(name)));
        } else if (path.startsWith("/storage/")) {
            const QByteArray body = readAll(origin.filePath(QString::fromUtf8(path.mid(9))));
            qint64 from = 0;
            if (auto range = x.request().header("Range"))
                from = range->mid(6, range->indexOf('-') - 6).toLongLong();
            QByteArray rest = body.mid(from);
            if (corruptWeights && !rest.isEmpty())
                rest[rest.size() / 2] = char(rest[rest.size() / 2] ^ 0x5a);
            const int hold = slowWeights.load();
            if (hold > 0) {
                const QByteArray status = from > 0 ? "206 Partial Content" : "200 OK";
                QByteArray head = "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(rest.size()) + "\r\n";
                if (from > 0)
                    head += "Content-Range: bytes " + QByteArray::number(from) + "-" + QByteArray::number(body.size() - 1) + "/" + QByteArray::number(body.size()) + "\r\n";
                x.write(head + "\r\n");
                for (qsizetype at = 0; at < rest.size() && !x.clientGone(); at += 4096) {
                    x.write(rest.mid(at, 4096));
                    x.hold(hold);
                }
                x.close();
                return;
            }
            if (from > 0)
                x.respond(206, { { "Content-Range", "bytes " + QByteArray::number(from) + "-" + QByteArray::number(body.size() - 1) + "/" + QByteArray::number(body.size()) } }, rest);
            else
                x.respond(200, {}, rest);
        } else if (path == "/api/models") {
            {
                std::lock_guard lock(mutex);
                lastSearchQuery = target.mid(target.indexOf('?') + 1);
            }
            const QJsonArray hits {
                QJsonObject { { "id", "mlx-community/Qwen3-4B-4bit" }, { "downloads", 900 }, { "pipeline_tag", "text-generation" } },
                QJsonObject { { "id", "mlx-community/Qwen3-4B-8bit" }, { "downloads", 800 }, { "pipeline_tag", "text-generation" } },
                QJsonObject { { "id", "mlx-community/flux-mlx" }, { "downloads", 700 }, { "pipeline_tag", "text-to-image" } },
                QJsonObject { { "id", "someone/untagged" } },
                QJsonObject { { "downloads", 5 } },
            };
            x.respond(200, {}, QJsonDocument(hits).toJson());
        } else {
            x.respond(404, {}, "not found");
        }
    }
    QByteArray searchQuery()
    {
        std::lock_guard lock(mutex);
        return lastSearchQuery;
    }
};

struct CacheFolder {
    QTemporaryDir dir;
    CacheFolder() { HubConfiguration::shared().setCacheDirectory(dir.path(), false); }
    ~CacheFolder() { HubConfiguration::shared().setCacheDirectory(QString(), false); }
};

// A manager with its own client, downloading the tiny model from a hub that sends the weights
// slowly (milliseconds between pieces).
struct SlowDownload {
    CacheFolder cache;
    FakeHub hub;
    LocalModelManager manager { std::make_shared<MLXClient>() };
    const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId("owner/tiny-qwen"));
    explicit SlowDownload(int hold)
    {
        hub.slowWeights = hold;
        manager.download("owner/tiny-qwen");
    }
};

bool waitForEnd(LocalModelManager& m) { return QTest::qWaitFor([&] { return !m.isDownloading(); }, 60000); }

} // namespace

TEST(LocalModelManager, DownloadsWithProgressThatNeverGoesBackAndServesChat)
{
    CacheFolder cache;
    FakeHub hub;
    UserDefaults::standard().setString("mlxModelID", "owner/tiny-qwen");
    HubConfiguration::shared().setToken(QString("hf_user_token"));
    auto client = std::make_shared<MLXClient>();
    LocalModelManager manager(client);
    EXPECT_FALSE(manager.downloadedModelIDs().contains("owner/tiny-qwen"));
    std::vector<double> progress;
    QObject::connect(&manager, &LocalModelManager::stateChanged, [&] {
        if (manager.downloadProgress())
            progress.push_back(*manager.downloadProgress());
    });
    manager.download("owner/tiny-qwen");
    manager.download("owner/other"); // one download at a time
    EXPECT_EQ(manager.downloadingModelID(), "owner/tiny-qwen");
    ASSERT_TRUE(waitForEnd(manager));
    EXPECT_EQ(manager.downloadError(), std::nullopt);
    EXPECT_EQ(manager.downloadProgress(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(manager.downloadedModelIDs().contains("owner/tiny-qwen"));
    const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId("owner/tiny-qwen"));
    EXPECT_EQ(readAll(repo + "/snapshots/" + hub.commit + "/model.safetensors"), readAll(hub.origin.filePath("model.safetensors")));

    // The token went to the hub only, never to the storage host it redirected to.
    int toStorage = 0;
    for (const TestHttpServer::Request& r : hub.server.requests()) {
        const bool storage = r.path().startsWith("/storage/");
        toStorage += storage;
        if (storage) {
            EXPECT_FALSE(r.hasHeader("Authorization")) << r.target.constData();
        } else if (r.path().contains("/resolve/") || r.path().contains("/revision/")) {
            EXPECT_EQ(r.header("Authorization").value_or(""), "Bearer hf_user_token") << r.target.constData();
        }
    }
    EXPECT_GE(toStorage, 1);
    HubConfiguration::shared().setToken(std::nullopt);

    // The model is now the client's cached one: a chat needs no further request.
    const qsizetype requests = hub.server.requests().size();
    EXPECT_TRUE(client->countTokens("abc", CancellationToken()));
    EXPECT_EQ(hub.server.requests().size(), requests);
    UserDefaults::standard().remove("mlxModelID");
}

// A hub that refuses the connection: the picker's error and every line of the user's log (the
// vision loader's too) give the reason in the interface language; the request that failed, the
// vision loader's line and curl's report go to the debug log only.
TEST(LocalModelManager, UnreachableHubIsReportedInTheInterfaceLanguage)
{
    CacheFolder cache;
    const quint16 closedPort = TestHttpServer::closedPort();
    HubConfiguration::shared().setEndpoint(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)));
    UserDefaults::standard().setBool(SettingsKeys::debugLogEnabled, true);
    struct Row {
        AppLanguage language;
        const char16_t* visionLine;
    };
    const Row rows[] = {
        { AppLanguage::de, u"„owner/tiny-qwen“ konnte nicht mit Bildunterstützung geladen werden: Keine Verbindung zum Server möglich. "
                           u"– es wird nur für Text versucht." },
        { AppLanguage::ja, u"「owner/tiny-qwen」を画像対応で読み込めませんでした: サーバーに接続できませんでした。 – テキスト専用で試します。" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language.rawValue().toStdString());
        const InterfaceLanguage speaking(row.language);
        ASSERT_TRUE(speaking.installed());
        QCoreApplication::processEvents();
        const qsizetype before = LogManager::shared().entries().size();
        LocalModelManager manager(std::make_shared<MLXClient>());
        manager.download("owner/tiny-qwen");
        ASSERT_TRUE(waitForEnd(manager));
        const QString reason = HttpError(HttpError::Kind::cannotConnect, QString()).errorDescription();
        EXPECT_EQ(manager.downloadError(), reason);
        QCoreApplication::processEvents();
        const QList<LogEntry>& entries = LogManager::shared().entries();
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.last().level, LogLevel::error);
        EXPECT_TRUE(entries.last().message.endsWith(reason)) << entries.last().message.toStdString();
        QStringList lines;
        for (const LogEntry& entry : entries.mid(before))
            lines.append(entry.message);
        const QString all = lines.join(u'\n');
        EXPECT_TRUE(lines.contains(QString::fromUtf16(row.visionLine))) << all.toStdString();
        for (const QString& english : { QStringLiteral("VLM factory"), QStringLiteral("Cannot reach"), QString::number(closedPort) })
            EXPECT_FALSE(all.contains(english)) << all.toStdString();
    }
    DebugLog::flush();
    const QString debug = QString::fromUtf8(TestEnvironment::readFile(DebugLog::filePath()));
    EXPECT_TRUE(debug.contains(QStringLiteral("Cannot reach the model hub for owner/tiny-qwen: ")));
    EXPECT_TRUE(debug.contains(QStringLiteral("VLM factory could not load owner/tiny-qwen: Cannot reach the model hub for owner/tiny-qwen: ")));
    EXPECT_TRUE(debug.contains(QStringLiteral("port %1").arg(closedPort)));
    UserDefaults::standard().remove(SettingsKeys::debugLogEnabled);
    HubConfiguration::shared().setEndpoint(QUrl());
}

TEST(LocalModelManager, GatedModelCancelAndResume)
{
    CacheFolder cache;
    FakeHub hub;
    auto client = std::make_shared<MLXClient>();
    LocalModelManager manager(client);
    manager.download("owner/gated");
    ASSERT_TRUE(waitForEnd(manager));
    ASSERT_TRUE(manager.downloadError());
    EXPECT_TRUE(manager.downloadError()->contains("gated")) << manager.downloadError()->toStdString();
    EXPECT_FALSE(manager.downloadProgress());

    // Cancelled half way: no error, no progress; the next try continues and ends with the right bytes.
    hub.slowWeights = 60;
    manager.download("owner/tiny-qwen");
    const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId("owner/tiny-qwen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return LocalModelManager::bytesOnDisk(repo + "/blobs") > 8192; }, 30000));
    manager.cancelDownload();
    ASSERT_TRUE(waitForEnd(manager));
    EXPECT_FALSE(manager.downloadError());
    EXPECT_FALSE(manager.downloadProgress());
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo));
    hub.slowWeights = 0;
    manager.download("owner/tiny-qwen");
    ASSERT_TRUE(waitForEnd(manager));
    EXPECT_FALSE(manager.downloadError());
    EXPECT_TRUE(LocalModelManager::isRepoComplete(repo));
    EXPECT_EQ(readAll(repo + "/snapshots/" + hub.commit + "/model.safetensors"), readAll(hub.origin.filePath("model.safetensors")));
    const QList<TestHttpServer::Request> requests = hub.server.requests();
    const auto ranged = std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.hasHeader("Range"); });
    EXPECT_GE(ranged, 1);
}

TEST(LocalModelManager, DeleteRemovesOnlyTheRepositoryFolder)
{
    CacheFolder cache;
    auto client = std::make_shared<MLXClient>();
    LocalModelManager manager(client);
    const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId("owner/model"));
    TestEnvironment::writeFile(repo + "/snapshots/a/config.json", "{}");
    TestEnvironment::writeFile(repo + "/snapshots/a/model.safetensors", "x");
    manager.deleteModel("owner/model");
    EXPECT_FALSE(QFileInfo::exists(repo));

    // A repository folder that is a link: the link goes, what it points at stays.
    QTemporaryDir elsewhere;
    TestEnvironment::writeFile(elsewhere.filePath("keep.txt"), "precious");
    ASSERT_TRUE(QFile::link(elsewhere.path(), repo));
    manager.deleteModel("owner/model");
    EXPECT_FALSE(QFileInfo(repo).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("keep.txt")));

    // Identifiers that are not repositories touch nothing.
    TestEnvironment::writeFile(cache.dir.filePath("keep.txt"), "x");
    for (const char* bad : { "..", "../x", "owner/..", "owner", "" })
        manager.deleteModel(bad);
    EXPECT_TRUE(QFileInfo::exists(cache.dir.filePath("keep.txt")));
}

TEST(LocalModelManager, PublishingRulesOfProgress)
{
    SlowDownload d(200);
    LocalModelManager& manager = d.manager;
    FakeHub& hub = d.hub;
    manager.reportFraction(0.501);
    EXPECT_EQ(manager.downloadProgress(), 0.501);
    manager.reportFraction(0.504);
    EXPECT_EQ(manager.downloadProgress(), 0.501);
    manager.reportFraction(std::nan(""));
    EXPECT_EQ(manager.downloadProgress(), 0.501);
    manager.reportFraction(0.2); // never back
    EXPECT_EQ(manager.downloadProgress(), 0.501);
    manager.reportDiskBytes("owner/tiny-qwen", 300, 1000);
    EXPECT_EQ(manager.downloadBytes(), (LocalModelManager::Bytes { 504, 1000 })); // 0.504 counts, though unpublished
    manager.reportDiskBytes("owner/tiny-qwen", 40, std::nullopt);
    EXPECT_EQ(manager.downloadBytes(), (LocalModelManager::Bytes { 40, 0 }));
    manager.reportDiskBytes("owner/other", 700, 1000);
    EXPECT_EQ(manager.downloadBytes(), (LocalModelManager::Bytes { 40, 0 }));
    manager.reportFraction(1.0);
    EXPECT_EQ(manager.downloadProgress(), 1.0);
    manager.cancelDownload();
    ASSERT_TRUE(waitForEnd(manager));
    EXPECT_EQ(LocalModelManager::totalBytes("owner/tiny-qwen"),
              LocalModelManager::bytesOnDisk(hub.origin.path()));
}

TEST(LocalModelManager, SearchEncodesStrictlyAndKeepsOnePerVariant)
{
    FakeHub hub;
    const QList<HFModelSearchResult> hits = LocalModelManager::searchModels("  qwen+3 & co  ");
    EXPECT_EQ(hits, (QList<HFModelSearchResult> { { "mlx-community/Qwen3-4B-4bit", 900 }, { "someone/untagged", 0 } }));
    const QUrlQuery query(QString::fromLatin1(hub.searchQuery()));
    EXPECT_EQ(hub.searchQuery().left(hub.searchQuery().indexOf('&')), "search=qwen%2B3%20%26%20co");
    EXPECT_EQ(query.queryItemValue("filter"), "mlx");
    EXPECT_EQ(query.queryItemValue("limit"), "60");

    const qsizetype before = hub.server.requests().size();
    EXPECT_TRUE(LocalModelManager::searchModels(" q ").isEmpty());
    EXPECT_EQ(hub.server.requests().size(), before); // one character: nothing sent
    LocalModelManager::searchModels("   ");
    EXPECT_FALSE(hub.searchQuery().contains("search="));
    HubConfiguration::shared().setEndpoint(QUrl("http://127.0.0.1:1/"));
    EXPECT_TRUE(LocalModelManager::searchModels("qwen").isEmpty());
}

TEST(LocalModelManager, BytesOnDiskFollowsNoLink)
{
    QTemporaryDir dir, outside;
    TestEnvironment::writeFile(dir.filePath("a/b.bin"), QByteArray(100, 'x'));
    TestEnvironment::writeFile(dir.filePath(".hidden"), QByteArray(7, 'x'));
    TestEnvironment::writeFile(outside.filePath("big.bin"), QByteArray(5000, 'x'));
    ASSERT_TRUE(QFile::link(outside.filePath("big.bin"), dir.filePath("link.bin")));
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("linkdir")));
    EXPECT_EQ(LocalModelManager::bytesOnDisk(dir.path()), 100);
    EXPECT_EQ(LocalModelManager::byteProgressText(1500000, 3000000), "1.5 MB of 3.0 MB");
}

TEST(LocalModelManager, DeleteCancelsTheRunningDownloadOfThatModel)
{
    SlowDownload d(60);
    LocalModelManager& manager = d.manager;
    const QString repo = d.repo;
    ASSERT_TRUE(QTest::qWaitFor([&] { return LocalModelManager::bytesOnDisk(repo + "/blobs") > 8192; }, 30000));
    manager.deleteModel("owner/tiny-qwen");
    EXPECT_FALSE(QFileInfo::exists(repo)); // nothing written after the removal
    ASSERT_TRUE(waitForEnd(manager));
    EXPECT_FALSE(manager.downloadError());
    EXPECT_FALSE(QFileInfo::exists(repo));
}

TEST(LocalModelManager, DamagedWeightsNeverCountAsDownloaded)
{
    CacheFolder cache;
    FakeHub hub;
    hub.corruptWeights = true;
    UserDefaults::standard().setBool(SettingsKeys::debugLogEnabled, true);
    LocalModelManager manager(std::make_shared<MLXClient>());
    manager.download("owner/tiny-qwen");
    ASSERT_TRUE(waitForEnd(manager));
    ASSERT_TRUE(manager.downloadError());
    // The user is told the download arrived damaged; which file and check failed is for the debug log.
    EXPECT_EQ(*manager.downloadError(),
              QStringLiteral("The download of “owner/tiny-qwen” from the model hub failed or arrived damaged. Please try again."));
    DebugLog::flush();
    EXPECT_TRUE(QString::fromUtf8(TestEnvironment::readFile(DebugLog::filePath()))
                    .contains(QStringLiteral("Download of model.safetensors from owner/tiny-qwen does not match its SHA-256.")));
    UserDefaults::standard().remove(SettingsKeys::debugLogEnabled);
    const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId("owner/tiny-qwen"));
    EXPECT_FALSE(LocalModelManager::isRepoComplete(repo));
    hub.corruptWeights = false;
    manager.download("owner/tiny-qwen");
    ASSERT_TRUE(waitForEnd(manager));
    EXPECT_FALSE(manager.downloadError());
    EXPECT_TRUE(LocalModelManager::isRepoComplete(repo));
}

TEST(LocalModelManager, DownloadsFromAHubWrittenWithPythonsStandardLibrary)
{
    CacheFolder cache;
    QTemporaryDir origin;
    TinyModelFolder::writeQwenModel(origin.path());
    QTemporaryDir logs;
    const QString log = logs.filePath("requests.log");
    QProcess python;
    python.start("python3", { QM_TEST_DIR "/fake_hub.py", origin.path(), log });
    ASSERT_TRUE(python.waitForStarted(10000));
    ASSERT_TRUE(python.waitForReadyRead(10000)) << python.readAllStandardError().constData();
    const int port = python.readLine().trimmed().toInt();
    ASSERT_GT(port, 0);
    HubConfiguration::shared().setEndpoint(QUrl(QString("http://127.0.0.1:%1/").arg(port)));
    HubConfiguration::shared().setToken(QString("hf_user_token"));

    LocalModelManager manager(std::make_shared<MLXClient>());
    manager.download("owner/tiny-qwen");
    ASSERT_TRUE(waitForEnd(manager));
    EXPECT_FALSE(manager.downloadError()) << manager.downloadError().value_or("").toStdString();
    const QString repo = LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId("owner/tiny-qwen"));
    EXPECT_TRUE(LocalModelManager::isRepoComplete(repo));
    EXPECT_EQ(readAll(repo + "/snapshots/feedface00000000000000000000000000000002/model.safetensors"), readAll(origin.filePath("model.safetensors")));
    EXPECT_EQ(LocalModelManager::totalBytes("owner/tiny-qwen"), LocalModelManager::bytesOnDisk(origin.path()));

    int storage = 0;
    for (const QByteArray& line : readAll(log).split('\n')) {
        if (line.startsWith("/storage/")) {
            ++storage;
            EXPECT_TRUE(line.endsWith(" -")) << line.constData();
        } else if (line.contains("/resolve/") || line.contains("/revision/")) {
            EXPECT_TRUE(line.endsWith(" Bearer hf_user_token")) << line.constData();
        }
    }
    EXPECT_GE(storage, 1);
    HubConfiguration::shared().setToken(std::nullopt);
    HubConfiguration::shared().setEndpoint(QUrl());
    python.kill();
    python.waitForFinished(5000);
}

TEST(LocalModelManager, HubListingsWithImpossibleCountsAreReadSafely)
{
    // Sizes and counts beyond any integer (1e300), fractional or negative are not counted; a
    // byte sum past 64 bits makes the total unknown instead of wrapping around.
    const QJsonArray tree = QJsonDocument::fromJson(R"([
        {"type":"file","path":"a","size":100},
        {"type":"file","path":"b","size":1e300},
        {"type":"file","path":"c","size":-5},
        {"type":"file","path":"d","size":2.5},
        {"type":"file","path":"e","size":1,"lfs":{"size":1e19}},
        {"type":"file","path":"f","size":1,"lfs":{"size":28}}])").array();
    EXPECT_EQ(LocalModelManager::totalBytesOfTree(tree), std::optional<qint64>(100 + 28));
    QJsonArray huge;
    for (int i = 0; i < 1100; ++i)
        huge.append(QJsonObject { { "type", "file" }, { "size", 9007199254740992.0 } });
    EXPECT_EQ(LocalModelManager::totalBytesOfTree(huge), std::nullopt);
    const QJsonArray models = QJsonDocument::fromJson(R"([
        {"id":"mlx-community/a-4bit","downloads":1e300,"pipeline_tag":"text-generation"},
        {"id":"mlx-community/b-4bit","downloads":42}])").array();
    const QList<HFModelSearchResult> hits = LocalModelManager::searchHits(models);
    ASSERT_EQ(hits.size(), 2);
    for (const HFModelSearchResult& hit : hits)
        EXPECT_EQ(hit.downloads, hit.id.endsWith(QLatin1String("b-4bit")) ? 42 : 0) << hit.id.toStdString();
}
