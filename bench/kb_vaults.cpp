// Vault work of the knowledge-base store: unlocking by password (key derivation plus opening the
// file), converting a project of 2,000 documents and 100,000 chunks into a vault beside the same
// copy and removal into a plain file (and the engine's VACUUM INTO for scale), moving a
// 1,000-chunk document between the main database and a vault, and a backup beside a plain file
// copy of the same bytes.
//
// Times and throughput counters are wall-clock (UseRealTime): much of the work waits on the file
// system, which CPU time leaves out. Throughput is in bytes of the main database file per second.
#include "knowledge/KnowledgeBaseStore.h"
#include "platform/Crypto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>

namespace {

constexpr int dimension = 384;

std::vector<float> randomVector(std::mt19937& rng)
{
    std::normal_distribution<float> d;
    std::vector<float> v(dimension);
    for (float& x : v)
        x = d(rng);
    return v;
}

QString chunkText(int i)
{
    return QStringLiteral("Chunk %1: the tenancy renews for a year unless notice is given three months before it ends. ").arg(i).repeated(6);
}

void addDocument(KnowledgeBaseStore& store, const QString& project, const QString& id, int chunkCount, std::mt19937& rng)
{
    store.addDocument(id, project, id + QStringLiteral(".pdf"), KBSourceType::document, 1000, QStringLiteral("embed"), std::nullopt,
                      std::nullopt, Date());
    QList<KnowledgeBaseStore::ChunkInput> chunks;
    for (int c = 0; c < chunkCount; ++c)
        chunks.append({ c, std::nullopt, chunkText(c), randomVector(rng) });
    store.insertChunks(id, project, chunks, {});
}

// A store with one project of `documents` documents of `chunksEach` chunks.
std::unique_ptr<KnowledgeBaseStore> filledStore(const QString& folder, int documents, int chunksEach)
{
    auto store = std::make_unique<KnowledgeBaseStore>(folder);
    store->createProject(QStringLiteral("P"), QStringLiteral("Bench"));
    std::mt19937 rng(11);
    for (int d = 0; d < documents; ++d)
        addDocument(*store, QStringLiteral("P"), QStringLiteral("DOC-%1").arg(d), chunksEach, rng);
    store->beimBeenden();
    return store;
}

// A bundle the store only keeps: these benchmarks hand the data key over directly.
VaultKeyBundle storedBundle()
{
    VaultKeyBundle bundle;
    bundle.passwordSalt = QByteArray(16, 'a');
    bundle.passwordIterations = 1;
    bundle.passwordWrappedKey = QByteArray(60, 'b');
    bundle.recoverySalt = QByteArray(16, 'c');
    bundle.recoveryWrappedKey = QByteArray(60, 'd');
    return bundle;
}

void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

qint64 mainBytes(const QString& folder) { return QFileInfo(folder + QLatin1Char('/') + KnowledgeBaseStore::mainDatabaseName).size(); }

} // namespace

// Deriving the data key from the password and opening the vault with it (never on the GUI thread).
static void BM_UnlockVaultByPassword(benchmark::State& state)
{
    QTemporaryDir dir;
    KnowledgeBaseStore store(dir.path());
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    const auto created = VaultCrypto::createBundle(QStringLiteral("correct horse battery staple"));
    store.encryptProjectData(QStringLiteral("V"), created.bundle, created.dek);
    store.closeVaultDatabase(QStringLiteral("V"));
    for (auto _ : state) {
        const SecureBytes key = VaultCrypto::unlock(created.bundle, QStringLiteral("correct horse battery staple"));
        store.setVaultKey(key, QStringLiteral("V"));
        state.PauseTiming();
        store.setVaultKey(std::nullopt, QStringLiteral("V"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnlockVaultByPassword)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Conversion of 2,000 documents with 50 chunks each into a vault (keyed copy of every row).
static void BM_ConvertProjectIntoVault(benchmark::State& state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto store = filledStore(dir.path(), 2000, 50);
        bytes = mainBytes(dir.path());
        const SecureBytes key = Crypto::randomKey(32);
        const VaultKeyBundle bundle = storedBundle();
        state.ResumeTiming();
        store->encryptProjectData(QStringLiteral("P"), bundle, key);
    }
    state.SetBytesProcessed(bytes * state.iterations());
}
BENCHMARK(BM_ConvertProjectIntoVault)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

// The plain reference: the same rows copied with the same statements into a plain file of the
// same schema (a fresh store's main database) attached to the main database, then removed from
// the main database as the conversion removes them. Only the encryption differs.
static void BM_PlainCopyOfTheSameRows(benchmark::State& state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QTemporaryDir targetDir;
        filledStore(dir.path(), 2000, 50);
        { KnowledgeBaseStore empty(targetDir.path()); empty.open(); empty.beimBeenden(); }
        bytes = mainBytes(dir.path());
        sqlite3* db = nullptr;
        sqlite3_open((dir.path() + QStringLiteral("/KnowledgeBase.sqlite")).toUtf8().constData(), &db);
        sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON;", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        const QByteArray attach = "ATTACH DATABASE '" + (targetDir.path() + QStringLiteral("/KnowledgeBase.sqlite")).toUtf8() + "' AS plaincopy;";
        check(sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr), db);
        check(sqlite3_exec(db,
                           "BEGIN;"
                           "INSERT INTO plaincopy.kb_documents SELECT * FROM main.kb_documents WHERE project_id = 'P';"
                           "INSERT INTO plaincopy.kb_chunks SELECT * FROM main.kb_chunks;"
                           "INSERT INTO plaincopy.kb_fts (rowid, title, text) SELECT rowid, title, text FROM main.kb_fts;"
                           "COMMIT;"
                           "DETACH DATABASE plaincopy;"
                           "BEGIN;"
                           "DELETE FROM kb_fts WHERE rowid IN (SELECT c.id FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id WHERE d.project_id = 'P');"
                           "DELETE FROM kb_documents WHERE project_id = 'P';"
                           "COMMIT;"
                           "INSERT INTO kb_fts(kb_fts) VALUES('optimize');"
                           "PRAGMA wal_checkpoint(TRUNCATE);",
                           nullptr, nullptr, nullptr),
              db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(bytes * state.iterations());
}
BENCHMARK(BM_PlainCopyOfTheSameRows)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

// The engine's own page copy of the same database, for scale.
static void BM_VacuumIntoOfTheSameDatabase(benchmark::State& state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto store = filledStore(dir.path(), 2000, 50);
        bytes = mainBytes(dir.path());
        state.ResumeTiming();
        store->backupDatabase();
    }
    state.SetBytesProcessed(bytes * state.iterations());
}
BENCHMARK(BM_VacuumIntoOfTheSameDatabase)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

// One document of 1,000 chunks from the main database into a vault and back.
static void BM_MoveDocumentAcrossFiles(benchmark::State& state)
{
    QTemporaryDir dir;
    auto store = filledStore(dir.path(), 1, 1000);
    store->createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    const SecureBytes key = Crypto::randomKey(32);
    const VaultKeyBundle bundle = storedBundle();
    store->encryptProjectData(QStringLiteral("V"), bundle, key);
    const QHash<QString, SecureBytes> keys { { QStringLiteral("V"), key } };
    bool inVault = false;
    for (auto _ : state) {
        store->moveDocument(QStringLiteral("DOC-0"), inVault ? QStringLiteral("P") : QStringLiteral("V"), std::nullopt, keys);
        inVault = !inVault;
    }
}
BENCHMARK(BM_MoveDocumentAcrossFiles)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// A backup of a 200-document store against copying the main file with the file system.
static void BM_Backup(benchmark::State& state)
{
    QTemporaryDir dir;
    auto store = filledStore(dir.path(), 200, 50);
    const qint64 bytes = mainBytes(dir.path());
    for (auto _ : state)
        store->backupDatabase();
    state.SetBytesProcessed(bytes * state.iterations());
}
BENCHMARK(BM_Backup)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_FileCopyOfTheMainDatabase(benchmark::State& state)
{
    QTemporaryDir dir;
    auto store = filledStore(dir.path(), 200, 50);
    const QString main = dir.path() + QLatin1Char('/') + KnowledgeBaseStore::mainDatabaseName;
    const qint64 bytes = mainBytes(dir.path());
    int n = 0;
    for (auto _ : state)
        QFile::copy(main, dir.path() + QStringLiteral("/copy-%1.sqlite").arg(n++));
    state.SetBytesProcessed(bytes * state.iterations());
}
BENCHMARK(BM_FileCopyOfTheMainDatabase)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
