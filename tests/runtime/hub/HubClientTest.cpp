/*
 * Runs HubClient against a local HTTP server that plays a small model hub, and checks both the
 * files in the cache and the requests that were sent. FakeHub holds the file contents, lists them
 * for the revision lookup, and serves the weights through a redirect to a second host name. Its
 * flags switch on faults such as a broken transfer or a refused login. Tests get a client from
 * client(), download into a temporary cache, then read the server's request log for tokens, ranges
 * and counts.
 */
#include "platform/HttpClient.h"
#include "runtime/HubClient.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>

#include <unistd.h>

using namespace qrt;

namespace {

// The revision lookup resolves "main" to this id. File URLs, the snapshot folder and refs/main
// must then all use it.
const QByteArray commit = "0123456789abcdef0123456789abcdef01234567";

// A small hub: one repository "acme/tiny" with a config, a weights file served through a redirect
// to a storage host (the same server under the name "localhost"), and a readme.
struct FakeHub {
    TestHttpServer server;
    QByteArray config = R"({"model_type":"qwen2"})";
    QByteArray weights;
    QByteArray readme = "hello";
    // Both flags are atomic because the test sets them while the server's handler reads them,
    // possibly on another thread.
    std::atomic<bool> breakWeightsOnce { false };
    std::atomic<bool> refuseAll { false };

    FakeHub()
    {
        // The pattern repeats every 251 bytes and the halfway point, 150000, is not a multiple of
        // that. A transfer resumed at the wrong place, such as the start, therefore gives
        // different bytes.
        for (int i = 0; i < 300000; ++i)
            weights.append(char(i * 7 % 251));
        // The handler keeps a pointer to this object, so the hub must stay where it was built.
        server.setHandler([this](TestHttpServer::Exchange& x) { handle(x); });
    }

    static QByteArray sha256(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }
    static QByteArray gitId(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex(); }

    void handle(TestHttpServer::Exchange& x)
    {
        const QByteArray path = x.request().path();
        // Checked before the path, so even the revision lookup is refused.
        if (refuseAll) {
            x.respond(401, {}, R"({"error":"Invalid credentials"})");
            return;
        }
        if (path == "/api/models/acme/tiny/revision/main") {
            // The weights entry has two identities: its outer blobId and size differ from those
            // under lfs. The tests expect the blob name and the byte total to come from the lfs
            // part.
            const QJsonArray siblings {
                QJsonObject { { "rfilename", "config.json" }, { "blobId", QString(gitId(config)) }, { "size", config.size() } },
                QJsonObject { { "rfilename", "weights/model.safetensors" }, { "blobId", QString(gitId("pointer")) }, { "size", 134 },
                              { "lfs", QJsonObject { { "sha256", QString(sha256(weights)) }, { "size", weights.size() } } } },
                QJsonObject { { "rfilename", "README.md" }, { "blobId", QString(gitId(readme)) }, { "size", readme.size() } },
            };
            x.respond(200, { { "Content-Type", "application/json" } },
                      QJsonDocument(QJsonObject { { "sha", QString(commit) }, { "siblings", siblings } }).toJson());
        } else if (path == "/acme/tiny/resolve/" + commit + "/config.json") {
            x.respond(200, {}, config);
        } else if (path == "/acme/tiny/resolve/" + commit + "/weights/model.safetensors") {
            // The hub sends large files to its storage host.
            x.respond(302, { { "Location", server.url("/storage/blob", "localhost").toEncoded() } });
        } else if (path == "/storage/blob") {
            // For "bytes=150000-" the prefix "bytes=" takes 6 characters and the dash is at index
            // 12, so mid(6, 6) gives "150000". Without a Range header the answer starts at 0.
            qint64 from = 0;
            if (auto range = x.request().header("Range"))
                from = range->mid(6, range->indexOf('-') - 6).toLongLong();
            const QByteArray rest = weights.mid(from);
            // exchange clears the flag as it reads it, so exactly one request breaks and the retry
            // is served in full.
            if (breakWeightsOnce.exchange(false)) {
                // Announces everything, sends half, hangs up.
                x.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(rest.size()) + "\r\n\r\n");
                x.write(rest.left(rest.size() / 2));
                // Closing before the announced length has arrived is what lets the client notice
                // that the transfer is incomplete.
                x.close();
                return;
            }
            // The last position in Content-Range is inclusive, hence size - 1: a resume from the
            // middle gets "bytes 150000-299999/300000".
            if (from > 0)
                x.respond(206, { { "Content-Range", "bytes " + QByteArray::number(from) + "-" + QByteArray::number(weights.size() - 1) + "/" +
                                                         QByteArray::number(weights.size()) } },
                          rest);
            else
                x.respond(200, {}, rest);
        } else {
            x.respond(404, {}, "not found");
        }
    }

    // Every client gets a token unless the caller passes std::nullopt.
    HubClient client(const QString& cache, std::optional<QString> token = QStringLiteral("hf_secret"))
    {
        HubClient::Options o;
        o.endpoint = server.url("/");
        o.cacheDirectory = cache;
        o.token = token;
        return HubClient(o);
    }
};

// A missing file reads as empty, so comparing it with real content fails the check instead of
// stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(HubClient, RepositoryIdentifiers)
{
    // The slash becomes "--" in the folder name, so a name that contains "--" itself would be
    // ambiguous and is refused. The owner is optional, as "gpt2" shows. The folder is compared
    // only for valid ids.
    const struct {
        const char* text;
        bool valid;
        const char* folder;
    } cases[] = {
        { "mlx-community/gemma-3-1b-it-4bit", true, "models--mlx-community--gemma-3-1b-it-4bit" },
        { "gpt2", true, "models--gpt2" },
        { "Qwen/Qwen2.5-7B-Instruct", true, "models--Qwen--Qwen2.5-7B-Instruct" },
        { "", false, "" },
        { "a/b/c", false, "" },
        { "owner/na--me", false, "" },
        { "owner/../etc", false, "" },
        { "owner/name.git", false, "" },
        { "-owner/name", false, "" },
        { "owner/name with space", false, "" },
        { "owner/", false, "" },
    };
    for (const auto& c : cases) {
        const auto id = HubRepositoryId::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(id.has_value(), c.valid) << c.text;
        if (id) {
            EXPECT_EQ(id->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(id->cacheFolderName(), QString::fromUtf8(c.folder));
        }
    }
    // The pattern is matched against the whole path: the star also spans a slash, and text after
    // the pattern's end, as in ".safetensors.index.json", is no match.
    EXPECT_TRUE(HubClient::matchesPattern("weights/model.safetensors", "*.safetensors"));
    EXPECT_TRUE(HubClient::matchesPattern("config.json", "c?nfig.*"));
    EXPECT_FALSE(HubClient::matchesPattern("model.safetensors.index.json", "*.safetensors"));
    EXPECT_FALSE(HubClient::matchesPattern("README.md", "*.json"));
}

TEST(HubClient, SnapshotInTheCacheLayoutWithTheTokenOnlyForTheHub)
{
    FakeHub hub;
    QTemporaryDir cache;
    HubClient client = hub.client(cache.path());
    std::vector<DownloadProgress> reports;
    const QString snapshot = client.download("acme/tiny", "main", { "*.json", "*.safetensors" },
                                             [&](const DownloadProgress& p) { reports.push_back(p); }, CancellationToken::none());

    const QString repo = cache.filePath("models--acme--tiny");
    // The snapshot folder is named after the commit; refs/main records which commit the branch
    // stood for.
    EXPECT_EQ(snapshot, repo + "/snapshots/" + commit);
    EXPECT_EQ(readAll(repo + "/refs/main"), commit);
    EXPECT_EQ(readAll(snapshot + "/config.json"), hub.config);
    EXPECT_EQ(readAll(snapshot + "/weights/model.safetensors"), hub.weights);
    EXPECT_FALSE(QFileInfo::exists(snapshot + "/README.md")); // not requested
    // Snapshot entries are relative links to the blobs, named by content id.
    const QFileInfo link(snapshot + "/weights/model.safetensors");
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(QFile::symLinkTarget(snapshot + "/weights/model.safetensors"), repo + "/blobs/" + FakeHub::sha256(hub.weights));
    // readlink adds no terminator, so the buffer is zeroed and its last byte kept free. The raw
    // link text is needed because symLinkTarget returns an absolute path and would hide whether
    // the link is relative.
    char target[512] = {};
    ASSERT_GT(readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target - 1), 0);
    // Three steps up lead from weights through the commit folder and snapshots to the repository
    // folder.
    EXPECT_EQ(QByteArray(target), "../../../blobs/" + FakeHub::sha256(hub.weights));
    ASSERT_FALSE(reports.empty());
    // Two files and not three, as the readme matches neither pattern.
    EXPECT_EQ(reports.back().completedFiles, 2);
    EXPECT_EQ(reports.back().totalBytes, hub.config.size() + hub.weights.size());
    EXPECT_EQ(reports.back().completedBytes, reports.back().totalBytes);

    // The redirect leads to another host name, and the token must not follow it there. An absent
    // header reads as an empty string, which is what storage requests must show.
    for (const auto& r : hub.server.requests()) {
        const bool toHub = !r.path().startsWith("/storage");
        EXPECT_EQ(r.header("Authorization").value_or(""), toHub ? "Bearer hf_secret" : "") << r.target.constData();
    }

    // A second download finds everything in place and fetches no file.
    const int before = int(hub.server.requests().size());
    EXPECT_EQ(client.download("acme/tiny", "main", { "*.json", "*.safetensors" }, {}, CancellationToken::none()), snapshot);
    EXPECT_EQ(hub.server.requests().size(), before + 1); // only the revision lookup
}

TEST(HubClient, BrokenTransferResumesAndOfflineUsesTheCachedSnapshot)
{
    FakeHub hub;
    QTemporaryDir cache;
    HubClient client = hub.client(cache.path(), std::nullopt);
    hub.breakWeightsOnce = true;
    // The first attempt fails but must leave the received half behind under the blob's name plus
    // ".incomplete", so that the next attempt can go on from it.
    EXPECT_THROW(client.download("acme/tiny", "main", { "*.safetensors" }, {}, CancellationToken::none()), HubError);
    const QString incomplete = cache.filePath("models--acme--tiny/blobs/" + FakeHub::sha256(hub.weights) + ".incomplete");
    ASSERT_TRUE(QFileInfo::exists(incomplete));
    EXPECT_EQ(QFileInfo(incomplete).size(), hub.weights.size() / 2);

    const QString snapshot = client.download("acme/tiny", "main", { "*.safetensors" }, {}, CancellationToken::none());
    EXPECT_EQ(readAll(snapshot + "/weights/model.safetensors"), hub.weights);
    EXPECT_FALSE(QFileInfo::exists(incomplete));
    // The content check above would also pass if the client had started again from zero. Only the
    // logged "bytes=150000-" shows that it resumed.
    bool ranged = false;
    for (const auto& r : hub.server.requests())
        ranged = ranged || r.header("Range") == "bytes=" + QByteArray::number(hub.weights.size() / 2) + "-";
    EXPECT_TRUE(ranged);
    for (const auto& r : hub.server.requests())
        EXPECT_FALSE(r.hasHeader("Authorization"));

    // Hub gone: the snapshot of "main" still serves.
    HubClient::Options offline;
    offline.endpoint = QUrl("http://127.0.0.1:1/");
    offline.cacheDirectory = cache.path();
    // Works only because the download above filled the cache for this repository and revision.
    EXPECT_EQ(HubClient(offline).download("acme/tiny", "main", { "*.safetensors" }, {}, CancellationToken::none()), snapshot);
    // This repository was not downloaded before, so there is no snapshot to fall back on and the
    // failed connection must surface.
    EXPECT_THROW(HubClient(offline).download("acme/other", "main", {}, {}, CancellationToken::none()), HubError);
}

TEST(HubClient, ErrorsAndCancellation)
{
    FakeHub hub;
    QTemporaryDir cache;
    HubClient client = hub.client(cache.path());
    // Damaged marks a download that threw nothing. None of the checks below expects it, so an
    // unexpected success fails them.
    const auto kindOf = [&](const QString& repo) {
        try {
            client.download(repo, "main", {}, {}, CancellationToken::none());
        } catch (const HubError& e) {
            return e.kind();
        }
        return HubError::Kind::Damaged;
    };
    EXPECT_EQ(kindOf(""), HubError::Kind::InvalidRepositoryId);
    EXPECT_EQ(kindOf("acme/missing"), HubError::Kind::NotFound);
    // Nothing of acme/tiny is in the cache yet, so no earlier snapshot can cover up the refusal.
    hub.refuseAll = true;
    EXPECT_EQ(kindOf("acme/tiny"), HubError::Kind::Unauthorized);
    // Reset so that the next failure can only come from the cancellation.
    hub.refuseAll = false;

    CancellationToken cancel;
    cancel.cancel();
    EXPECT_THROW(client.download("acme/tiny", "main", { "*.safetensors" }, {}, cancel), CancelledError);
    // A cancelled download must not leave a blob under its final name, where it would count as
    // complete.
    EXPECT_FALSE(QFileInfo::exists(cache.filePath("models--acme--tiny/blobs/" + FakeHub::sha256(hub.weights))));
}
