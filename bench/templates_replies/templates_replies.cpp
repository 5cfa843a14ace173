// Drafting persistence, draft differences and the translation helpers, each beside a peer timed
// in the same run, on one core (the process and its peers are pinned to the first CPU it may use):
// - the store: 2,000 upserts of 2 KB sections, listing them, listing 200 templates, the last value
//   of a field among 10,000 (goal: at most 1.5 times Python's sqlite3 running the same statements
//   with the store's pragmas on the same file);
// - DraftDiff::lines of 20,000-line drafts with 200 changes and of two unrelated 10,000-line texts
//   (goal: at most twice GNU diff --minimal on the same lines, median of 20, the process start
//   included in diff's figure; memory growth under 32 MB);
// - zerlege of 1 MB (goal < 5 ms; peer: QString::split at blank lines), vorgabe of 1,000
//   characters (goal < 0.5 ms; peer: python3-langdetect on the same text), istSprachname after
//   the first call (goal < 20 µs; peer: Python's lower() and a set of the same names from Babel).
// Every figure is the median of wall times; our rates come from wall time (UseRealTime).
#include "content/AppLanguage.h"
#include "drafting/DraftDiff.h"
#include "drafting/Uebersetzung.h"
#include "foundation/Text.h"
#include "knowledge/KBDocTemplate.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include <malloc.h>
#include <sched.h>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

// Conversion to a double keeps the fraction: 1,500,000 ns become 1.5, where an integer duration
// would drop the half millisecond.
double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes its own copy because it sorts. With an even number of values it picks the upper of the two
// middle ones, index 10 of 20, and does not average them. The Python scripts use the same rule, so
// both sides of a ratio are computed alike. No values give 0.0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Counts only the processor time of the calling thread. Time spent sleeping or waiting for the
// disk is left out, as is work done on other threads.
double threadCpuMilliseconds()
{
    timespec now {};
    // Seconds and nanoseconds come as separate fields: 2 s and 500,000,000 ns add up to 2500 ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Times `work` once per benchmark iteration: the median wall time in milliseconds.
template <typename Work>
double medianOfIterations(benchmark::State& state, Work&& work)
{
    std::vector<double> runs, cpu;
    for (auto _ : state) {
        // The CPU clock is read outside the wall-clock span on both sides, so that reading it does
        // not add to the wall time that counts for the goal.
        const double cpuStart = threadCpuMilliseconds();
        const auto start = Clock::now();
        work();
        runs.push_back(milliseconds(Clock::now() - start));
        cpu.push_back(threadCpuMilliseconds() - cpuStart);
    }
    // The CPU time beside it tells a slow run from one that waited for the processor.
    state.counters["ours_cpu_ms"] = median(cpu);
    return median(runs);
}

// Runs a Python script with the job as JSON on its standard input and returns its JSON answer.
QJsonObject python(const QString& script, const QJsonObject& job)
{
    QProcess process;
    // The script travels as an argument to -c, which leaves standard input free for the job.
    process.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script });
    process.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    // json.load reads up to the end of the input, so the channel has to be closed or the script
    // would wait for more.
    process.closeWriteChannel();
    // Allows ten minutes. A timeout, a failed start or a non-zero exit code gives an empty object.
    // Its "ms" then reads as 0, and peer() turns that into a ratio of 0, so the benchmark still
    // reports our own figures.
    if (!process.waitForFinished(10 * 60 * 1000) || process.exitCode() != 0) {
        std::fprintf(stderr, "python peer failed: %s\n", process.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Our median and the peer's beside the goal, with the rates both medians give for `items` things
// handled per run (rows, lines, calls), all from wall time.
void peer(benchmark::State& state, const char* goal, double peerMilliseconds, double oursMilliseconds, double items = 1.0)
{
    state.counters["ours_ms"] = oursMilliseconds;
    state.counters["peer_ms"] = peerMilliseconds;
    // A peer figure of 0 or below means that there is no usable measurement, and the ratio becomes
    // 0 instead of dividing by it. With 3 ms for ours and 2 ms for the peer the ratio is 1.5.
    state.counters["ratio"] = peerMilliseconds > 0 ? oursMilliseconds / peerMilliseconds : 0.0;
    // Items per second from a median in milliseconds: 2,000 rows in 50 ms are 40,000 per second.
    state.counters["ours_per_s"] = oursMilliseconds > 0 ? items * 1000.0 / oursMilliseconds : 0.0;
    state.counters["peer_per_s"] = peerMilliseconds > 0 ? items * 1000.0 / peerMilliseconds : 0.0;
    state.SetLabel(goal);
}

// ---- The store -----------------------------------------------------------------------------------

constexpr int sectionCount = 2000;
constexpr int templateCount = 200;
constexpr int fieldCount = 10000;
const QString project = QStringLiteral("P-BENCH");

QString sectionText(int i)
{
    QString text = QStringLiteral("Abschnitt %1: ").arg(i);
    // The length is checked in UTF-8 bytes, not in characters, because an umlaut takes two bytes
    // and the target is a stored size.
    while (text.toUtf8().size() < 2048)
        text += QStringLiteral("Die Kündigungsfrist beträgt drei Monate zum Quartalsende; bitte bestätigen Sie den Eingang. ");
    return QString::fromUtf8(text.toUtf8().left(2048));
}

// Mirrors the row that the Python peer builds for its own inserts: the same heading, the two
// sources, no generation date and a modification date of 1000 + i. Change both together, or the
// two sides no longer write comparable rows.
KBDraftSection section(const QString& id, const QString& draftId, int i)
{
    return KBDraftSection { id, draftId, i, QStringLiteral("## Abschnitt %1").arg(i), sectionText(i), { QStringLiteral("DOC-1"), QStringLiteral("DOC-2") },
                            DraftOrigin::erzeugt, DraftSectionState::fertig, std::nullopt, Date(1000.0 + i) };
}

// Fills every template with four fields and four checklist items, so that listing them includes
// turning those lists back into records. The peer parses the same two JSON columns.
KBDocTemplate docTemplate(int i)
{
    KBDocTemplate t;
    // Pads the number to four digits, so 7 becomes "TPL-0007".
    t.id = QStringLiteral("TPL-%1").arg(i, 4, 10, QLatin1Char('0'));
    t.projectId = project;
    t.name = QStringLiteral("Vorlage %1").arg(i);
    t.kind = t.name;
    t.structure = QStringLiteral("## Betreff\nWorum es geht.\n## Anliegen\nWas geschehen soll.\n## Schluss\nGruß.");
    for (int f = 0; f < 4; ++f)
        t.fields.append(KBTemplateField { QStringLiteral("Feld %1").arg(f), KBFieldType::string, QStringLiteral("z. B. etwas"),
                                          QStringLiteral("Was ist Feld %1?").arg(f), std::nullopt });
    for (int c = 0; c < 4; ++c)
        t.checklist.append(KBChecklistItem { QStringLiteral("C-%1-%2").arg(i).arg(c), QStringLiteral("Ist Punkt %1 erfüllt?").arg(c), std::nullopt });
    // Only ten positions for 200 templates: 20 share each one, so a listing ordered by position
    // and then name, as in the peer's query, has ties to settle by name.
    t.position = i % 10;
    t.createdAt = Date(1.0);
    t.modifiedAt = Date(2.0);
    return t;
}

// One store folder for the run: the drafts with their 10,000 fields and the 200 templates exist;
// the sections are written by the benchmark itself.
struct StoreBench {
    // Has to stay above the store. Members are built in this order and destroyed in reverse, so
    // the folder exists when the store receives its path and is deleted only after the store is
    // gone.
    QTemporaryDir folder;
    KnowledgeBaseStore store { folder.path() };

    StoreBench()
    {
        store.createProject(project, QStringLiteral("Bench"));
        // 10,000 / 10 makes 1,000 drafts, and each gets ten fields below. The names "Feld 0" to
        // "Feld 9" therefore occur once per draft, and a search for one name has 1,000 candidates.
        for (int d = 0; d < fieldCount / 10; ++d) {
            KBDraft draft;
            draft.id = QStringLiteral("D-%1").arg(d, 5, 10, QLatin1Char('0'));
            draft.projectId = project;
            draft.title = draft.id;
            draft.createdAt = Date(double(d));
            // Each draft gets a later date than the one before it, so that ordering by
            // modification date has no ties and the newest value of a field is unambiguous.
            draft.modifiedAt = Date(double(d));
            store.upsertDraft(draft);
            for (int f = 0; f < 10; ++f) {
                // The flag is true for about a third of the fields, which the peer's query passes
                // over with suggested = 0. For draft 999 and field 7, 1006 % 3 is 1, so the flag
                // is false and "Wert 999/7" can be an answer.
                store.upsertDraftField(KBDraftField { draft.id + QStringLiteral("-F%1").arg(f), draft.id, f, QStringLiteral("Feld %1").arg(f),
                                                      QStringLiteral("Wert %1/%2").arg(d).arg(f), KBFieldType::string, (d + f) % 3 == 0,
                                                      std::nullopt, std::nullopt });
            }
        }
        for (int i = 0; i < templateCount; ++i)
            store.upsertDocTemplate(docTemplate(i));
    }
};

StoreBench& storeBench()
{
    // Built on the first call and shared by all the store benchmarks. Each of them calls this
    // function before its timed loop, so filling the store never falls into a measurement. A run
    // that filters out the store benchmarks does not build it.
    static StoreBench bench;
    return bench;
}

// The peer: Python's sqlite3 on the same file, the store's pragmas, autocommit, the same SQL;
// rows converted to dictionaries as the store converts them to records. Each benchmark asks it
// for its one task right before timing ours, so that both see the same file and machine load.
const char* const storePeer = R"py(
import json, sqlite3, sys, time
job = json.load(sys.stdin)
db = sqlite3.connect(job["database"], isolation_level=None)
db.execute("PRAGMA busy_timeout = 3000")
db.execute("PRAGMA foreign_keys = ON")
db.execute("PRAGMA secure_delete = ON")
db.execute("PRAGMA journal_mode = WAL")
db.execute("PRAGMA temp_store = MEMORY")
def median(values):
    return sorted(values)[len(values) // 2]
out = {}
task = job["task"]
runs, cpus = [], []
if task == "upserts":
    for rep in range(job["repetitions"]):
        draft = "PY-%d" % rep
        rows = [("%s-S%d" % (draft, i), draft, i, "## Abschnitt %d" % i, job["text"], "DOC-1\nDOC-2", "erzeugt", "fertig", None, 1000.0 + i)
                for i in range(job["sections"])]
        start, cpu = time.perf_counter(), time.process_time()
        for row in rows:
            db.execute("INSERT INTO kb_draft_sections (id, draft_id, ord, heading, text, source_ids, origin, state, last_generated, "
                       "modified_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET ord = excluded.ord, "
                       "heading = excluded.heading, text = excluded.text, source_ids = excluded.source_ids, origin = excluded.origin, "
                       "state = excluded.state, last_generated = excluded.last_generated, modified_at = excluded.modified_at", row)
        runs.append((time.perf_counter() - start) * 1000)
        cpus.append((time.process_time() - cpu) * 1000)
elif task == "listing":
    for rep in range(job["repetitions"]):
        start, cpu = time.perf_counter(), time.process_time()
        rows = db.execute("SELECT id, ord, heading, text, source_ids, origin, state, last_generated, modified_at FROM kb_draft_sections "
                          "WHERE draft_id = ? ORDER BY ord ASC", (job["draft"],)).fetchall()
        records = [{"id": r[0], "order": r[1], "heading": r[2], "text": r[3], "sourceIds": [p for p in r[4].split("\n") if p],
                    "origin": r[5], "state": r[6], "lastGenerated": r[7], "modifiedAt": r[8]} for r in rows]
        runs.append((time.perf_counter() - start) * 1000)
        cpus.append((time.process_time() - cpu) * 1000)
    out["count"] = len(records)
elif task == "templates":
    for rep in range(job["repetitions"]):
        start, cpu = time.perf_counter(), time.process_time()
        rows = db.execute("SELECT id, name, kind, structure, tone, cite_sources, position, created_at, modified_at, field_names, "
                          "fields_json, checklist_json FROM kb_doc_templates WHERE project_id = ? ORDER BY position ASC, name ASC",
                          (job["project"],)).fetchall()
        records = []
        for r in rows:
            try:
                fields = json.loads(r[10]) if r[10] else []
            except ValueError:
                fields = []
            if not fields:
                fields = [{"name": n, "type": "string"} for n in r[9].split("\n") if n]
            try:
                checklist = json.loads(r[11]) if r[11] else []
            except ValueError:
                checklist = []
            records.append({"id": r[0], "name": r[1], "kind": r[2], "structure": r[3], "tone": r[4], "citeSources": r[5] != 0,
                            "position": r[6], "createdAt": r[7], "modifiedAt": r[8], "fields": fields, "checklist": checklist})
        runs.append((time.perf_counter() - start) * 1000)
        cpus.append((time.process_time() - cpu) * 1000)
    out["count"] = len(records)
elif task == "lastValue":
    for rep in range(job["repetitions"]):
        start, cpu = time.perf_counter(), time.process_time()
        row = db.execute("SELECT f.value FROM kb_draft_fields f JOIN kb_drafts d ON d.id = f.draft_id WHERE d.project_id = ? "
                         "AND f.name = ? AND f.suggested = 0 AND TRIM(f.value) <> '' ORDER BY d.modified_at DESC LIMIT 1",
                         (job["project"], job["name"])).fetchone()
        runs.append((time.perf_counter() - start) * 1000)
        cpus.append((time.process_time() - cpu) * 1000)
    out["answer"] = row[0]
out["ms"] = median(runs)
out["cpuMs"] = median(cpus)
print(json.dumps(out))
)py";

// The peer's figures for one task, as many runs of it as the benchmark makes of ours; its median
// CPU time goes beside ours.
QJsonObject storePeerFigures(benchmark::State& state, const QString& task)
{
    StoreBench& bench = storeBench();
    // Every task gets the same complete job, and the script reads only the entries its branch
    // needs. The repetitions come from the fixed count in the BENCHMARK line, for example 5 for
    // the upserts. "PY-0" is the draft that the first repetition of the "upserts" task writes.
    const QJsonObject figures =
        python(QString::fromUtf8(storePeer), { { QStringLiteral("database"), bench.store.mainDatabasePath() },
                                                  { QStringLiteral("task"), task },
                                                  { QStringLiteral("repetitions"), int(state.max_iterations) },
                                                  { QStringLiteral("project"), project },
                                                  { QStringLiteral("draft"), QStringLiteral("PY-0") },
                                                  { QStringLiteral("name"), QStringLiteral("Feld 7") },
                                                  { QStringLiteral("sections"), sectionCount },
                                                  { QStringLiteral("text"), sectionText(0) } });
    state.counters["peer_cpu_ms"] = figures.value(u"cpuMs").toDouble();
    return figures;
}

// The peer runs first and leaves its sections in the shared file under the drafts "PY-0" to
// "PY-4", 2,000 each. The listing benchmark later reads the first of these, so the names and the
// count must stay in step with it.
void BM_UpsertDraftSection2000(benchmark::State& state)
{
    StoreBench& bench = storeBench();
    const double peerMs = storePeerFigures(state, QStringLiteral("upserts")).value(u"ms").toDouble();
    std::vector<double> runs, cpu;
    int round = 0;
    for (auto _ : state) {
        const QString draftId = QStringLiteral("D-00000");
        // A new prefix per round, "R0-S", "R1-S" and so on, makes each timed upsert insert a new
        // row and not update one from the round before. The peer gets the same effect from a new
        // draft name per repetition.
        const QString prefix = QStringLiteral("R%1-S").arg(round++);
        QList<KBDraftSection> sections;
        for (int i = 0; i < sectionCount; ++i)
            sections.append(section(prefix + QString::number(i), draftId, i));
        // The sections are already built here, so ours_ms covers the upserts alone. The time that
        // the library itself reports spans the whole loop body, including the building.
        const double cpuStart = threadCpuMilliseconds();
        const auto start = Clock::now();
        for (const KBDraftSection& s : sections)
            bench.store.upsertDraftSection(s);
        runs.push_back(milliseconds(Clock::now() - start));
        cpu.push_back(threadCpuMilliseconds() - cpuStart);
    }
    state.counters["ours_cpu_ms"] = median(cpu);
    peer(state, "goal <= 1.5 x Python sqlite3", peerMs, median(runs), sectionCount);
}
// A fixed count matters beyond the run time: the library does not call the function repeatedly to
// find a suitable number, which would start the peer each time, and storePeerFigures can pass the
// same count to the peer.
BENCHMARK(BM_UpsertDraftSection2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Depends on the upsert benchmark having run earlier in the same process, because its peer writes
// the draft listed here. Benchmarks run in the order they are registered, so keep that one above.
// If a filter selects this one alone, the draft has no sections and the count check reports an
// error.
void BM_ListDraftSections2000(benchmark::State& state)
{
    StoreBench& bench = storeBench();
    // The peer's own 2,000 sections of draft "PY-0" exist now; both list the same rows.
    const QJsonObject figures = storePeerFigures(state, QStringLiteral("listing"));
    const double peerMs = figures.value(u"ms").toDouble();
    qsizetype count = 0;
    const double ours = medianOfIterations(state, [&] { count = bench.store.listDraftSections(QStringLiteral("PY-0")).size(); });
    // Both sides must have found all rows, otherwise the ratio would compare different amounts of
    // work. A failed peer has no "count", which reads as 0 and is reported here too.
    if (count != sectionCount || figures.value(u"count").toInt() != sectionCount)
        state.SkipWithError("the listings did not find the 2,000 sections");
    peer(state, "goal <= 1.5 x Python sqlite3", peerMs, ours, sectionCount);
}
BENCHMARK(BM_ListDraftSections2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Needs no other benchmark to run first, since the templates are written when the shared store is
// built.
void BM_ListDocTemplates200(benchmark::State& state)
{
    StoreBench& bench = storeBench();
    const QJsonObject figures = storePeerFigures(state, QStringLiteral("templates"));
    const double peerMs = figures.value(u"ms").toDouble();
    qsizetype count = 0;
    const double ours = medianOfIterations(state, [&] { count = bench.store.listDocTemplates(project).size(); });
    if (count != templateCount || figures.value(u"count").toInt() != templateCount)
        state.SkipWithError("the listings did not find the 200 templates");
    peer(state, "goal <= 1.5 x Python sqlite3", peerMs, ours, templateCount);
}
BENCHMARK(BM_ListDocTemplates200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_LastDraftFieldValueOf10000(benchmark::State& state)
{
    StoreBench& bench = storeBench();
    const QJsonObject figures = storePeerFigures(state, QStringLiteral("lastValue"));
    std::optional<QString> answer;
    const double ours = medianOfIterations(state, [&] { answer = bench.store.lastDraftFieldValue(QStringLiteral("Feld 7"), project); });
    // An empty optional is unequal to every string, even an empty one, so a store that finds
    // nothing is reported even if the peer failed and its answer reads as an empty string.
    if (answer != figures.value(u"answer").toString())
        state.SkipWithError("the store and the peer found different values");
    // No item count is given, so it stays 1 and the rates are calls per second, not fields
    // searched per second.
    peer(state, "goal <= 1.5 x Python sqlite3", figures.value(u"ms").toDouble(), ours);
}
BENCHMARK(BM_LastDraftFieldValueOf10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// ---- Draft differences ---------------------------------------------------------------------------

QStringList randomLines(int count, std::mt19937& rng)
{
    // With only 20 words the lines look alike, but the number at the end of each sentence makes
    // most of them distinct.
    static const QStringList words { "Vertrag", "Frist", "Kündigung", "Rechnung", "Betrag", "bitte", "wir", "Sie", "den", "zum", "Monat",
                                     "Quartal", "Anlage", "Bestätigung", "Zahlung", "Konto", "offen", "neu", "Datum", "und" };
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // About one line in six is empty. These lines are all equal, so a difference has many
        // possible matches to choose from, as between the paragraphs of a real draft.
        if (rng() % 6 == 0) {
            lines << QString();
            continue;
        }
        QStringList sentence;
        // Gives 4 to 15 words. Taking the remainder of the generator's output, and not a standard
        // distribution, keeps the text the same with every standard library for a given seed.
        const int length = 4 + int(rng() % 12);
        for (int w = 0; w < length; ++w)
            sentence << words[int(rng() % words.size())];
        lines << sentence.join(u' ') + QStringLiteral(" %1.").arg(rng() % 100000);
    }
    return lines;
}

// The same two texts in both forms: as strings for DraftDiff and as files for GNU diff, which are
// written once so that writing them is not part of diff's time.
struct DiffCase {
    QString before;
    QString after;
    QString beforeFile;
    QString afterFile;
    qsizetype lineCount = 0;   // of both texts together
};

// Prepares a text for GNU diff, which compares bytes: each line passes through Unicode::nfc, so
// that two spellings of the same umlaut do not count as a change. Every line ends in a newline,
// including the last, so diff has no missing final newline to report.
QByteArray fed(const QString& text)
{
    QByteArray bytes;
    for (const QString& line : text.split(u'\n'))
        bytes += Unicode::nfc(line).toUtf8() + '\n';
    return bytes;
}

// Lives until the process ends, because the files are read again by every start of diff, long
// after diffCase has returned.
QTemporaryDir& diffFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// Builds one of two inputs: a text with 200 scattered changes, or two texts drawn independently.
// The seeds are fixed, so every run of the program measures the same lines and figures from
// different runs can be compared.
DiffCase diffCase(bool related)
{
    std::mt19937 rng(related ? 20000 : 10000);
    QStringList before = randomLines(related ? 20000 : 10000, rng);
    QStringList after;
    if (related) {
        after = before;
        for (int c = 0; c < 200; ++c) {
            // Drawn from the current size, since earlier steps have inserted and removed lines.
            // The index is therefore valid for all three operations.
            const int at = int(rng() % after.size());
            // The 200 steps split into 67 replacements, 67 insertions and 66 removals, so 20,000
            // lines become 20,001. A replacement counts as one line removed and one added, which
            // makes at most 267 edits in all. Fewer are possible where steps meet on the same line
            // or cancel out.
            switch (c % 3) {
            case 0: after[at] = randomLines(1, rng)[0]; break;
            case 1: after.insert(at, randomLines(1, rng)[0]); break;
            default: after.removeAt(at); break;
            }
        }
    } else {
        after = randomLines(10000, rng);
    }
    DiffCase c { before.join(u'\n'), after.join(u'\n'), diffFolder().filePath(related ? QStringLiteral("a20000") : QStringLiteral("a10000")),
                 diffFolder().filePath(related ? QStringLiteral("b20000") : QStringLiteral("b10000")), before.size() + after.size() };
    // Both files are closed, and their buffers written out, when these objects go out of scope on
    // return. That is before any caller starts diff on them.
    QFile a(c.beforeFile), b(c.afterFile);
    a.open(QIODevice::WriteOnly);
    a.write(fed(c.before));
    b.open(QIODevice::WriteOnly);
    b.write(fed(c.after));
    return c;
}

// Returns the median of 20 runs, or -1 if diff reports trouble, which peer() shows as a ratio of
// 0.
double gnuDiffMedian(const DiffCase& c)
{
    std::vector<double> runs;
    for (int i = 0; i < 20; ++i) {
        QProcess diff;
        // Discarding the output keeps the transfer through a pipe out of diff's time.
        diff.setStandardOutputFile(QProcess::nullDevice());
        const auto start = Clock::now();
        diff.start(QStringLiteral("diff"), { QStringLiteral("--minimal"), c.beforeFile, c.afterFile });
        diff.waitForFinished(-1);
        runs.push_back(milliseconds(Clock::now() - start));
        // GNU diff exits with 0 for equal files and 1 for different ones. Both are good results
        // here, and only higher codes mean trouble.
        if (diff.exitStatus() != QProcess::NormalExit || diff.exitCode() > 1)
            return -1.0;
    }
    return median(runs);
}

// The number of lines GNU diff --minimal removes and adds, from one more run's normal output.
qsizetype gnuDiffEdits(const DiffCase& c)
{
    QProcess diff;
    diff.start(QStringLiteral("diff"), { QStringLiteral("--minimal"), c.beforeFile, c.afterFile });
    diff.waitForFinished(-1);
    qsizetype edits = 0;
    // In diff's normal format a removed line starts with "<" and an added one with ">". Headers
    // such as "5c5" and the "---" separator are not counted. One replaced line therefore adds 2.
    // The bare marks cover an empty line printed without the space.
    for (const QByteArray& line : diff.readAllStandardOutput().split('\n'))
        edits += line.startsWith("< ") || line.startsWith("> ") || line == "<" || line == ">";
    return edits;
}

// Reads one figure of this process from Linux's status file, or -1 if it cannot be found. The name
// must include its colon: after "VmRSS:" the rest of a line such as "VmRSS:  5120 kB" is trimmed
// and split to give 5120.
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

void diffBenchmark(benchmark::State& state, bool related)
{
    const DiffCase c = diffCase(related);
    const double peerMs = gnuDiffMedian(c);
    // The memory one difference adds at its peak over what the process held before: freed heap
    // goes back to the system first, so that the peak counts what the difference takes anew.
    malloc_trim(0);
    // On Linux, writing 5 to this file resets the recorded peak of resident memory, VmHWM, to the
    // present size. Without that, a higher peak from an earlier benchmark would be counted as
    // growth of this one.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
    refs.close();
    // Has to be read after the reset and before the first difference, as it is the base for the
    // growth.
    const qint64 before = statusKiB("VmRSS:");
    qsizetype edits = 0;
    // This run is for memory and the number of edits only, and is not timed. Every line that is
    // not the same in both texts counts as one edit, which can be set beside diff's count in
    // peer_edits.
    for (const DraftDiff::Line& line : DraftDiff::lines(c.before, c.after))
        edits += line.kind != DraftDiff::Kind::same;
    // The peak stays recorded after the result has been freed, so reading it after the loop is
    // early enough. Both figures are in KiB: 51,200 before and a peak of 61,440 give 10,240,
    // reported as 10 MB.
    const qint64 growth = statusKiB("VmHWM:") - before;
    const double ours = medianOfIterations(state, [&] { benchmark::DoNotOptimize(DraftDiff::lines(c.before, c.after)); });
    state.counters["edits"] = double(edits);
    state.counters["peer_edits"] = double(gnuDiffEdits(c));
    state.counters["memory_growth_MB"] = double(growth) / 1024.0;
    peer(state, "goal <= 2 x diff --minimal, growth < 32 MB", peerMs, ours, double(c.lineCount));
}

void BM_DraftDiff20000LinesWith200Changes(benchmark::State& state) { diffBenchmark(state, true); }
BENCHMARK(BM_DraftDiff20000LinesWith200Changes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The two texts have little in common but their empty lines, so nearly everything is removed and
// added. This is the expensive case for a search for the smallest difference, unlike the related
// texts, where long equal stretches can be skipped.
void BM_DraftDiffUnrelated10000Lines(benchmark::State& state) { diffBenchmark(state, false); }
BENCHMARK(BM_DraftDiffUnrelated10000Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// ---- Translation helpers -------------------------------------------------------------------------

QString megabyteOfParagraphs()
{
    QString text;
    int paragraph = 0;
    // Measures UTF-16 units, not bytes, and stops after the paragraph that reaches 1,048,576, so
    // the text may be longer by part of one paragraph.
    while (text.size() < 1024 * 1024) {
        text += QStringLiteral("Absatz %1: Sehr geehrte Damen und Herren, die Kündigungsfrist beträgt drei Monate. ").arg(paragraph);
        // Paragraphs 0, 3, 6 and so on get eight more sentences, which mixes long paragraphs with
        // short ones.
        if (paragraph % 3 == 0)
            text += QStringLiteral("Wir bitten um eine schriftliche Bestätigung des Eingangs und des Enddatums. ").repeated(8);
        text += QStringLiteral("\n\n");
        ++paragraph;
    }
    return text;
}

void BM_Zerlege1MB(benchmark::State& state)
{
    const QString text = megabyteOfParagraphs();
    std::vector<double> peerRuns;
    // This peer runs inside the process, with the same clock and as many runs as ours, so no
    // process start is included.
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(text.split(QStringLiteral("\n\n")));
        peerRuns.push_back(milliseconds(Clock::now() - start));
    }
    qsizetype parts = 0;
    const double ours = medianOfIterations(state, [&] { parts = Uebersetzung::zerlege(text).size(); });
    state.counters["parts"] = double(parts);
    peer(state, "goal < 5 ms; peer: QString::split at blank lines", median(peerRuns), ours);
}
BENCHMARK(BM_Zerlege1MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Ten copies are more than enough, and the cut leaves exactly 1,000 characters. The static is
// first filled while the peer's job is put together, so building it does not fall into our timed
// calls.
const QString& thousandCharacters()
{
    static const QString text = QStringLiteral("Sehr geehrte Damen und Herren, hiermit kündige ich meinen Vertrag fristgerecht zum nächsten möglichen "
                                               "Zeitpunkt und bitte Sie um eine schriftliche Bestätigung. ")
                                    .repeated(10)
                                    .left(1000);
    return text;
}

void BM_Vorgabe1000Characters(benchmark::State& state)
{
    // A German user and a German text: the detector's answer decides, and the target is English.
    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("de") });
    // The script fixes the detector's seed, since langdetect otherwise draws at random, and calls
    // it once before timing so that loading the language profiles is not measured.
    const QJsonObject peerFigures = python(QStringLiteral(R"py(
import json, sys, time
from langdetect import DetectorFactory, detect
DetectorFactory.seed = 0
job = json.load(sys.stdin)
detect(job["text"])
runs = []
for i in range(50):
    start = time.perf_counter()
    detect(job["text"])
    runs.append((time.perf_counter() - start) * 1000)
print(json.dumps({"ms": sorted(runs)[len(runs) // 2]}))
)py"),
                                           { { QStringLiteral("text"), thousandCharacters() } });
    QString target;
    const double ours = medianOfIterations(state, [&] { target = Uebersetzung::vorgabe(thousandCharacters()); });
    // The override is global state. It is lifted before the result is checked, so it does not
    // reach the benchmarks that follow.
    AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
    if (target != u"English")
        state.SkipWithError("the German text was not recognised");
    peer(state, "goal < 0.5 ms; peer: python3-langdetect", peerFigures.value(u"ms").toDouble(), ours);
}
BENCHMARK(BM_Vorgabe1000Characters)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

void BM_IstSprachnameAfterTheFirstCall(benchmark::State& state)
{
    // The script looks up the same four words in the same order as our loop. "klingon" stands for
    // a miss, as its language is not among the listed codes. It reads nothing from standard input,
    // so the job is empty.
    const QJsonObject peerFigures = python(QStringLiteral(R"py(
import json, sys, time
from babel import Locale
codes = "en de es pt tr fr it pl nl sv da nb fi zh ja hi ar vi id ko th ms ru uk el cs hu ro he".split()
names = set()
for code in codes:
    for where in ("de", "en", code):
        name = Locale.parse(where).languages.get(code)
        if name:
            names.add(name.lower())
words = ["Deutsch", "klingon", "Englisch", "日本語"]
runs = []
for i in range(2000):
    word = words[i % len(words)]
    start = time.perf_counter()
    word.lower() in names
    runs.append((time.perf_counter() - start) * 1000)
print(json.dumps({"ms": sorted(runs)[len(runs) // 2]}))
)py"),
                                           {});
    const QStringList words { QStringLiteral("Deutsch"), QStringLiteral("klingon"), QStringLiteral("Englisch"), QStringLiteral("日本語") };
    // One call outside the loop takes the cost of the first call out of the samples.
    Uebersetzung::istSprachname(words[0]);
    int i = 0;
    // Cycles through the four words, so 2,000 iterations look up each of them 500 times. Each
    // sample is a single call and includes the cost of reading the clock.
    const double ours = medianOfIterations(state, [&] { benchmark::DoNotOptimize(Uebersetzung::istSprachname(words[i++ % words.size()])); });
    peer(state, "goal < 0.02 ms; peer: Python lower() and a set of Babel's names", peerFigures.value(u"ms").toDouble(), ours);
}
// The unit applies only to the library's own time column. The counters ours_ms and peer_ms stay in
// milliseconds, as does the goal in the label: 0.02 ms are 20 µs.
BENCHMARK(BM_IstSprachnameAfterTheFirstCall)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

// The first CPU the process may run on, for it and every peer it starts.
void pinToOneCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // If the allowed set cannot be read, the run goes on unpinned.
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return;
    // Searches for the first permitted CPU and does not assume CPU 0, which a container or taskset
    // may have excluded.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            sched_setaffinity(0, sizeof(one), &one);
            return;
        }
    }
}

} // namespace

// Always returns 0: a benchmark ended with an error or a peer that failed shows only in the
// printed output, not in the exit status.
int main(int argc, char** argv)
{
    // Comes first because threads and child processes inherit the affinity of the thread that
    // creates them. Anything started before this call would keep the wider set.
    pinToOneCore();
    QCoreApplication app(argc, argv);
    // Fixes the default locale, so that code which consults it does not vary with the settings of
    // the machine.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
