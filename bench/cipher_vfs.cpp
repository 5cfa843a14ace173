// The encrypted page layer: the page transform alone, and one workload (inserts with a full-text
// index, full-text queries, a full scan) on a plain and on a keyed file. Compare the Workload
// lines of the two kinds for the cost of encryption.
#include "knowledge/CipherPageCodec.h"
#include "knowledge/CipherVfs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
BENCHMARK(BM_PageEncryptAndHmac);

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
BENCHMARK(BM_PageVerifyAndDecrypt);

void run(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// One round: 2000 rows with their index rows in one transaction, 50 full-text queries, a full
// scan with the page cache dropped first (a fresh connection), so pages come from the file.
void BM_Workload(benchmark::State& state)
{
    const bool keyed = state.range(0) != 0;
    CipherVfs::install();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sqlite"));
    const SecureBytes key = Crypto::randomKey(32);
    if (keyed)
        CipherVfs::registerKey(path, key);
    for (auto _ : state) {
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
    if (keyed)
        CipherVfs::unregisterKey(path);
}
BENCHMARK(BM_Workload)->Arg(0)->Arg(1)->ArgName("keyed")->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
