// Retrieval beside its peers, each measured in the same run on the same data, one core, medians
// of wall time:
// - the dense scan of 100,000 × 768 floats against numpy.dot(matrix, query) on OpenBLAS with one
//   thread (goal ≤ 1.0×), beside the same scan of a copy on ordinary pages and the core's read
//   rate of the same memory (the floor of any scan); the dense ranking (priority weights, first
//   200 places ordered) against dot + argpartition + argsort (goal ≤ 1.0×);
// - keywordRanking on a store of 100,000 chunks of 1,800 characters drawn from a Zipf vocabulary:
//   two words, a 15-word question of common words and a prefix, each against Python's sqlite3
//   running the same statement on the same file (goal ≤ 1.1×);
// - warm topKWithParents (k 6, a text, 300 neighbour characters) against the sum of its dense
//   ranking and keyword rankings (goal: at most 5 ms more), and keyword-only retrieval;
// - 900,000 characters chunked (goal ≤ 0.5 s; peer: Python's regex \X over the same text);
// - smartScope with 5 leaves over 10,000 documents (goal ≤ 300 ms; peer: the same evaluation in
//   Python over the same file);
// - updateChunkEmbeddings of 100,000 vectors against plain SQLite's same updates (goal ≤ 1.2×).
//
// Stores and peer files live in /dev/shm/quillmark-bench-retrieval (in $TMPDIR where there is no
// /dev/shm); the search and smart-scope stores are built once and reused by later runs.
#include "foundation/Text.h"
#include "knowledge/KBSearchPriority.h"
#include "knowledge/KBVectorMath.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "retrieval/DenseRanking.h"
#include "retrieval/KeywordQuery.h"
#include "retrieval/SmartQuery.h"
#include "retrieval/TextChunker.h"
#include "retrieval/ReadRate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr std::size_t dimension = 768;
constexpr std::size_t denseRows = 100000;
constexpr int searchDocuments = 200;
constexpr int searchChunksPerDocument = 500;
constexpr int chunkCharacters = 1800;
constexpr int vocabularySize = 30000;
constexpr int scopeDocuments = 10000;
const QString P = QStringLiteral("P");
const QString Q = QStringLiteral("Q");

// ---- Results -------------------------------------------------------------------------------

struct Figure {
    QString what;
    double ours = 0;
    QString peerName;
    double peer = 0;
    QString goal;
};

std::vector<Figure>& figures()
{
    static std::vector<Figure> list;
    return list;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the benchmark loop, each iteration timed by the wall clock; the median in milliseconds.
template <typename Body>
double timedLoop(benchmark::State& state, Body&& body)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return median(ms);
}

void report(benchmark::State& state, const QString& what, double ours, const QString& peerName, double peer, const QString& goal)
{
    state.counters["median_ms"] = ours;
    state.counters["peer_ms"] = peer;
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
    figures().push_back(Figure { what, ours, peerName, peer, goal });
}

// ---- Places and peers ----------------------------------------------------------------------

QString benchFolder()
{
    const QString path = QDir::tempPath() + QStringLiteral("/quillmark-bench-retrieval");
    QDir().mkpath(path);
    return path;
}

QString memoryFolder()
{
    const QString path = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/quillmark-bench-retrieval") : benchFolder() + QStringLiteral("/memory");
    QDir().mkpath(path);
    return path;
}

// Runs a Python script with one thread for its BLAS, the job as JSON on its standard input and
// its answer as JSON on its standard output.
QJsonObject python(const QString& script, const QJsonObject& job)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS" })
        env.insert(QString::fromLatin1(name), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script });
    process.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    process.closeWriteChannel();
    if (!process.waitForFinished(30 * 60 * 1000) || process.exitCode() != 0) {
        std::fprintf(stderr, "python peer failed: %s\n", process.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// ---- Vocabulary ----------------------------------------------------------------------------

// Pronounceable words, one per rank, drawn with Zipf frequencies (exponent 1).
class Vocabulary {
public:
    Vocabulary()
    {
        static const char* consonants[] = { "b", "d", "f", "g", "k", "l", "m", "n", "p", "r", "s", "t", "v", "z" };
        static const char* vowels[] = { "a", "e", "i", "o", "u" };
        std::mt19937 rng(11);
        QSet<QString> seen;
        while (m_words.size() < vocabularySize) {
            QString word;
            const int syllables = 2 + int(rng() % 3);
            for (int s = 0; s < syllables; ++s)
                word += QLatin1String(consonants[rng() % 14]) + QLatin1String(vowels[rng() % 5]);
            if (!seen.contains(word)) {
                seen.insert(word);
                m_words.append(word);
            }
        }
        double total = 0;
        for (int r = 0; r < vocabularySize; ++r)
            m_cumulative.push_back(total += 1.0 / double(r + 1));
        for (double& c : m_cumulative)
            c /= total;
    }
    const QString& word(int rank) const { return m_words[rank]; }
    const QString& draw(std::mt19937& rng) const
    {
        const double u = std::uniform_real_distribution<double>(0, 1)(rng);
        const auto it = std::lower_bound(m_cumulative.begin(), m_cumulative.end(), u);
        return m_words[std::min<qsizetype>(it - m_cumulative.begin(), vocabularySize - 1)];
    }
    // Words until the text has `length` characters, with a full stop now and then.
    QString text(std::mt19937& rng, int length) const
    {
        QString text;
        int words = 0;
        while (text.size() < length) {
            text += draw(rng);
            text += ++words % 12 == 0 ? QStringLiteral(". ") : QStringLiteral(" ");
        }
        return text.left(length);
    }

private:
    QStringList m_words;
    std::vector<double> m_cumulative;
};

const Vocabulary& vocabulary()
{
    static const Vocabulary v;
    return v;
}

std::vector<float> randomVector(std::mt19937& rng)
{
    std::normal_distribution<float> d;
    std::vector<float> v(dimension);
    for (float& x : v)
        x = d(rng);
    return v;
}

bool writeFloats(const QString& path, const float* data, std::size_t count)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(data), qint64(count * 4)) == qint64(count * 4);
}

// ---- Dense data ----------------------------------------------------------------------------

struct DenseData {
    KBEmbeddingCache cache;
    std::vector<float> query;
    QString matrixFile;
    QString queryFile;
    QString weightFile;
};

// 100,000 random vectors; every 16th is an annotation chunk (priority high, factor 1.5).
const DenseData& denseData()
{
    static const DenseData data = [] {
        DenseData d;
        std::mt19937 rng(3);
        d.cache.reserve(denseRows, denseRows * dimension);
        std::vector<float> weights(denseRows);
        for (std::size_t i = 0; i < denseRows; ++i) {
            const bool annotation = i % 16 == 0;
            d.cache.append(qint64(i + 1), P, QStringLiteral("D%1").arg(i / 10), annotation ? -3 : qint64(i % 10),
                           annotation ? KBSearchPriority::high : KBSearchPriority::normal, randomVector(rng));
            weights[i] = annotation ? 1.5f : 1.0f;
        }
        d.query = randomVector(rng);
        const QString folder = memoryFolder();
        d.matrixFile = folder + QStringLiteral("/matrix.f32");
        d.queryFile = folder + QStringLiteral("/query.f32");
        d.weightFile = folder + QStringLiteral("/weights.f32");
        writeFloats(d.matrixFile, d.cache.values().data(), d.cache.values().size());
        writeFloats(d.queryFile, d.query.data(), d.query.size());
        writeFloats(d.weightFile, weights.data(), weights.size());
        return d;
    }();
    return data;
}

// numpy serving timings on request: each line on its standard input names an operation, each
// line of its output is the wall time of one run of it in milliseconds. Our runs and numpy's
// take turns, so both see the same load of the machine.
const QString densePeer = QStringLiteral(R"py(
import json, os, sys, time
import numpy as np
job = json.loads(sys.stdin.readline())
m = np.fromfile(job["matrix"], dtype='<f4').reshape(-1, job["dimension"])
q = np.fromfile(job["query"], dtype='<f4')
w = np.fromfile(job["weights"], dtype='<f4')
def scan():
    return m.dot(q)
def ranking():
    s = m.dot(q)
    s *= w
    idx = np.argpartition(-s, 199)[:200]
    return idx[np.argsort(-s[idx], kind='stable')]
operations = {"scan": scan, "ranking": ranking}
scan(); ranking()
print(os.path.realpath("/usr/lib/x86_64-linux-gnu/libblas.so.3"), flush=True)
for line in sys.stdin:
    f = operations[line.strip()]
    t = time.perf_counter(); f(); print((time.perf_counter() - t) * 1000, flush=True)
)py");

// A Python peer that serves timings on request: the first line on its standard input is the job
// as JSON, its first line of output a note (printed), and after that each line it reads names one
// run, each line it writes is that run's wall time in milliseconds (or a JSON answer). Our runs
// and the peer's take turns, so both see the same load of the machine.
class PythonServer {
public:
    PythonServer(const QString& script, const QJsonObject& job)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS" })
            env.insert(QString::fromLatin1(name), QStringLiteral("1"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script });
        m_process.write(QJsonDocument(job).toJson(QJsonDocument::Compact) + '\n');
        m_note = line().trimmed();
    }
    ~PythonServer()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    QByteArray note() const { return m_note; }
    QByteArray ask(const QByteArray& request)
    {
        m_process.write(request + '\n');
        return line().trimmed();
    }
    double run(const QByteArray& request) { return ask(request).toDouble(); }

private:
    QByteArray line()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10 * 60 * 1000)) {
                std::fprintf(stderr, "python peer: %s\n", m_process.readAllStandardError().constData());
                return QByteArray("0");
            }
        return m_process.readLine();
    }
    QProcess m_process;
    QByteArray m_note;
};

PythonServer& numpyPeer()
{
    static PythonServer peer = [] {
        const DenseData& d = denseData();
        return PythonServer(densePeer, { { QStringLiteral("matrix"), d.matrixFile },
                                         { QStringLiteral("query"), d.queryFile },
                                         { QStringLiteral("weights"), d.weightFile },
                                         { QStringLiteral("dimension"), int(dimension) } });
    }();
    static const bool printed = (std::printf("numpy's BLAS: %s\n", peer.note().constData()), true);
    Q_UNUSED(printed);
    return peer;
}

// Our run and numpy's in turn, each timed by the wall clock.
template <typename Body>
void denseTurns(benchmark::State& state, const char* operation, const QString& what, const QString& peerName, Body&& body)
{
    PythonServer& peer = numpyPeer();
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        ours.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        theirs.push_back(peer.run(operation));
        state.ResumeTiming();
    }
    report(state, what, median(ours), peerName, median(theirs), QStringLiteral("<= 1.0x"));
}

// How much of the mapping that holds `address` the kernel backs with huge pages, in KiB.
long hugePagesKiB(const void* address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const quintptr at = quintptr(address);
    bool inside = false;
    // A file of /proc has no size, so it is read whole rather than line by line to its end.
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // A mapping's line starts with its address range in lower-case hex; its fields start
        // with a capital ("AnonHugePages:").
        const char first = line.isEmpty() ? ' ' : line.at(0);
        if (dash > 0 && space > dash && ((first >= '0' && first <= '9') || (first >= 'a' && first <= 'f'))) {
            bool ok1 = false, ok2 = false;
            const quintptr from = line.left(dash).toULongLong(&ok1, 16);
            const quintptr to = line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16);
            inside = ok1 && ok2 && from <= at && at < to;
        } else if (inside && line.startsWith("AnonHugePages:")) {
            return line.mid(14).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Our scan of the cache's vectors, numpy's scan of the same vectors read from a file, our scan of
// a copy of them in an ordinary vector (4 KiB pages, as numpy's array has) and the plain read of
// the cache's vectors with four and with eight streams, in turn. The read rate is the best pass
// of either read: the most one core reads from that memory.
void BM_DenseScan(benchmark::State& state)
{
    const DenseData& d = denseData();
    PythonServer& peer = numpyPeer();
    const float* values = d.cache.values().data();
    const std::size_t floats = denseRows * dimension;
    const std::vector<float> plain(values, values + floats);
    std::vector<float> out(denseRows);
    std::vector<double> ours, onPlain, theirs, read;
    auto timed = [](auto&& body) {
        const auto start = std::chrono::steady_clock::now();
        body();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        ours.push_back(timed([&] { KBVectorMath::dotRows(d.query.data(), values, dimension, denseRows, out.data()); }));
        benchmark::DoNotOptimize(out.data());
        state.PauseTiming();
        theirs.push_back(peer.run("scan"));
        onPlain.push_back(timed([&] { KBVectorMath::dotRows(d.query.data(), plain.data(), dimension, denseRows, out.data()); }));
        benchmark::DoNotOptimize(out.data());
        for (const std::size_t streams : { 4, 8 })
            read.push_back(timed([&] { benchmark::DoNotOptimize(readStreams(values, floats, streams)); }));
        state.ResumeTiming();
    }
    const double bytes = double(floats) * sizeof(float);
    auto rate = [bytes](double ms) { return bytes / ms / 1e6; };
    const double readBest = *std::min_element(read.begin(), read.end());
    const double oursBest = *std::min_element(ours.begin(), ours.end());
    std::printf("dense scan on %s (read probe %s); the cache's vectors: %.0f MiB, %ld KiB of it on huge pages\n", KBVectorMath::targetName(),
                readStreamsTarget(), bytes / 1048576.0, hugePagesKiB(values));
    std::printf("  ours %.2f ms median (%.1f GB/s), best %.2f ms (%.1f GB/s); on 4 KiB pages %.2f ms (%.1f GB/s); numpy %.2f ms (%.1f GB/s); "
                "the core's read rate, best pass: %.2f ms (%.1f GB/s)\n",
                median(ours), rate(median(ours)), oursBest, rate(oursBest), median(onPlain), rate(median(onPlain)), median(theirs),
                rate(median(theirs)), readBest, rate(readBest));
    state.counters["GBps"] = rate(median(ours));
    state.counters["read_GBps"] = rate(readBest);
    report(state, QStringLiteral("dense scan 100,000 x 768"), median(ours), QStringLiteral("numpy.dot, OpenBLAS 1 thread"), median(theirs),
           QStringLiteral("<= 1.0x"));
    figures().push_back(Figure { QStringLiteral("  the same, vectors on 4 KiB pages as numpy's"), median(onPlain), QStringLiteral("numpy.dot, OpenBLAS 1 thread"),
                                 median(theirs), QStringLiteral("reported") });
    figures().push_back(Figure { QStringLiteral("  the same, best pass"), oursBest, QStringLiteral("the core's read rate, best pass"), readBest,
                                 QStringLiteral("reported") });
}
BENCHMARK(BM_DenseScan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(41);

void BM_DenseRanking(benchmark::State& state)
{
    const DenseData& d = denseData();
    const std::array<double, 4> factors { 0.8, 1.0, 1.5, 2.0 };
    d.cache.lookup();
    denseTurns(state, "ranking", QStringLiteral("dense ranking, first 200 ordered"), QStringLiteral("dot + argpartition + argsort"), [&] {
        DenseRanking ranking = DenseRanking::score(d.cache, d.query, {}, factors, 200);
        benchmark::DoNotOptimize(ranking.at(199));
    });
}
BENCHMARK(BM_DenseRanking)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(41);

// ---- The search store ----------------------------------------------------------------------

// 100,000 chunks of 1,800 characters with 768-float vectors in P, and 1,000 in its parent Q.
KnowledgeBaseStore& searchStore()
{
    static KnowledgeBaseStore* store = [] {
        const QString path = memoryFolder() + QStringLiteral("/search");
        const QString done = path + QStringLiteral("/complete-1");
        if (!QFile::exists(done)) {
            QDir(path).removeRecursively();
            QDir().mkpath(path);
            std::printf("building the search store in %s ...\n", path.toUtf8().constData());
            std::fflush(stdout);
            KnowledgeBaseStore build(path);
            build.createProject(Q, QStringLiteral("Parent"));
            build.setProjectCanBeParent(Q, true);
            build.createProject(P, QStringLiteral("Bench"));
            build.setParentProjectIds({ Q }, P);
            std::mt19937 rng(5);
            auto fill = [&](const QString& project, int documents, int perDocument) {
                for (int doc = 0; doc < documents; ++doc) {
                    const QString id = project + QStringLiteral("-DOC-%1").arg(doc, 5, 10, QLatin1Char('0'));
                    build.addDocument(id, project, id + QStringLiteral(".pdf"), KBSourceType::document, 1, QStringLiteral("bench"),
                                      std::nullopt, std::nullopt, Date(double(doc)));
                    QList<KnowledgeBaseStore::ChunkInput> chunks;
                    for (int c = 0; c < perDocument; ++c)
                        chunks.append({ c, c / 3 + 1, vocabulary().text(rng, chunkCharacters), randomVector(rng) });
                    build.insertChunks(id, project, chunks, {});
                }
            };
            fill(P, searchDocuments, searchChunksPerDocument);
            fill(Q, 2, searchChunksPerDocument);
            build.beimBeenden();
            QFile marker(done);
            marker.open(QIODevice::WriteOnly);
        }
        return new KnowledgeBaseStore(path);
    }();
    return *store;
}

struct KeywordQueryCase {
    const char* name;
    QString text;
    bool prefix;
};

QList<KeywordQueryCase> keywordQueries()
{
    const Vocabulary& v = vocabulary();
    QStringList common;
    for (int r = 0; r < 15; ++r)
        common.append(v.word(r));
    return {
        { "two words", v.word(40) + QLatin1Char(' ') + v.word(300), false },
        { "15 common words", common.join(QLatin1Char(' ')) + QLatin1Char('?'), false },
        { "prefix", v.word(7).left(3), true },
    };
}

// Python's sqlite3 with the same statement on the same file: "ids N" answers query N's ids as
// JSON, "N" times one run of it.
const QString keywordPeer = QStringLiteral(R"py(
import json, sys, time, sqlite3
job = json.loads(sys.stdin.readline())
sql = ("SELECT f.rowid\nFROM kb_fts f\nJOIN kb_chunks c ON c.id = f.rowid\nJOIN kb_documents d ON d.id = c.doc_id\n"
       "WHERE kb_fts MATCH ? AND d.project_id = ? AND d.missing_since IS NULL\nORDER BY bm25(kb_fts, 2.0, 1.0)\nLIMIT 300")
db = sqlite3.connect("file:" + job["database"] + "?mode=ro", uri=True)
print(sqlite3.sqlite_version, flush=True)
for line in sys.stdin:
    words = line.split()
    if words[0] == "ids":
        match = job["matches"][int(words[1])]
        print(json.dumps([r[0] for r in db.execute(sql, (match, job["project"]))]), flush=True)
        continue
    match = job["matches"][int(words[0])]
    t = time.perf_counter(); db.execute(sql, (match, job["project"])).fetchall(); print((time.perf_counter() - t) * 1000, flush=True)
)py");

PythonServer& keywordPeerServer()
{
    static PythonServer peer = [] {
        QJsonArray matches;
        for (const KeywordQueryCase& q : keywordQueries())
            matches.append(KeywordQuery::matchExpression(KeywordQuery::distinctTokens(q.text), u" OR ", q.prefix));
        return PythonServer(keywordPeer, { { QStringLiteral("database"), searchStore().mainDatabasePath() },
                                           { QStringLiteral("matches"), matches },
                                           { QStringLiteral("project"), P } });
    }();
    return peer;
}

void BM_KeywordRanking(benchmark::State& state)
{
    KnowledgeBaseStore& store = searchStore();
    const KeywordQueryCase q = keywordQueries()[state.range(0)];
    PythonServer& peer = keywordPeerServer();
    const QByteArray index = QByteArray::number(state.range(0));
    QList<qint64> theirs;
    for (const QJsonValue& id : QJsonDocument::fromJson(peer.ask("ids " + index)).array())
        theirs.append(qint64(id.toDouble()));
    QList<qint64> ids;
    std::vector<double> ours, peerMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ids = store.keywordRanking(P, q.text, q.prefix);
        ours.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        peerMs.push_back(peer.run(index));
        state.ResumeTiming();
    }
    if (ids != theirs)
        state.SkipWithError("the peer found other ids or another order");
    state.counters["ids"] = double(ids.size());
    report(state, QStringLiteral("keywordRanking, ") + QLatin1String(q.name), median(ours), QStringLiteral("Python sqlite3, same statement"),
           median(peerMs), QStringLiteral("<= 1.1x"));
}
BENCHMARK(BM_KeywordRanking)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

// Warm retrieval against what it consists of: the dense ranking of P and Q and their keyword
// rankings, measured in the same loop.
void BM_TopKWithParents(benchmark::State& state)
{
    KnowledgeBaseStore& store = searchStore();
    std::mt19937 rng(9);
    const std::vector<float> query = randomVector(rng);
    const QString text = keywordQueries()[0].text;
    const auto cache = store.loadedCache();
    store.topKWithParents(P, query, text, 6, false, KnowledgeBaseStore::defaultNeighborChars, std::nullopt);
    std::vector<char> allowed(std::size_t(cache->projectIds().size()), 1);
    const auto factors = KBSearchPriorities::effectiveFactors();
    std::vector<double> parts;
    std::vector<double> whole;
    bool wholeFirst = true;
    auto timeWhole = [&] {
        const auto start = std::chrono::steady_clock::now();
        const auto hits = store.topKWithParents(P, query, text, 6, false, KnowledgeBaseStore::defaultNeighborChars, std::nullopt);
        benchmark::DoNotOptimize(hits.size());
        whole.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    auto timeParts = [&] {
        const auto start = std::chrono::steady_clock::now();
        DenseRanking ranking = DenseRanking::score(*cache, query, allowed, factors, 200);
        benchmark::DoNotOptimize(ranking.at(5));
        benchmark::DoNotOptimize(store.keywordRanking(P, text, false).size());
        benchmark::DoNotOptimize(store.keywordRanking(Q, text, false).size());
        parts.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    // The two take turns in both orders, so that neither always runs on what the other left warm.
    for (auto _ : state) {
        if (wholeFirst) {
            timeWhole();
            timeParts();
        } else {
            timeParts();
            timeWhole();
        }
        wholeFirst = !wholeFirst;
    }
    // Retrieval and its parts run back to back in each turn: the median of the differences of the
    // turns shows the extra work without the drift of a loaded machine.
    std::vector<double> extra;
    for (std::size_t i = 0; i < whole.size(); ++i)
        extra.push_back(whole[i] - parts[i]);
    state.counters["extra_ms"] = median(extra);
    report(state, QStringLiteral("warm topKWithParents (k 6, text, 300 neighbour chars)"), median(whole),
           QStringLiteral("its dense + keyword rankings"), median(parts),
           QStringLiteral("<= parts + 5 ms; extra per turn %1 ms").arg(median(extra), 0, 'f', 2));
}
BENCHMARK(BM_TopKWithParents)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_KeywordOnlyRetrieve(benchmark::State& state)
{
    KnowledgeBaseStore& store = searchStore();
    const QString text = keywordQueries()[0].text;
    const double ours = timedLoop(state, [&] {
        benchmark::DoNotOptimize(store.topKWithParents(P, {}, text, 6, false, KnowledgeBaseStore::defaultNeighborChars, std::nullopt).size());
    });
    std::vector<double> parts;
    for (int i = 0; i < 9; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.keywordRanking(P, text, false).size());
        benchmark::DoNotOptimize(store.keywordRanking(Q, text, false).size());
        parts.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, QStringLiteral("keyword-only topKWithParents (k 6)"), ours, QStringLiteral("its keyword rankings"), median(parts),
           QStringLiteral("reported"));
}
BENCHMARK(BM_KeywordOnlyRetrieve)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

// ---- Chunking ------------------------------------------------------------------------------

QList<TextChunker::Page> chunkingPages()
{
    std::mt19937 rng(13);
    QList<TextChunker::Page> pages;
    int chapter = 0;
    for (int page = 1; page <= 300; ++page) {
        QString text;
        if (page % 10 == 1)
            text += QStringLiteral("# Chapter %1\n\n").arg(++chapter);
        text += QStringLiteral("## %1.%2 Section\n\n").arg(chapter).arg(page % 10 + 1);
        while (text.size() < 3000)
            text += vocabulary().text(rng, 400) + QStringLiteral(".\n\n");
        pages.append({ page, text.left(3000) });
    }
    return pages;
}

void BM_Chunk900000Characters(benchmark::State& state)
{
    const QList<TextChunker::Page> pages = chunkingPages();
    QString joined;
    for (const auto& p : pages)
        joined += p.text;
    const QString file = memoryFolder() + QStringLiteral("/chunking.txt");
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(joined.toUtf8());
    out.close();
    const double peer = python(QStringLiteral(R"py(
import json, sys, time, regex
job = json.load(sys.stdin)
text = open(job["file"], encoding="utf-8").read()
times = []
for _ in range(5):
    t = time.perf_counter(); n = len(regex.findall(r'\X', text)); times.append((time.perf_counter() - t) * 1000)
times.sort()
print(json.dumps({"ms": times[2], "characters": n}))
)py"),
                               { { QStringLiteral("file"), file } })
                            .value(QStringLiteral("ms"))
                            .toDouble();
    qsizetype chunks = 0;
    const double ours = timedLoop(state, [&] { chunks = TextChunker::chunk(pages).size(); });
    state.counters["characters"] = double(Unicode::graphemeCount(joined));
    state.counters["chunks"] = double(chunks);
    report(state, QStringLiteral("900,000 characters chunked"), ours, QStringLiteral("Python regex \\X over the text"), peer,
           QStringLiteral("<= 500 ms"));
}
BENCHMARK(BM_Chunk900000Characters)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// ---- Smart scope ---------------------------------------------------------------------------

// 10,000 documents with two field values, two attributes, a summary, a note, a 200-character
// chunk, and the tag "Rechnung" on every third.
KnowledgeBaseStore& scopeStore()
{
    static KnowledgeBaseStore* store = [] {
        const QString path = memoryFolder() + QStringLiteral("/scope");
        const QString done = path + QStringLiteral("/complete-1");
        if (!QFile::exists(done)) {
            QDir(path).removeRecursively();
            QDir().mkpath(path);
            std::printf("building the smart-scope store in %s ...\n", path.toUtf8().constData());
            std::fflush(stdout);
            KnowledgeBaseStore build(path);
            build.createProject(P, QStringLiteral("Bench"));
            build.upsertFieldDef(KBFieldDef { QStringLiteral("f1"), P, QStringLiteral("Sender"), KBFieldType::string, 0 });
            build.upsertFieldDef(KBFieldDef { QStringLiteral("f2"), P, QStringLiteral("Subject"), KBFieldType::string, 1 });
            const KBTag tag = build.createTag(QStringLiteral("Rechnung"), std::nullopt);
            std::mt19937 rng(17);
            const Vocabulary& v = vocabulary();
            for (int d = 0; d < scopeDocuments; ++d) {
                const QString id = QStringLiteral("S-%1").arg(d, 5, 10, QLatin1Char('0'));
                build.addDocument(id, P, QStringLiteral("Beleg %1 ").arg(d) + v.draw(rng) + QStringLiteral(".pdf"), KBSourceType::document, 1,
                                  QString(), std::nullopt, std::nullopt, Date(double(d)));
                build.setFieldValue(id, P, QStringLiteral("f1"), v.text(rng, 30));
                build.setFieldValue(id, P, QStringLiteral("f2"), v.text(rng, 60));
                build.setDocumentAnalysis(id, P, v.text(rng, 120),
                                          KBAttributeList { { QStringLiteral("Sender"), v.text(rng, 25) }, { QStringLiteral("Amount"), v.text(rng, 12) } });
                build.setNote(id, P, id, v.text(rng, 80), std::vector<float> { 1.0f });
                build.insertChunks(id, P, { { 0, 1, v.text(rng, 200), {} } }, {});
                if (d % 3 == 0)
                    build.setTag(id, tag.id, true);
            }
            build.beimBeenden();
            QFile marker(done);
            marker.open(QIODevice::WriteOnly);
        }
        return new KnowledgeBaseStore(path);
    }();
    return *store;
}

// term and (term or phrase) and not tag and term: five leaves.
SmartQueryNode scopeQuery()
{
    const Vocabulary& v = vocabulary();
    return SmartQueryNode::allOf({ SmartQueryNode::anyOf({ SmartQueryNode::term(v.word(3)), SmartQueryNode::term(v.word(60)),
                                                           SmartQueryNode::phrase(v.word(0) + QLatin1Char(' ') + v.word(1)) }),
                                   SmartQueryNode::negation(SmartQueryNode::tag(QStringLiteral("rechnung"))),
                                   SmartQueryNode::term(v.word(20)) });
}

// The same evaluation in Python: the same rows read from the file, each text folded once
// (case folding, marks removed), the same substring points and keyword statements.
const QString scopePeer = QStringLiteral(R"py(
import json, sys, time, sqlite3, unicodedata
job = json.load(sys.stdin)
def fold(t):
    if not t: return ""
    return unicodedata.normalize("NFC", "".join(c for c in unicodedata.normalize("NFD", t) if unicodedata.category(c) != "Mn").casefold())
def run():
    db = sqlite3.connect("file:" + job["database"] + "?mode=ro", uri=True)
    docs = db.execute("SELECT id, filename, summary, auto_attrs FROM kb_documents WHERE project_id = ? AND source_type = 'document' ORDER BY added_at DESC", (job["project"],)).fetchall()
    fields, notes, tags = {}, {}, {}
    for doc, value in db.execute("SELECT v.doc_id, v.value FROM kb_document_fields v JOIN kb_project_fields f ON f.id = v.field_id WHERE f.type <> 'password'"):
        fields.setdefault(doc, []).append(fold(value))
    for doc, text in db.execute("SELECT doc_id, text FROM document_notes"):
        notes[doc] = fold(text)
    for doc, name in db.execute("SELECT dt.doc_id, t.name FROM document_tags dt JOIN tags t ON t.id = dt.tag_id"):
        tags.setdefault(doc, []).append(fold(name))
    folded = []
    for doc, filename, summary, attrs in docs:
        pairs = [(fold(v), fold(n)) for n, v in (json.loads(attrs) if attrs else [])]
        folded.append((doc, fields.get(doc, []), pairs, notes.get(doc, ""), fold(summary), fold(filename)))
    universe = {d[0] for d in folded}
    sql = ("SELECT d.id, bm25(kb_fts, 2.0, 1.0)\nFROM kb_fts f\nJOIN kb_chunks c ON c.id = f.rowid\nJOIN kb_documents d ON d.id = c.doc_id\n"
           "WHERE kb_fts MATCH ? AND c.seq <> -3 AND d.project_id = ?")
    def content(term, match):
        t = fold(term); scores = {}
        for doc, fv, pairs, note, summary, filename in folded:
            s = 16 if any(t in v for v in fv) else 0
            if any(t in v or t in n for v, n in pairs): s += 8
            if t in note: s += 4
            if t in summary: s += 3
            if t in filename: s += 3
            if s: scores[doc] = s
        best = {}
        for doc, v in db.execute(sql, (match, job["project"])):
            best[doc] = max(best.get(doc, float("-inf")), -v)
        top = max(best.values()) if best else 1.0
        for doc, v in best.items():
            if doc in universe: scores[doc] = scores.get(doc, 0) + (2 * max(v / top, 0.2) if top > 0 else 1.0)
        return set(scores), scores
    def tag(name):
        n = fold(name); s = {d[0]: 6 for d in folded if n in tags.get(d[0], [])}
        return set(s), s
    leaves = job["leaves"]
    a = content(leaves[0], '"' + leaves[0] + '"*'); b = content(leaves[1], '"' + leaves[1] + '"*'); c = content(leaves[2], '"' + leaves[2] + '"')
    ids = a[0] | b[0] | c[0]; scores = {}
    for part in (a[1], b[1], c[1]):
        for k, v in part.items(): scores[k] = scores.get(k, 0) + v
    t = tag(leaves[3]); ids = ids & (universe - t[0])
    e = content(leaves[4], '"' + leaves[4] + '"*'); ids = ids & e[0]
    for k, v in e[1].items(): scores[k] = scores.get(k, 0) + v
    return sorted(((scores.get(k, 0), k) for k in ids), reverse=True)
run()
times = []
for _ in range(5):
    t0 = time.perf_counter(); hits = run(); times.append((time.perf_counter() - t0) * 1000)
times.sort()
print(json.dumps({"ms": times[2], "hits": len(hits)}))
)py");

void BM_SmartScope(benchmark::State& state)
{
    KnowledgeBaseStore& store = scopeStore();
    const Vocabulary& v = vocabulary();
    const QJsonObject peer = python(scopePeer, { { QStringLiteral("database"), store.mainDatabasePath() },
                                                 { QStringLiteral("project"), P },
                                                 { QStringLiteral("leaves"), QJsonArray { v.word(3), v.word(60), v.word(0) + QLatin1Char(' ') + v.word(1),
                                                                                          QStringLiteral("rechnung"), v.word(20) } } });
    const SmartQueryNode query = scopeQuery();
    qsizetype hits = 0;
    const double ours = timedLoop(state, [&] { hits = store.smartScope(query, P).size(); });
    state.counters["hits"] = double(hits);
    state.counters["peer_hits"] = peer.value(QStringLiteral("hits")).toDouble();
    report(state, QStringLiteral("smartScope, 5 leaves, 10,000 documents"), ours, QStringLiteral("the same evaluation in Python"),
           peer.value(QStringLiteral("ms")).toDouble(), QStringLiteral("<= 300 ms"));
}
BENCHMARK(BM_SmartScope)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// ---- Re-embedding --------------------------------------------------------------------------

// Two copies of a store of 100,000 chunks with 768-float vectors: one rewritten by the store, one
// by plain SQLite, in turn.
void BM_UpdateChunkEmbeddings(benchmark::State& state)
{
    const QString folder = memoryFolder() + QStringLiteral("/update");
    const QString ours = folder + QStringLiteral("/ours");
    const QString plain = folder + QStringLiteral("/plain.sqlite");
    QList<KnowledgeBaseStore::EmbeddingUpdate> updates;
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(ours);
        KnowledgeBaseStore build(ours);
        build.createProject(P, QStringLiteral("Bench"));
        std::mt19937 rng(23);
        for (int d = 0; d < 200; ++d) {
            const QString id = QStringLiteral("U-%1").arg(d);
            build.addDocument(id, P, id + QStringLiteral(".pdf"), KBSourceType::document, 1, QString(), std::nullopt, std::nullopt, Date(double(d)));
            QList<KnowledgeBaseStore::ChunkInput> chunks;
            for (int c = 0; c < 500; ++c)
                chunks.append({ c, std::nullopt, QStringLiteral("chunk %1 of %2").arg(c).arg(id), randomVector(rng) });
            build.insertChunks(id, P, chunks, {});
        }
        build.beimBeenden();
        for (const KBChunkForReindex& chunk : build.allChunksForReindex())
            updates.append({ chunk.chunkId, randomVector(rng) });
    }
    QFile::copy(ours + QStringLiteral("/") + KnowledgeBaseStore::mainDatabaseName, plain);
    KnowledgeBaseStore store(ours);
    store.open();
    sqlite3* db = nullptr;
    sqlite3_open_v2(plain.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL;", nullptr, nullptr, nullptr);
    std::vector<double> oursMs, plainMs;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        store.updateChunkEmbeddings(updates);
        auto middle = std::chrono::steady_clock::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "UPDATE kb_chunks SET embedding = ?, embedding_dim = ? WHERE id = ?", -1, &st, nullptr);
        for (const auto& u : updates) {
            sqlite3_bind_blob64(st, 1, u.embedding.data(), sqlite3_uint64(u.embedding.size() * 4), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, qint64(u.embedding.size()));
            sqlite3_bind_int64(st, 3, u.chunkId);
            if (sqlite3_step(st) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        auto end = std::chrono::steady_clock::now();
        oursMs.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
        plainMs.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
    }
    sqlite3_close(db);
    report(state, QStringLiteral("updateChunkEmbeddings, 100,000 x 768"), median(oursMs), QStringLiteral("plain SQLite, same updates"),
           median(plainMs), QStringLiteral("<= 1.2x"));
}
BENCHMARK(BM_UpdateChunkEmbeddings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-58s %10s  %-34s %10s %8s  %s\n", "measured", "ours ms", "peer", "peer ms", "ratio", "goal");
    for (const Figure& f : figures())
        std::printf("%-58s %10.2f  %-34s %10.2f %8.2f  %s\n", f.what.toUtf8().constData(), f.ours, f.peerName.toUtf8().constData(), f.peer,
                    f.peer > 0 ? f.ours / f.peer : 0.0, f.goal.toUtf8().constData());
    return 0;
}
