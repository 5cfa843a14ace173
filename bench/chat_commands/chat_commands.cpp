// The chat's store operations and text converters, each beside a peer measured in the same run:
// - listMessages of a session of 1,000 messages, 100 of them with an image of 200 KB; peer:
//   Python's sqlite3 running the same SELECT on the same file with the store's settings, the
//   rows fetched into Python values; goal at most 1.5 times the peer's time;
// - addAPIRequest on a log of 2,100 rows, whose row 2,101 trims it to 2,000 (upsert, count,
//   delete); peer: Python's sqlite3 running the same three statements in autocommit on the same
//   file; goal at most 1.5 times the peer's time; the 100 rows that refill the log between
//   runs are written on each side's own connection and not timed;
// - MarkdownHTML::page of a 200 KB draft (goal under 30 ms) and Antwortblock::zerlege of a
//   50 KB answer (goal under 3 ms), on one core; peer: cmark-gfm (tables, strike-through)
//   converting the same text, as its process's wall time, beside the time it takes for an
//   empty text (its start-up).
// Times are wall time.
#include "chat/Antwortblock.h"
#include "chat/MarkdownHTML.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include <map>
#include <string>

namespace {

const QString python = QStringLiteral("/usr/bin/python3");
const QString session = QStringLiteral("S1");
const QString project = QStringLiteral("P1");

// Milliseconds per operation, by name: ours and the peers'.
std::map<std::string, double> figures;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString databasePath() { return folder().filePath(KnowledgeBaseStore::mainDatabaseName); }

KnowledgeBaseStore& store()
{
    static KnowledgeBaseStore* s = [] {
        auto* made = new KnowledgeBaseStore(folder().path());
        made->createProject(project, QStringLiteral("Bench"));
        made->createSession(session, project, QStringLiteral("Long chat"), std::nullopt);
        QRandomGenerator random(11);
        QByteArray image(200 * 1024, Qt::Uninitialized);
        for (int i = 0; i < 1000; ++i) {
            ChatMessage m;
            m.id = QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0'));
            m.sessionId = session;
            m.role = i % 2 ? ChatRole::assistant : ChatRole::user;
            m.text = QStringLiteral("Frage %1: Welche Rechnungen der Stadtwerke sind noch offen, und bis wann ist die Kündigung möglich? ").arg(i)
                         .repeated(1 + i % 4);
            m.createdAt = Date::fromTimeIntervalSince1970(1700000000.0 + i);
            if (i % 2)
                m.sourcesJSON = QStringLiteral(R"([{"docId":"D%1","filename":"Rechnung %1.pdf","score":0.82}])").arg(i);
            if (i % 10 == 0) {
                for (char& byte : image)
                    byte = char(random.bounded(256));
                m.imageData = image;
                m.attachmentName = QStringLiteral("scan-%1.jpg").arg(i);
            }
            made->addMessage(m, false);
        }
        for (int i = 0; i < 2100; ++i) {
            APIRequestRecord r;
            r.id = QStringLiteral("R%1").arg(i, 6, 10, QLatin1Char('0'));
            r.projectId = project;
            r.endpoint = QStringLiteral("/v1/ask");
            r.question = QStringLiteral("Which invoices are open?");
            r.status = 200;
            r.createdAt = Date::fromTimeIntervalSince1970(1700000000.0 + i);
            made->addAPIRequest(r);
        }
        made->beimBeenden();
        return made;
    }();
    return *s;
}

// Puts the log back at 2,100 rows of the project through the store itself, so that its
// connection's cache stays as warm as the peer's (which refills on its own connection).
void refill(KnowledgeBaseStore& s, int round)
{
    for (qint64 n = s.countAPIRequests(project), i = 0; n < 2100; ++n, ++i) {
        APIRequestRecord r;
        r.id = QStringLiteral("F%1-%2").arg(round).arg(i, 5, 10, QLatin1Char('0'));
        r.projectId = project;
        r.endpoint = QStringLiteral("/v1/ask");
        r.question = QStringLiteral("q");
        r.status = 200;
        r.createdAt = Date::fromTimeIntervalSince1970(1800000000.0 + round + double(i) / 1000.0);
        s.addAPIRequest(r);
    }
}

// Runs a Python script and reads the milliseconds per operation it prints as JSON.
double pythonMilliseconds(const char* script, const QStringList& arguments, const char* key)
{
    QProcess p;
    p.start(python, QStringList { QStringLiteral("-c"), QString::fromUtf8(script) } + arguments);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "python peer failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QLatin1String(key)).toDouble();
}

const char* const listPeer = R"py(
import json, sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
for p in ("PRAGMA foreign_keys = ON", "PRAGMA secure_delete = ON", "PRAGMA journal_mode = WAL", "PRAGMA temp_store = MEMORY"):
    c.execute(p)
sql = ("SELECT id, role, text, sources_json, created_at, image, attachment_name, context_json, attachment_text, device, "
       "attachment_doc_id, attachment_project_id, trace_json, pinned, excluded, kind FROM chat_messages WHERE session_id = ? "
       "ORDER BY created_at, id")
times = []
for _ in range(int(sys.argv[2])):
    t = time.perf_counter()
    rows = c.execute(sql, ("S1",)).fetchall()
    times.append(time.perf_counter() - t)
assert len(rows) == 1000
times.sort()
print(json.dumps({"ms": times[len(times) // 2] * 1000}))
)py";

const char* const trimPeer = R"py(
import json, sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
for p in ("PRAGMA foreign_keys = ON", "PRAGMA secure_delete = ON", "PRAGMA journal_mode = WAL", "PRAGMA temp_store = MEMORY"):
    c.execute(p)
upsert = ("INSERT INTO api_requests (id, project_id, session, client, endpoint, question, answer, status, duration_ms, queue_ms, "
          "tokens_in, tokens_out, hits, trace_json, model, cost_usd, created_at, system_text) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
          "answer = excluded.answer, status = excluded.status, duration_ms = excluded.duration_ms, "
          "queue_ms = excluded.queue_ms, tokens_in = excluded.tokens_in, tokens_out = excluded.tokens_out, "
          "hits = excluded.hits, trace_json = excluded.trace_json, model = excluded.model, "
          "cost_usd = excluded.cost_usd, system_text = excluded.system_text")
count = "SELECT count(*) FROM api_requests WHERE project_id = ?"
trim = ("DELETE FROM api_requests WHERE project_id = ?1 AND id NOT IN "
        "(SELECT id FROM api_requests WHERE project_id = ?1 ORDER BY created_at DESC, id ASC LIMIT ?2)")
refill = ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2100 - (SELECT count(*) FROM api_requests WHERE project_id = 'P1')) "
          "INSERT INTO api_requests (id, project_id, endpoint, question, status, duration_ms, created_at) "
          "SELECT printf('Y%d-%05d', ?, i), 'P1', '/v1/ask', 'q', 200, 1, 1900000000.0 + ? + i / 1000.0 FROM n")
times = []
for k in range(int(sys.argv[2])):
    c.execute(refill, (k, k))
    t = time.perf_counter()
    c.execute(upsert, ("PY%d" % k, "P1", None, None, "/v1/ask", "Which invoices are open?", None, 200, 0, None, None, None, None, None,
                       None, None, 1950000000.0 + k, None))
    n = c.execute(count, ("P1",)).fetchone()[0]
    assert n == 2101
    c.execute(trim, ("P1", 2000))
    times.append(time.perf_counter() - t)
times.sort()
print(json.dumps({"ms": times[len(times) // 2] * 1000}))
)py";

void BM_ListMessages1000With100Images(benchmark::State& state)
{
    KnowledgeBaseStore& s = store();
    qsizetype rows = 0;
    for (auto _ : state) {
        const QList<ChatMessage> messages = s.listMessages(session);
        rows = messages.size();
        benchmark::DoNotOptimize(messages);
    }
    state.counters["messages"] = double(rows);
    state.SetLabel("goal at most 1.5 x Python's sqlite3");
}
BENCHMARK(BM_ListMessages1000With100Images)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_PythonSqlite3ListMessages(benchmark::State& state)
{
    store();
    double ms = 0;
    for (auto _ : state) {
        ms = pythonMilliseconds(listPeer, { databasePath(), QStringLiteral("30") }, "ms");
        state.SetIterationTime(ms / 1000.0);
    }
    figures["peer list"] = ms;
    state.SetLabel("peer: Python's sqlite3, median of 30 runs of the same SELECT");
}
BENCHMARK(BM_Peer_PythonSqlite3ListMessages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_AddAPIRequestTrimming2101To2000(benchmark::State& state)
{
    KnowledgeBaseStore& s = store();
    int round = 0;
    std::vector<double> times;
    for (auto _ : state) {
        refill(s, ++round);
        APIRequestRecord r;
        r.id = QStringLiteral("NEW%1").arg(round);
        r.projectId = project;
        r.endpoint = QStringLiteral("/v1/ask");
        r.question = QStringLiteral("Which invoices are open?");
        r.status = 200;
        r.createdAt = Date::fromTimeIntervalSince1970(1950000000.0 + round);
        QElapsedTimer wall;
        wall.start();
        s.addAPIRequest(r);
        times.push_back(double(wall.nsecsElapsed()) / 1e6);
        state.SetIterationTime(times.back() / 1000.0);
    }
    if (s.countAPIRequests(project) != 2000)
        state.SkipWithError("the log was not trimmed to 2,000 rows");
    std::sort(times.begin(), times.end());
    figures["ours trim"] = times[times.size() / 2];
    state.SetLabel("goal at most 1.5 x Python's sqlite3; the refill between runs untimed");
}
BENCHMARK(BM_AddAPIRequestTrimming2101To2000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_Peer_PythonSqlite3AddAndTrim(benchmark::State& state)
{
    store();
    double ms = 0;
    for (auto _ : state) {
        ms = pythonMilliseconds(trimPeer, { databasePath(), QStringLiteral("30") }, "ms");
        state.SetIterationTime(ms / 1000.0);
    }
    figures["peer trim"] = ms;
    state.SetLabel("peer: Python's sqlite3, median of 30 runs of upsert, count and trim");
}
BENCHMARK(BM_Peer_PythonSqlite3AddAndTrim)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// ---- Text converters ------------------------------------------------------------------------------

QString draft(qsizetype size)
{
    static const QStringList pieces {
        QStringLiteral("## Abschnitt %1: Kündigung und Fristen\n\n"),
        QStringLiteral("Der Vertrag mit den **Stadtwerken Hamburg** läuft bis zum *31. Dezember* und verlängert sich um ein Jahr, "
                       "wenn er nicht drei Monate vorher gekündigt wird. Siehe [Verbraucherzentrale](https://www.verbraucherzentrale.de/a?b=1).\n"
                       "Die Preisanpassung vom `01.03.` ist ~~wirksam~~ strittig.\n\n"),
        QStringLiteral("- Kündigung schriftlich\n- Frist: drei Monate\n- Zählerstand notieren\n\n"),
        QStringLiteral("| Posten | Betrag | Fällig |\n|:--|--:|---|\n| Abschlag | 120,00 € | monatlich |\n| Nachzahlung | 86,40 € | 15.04. |\n\n"),
        QStringLiteral("```json\n{ \"zaehler\": 4711, \"stand\": 12345.6 }\n```\n\n"),
        QStringLiteral("> Hinweis: Die Sonderkündigung gilt ab Zugang der Preiserhöhung.\n\n"),
        QStringLiteral("1. Schreiben aufsetzen\n2. Einschreiben senden\n\n"),
    };
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += pieces[i % pieces.size()].contains(u"%1") ? pieces[i % pieces.size()].arg(i) : pieces[i % pieces.size()];
    return text.left(size);
}

QString answer(qsizetype size)
{
    static const QStringList pieces {
        QStringLiteral("Hier sind die offenen Rechnungen aus Ihren Dokumenten:\n\n"),
        QStringLiteral("| Datum | Empfänger | Betrag |\n|---|---|--:|\n| 01.03.2024 | Stadtwerke | 1.234,56 € |\n| 02.03.2024 | Hausverwaltung | 850,00 € |\n\n"),
        QStringLiteral("Die Frist endet am 31.03. Bitte beachten Sie, dass die Mahnung bereits am 15.03. einging.\n\n"),
        QStringLiteral("```python\nfor r in rechnungen:\n    print(r.betrag)\n```\n\n"),
    };
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += pieces[i % pieces.size()];
    return text.left(size);
}

QString textFile(const QString& name, const QString& text)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// The wall time of one cmark-gfm run on the file, the best of `runs`.
double cmarkMilliseconds(const QString& path, int runs)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer wall;
        wall.start();
        QProcess p;
        p.start(QStringLiteral("cmark-gfm"), { QStringLiteral("-e"), QStringLiteral("table"), QStringLiteral("-e"), QStringLiteral("strikethrough"), path });
        p.waitForFinished(60000);
        best = std::min(best, double(wall.nsecsElapsed()) / 1e6);
    }
    return best;
}

void BM_MarkdownPage200KB(benchmark::State& state)
{
    const QString text = draft(200 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkdownHTML::page(text));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
    state.SetLabel("goal < 30 ms");
}
BENCHMARK(BM_MarkdownPage200KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnswerBlocks50KB(benchmark::State& state)
{
    const QString text = answer(50 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(Antwortblock::zerlege(text));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
    state.SetLabel("goal < 3 ms");
}
BENCHMARK(BM_AnswerBlocks50KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_CmarkGfm(benchmark::State& state)
{
    const QString name = state.range(0) == 0 ? QStringLiteral("empty") : state.range(0) == 1 ? QStringLiteral("draft") : QStringLiteral("answer");
    const QString path = textFile(name + QStringLiteral(".md"),
                                  state.range(0) == 0 ? QString() : state.range(0) == 1 ? draft(200 * 1024) : answer(50 * 1024));
    double ms = 0;
    for (auto _ : state) {
        ms = cmarkMilliseconds(path, 20);
        state.SetIterationTime(ms / 1000.0);
    }
    figures["cmark-gfm " + name.toStdString()] = ms;
    state.SetLabel(("peer: cmark-gfm process on the " + name.toStdString() + " text, best of 20 wall times").c_str());
}
BENCHMARK(BM_Peer_CmarkGfm)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Ours, measured here as the peers are, for the summary lines.
double oursMilliseconds(const std::function<void()>& run, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer wall;
        wall.start();
        run();
        times.push_back(double(wall.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.count("peer list")) {
        const double ours = oursMilliseconds([] { benchmark::DoNotOptimize(store().listMessages(session)); }, 30);
        std::printf("listMessages of 1,000 messages with 100 images: %.2f ms here, %.2f ms Python's sqlite3: %.2f times (goal at most 1.5)\n",
                    ours, figures["peer list"], ours / figures["peer list"]);
    }
    if (figures.count("peer trim") && figures.count("ours trim"))
        std::printf("addAPIRequest at 2,100 rows with its trim: %.2f ms here, %.2f ms Python's sqlite3: %.2f times (goal at most 1.5)\n",
                    figures["ours trim"], figures["peer trim"], figures["ours trim"] / figures["peer trim"]);
    if (figures.count("cmark-gfm draft")) {
        const QString d = draft(200 * 1024);
        const QString a = answer(50 * 1024);
        std::printf("200 KB draft: page %.2f ms here; cmark-gfm %.2f ms (%.2f ms of it start-up on an empty text)\n",
                    oursMilliseconds([&] { benchmark::DoNotOptimize(MarkdownHTML::page(d)); }, 20), figures["cmark-gfm draft"],
                    figures["cmark-gfm empty"]);
        std::printf("50 KB answer: blocks %.2f ms here; cmark-gfm %.2f ms (%.2f ms of it start-up on an empty text)\n",
                    oursMilliseconds([&] { benchmark::DoNotOptimize(Antwortblock::zerlege(a)); }, 20), figures["cmark-gfm answer"],
                    figures["cmark-gfm empty"]);
    }
    return 0;
}
