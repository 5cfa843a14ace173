// Answering beside what it stands on, each measured in the same run, one thread, medians of wall
// time:
// - answer() with instant hooks on the 100,000-chunk store of bench_retrieval (k 6, 50 history
//   turns, estimated token counts, a log sink that takes the trace): its time minus the time of
//   its store retrieval, run in turn with it (goal: at most 5 ms more), on the keyword road the
//   application takes without an embedder and on the dense road with an instant embedder;
// - draftReplies() the same way (goal: at most 5 ms more than its retrieval);
// - jsonString(pretty: true) of a trace of 60 hits with 6,000-character prompt parts against
//   Python's json.dumps(sort_keys=True, indent=2, ensure_ascii=False) of the same object (goal
//   ≤ 1.0×), and reading that text back against json.loads (goal: at most 2 ms), each in turn
//   with the peer in the same run.
//
// The store is the one bench_retrieval builds in /dev/shm/quillmark-bench-retrieval/search (in
// $TMPDIR where there is no /dev/shm); when it is missing, bench_retrieval's keyword-only
// benchmark is run once to build it.
#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "retrieval/RAGEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;
const QString P = QStringLiteral("P");
constexpr int dimension = 768;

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

template <typename Body>
double milliseconds(Body&& body)
{
    const auto start = Clock::now();
    body();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(benchmark::State& state, const QString& what, double ours, const QString& peerName, double peer, const QString& goal)
{
    state.counters["median_ms"] = ours;
    state.counters["peer_ms"] = peer;
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
    figures().push_back(Figure { what, ours, peerName, peer, goal });
}

// ---- The store ---------------------------------------------------------------------------------

QString storeFolder()
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/quillmark-bench-retrieval")
                                                                    : QDir::tempPath() + QStringLiteral("/quillmark-bench-retrieval/memory");
    return base + QStringLiteral("/search");
}

KnowledgeBaseStore& searchStore()
{
    static KnowledgeBaseStore* store = [] {
        const QString folder = storeFolder();
        if (QDir(folder).entryList({ QStringLiteral("complete-*") }, QDir::Files).isEmpty()) {
            std::printf("building the search store with bench_retrieval ...\n");
            std::fflush(stdout);
            QProcess::execute(QStringLiteral(QM_BENCH_RETRIEVAL), { QStringLiteral("--benchmark_filter=BM_KeywordOnlyRetrieve") });
        }
        auto* s = new KnowledgeBaseStore(folder);
        s->prewarmSearchCaches();
        return s;
    }();
    return *store;
}

// ---- Instant hooks -----------------------------------------------------------------------------

std::vector<float> fixedVector()
{
    std::mt19937 rng(21);
    std::normal_distribution<float> d;
    std::vector<float> v(dimension);
    for (float& x : v)
        x = d(rng);
    return v;
}

void installInstantHooks(bool embedder)
{
    CoreServices::resetAll();
    CoreServices::settings.set([] { return CoreAnswerSettings { CoreLLMProvider::openai, false, false }; });
    CoreServices::contextWindow.set([](const CancellationToken&) { return std::optional<CoreServices::ContextWindow>({ 32768, QStringLiteral("bench") }); });
    CoreServices::chatHandler.set([](const std::optional<QString>&, const QString& user, const std::optional<QByteArray>&, const QString&,
                                     const CoreServices::TokenCallback&, const CancellationToken&) {
        // Drafts for a message; for a follow-up question the question itself, as written out.
        if (user.contains(QStringLiteral("Incoming customer message:")))
            return QStringLiteral("{\"suggestions\": [\"We will refund you within 14 days.\", \"Could you send the order number?\"]}");
        return user.mid(user.lastIndexOf(QStringLiteral("Question: ")) + 10) + QStringLiteral(" rent");
    });
    CoreServices::detailedChatHandler.set([](const std::optional<QString>&, const QString&, const std::optional<QByteArray>&, const QString&,
                                             const CoreServices::TokenCallback&, const CancellationToken&) {
        CoreChatResult r;
        r.text = QStringLiteral("The rent is due monthly [1], the deposit is three rents [2].");
        return r;
    });
    if (embedder) {
        static const std::vector<float> vector = fixedVector();
        CoreServices::embedHandler.set([](const QStringList& texts, KBEmbeddingKind, const std::optional<QString>&, const CancellationToken&) {
            return QList<CoreServices::Embedding>(texts.size(), CoreServices::Embedding(vector.begin(), vector.end()));
        });
        CoreServices::embeddingModelId.set([] { return QStringLiteral("bench"); });
    }
    // A host's debug log takes every line, the trace included.
    CoreLog::setSink([](const QString& category, const QString& message) { benchmark::DoNotOptimize(category.size() + message.size()); });
}

QList<RAGEngine::HistoryTurn> history(int turns)
{
    QList<RAGEngine::HistoryTurn> list;
    for (int i = 0; i < turns; ++i)
        list.append({ i % 2 ? ChatRole::assistant : ChatRole::user,
                      QStringLiteral("Turn %1 of the conversation about the flat, its rent, the deposit and the heating costs of last winter.").arg(i) });
    return list;
}

// Two words of the store's vocabulary that each stand in 50 to 500 chunks, as a question's
// distinctive words do (read from the keyword index with SQLite's fts5vocab).
QString storeWords()
{
    KnowledgeBaseStore& store = searchStore();
    sqlite3* db = nullptr;
    QStringList words;
    if (sqlite3_open_v2(store.mainDatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "CREATE VIRTUAL TABLE temp.vocabulary USING fts5vocab(main, kb_fts, row)", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT term FROM temp.vocabulary WHERE doc BETWEEN 50 AND 500 AND length(term) > 5 ORDER BY term LIMIT 2", -1, &st,
                               nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                words.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    if (words.size() < 2)
        std::fprintf(stderr, "the store's keyword index gave no question words\n");
    return words.join(QLatin1Char(' '));
}

// ---- answer and draftReplies against their retrieval ------------------------------------------

void BM_Answer(benchmark::State& state)
{
    const bool dense = state.range(0) == 1;
    KnowledgeBaseStore& store = searchStore();
    installInstantHooks(dense);
    const QString question = storeWords();
    RAGEngine::AnswerOptions options;
    options.history = history(50);
    options.topK = 6;
    const std::vector<float> vector = dense ? fixedVector() : std::vector<float>();
    // The search text after the instant rewrite.
    const QString asked = question;
    const QString searchText = question + QStringLiteral(" rent");
    RAGEngine::answer(asked, P, options, store);
    std::vector<double> whole, retrieval;
    bool first = true;
    for (auto _ : state) {
        auto timeAnswer = [&] { whole.push_back(milliseconds([&] { benchmark::DoNotOptimize(RAGEngine::answer(asked, P, options, store).text.size()); })); };
        auto timeRetrieval = [&] {
            retrieval.push_back(milliseconds([&] {
                benchmark::DoNotOptimize(store.topKWithParents(P, vector, searchText, 6, false, KnowledgeBaseStore::defaultNeighborChars, std::nullopt).size());
            }));
        };
        if (first) {
            timeAnswer();
            timeRetrieval();
        } else {
            timeRetrieval();
            timeAnswer();
        }
        first = !first;
    }
    const double extra = median(whole) - median(retrieval);
    state.counters["answer_ms"] = median(whole);
    report(state, dense ? QStringLiteral("answer minus its retrieval, dense (k 6, 50 turns)") : QStringLiteral("answer minus its retrieval, keywords (k 6, 50 turns)"),
           extra, QStringLiteral("its store retrieval"), median(retrieval), QStringLiteral("<= 5 ms"));
    CoreServices::resetAll();
    CoreLog::setSink(nullptr);
}
BENCHMARK(BM_Answer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

void BM_DraftReplies(benchmark::State& state)
{
    const bool dense = state.range(0) == 1;
    KnowledgeBaseStore& store = searchStore();
    installInstantHooks(dense);
    const QString message = storeWords() + QStringLiteral(" – when do I get my refund for the returned parcel?");
    const QList<RAGEngine::HistoryTurn> thread = history(50);
    const std::vector<float> vector = dense ? fixedVector() : std::vector<float>();
    const QString business = QStringLiteral("Order 4711: refund of 25.00 EUR approved on 2024-03-01.");
    RAGEngine::draftReplies(message, P, thread, 2, std::nullopt, business, std::nullopt, store);
    std::vector<double> whole, retrieval;
    bool first = true;
    for (auto _ : state) {
        auto timeDrafts = [&] {
            whole.push_back(milliseconds([&] {
                benchmark::DoNotOptimize(RAGEngine::draftReplies(message, P, thread, 2, std::nullopt, business, std::nullopt, store).suggestions.size());
            }));
        };
        auto timeRetrieval = [&] {
            retrieval.push_back(milliseconds([&] {
                benchmark::DoNotOptimize(store.retrieve(QStringList { P }, P, vector, message, 6, false, KnowledgeBaseStore::defaultNeighborChars, std::nullopt).size());
            }));
        };
        if (first) {
            timeDrafts();
            timeRetrieval();
        } else {
            timeRetrieval();
            timeDrafts();
        }
        first = !first;
    }
    state.counters["drafts_ms"] = median(whole);
    report(state, dense ? QStringLiteral("draftReplies minus its retrieval, dense (k 6, 50 turns)") : QStringLiteral("draftReplies minus its retrieval, keywords"),
           median(whole) - median(retrieval), QStringLiteral("its store retrieval"), median(retrieval), QStringLiteral("<= 5 ms"));
    CoreServices::resetAll();
    CoreLog::setSink(nullptr);
}
BENCHMARK(BM_DraftReplies)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

// ---- The trace's text --------------------------------------------------------------------------

AnswerTrace bigTrace()
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    AnswerTrace t;
    t.question = QStringLiteral("What does the lease say about the deposit?");
    t.retrievalQuestion = t.question;
    t.embeddingModel = QStringLiteral("bench");
    t.minSimilarity = 0.3f;
    t.rankingEnabled = true;
    t.companionsEnabled = true;
    for (int i = 0; i < 60; ++i) {
        AnswerTrace::Hit h;
        h.rank = i + 1;
        h.chunkId = (qint64(1) << 45) + i * 7919;
        h.docId = QStringLiteral("P-DOC-%1").arg(i, 5, 10, QLatin1Char('0'));
        h.filename = h.docId + QStringLiteral(".pdf");
        h.projectName = QStringLiteral("Bench");
        h.page = i / 3 + 1;
        h.seq = i;
        h.kind = QStringLiteral("content");
        h.score = unit(rng);
        h.denseRank = i + 1;
        h.keywordRank = 60 - i;
        h.fusedScore = double(unit(rng)) / 61.0;
        h.factor = 1.0;
        h.keywordMatch = i % 2 == 0;
        h.filtered = i >= 6;
        h.chars = 1800;
        t.hits.append(h);
        t.excerpts.append({ i + 1, h.filename, h.page, 1800, 700, true, 100, 800, QString(700, QChar(u'a' + i % 26)) });
        t.citations.append({ i + 1, h.docId, h.filename, h.page, i < 3, QStringLiteral("Terms › Deposit") });
    }
    for (const char* name : { "system", "instructions", "excerpts", "history", "question" })
        t.promptParts.append({ QLatin1String(name), 6000, 1500, QString(6000, u'p') });
    for (int i = 0; i < 20; ++i)
        t.historyTurns.append({ i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"), 120, 30, false, false, QString(120, u'h') });
    t.model.provider = QStringLiteral("openai");
    t.model.rawText = QString(2000, u'r');
    return t;
}

// Python's json on the same text, serving timings on request: the first line on its standard
// input is the text as a JSON string; then each line names one run ("dumps": json.dumps of the
// parsed object with sorted keys, an indent of two and UTF-8 as is; "loads": json.loads of the
// text) and each line it writes is that run's wall time in milliseconds. Our runs and Python's
// take turns, so both see the same load of the machine.
class PythonJson {
public:
    explicit PythonJson(const QString& text)
    {
        static const QString script = QStringLiteral(R"py(
import json, sys, time
text = json.loads(sys.stdin.readline())
obj = json.loads(text)
runs = {"dumps": lambda: json.dumps(obj, sort_keys=True, indent=2, ensure_ascii=False), "loads": lambda: json.loads(text)}
print("ready", flush=True)
for line in sys.stdin:
    f = runs[line.strip()]
    t = time.perf_counter(); f(); print((time.perf_counter() - t) * 1000, flush=True)
)py");
        m_process.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script });
        m_process.write(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact).mid(1).chopped(1) + '\n');
        line();
    }
    ~PythonJson()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    double run(const char* what)
    {
        m_process.write(QByteArray(what) + '\n');
        return line().trimmed().toDouble();
    }

private:
    QByteArray line()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(120000)) {
                std::fprintf(stderr, "python peer: %s\n", m_process.readAllStandardError().constData());
                return QByteArray("0");
            }
        return m_process.readLine();
    }
    QProcess m_process;
};

void BM_TraceText(benchmark::State& state)
{
    const bool reading = state.range(0) == 1;
    const AnswerTrace trace = bigTrace();
    const QString text = trace.jsonString(true);
    PythonJson peer(text);
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        if (reading)
            ours.push_back(milliseconds([&] { benchmark::DoNotOptimize(AnswerTrace::fromJsonString(text)->hits.size()); }));
        else
            ours.push_back(milliseconds([&] { benchmark::DoNotOptimize(trace.jsonString(true).size()); }));
        state.PauseTiming();
        theirs.push_back(peer.run(reading ? "loads" : "dumps"));
        state.ResumeTiming();
    }
    state.counters["text_kb"] = double(text.toUtf8().size()) / 1024.0;
    if (reading)
        report(state, QStringLiteral("trace read back (60 hits, 6,000-char parts)"), median(ours), QStringLiteral("python json.loads"), median(theirs),
               QStringLiteral("<= 2 ms"));
    else
        report(state, QStringLiteral("jsonString(pretty) of that trace"), median(ours), QStringLiteral("python json.dumps(sort_keys, indent=2)"),
               median(theirs), QStringLiteral("<= 1.0x"));
}
BENCHMARK(BM_TraceText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(51);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-58s %10s  %-40s %10s %8s  %s\n", "measured", "ours ms", "peer", "peer ms", "ratio", "goal");
    for (const Figure& f : figures())
        std::printf("%-58s %10.2f  %-40s %10.2f %8.2f  %s\n", f.what.toUtf8().constData(), f.ours, f.peerName.toUtf8().constData(), f.peer,
                    f.peer > 0 ? f.ours / f.peer : 0.0, f.goal.toUtf8().constData());
    return 0;
}
