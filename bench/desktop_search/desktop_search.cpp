// The desktop search beside its peers, each measured in the same run on the same data, wall time:
// - the full indexing pass over 5,000 documents of 20,000 characters in 20 projects (read from a
//   real knowledge store, written into the index file) against Python's sqlite3 writing the same
//   rows into the same FTS5 schema in one transaction (goal ≤ 1.3×), while the main thread's event
//   loop is timed by a 2 ms timer (goal: no gap over 50 ms);
// - indexDocument of one document in a project of 5,000 documents whose items are in the index
//   already (goal median < 10 ms, p95 < 20 ms), beside Python reading that document's rows from the
//   same store and replacing its one row in a copy of the same index file;
// - GetInitialResultSet over the session bus (a private dbus-daemon) from the built
//   quillmark-search-provider on 10,000 items (goal p95 < 50 ms), beside Python running the same
//   FTS5 statement on the file.
// The first two run in rounds (QM_BENCH_ROUNDS, 3 by default), ours and the peer's alternating.
// The arguments name the parts to run ("pass", "one", "bus"); none runs all three.
//
// The stores live in /dev/shm/quillmark-bench-desktop-search (in $TMPDIR where there is no
// /dev/shm) and are built once; the index files are written afresh by every run.
#include "chat/SpotlightIndexer.h"
#include "foundation/UserDefaults.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "platform/DesktopSearchIndex.h"
#include "platform/DesktopSearchProvider.h"
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

namespace {

constexpr int projects = 20;
constexpr int documentsPerProject = 250;
constexpr int documentCharacters = 20000;
constexpr int chunkCharacters = 2000;
constexpr int bigProjectDocuments = 5000;
constexpr int busItems = 10000;
constexpr int busQueries = 200;

QString benchFolder()
{
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString path = base + QStringLiteral("/quillmark-bench-desktop-search");
    QDir().mkpath(path);
    return path;
}

// Words of two to four syllables, some with diacritics, drawn with a Zipf-like skew.
class Vocabulary {
public:
    Vocabulary()
    {
        const char* syllables[] = { "ka", "mo", "ri", "te", "lu", "sa", "ne", "po", "di", "vo", "ba", "fi", "gu", "ze", "hä", "ré", "ön", "ca" };
        std::mt19937 rng(34);
        while (m_words.size() < 8000) {
            QString word;
            const int parts = 2 + int(rng() % 3);
            for (int i = 0; i < parts; ++i)
                word += QString::fromUtf8(syllables[rng() % std::size(syllables)]);
            if (!m_words.contains(word))
                m_words << word;
        }
    }
    const QString& draw(std::mt19937& rng) const
    {
        // The square of a uniform number favours the first words.
        const double u = std::uniform_real_distribution<double>(0, 1)(rng);
        return m_words[qsizetype(u * u * double(m_words.size() - 1))];
    }
    QString text(std::mt19937& rng, int characters) const
    {
        QString out;
        out.reserve(characters + 16);
        while (out.size() < characters) {
            out += draw(rng);
            out += out.size() % 97 < 8 ? QStringLiteral(". ") : QStringLiteral(" ");
        }
        out.truncate(characters);
        return out;
    }

private:
    QStringList m_words;
};

const Vocabulary& vocabulary()
{
    static const Vocabulary v;
    return v;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double percentile95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(double(values.size()) * 0.95))];
}

// Runs a Python script with the job as JSON on its standard input; its JSON answer.
QJsonObject python(const QString& script, const QJsonObject& job)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script });
    process.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    process.closeWriteChannel();
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "python peer failed: %s\n", process.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// A store of `projectCount` projects of `perProject` documents each, every document in chunks of
// 2,000 characters; every fifth document carries a tag, every seventh a note. Built once.
QString buildStore(const QString& name, int projectCount, int perProject, int characters)
{
    const QString path = benchFolder() + QLatin1Char('/') + name;
    const QString marker = path + QStringLiteral("/complete");
    if (QFile::exists(marker))
        return path;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    std::fprintf(stderr, "building the store %s (once)...\n", qPrintable(name));
    KnowledgeBaseStore store(path);
    std::mt19937 rng(7);
    const KBTag tag = store.createTag(QStringLiteral("Receipts"), std::nullopt);
    for (int p = 0; p < projectCount; ++p) {
        const QString project = QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0'));
        store.createProject(project, QStringLiteral("Project %1").arg(p));
        for (int d = 0; d < perProject; ++d) {
            const QString id = QStringLiteral("%1-D%2").arg(project).arg(d, 4, 10, QLatin1Char('0'));
            store.addDocument(id, project, vocabulary().draw(rng) + QStringLiteral(" %1.pdf").arg(d), KBSourceType::document, characters,
                              QStringLiteral("bench"), std::nullopt, std::nullopt, Date(700000000.0 + d));
            QList<KnowledgeBaseStore::ChunkInput> chunks;
            for (int c = 0; c * chunkCharacters < characters; ++c)
                chunks << KnowledgeBaseStore::ChunkInput { c, std::nullopt, vocabulary().text(rng, std::min(chunkCharacters, characters - c * chunkCharacters)), {} };
            store.insertChunks(id, project, chunks, {});
            if (d % 5 == 0)
                store.setTag(id, tag.id, true);
            if (d % 7 == 0)
                store.setNote(id, project, QStringLiteral("Note"), vocabulary().text(rng, 80), std::nullopt);
        }
    }
    QFile(marker).open(QIODevice::WriteOnly);
    return path;
}

// ---- The full pass --------------------------------------------------------------------------

const char* const writePeer = R"PY(
import json, sqlite3, sys, time, os
job = json.load(sys.stdin)
src = sqlite3.connect(job["source"])
rows = src.execute("SELECT i.id, i.domain, i.content_type, i.title, i.display_name, i.description, i.keywords, i.created, "
                   "i.source_path, f.title, f.description, f.keywords, f.body FROM items i JOIN items_fts f ON f.rowid = i.rowid").fetchall()
src.close()
if os.path.exists(job["target"]): os.remove(job["target"])
start = time.perf_counter()
db = sqlite3.connect(job["target"], isolation_level=None)
db.execute("PRAGMA secure_delete = ON")
db.execute("PRAGMA journal_mode = DELETE")
for s in job["schema"]: db.execute(s)
db.execute("BEGIN")
for r in rows:
    cur = db.execute("INSERT INTO items (id, domain, content_type, title, display_name, description, keywords, created, source_path) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", r[:9])
    db.execute("INSERT INTO items_fts (rowid, title, description, keywords, body) VALUES (?, ?, ?, ?, ?)", (cur.lastrowid,) + tuple(r[9:]))
db.execute("COMMIT")
db.close()
print(json.dumps({"seconds": time.perf_counter() - start, "rows": len(rows)}))
)PY";

// A file of the bench folder, removed first.
QString freshFile(const QString& name)
{
    const QString path = benchFolder() + QLatin1Char('/') + name;
    QFile::remove(path);
    return path;
}

// The indexer pointed at a store, fresh settings and a fresh index file for one measurement.
struct IndexerRun {
    IndexerRun(const QString& storePath, const QString& name)
        : indexPath(freshFile(name + QStringLiteral("-index.sqlite"))), store(storePath),
          defaults(freshFile(name + QStringLiteral("-defaults.json")))
    {
        store.open();
        SpotlightIndexer::setEnvironment({ &store, &defaults, indexPath });
    }
    ~IndexerRun()
    {
        SpotlightIndexer::waitUntilIdle();
        SpotlightIndexer::setEnvironment({});
    }
    QString indexPath;
    KnowledgeBaseStore store;
    UserDefaults defaults;
};

// How many rounds the pass and indexDocument run: QM_BENCH_ROUNDS, else three.
int rounds()
{
    const int asked = qEnvironmentVariableIntValue("QM_BENCH_ROUNDS");
    return asked > 0 ? asked : 3;
}

// What a run of the pass measured besides its time.
struct PassWaits {
    qint64 longestGapNs = 0;    // between two ticks of the main thread's 2 ms timer
    qint64 longestSearchNs = 0; // of a search of the index file while the pass writes it
};

// The one-time pass of the indexer over a store, into the index file at `indexPath`, on the
// indexer's worker while the main thread's event loop runs and another thread searches the file
// as the desktop's search does; its wall time in seconds.
double runPass(const QString& indexPath, PassWaits* waits = nullptr)
{
    // The main thread's loop, timed while the pass runs on the indexer's worker.
    qint64 gapNs = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setInterval(2);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        gapNs = std::max(gapNs, sinceTick.nsecsElapsed());
        sinceTick.start();
    });
    // The indexer lets go of an earlier round's index file here (closing a large file takes a
    // while), not while the loop is timed.
    SpotlightIndexer::isEnabled();
    std::atomic<bool> passing { true };
    qint64 searchNs = 0;
    std::thread searcher([&] {
        DesktopSearchIndex reader(indexPath, DesktopSearchIndex::Access::readOnly);
        std::mt19937 rng(3);
        while (passing) {
            QElapsedTimer wall;
            wall.start();
            try {
                reader.search({ vocabulary().draw(rng) }, 50);
            } catch (const DesktopSearchIndexError& e) {
                std::fprintf(stderr, "search during the pass: %s\n", qPrintable(e.message()));
            }
            searchNs = std::max(searchNs, wall.nsecsElapsed());
            QThread::msleep(20);
        }
    });
    QElapsedTimer wall;
    wall.start();
    sinceTick.start();
    tick.start();
    SpotlightIndexer::backfillIfNeeded();
    std::thread waiter([] {
        SpotlightIndexer::waitUntilIdle();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    waiter.join();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    tick.stop();
    passing = false;
    searcher.join();
    if (waits)
        *waits = { gapNs, searchNs };
    return seconds;
}

void fullPass(const QString& storePath)
{
    std::vector<double> ratios;
    PassWaits longest;
    for (int round = 1; round <= rounds(); ++round) {
        // A file of its own each round: the indexer keeps its index open by path.
        IndexerRun run(storePath, QStringLiteral("pass-%1").arg(round));
        PassWaits waits;
        const double ours = runPass(run.indexPath, &waits);
        longest.longestGapNs = std::max(longest.longestGapNs, waits.longestGapNs);
        longest.longestSearchNs = std::max(longest.longestSearchNs, waits.longestSearchNs);
        const int items = DesktopSearchIndex(run.indexPath, DesktopSearchIndex::Access::readOnly).count();

        const QJsonObject peer = python(QString::fromUtf8(writePeer),
                                        { { QStringLiteral("source"), run.indexPath },
                                          { QStringLiteral("target"), benchFolder() + QStringLiteral("/pass-peer.sqlite") },
                                          { QStringLiteral("schema"), QJsonArray::fromStringList(DesktopSearchIndex::schemaStatements()) } });
        const double theirs = peer.value(QStringLiteral("seconds")).toDouble();
        ratios.push_back(theirs > 0 ? ours / theirs : 0.0);
        std::printf("full pass, round %d: %d items in %.2f s (%.0f documents/s, %.1f MB of text/s); python3 sqlite3 writing the same "
                    "%d rows: %.2f s; ratio %.2f\n",
                    round, items, ours, items / ours, double(items) * documentCharacters / ours / 1e6,
                    peer.value(QStringLiteral("rows")).toInt(), theirs, ratios.back());
        std::fflush(stdout);
        QFile::remove(benchFolder() + QStringLiteral("/pass-peer.sqlite"));
        QFile::remove(run.indexPath);
    }
    std::printf("full pass: median ratio %.2f of %d rounds (goal <= 1.3)\n", median(ratios), int(ratios.size()));
    std::printf("full pass: the main thread's longest gap between 2 ms ticks: %.1f ms (goal <= 50); the longest search of the file "
                "meanwhile: %.1f ms\n",
                double(longest.longestGapNs) / 1e6, double(longest.longestSearchNs) / 1e6);
}

// ---- One document in a large project --------------------------------------------------------

const char* const onePeer = R"PY(
import json, sqlite3, sys, time, os
job = json.load(sys.stdin)
store = sqlite3.connect(job["store"])
db = sqlite3.connect(job["target"], isolation_level=None)
db.execute("PRAGMA secure_delete = ON")
db.execute("PRAGMA journal_mode = DELETE")
times = []
for doc in job["ids"]:
    start = time.perf_counter()
    project, filename = store.execute("SELECT project_id, filename FROM kb_documents WHERE id = ?", (doc,)).fetchone()
    text = "\n".join(r[0] for r in store.execute("SELECT text FROM kb_chunks WHERE doc_id = ? AND seq >= 0 ORDER BY seq", (doc,)))
    db.execute("BEGIN")
    old = db.execute("SELECT rowid FROM items WHERE id = ?", ("doc:" + doc,)).fetchone()
    if old:
        db.execute("DELETE FROM items_fts WHERE rowid = ?", old)
        db.execute("DELETE FROM items WHERE rowid = ?", old)
    cur = db.execute("INSERT INTO items (id, domain, content_type, title, display_name, description, keywords, created, source_path) "
                     "VALUES (?, ?, 'application/pdf', ?, ?, ?, ?, 0, '')", ("doc:" + doc, project, filename, filename, project, project))
    db.execute("INSERT INTO items_fts (rowid, title, description, keywords, body) VALUES (?, ?, ?, ?, ?)",
               (cur.lastrowid, filename, project, project, text))
    db.execute("COMMIT")
    times.append(time.perf_counter() - start)
times.sort()
print(json.dumps({"median": times[len(times) // 2], "p95": times[min(len(times) - 1, int(len(times) * 0.95))]}))
)PY";

void oneDocument(const QString& storePath)
{
    IndexerRun run(storePath, QStringLiteral("one"));
    // The project's items are in the index, as they are once the pass has run.
    runPass(run.indexPath);
    const QString filled = benchFolder() + QStringLiteral("/one-filled.sqlite");
    QFile::remove(filled);
    QFile::copy(run.indexPath, filled);
    std::mt19937 rng(11);
    QStringList ids;
    for (int i = 0; i < 40; ++i)
        ids << QStringLiteral("P00-D%1").arg(int(rng() % bigProjectDocuments), 4, 10, QLatin1Char('0'));
    for (int round = 1; round <= rounds(); ++round) {
        std::vector<double> times;
        for (const QString& id : ids) {
            QElapsedTimer wall;
            wall.start();
            SpotlightIndexer::indexDocument(id);
            SpotlightIndexer::waitUntilIdle();
            times.push_back(double(wall.nsecsElapsed()) / 1e6);
        }
        const QString peerFile = benchFolder() + QStringLiteral("/one-peer.sqlite");
        QFile::remove(peerFile);
        QFile::copy(filled, peerFile);
        const QJsonObject peer = python(QString::fromUtf8(onePeer),
                                        { { QStringLiteral("store"), storePath + QLatin1Char('/') + KnowledgeBaseStore::mainDatabaseName },
                                          { QStringLiteral("target"), peerFile },
                                          { QStringLiteral("ids"), QJsonArray::fromStringList(ids) } });
        std::printf("indexDocument in an indexed project of %d documents, round %d: median %.2f ms, p95 %.2f ms (goal median < 10, "
                    "p95 < 20); python3 sqlite3 reading the document's rows and replacing its one row: median %.2f ms, p95 %.2f ms\n",
                    bigProjectDocuments, round, median(times), percentile95(times), peer.value(QStringLiteral("median")).toDouble() * 1000,
                    peer.value(QStringLiteral("p95")).toDouble() * 1000);
        std::fflush(stdout);
        QFile::remove(peerFile);
    }
    QFile::remove(filled);
}

// ---- Searching over the bus -----------------------------------------------------------------

const char* const searchPeer = R"PY(
import json, sqlite3, sys, time
job = json.load(sys.stdin)
db = sqlite3.connect("file:" + job["index"] + "?mode=ro", uri=True)
sql = ("SELECT items.id FROM items_fts JOIN items ON items.rowid = items_fts.rowid WHERE items_fts MATCH ? "
       "ORDER BY bm25(items_fts, 10.0, 2.0, 5.0, 1.0) LIMIT 50")
times = []
for q in job["queries"]:
    start = time.perf_counter()
    db.execute(sql, (q,)).fetchall()
    times.append(time.perf_counter() - start)
times.sort()
print(json.dumps({"median": times[len(times) // 2], "p95": times[min(len(times) - 1, int(len(times) * 0.95))]}))
)PY";

void searchOverTheBus()
{
    const QString home = benchFolder() + QStringLiteral("/bus-home");
    QDir(home).removeRecursively();
    const QString indexPath = home + QStringLiteral("/data/Quillmark/") + DesktopSearchIndex::fileName;
    {
        DesktopSearchIndex index(indexPath);
        std::mt19937 rng(23);
        QList<DesktopSearchIndex::Item> batch;
        for (int i = 0; i < busItems; ++i) {
            DesktopSearchIndex::Item item;
            item.id = QStringLiteral("doc:B%1").arg(i);
            item.domain = QStringLiteral("P%1").arg(i % projects);
            item.contentType = QStringLiteral("application/pdf");
            item.title = vocabulary().draw(rng) + QStringLiteral(" %1").arg(i);
            item.displayName = item.title;
            item.contentDescription = QStringLiteral("Project %1").arg(i % projects);
            item.keywords = { item.contentDescription };
            item.textContent = vocabulary().text(rng, documentCharacters);
            item.contentCreationDate = Date(700000000.0 + i);
            batch << item;
            if (batch.size() == 500) {
                index.replace(batch);
                batch.clear();
            }
        }
    }
    PrivateBus bus;
    if (!bus.isRunning()) {
        std::printf("search over the bus: no dbus-daemon\n");
        return;
    }
    QProcess provider;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    provider.setProcessEnvironment(env);
    provider.setProcessChannelMode(QProcess::ForwardedChannels);
    provider.start(QStringLiteral(QM_SEARCH_PROVIDER_PROGRAM), { QStringLiteral("--idle-seconds"), QStringLiteral("600") });
    QDBusConnection connection = bus.connect(QStringLiteral("bench"));
    QElapsedTimer waited;
    waited.start();
    while (!connection.interface()->isServiceRegistered(DesktopSearchProvider::serviceName) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QDBusInterface shell(DesktopSearchProvider::serviceName, DesktopSearchProvider::objectPath, QStringLiteral("org.gnome.Shell.SearchProvider2"),
                         connection);

    std::mt19937 rng(5);
    QList<QStringList> queries;
    QStringList matches;
    for (int i = 0; i < busQueries; ++i) {
        QStringList terms;
        switch (i % 3) {
        case 0: terms << vocabulary().draw(rng); break;                                         // one word
        case 1: terms << vocabulary().draw(rng) << vocabulary().draw(rng); break;               // two words
        default: terms << vocabulary().draw(rng).left(3); break;                                // a prefix while typing
        }
        queries << terms;
        QStringList quoted;
        for (const QString& t : terms)
            quoted << DesktopSearchIndex::quotedPrefixTerm(t);
        matches << quoted.join(QLatin1Char(' '));
    }
    std::vector<double> times;
    qint64 results = 0;
    for (const QStringList& terms : queries) {
        QElapsedTimer wall;
        wall.start();
        const QDBusReply<QStringList> reply = shell.call(QStringLiteral("GetInitialResultSet"), terms);
        times.push_back(double(wall.nsecsElapsed()) / 1e6);
        if (!reply.isValid()) {
            std::printf("search over the bus: %s\n", qPrintable(reply.error().message()));
            break;
        }
        results += reply.value().size();
    }
    provider.kill();
    provider.waitForFinished(3000);
    const QJsonObject peer = python(QString::fromUtf8(searchPeer), { { QStringLiteral("index"), indexPath },
                                                                     { QStringLiteral("queries"), QJsonArray::fromStringList(matches) } });
    std::printf("GetInitialResultSet over the bus on %d items: %d calls, %lld results, median %.2f ms, p95 %.2f ms (goal p95 < 50); "
                "python3 sqlite3 running the same FTS5 statement on the file: median %.2f ms, p95 %.2f ms\n",
                busItems, int(times.size()), results, median(times), percentile95(times), peer.value(QStringLiteral("median")).toDouble() * 1000,
                peer.value(QStringLiteral("p95")).toDouble() * 1000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The parts to run, by name ("pass", "one", "bus"); all of them when none is named.
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = { QStringLiteral("pass"), QStringLiteral("one"), QStringLiteral("bus") };
    if (parts.contains(QStringLiteral("pass")))
        fullPass(buildStore(QStringLiteral("store-20x250"), projects, documentsPerProject, documentCharacters));
    if (parts.contains(QStringLiteral("one")))
        oneDocument(buildStore(QStringLiteral("store-1x5000"), 1, bigProjectDocuments, chunkCharacters));
    if (parts.contains(QStringLiteral("bus")))
        searchOverTheBus();
    return 0;
}
