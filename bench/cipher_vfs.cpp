// The encrypted page layer: the page transform alone, and one workload (inserts with a full-text
// index, full-text queries, a full scan) on a plain and on a keyed file. The cost of encryption
// is the ratio of BM_WorkloadKeyedOverPlain (goal: at most 1.15); the two BM_Workload lines show
// each kind on its own. Times, rates and ratios are wall-clock. On a shared machine pin the run to
// a few processors (taskset) and repeat.
#include "knowledge/CipherPageCodec.h"
#include "knowledge/CipherVfs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <vector>

namespace {

const unsigned char benchSalt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

void BM_PageEncryptAndHmac(benchmark::State& state)
{
    CipherPageCodec codec(CipherProfile::sqlcipher4, Crypto::randomKey(32), benchSalt);
    std::vector<unsigned char> plain(4096, 0x5a), stored(4096);
    for (auto _ : state) {
        benchmark::DoNotOptimize(codec.encode(7, plain.data(), stored.data()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_PageEncryptAndHmac)->UseRealTime();

void BM_PageVerifyAndDecrypt(benchmark::State& state)
{
    CipherPageCodec codec(CipherProfile::sqlcipher4, Crypto::randomKey(32), benchSalt);
    std::vector<unsigned char> plain(4096, 0x5a), stored(4096), out(4096);
    if (!codec.encode(7, plain.data(), stored.data()))
        state.SkipWithError("encode failed");
    for (auto _ : state) {
        benchmark::DoNotOptimize(codec.decode(7, stored.data(), out.data()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_PageVerifyAndDecrypt)->UseRealTime();

void run(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// One round: 2000 rows with their index rows in one transaction, 50 full-text queries, a full
// scan with the page cache dropped first (a fresh connection), so pages come from the file. The
// file grows by a round's rows each time.
void workloadRound(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    CipherVfs::prepareConnection(db);
    run(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS chunks(id INTEGER PRIMARY KEY, text TEXT);"
            "CREATE VIRTUAL TABLE IF NOT EXISTS fts USING fts5(text, tokenize = 'unicode61 remove_diacritics 2');");
    run(db, "BEGIN;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO chunks(text) SELECT 'invoice ' || i || ' electricity gas water tax receipt ' || hex(randomblob(120)) FROM n;"
            "INSERT INTO fts(rowid, text) SELECT id, text FROM chunks WHERE id > (SELECT count(*) FROM fts);"
            "COMMIT;");
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM fts WHERE fts MATCH ?", -1, &query, nullptr);
    for (int i = 0; i < 50; ++i) {
        sqlite3_bind_text(query, 1, i % 2 ? "electricity AND tax" : "invoice", -1, SQLITE_STATIC);
        while (sqlite3_step(query) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(query, 0));
        sqlite3_reset(query);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    sqlite3_open(path.toUtf8().constData(), &db);
    CipherVfs::prepareConnection(db);
    sqlite3_stmt* scan = nullptr;
    sqlite3_prepare_v2(db, "SELECT sum(length(text)) FROM chunks", -1, &scan, nullptr);
    while (sqlite3_step(scan) == SQLITE_ROW)
        benchmark::DoNotOptimize(sqlite3_column_int64(scan, 0));
    sqlite3_finalize(scan);
    sqlite3_close(db);
}

void BM_Workload(benchmark::State& state)
{
    const bool keyed = state.range(0) != 0;
    CipherVfs::install();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sqlite"));
    const SecureBytes key = Crypto::randomKey(32);
    if (keyed)
        CipherVfs::registerKey(path, key);
    for (auto _ : state)
        workloadRound(path);
    if (keyed)
        CipherVfs::unregisterKey(path);
}
BENCHMARK(BM_Workload)->Arg(0)->Arg(1)->ArgName("keyed")->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The same rounds on a plain and on a keyed file taking turns, so that a machine whose load
// changes during the run slows both alike. Counters: the wall-clock milliseconds of all rounds of
// each kind and keyed over plain.
void BM_WorkloadKeyedOverPlain(benchmark::State& state)
{
    CipherVfs::install();
    QTemporaryDir dir;
    const QString plainPath = dir.filePath(QStringLiteral("plain.sqlite"));
    const QString keyedPath = dir.filePath(QStringLiteral("keyed.sqlite"));
    CipherVfs::ScopedKey key(keyedPath, Crypto::randomKey(32));
    double wall[2] = {0, 0};
    for (auto _ : state) {
        for (int keyed = 0; keyed < 2; ++keyed) {
            const auto wallStart = std::chrono::steady_clock::now();
            workloadRound(keyed ? keyedPath : plainPath);
            wall[keyed] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        }
    }
    state.counters["plain_ms"] = wall[0];
    state.counters["keyed_ms"] = wall[1];
    state.counters["ratio"] = wall[1] / wall[0];
    state.SetLabel("goal: ratio <= 1.15");
}
BENCHMARK(BM_WorkloadKeyedOverPlain)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
