// The knowledge-base store beside plain SQLite running the same statements: writing one
// document's 600 chunks of 768 floats in one transaction, opening a 1 GB main database, listing
// 10,000 documents, loading the embedding cache, and one similarity pass over 100,000 vectors of
// 768 floats from the cache (vectorised kernel, plain loop, and reading the blobs from SQLite).
//
// The 1 GB database is built once in $TMPDIR/quillmark-bench-kb and reused by later runs.
#include "knowledge/KBVectorMath.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <random>

namespace {

// 10,000 documents of 10 chunks give the 100,000 vectors, each stored as 768 * 4 = 3072 bytes.
// These sizes shape the folder that later runs reuse, and its marker does not record them: after
// changing one, delete the folder so that it is built again.
constexpr int dimension = 768;
constexpr int largeDocuments = 10000;
constexpr int largeChunksPerDocument = 10;
constexpr int chunkTextBytes = 6500;

// Takes the generator by reference, so successive calls give different vectors while a fixed seed
// repeats the same sequence in each run.
std::vector<float> randomVector(std::mt19937& rng)
{
    std::normal_distribution<float> d;
    std::vector<float> v(dimension);
    for (float& x : v)
        x = d(rng);
    return v;
}

// Numbers the first sentence, repeats a filler sentence until the text is long enough and cuts it
// to 6,500. QString counts UTF-16 units, so the UTF-8 form is slightly longer: each umlaut takes
// two bytes there.
QString chunkText(int i)
{
    QString t = QStringLiteral("Chunk %1 of a long contract about energy supply and its terms. ").arg(i);
    while (t.size() < chunkTextBytes)
        t += QStringLiteral("Der Vertrag verlängert sich um ein Jahr, wenn er nicht drei Monate vor Ablauf gekündigt wird. ");
    return t.left(chunkTextBytes);
}

// Puts three chunks on a page, with pages starting at 1: chunks 0 to 2 get page 1, chunk 3 gets
// page 2 and chunk 599 gets 599 / 3 + 1 = 200. Texts are cut to 1,200 units, so these rows are
// much smaller than those of the large database.
QList<KnowledgeBaseStore::ChunkInput> chunks(int count, std::mt19937& rng)
{
    QList<KnowledgeBaseStore::ChunkInput> list;
    for (int i = 0; i < count; ++i)
        list.append({ i, i / 3 + 1, chunkText(i).left(1200), randomVector(rng) });
    return list;
}

// Takes the three result codes of a working sqlite3_step or sqlite3_exec as success and throws on
// the rest, so a failing statement ends the run instead of being timed.
void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The large database: 10,000 documents of 10 chunks with 768-float vectors and 6.5 KB texts.
QString largeFolder()
{
    // The initialiser of the static runs once per process; later calls return the stored path at
    // once.
    static const QString folder = [] {
        const QString path = QDir::tempPath() + QStringLiteral("/quillmark-bench-kb");
        const QString done = path + QStringLiteral("/complete");
        if (QFile::exists(done))
            return path;
        // Without the marker the folder may hold a partial build, so it is emptied first.
        // Otherwise the inserts below would meet documents that are already there.
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        KnowledgeBaseStore store(path);
        store.createProject(QStringLiteral("P"), QStringLiteral("Bench"));
        std::mt19937 rng(7);
        for (int d = 0; d < largeDocuments; ++d) {
            const QString id = QStringLiteral("DOC-%1").arg(d, 6, 10, QLatin1Char('0'));
            // The byte size and the date both depend on d, so no two documents share a date and
            // sorting by it has a single result.
            store.addDocument(id, QStringLiteral("P"), id + QStringLiteral(".pdf"), KBSourceType::document, 1000 + d,
                              QStringLiteral("embed"), std::nullopt, std::nullopt, Date(double(d)));
            QList<KnowledgeBaseStore::ChunkInput> list;
            // The text number d * 10 + c runs from 0 to 99,999 without repeats as long as the
            // factor equals largeChunksPerDocument.
            for (int c = 0; c < largeChunksPerDocument; ++c)
                list.append({ c, std::nullopt, chunkText(d * 10 + c), randomVector(rng) });
            store.insertChunks(id, QStringLiteral("P"), list, {});
        }
        store.beimBeenden();
        // Created last, after all inserts and beimBeenden() have returned, so a build that was
        // interrupted is not taken for a complete one.
        QFile marker(done);
        marker.open(QIODevice::WriteOnly);
        return path;
    }();
    return folder;
}

} // namespace

// The project and the 600 chunks are prepared before the loop; the timed part is addDocument plus
// insertChunks. Nothing is deleted between iterations, so the database grows by one document each
// time.
static void BM_InsertChunks_Store(benchmark::State& state)
{
    QTemporaryDir dir;
    KnowledgeBaseStore store(dir.path());
    store.createProject(QStringLiteral("P"), QStringLiteral("Bench"));
    std::mt19937 rng(1);
    const auto list = chunks(600, rng);
    int n = 0;
    for (auto _ : state) {
        const QString id = QStringLiteral("D%1").arg(n++);
        store.addDocument(id, QStringLiteral("P"), id + QStringLiteral(".pdf"), KBSourceType::document, 1, QStringLiteral("m"),
                          std::nullopt, std::nullopt, Date(0));
        store.insertChunks(id, QStringLiteral("P"), list, {});
    }
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_InsertChunks_Store)->Unit(benchmark::kMillisecond);

static void BM_InsertChunks_PlainSQLite(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        // The store creates the file and its tables, then goes out of scope before the plain
        // connection opens. Both insert benchmarks therefore write to the same schema.
        KnowledgeBaseStore schema(dir.path());
        schema.createProject(QStringLiteral("P"), QStringLiteral("Bench"));
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() + QStringLiteral("/KnowledgeBase.sqlite")).toUtf8().constData(), &db);
    // SQLite keeps the foreign key setting per connection, so it has to be set again here.
    sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;", nullptr, nullptr, nullptr);
    std::mt19937 rng(1);
    const auto list = chunks(600, rng);
    // Converted ahead of the loop, so the conversion from UTF-16 is not part of the plain figure.
    std::vector<QByteArray> texts;
    for (const auto& c : list)
        texts.push_back(c.text.toUtf8());
    sqlite3_stmt *doc, *chunk, *fts, *count;
    // The four statements are prepared once; each iteration only resets them and binds new values.
    sqlite3_prepare_v2(db, "INSERT INTO kb_documents (id, project_id, filename, source_type, byte_size, added_at, embedding_model, chunk_count) "
                           "VALUES (?, 'P', 'x.pdf', 'document', 1, 0, 'm', 0)", -1, &doc, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO kb_chunks (doc_id, seq, page, text, embedding, embedding_dim, heading_path) VALUES (?, ?, ?, ?, ?, ?, NULL)",
                       -1, &chunk, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO kb_fts (rowid, title, text) VALUES (?, 'x', ?)", -1, &fts, nullptr);
    // The fixed 600 has to match the length of the list built above.
    sqlite3_prepare_v2(db, "UPDATE kb_documents SET chunk_count = chunk_count + 600 WHERE id = ?", -1, &count, nullptr);
    int n = 0;
    for (auto _ : state) {
        const QByteArray id = "D" + QByteArray::number(n++);
        // A statement that has been stepped must be reset before new values can be bound. On the
        // first pass the reset has no effect.
        sqlite3_reset(doc);
        sqlite3_bind_text(doc, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(doc), db);
        // The document row above was committed on its own, so one iteration makes two commits:
        // that row, then the 600 chunks with their index rows and the new count.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < list.size(); ++i) {
            sqlite3_reset(chunk);
            sqlite3_bind_text(chunk, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(chunk, 2, i);
            sqlite3_bind_int64(chunk, 3, list[i].page.value_or(0));
            sqlite3_bind_text(chunk, 4, texts[std::size_t(i)].constData(), int(texts[std::size_t(i)].size()), SQLITE_TRANSIENT);
            // The length is in bytes, 4 for each float. SQLITE_TRANSIENT makes SQLite take its own
            // copy during the call.
            sqlite3_bind_blob(chunk, 5, list[i].embedding.data(), dimension * 4, SQLITE_TRANSIENT);
            sqlite3_bind_int64(chunk, 6, dimension);
            check(sqlite3_step(chunk), db);
            sqlite3_reset(fts);
            // Gives the text index row the id of the chunk just inserted, which ties the two
            // together. It has to be read before the insert into kb_fts, which may change the
            // connection's last row id.
            sqlite3_bind_int64(fts, 1, sqlite3_last_insert_rowid(db));
            sqlite3_bind_text(fts, 2, texts[std::size_t(i)].constData(), int(texts[std::size_t(i)].size()), SQLITE_TRANSIENT);
            check(sqlite3_step(fts), db);
        }
        sqlite3_reset(count);
        sqlite3_bind_text(count, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(count), db);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so they
    // go first.
    for (sqlite3_stmt* st : { doc, chunk, fts, count })
        sqlite3_finalize(st);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_InsertChunks_PlainSQLite)->Unit(benchmark::kMillisecond);

// Opening runs the pragmas, the base schema and every migration probe on a current 1 GB file.
static void BM_Open1GB_Store(benchmark::State& state)
{
    // Called before the loop because the first call may build the whole database.
    const QString folder = largeFolder();
    state.counters["file_MB"] = double(QFileInfo(folder + QStringLiteral("/KnowledgeBase.sqlite")).size()) / 1e6;
    for (auto _ : state) {
        // The store is created and destroyed within each iteration, so closing it is timed as
        // well, as in the plain version.
        KnowledgeBaseStore store(folder);
        store.open();
    }
}
BENCHMARK(BM_Open1GB_Store)->Unit(benchmark::kMillisecond);

static void BM_Open1GB_PlainSQLite(benchmark::State& state)
{
    const QByteArray path = (largeFolder() + QStringLiteral("/KnowledgeBase.sqlite")).toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(path.constData(), &db);
        // sqlite3_open reads little or nothing by itself. The query on projects makes SQLite read
        // the schema and a table, so the file is really used.
        sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; SELECT count(*) FROM projects;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_Open1GB_PlainSQLite)->Unit(benchmark::kMillisecond);

static void BM_List10000Documents_Store(benchmark::State& state)
{
    KnowledgeBaseStore store(largeFolder());
    store.open();
    for (auto _ : state) {
        const auto docs = store.listDocuments();
        // Stops the benchmark with an error if the reused folder does not hold the expected 10,000
        // documents.
        if (docs.size() != largeDocuments)
            state.SkipWithError("wrong document count");
        benchmark::DoNotOptimize(docs);
    }
}
BENCHMARK(BM_List10000Documents_Store)->Unit(benchmark::kMillisecond);

static void BM_List10000Documents_PlainSQLite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open((largeFolder() + QStringLiteral("/KnowledgeBase.sqlite")).toUtf8().constData(), &db);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Prepared anew in each iteration, so parsing and planning count too. The list names 29
        // columns, the bound of the inner loop below; change both together.
        sqlite3_prepare_v2(db, "SELECT id, project_id, filename, source_type, byte_size, added_at, embedding_model, chunk_count, content_hash, "
                               "source_url, folder_id, summary, auto_attrs, file_revision, stored_name, stored_ext, doc_type, doc_kind, page_count, "
                               "extracted_fields, fields_version, doc_status, creator_name, suggestion_dismissed, source_path, inode, missing_since, "
                               "duplicate_of, beleg_json FROM kb_documents ORDER BY added_at DESC", -1, &st, nullptr);
        qint64 bytes = 0;
        // Asking for the byte length touches every column of every row, and SQLite turns numbers
        // into text to answer it.
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 29; ++c)
                bytes += sqlite3_column_bytes(st, c);
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_List10000Documents_PlainSQLite)->Unit(benchmark::kMillisecond);

static void BM_LoadEmbeddingCache_100000x768(benchmark::State& state)
{
    KnowledgeBaseStore store(largeFolder());
    store.open();
    for (auto _ : state) {
        store.deleteDocument(QStringLiteral("no such document"));  // drops the cache
        // The delete above is inside the timed loop too, so the figure is that call plus a full
        // load.
        benchmark::DoNotOptimize(store.loadedCache()->size());
    }
}
BENCHMARK(BM_LoadEmbeddingCache_100000x768)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {
std::shared_ptr<const KBEmbeddingCache> benchCache()
{
    // Loaded once and shared by the three cache passes. The store ends with the lambda; the shared
    // pointer keeps the cache alive after it.
    static std::shared_ptr<const KBEmbeddingCache> cache = [] {
        KnowledgeBaseStore store(largeFolder());
        return store.loadedCache();
    }();
    return cache;
}
} // namespace

// Scores every cache entry whose vector has the query's length, as retrieval does.
static void BM_SimilarityPass_Cache(benchmark::State& state)
{
    const auto cache = benchCache();
    // The similarity passes all use seed 3, so they score the same query vector.
    std::mt19937 rng(3);
    const std::vector<float> query = randomVector(rng);
    std::vector<float> scores(cache->size());
    for (auto _ : state) {
        const auto& entries = cache->entries();
        // The vectors lie in one flat array, and each entry holds the offset and length of its
        // own. An entry of another length is skipped and its score stays 0.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].dimension == query.size())
                scores[i] = KBVectorMath::dot(query.data(), cache->values().data() + entries[i].offset, query.size());
        benchmark::DoNotOptimize(scores.data());
    }
    state.counters["vectors"] = double(cache->size());
}
BENCHMARK(BM_SimilarityPass_Cache)->Unit(benchmark::kMillisecond);

static void BM_SimilarityPass_CacheRows(benchmark::State& state)
{
    const auto cache = benchCache();
    std::mt19937 rng(3);
    const std::vector<float> query = randomVector(rng);
    std::vector<float> scores(cache->size());
    for (auto _ : state) {
        // Treats the array as cache->size() rows of 768 floats without gaps and makes no check per
        // entry. That holds because largeFolder() writes every vector with this one length.
        KBVectorMath::dotRows(query.data(), cache->values().data(), dimension, cache->size(), scores.data());
        benchmark::DoNotOptimize(scores.data());
    }
}
BENCHMARK(BM_SimilarityPass_CacheRows)->Unit(benchmark::kMillisecond);

static void BM_SimilarityPass_PlainLoop(benchmark::State& state)
{
    const auto cache = benchCache();
    std::mt19937 rng(3);
    const std::vector<float> query = randomVector(rng);
    std::vector<float> scores(cache->size());
    for (auto _ : state) {
        const float* rows = cache->values().data();
        // Row r starts at r * 768, so value 5 of row 2 is at index 1541. This relies on equal row
        // lengths, as the call to dotRows does.
        for (std::size_t r = 0; r < cache->size(); ++r) {
            float sum = 0;
            for (int i = 0; i < dimension; ++i)
                sum += query[std::size_t(i)] * rows[r * dimension + std::size_t(i)];
            scores[r] = sum;
        }
        benchmark::DoNotOptimize(scores.data());
    }
}
BENCHMARK(BM_SimilarityPass_PlainLoop)->Unit(benchmark::kMillisecond);

// What the cache saves: reading and decoding every blob from SQLite for one question.
static void BM_SimilarityPass_PlainSQLite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open((largeFolder() + QStringLiteral("/KnowledgeBase.sqlite")).toUtf8().constData(), &db);
    std::mt19937 rng(3);
    const std::vector<float> query = randomVector(rng);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT embedding FROM kb_chunks", -1, &st, nullptr);
        // Starts far below any score these vectors can reach, so the first row replaces it. Only
        // the best score is kept here, while the cache passes store one per vector.
        float best = -1e30f;
        std::vector<float> v(dimension);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Guards the fixed-size copy below. A NULL embedding has 0 bytes and is skipped like
            // one of another length.
            if (sqlite3_column_bytes(st, 0) != dimension * 4)
                continue;
            // The blob pointer belongs to SQLite, is valid only until the next step and need not
            // be aligned for floats, so the bytes are copied into a reused buffer.
            std::memcpy(v.data(), sqlite3_column_blob(st, 0), dimension * 4);
            best = std::max(best, KBVectorMath::dot(query.data(), v.data(), dimension));
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(best);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_SimilarityPass_PlainSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
