// The receipt exports and the receipt data index on 100,000 generated documents: each record has
// a type, a date and details and 14 invoice fields (texts, three amounts, two dates), so the sheet
// has 18 columns with the file column. Times are wall-clock (UseRealTime); CPU time is reported
// beside them, for the CSV text and the index as the whole process's (their workers included).
//   - XLSX: BelegExport::xlsx; counters give the file size and the memory the export added at its
//     peak over what the rows already held (goal: at most three times the file).
//   - CSV: BelegExport::csvText, once as it runs (workers:8, up to eight workers, as many as the
//     processors the process may use; the counter "workers" says how many) and once with one
//     worker (workers:1), the figure to set beside one-threaded peers.
//   - Index: laden() of all documents into an empty index, then again unchanged (goal: the second
//     takes at most 2 % of the first).
// With QM_BENCH_INPUTS=<folder> the rows are also written there as typed cells (rows.jsonl) and as
// preformatted CSV fields (rows-text.jsonl), with our workbook (receipts.xlsx), so that
// bench/receipts_export_peers.sh can time openpyxl and Python's csv module on the same rows and
// open our workbook in openpyxl and LibreOffice.
#include "receipts/BelegExport.h"
#include "fields/Belegfelder.h"
#include "receipts/BelegdatenIndex.h"

#include "BelegBenchBlatt.h"

#include "fields/FieldFormat.h"
#include "foundation/JsonWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace BelegBenchBlatt;

qint64 statusKiB(const char* feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(feld))
            return line.mid(qstrlen(feld)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Resets the kernel's peak-RSS mark to the current RSS.
void spitzeZuruecksetzen()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void eingabenSchreiben(const QByteArray& workbook)
{
    const QString folder = qEnvironmentVariable("QM_BENCH_INPUTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile xlsx(folder + QStringLiteral("/receipts.xlsx"));
    if (xlsx.open(QIODevice::WriteOnly))
        xlsx.write(workbook);
    const Blatt& b = blatt();
    const auto spalten = BelegExport::exportSpalten(b.spalten);
    std::ofstream typed((folder + QStringLiteral("/rows.jsonl")).toStdString());
    std::ofstream text((folder + QStringLiteral("/rows-text.jsonl")).toStdString());
    QJsonArray kopf;
    for (const auto& s : spalten)
        kopf.append(s.titel);
    typed << JsonWriter::compact(kopf).toStdString() << '\n';
    text << JsonWriter::compact(kopf).toStdString() << '\n';
    for (const BelegBlatt::Zeile& zeile : b.zeilen) {
        QJsonArray cells, texts;
        for (const auto& s : spalten) {
            const XLSXSchreiber::Zelle z = BelegExport::zelle(zeile, s);
            switch (z.art) {
            case XLSXSchreiber::Zelle::Art::text: cells.append(QJsonArray { "s", z.text }); texts.append(z.text); break;
            case XLSXSchreiber::Zelle::Art::zahl: cells.append(QJsonArray { "n", z.zahl }); texts.append(QString::number(z.zahl, 'f', 2)); break;
            case XLSXSchreiber::Zelle::Art::datum: {
                const QString day = FieldFormat::localDay(z.datum).toString(Qt::ISODate);
                cells.append(QJsonArray { "d", day });
                texts.append(day);
                break;
            }
            case XLSXSchreiber::Zelle::Art::leer: cells.append(QJsonValue::Null); texts.append(QString()); break;
            }
        }
        typed << JsonWriter::compact(cells).toStdString() << '\n';
        text << JsonWriter::compact(texts).toStdString() << '\n';
    }
}

void BM_Xlsx100000Rows(benchmark::State& state)
{
    const Blatt& b = blatt();
    QByteArray letzte;
    qint64 zusatz = 0;
    for (auto _ : state) {
        letzte.clear();
        letzte.squeeze();
        const qint64 vorher = statusKiB("VmRSS:");
        spitzeZuruecksetzen();
        auto bytes = BelegExport::xlsx(b.zeilen, b.spalten, QStringLiteral("Belege"));
        zusatz = std::max(zusatz, statusKiB("VmHWM:") - vorher);
        if (!bytes) {
            state.SkipWithError("no workbook");
            return;
        }
        letzte = std::move(*bytes);
        benchmark::DoNotOptimize(letzte.data());
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["file_MB"] = double(letzte.size()) / 1e6;
    state.counters["added_peak_MB"] = double(zusatz) * 1024.0 / 1e6;
    state.counters["added_peak_per_file"] = double(zusatz) * 1024.0 / double(letzte.size());
    eingabenSchreiben(letzte);
}
BENCHMARK(BM_Xlsx100000Rows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Keeps the calling thread on the processor it runs on while it lives. The export's worker count
// is QThread::idealThreadCount() (the processors the thread may use), at most eight: on one
// processor the caller writes every part itself.
class AufEinemProzessor {
public:
    AufEinemProzessor()
    {
        cpu_set_t eins;
        CPU_ZERO(&eins);
        CPU_SET(sched_getcpu(), &eins);
        m_gesetzt = sched_getaffinity(0, sizeof m_vorher, &m_vorher) == 0 && sched_setaffinity(0, sizeof eins, &eins) == 0;
    }
    ~AufEinemProzessor()
    {
        if (m_gesetzt)
            sched_setaffinity(0, sizeof m_vorher, &m_vorher);
    }
    AufEinemProzessor(const AufEinemProzessor&) = delete;
    AufEinemProzessor& operator=(const AufEinemProzessor&) = delete;

private:
    cpu_set_t m_vorher;
    bool m_gesetzt = false;
};

void BM_Csv100000Rows(benchmark::State& state)
{
    const Blatt& b = blatt();
    std::optional<AufEinemProzessor> einer;
    if (state.range(0) == 1)
        einer.emplace();
    qsizetype laenge = 0;
    for (auto _ : state) {
        const QString text = BelegExport::csvText(b.zeilen, b.spalten, u',');
        laenge = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["workers"] = std::clamp(QThread::idealThreadCount(), 1, 8);
    state.counters["rows_per_s"] = benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["chars_M"] = double(laenge) / 1e6;
}
BENCHMARK(BM_Csv100000Rows)->ArgName("workers")->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

void BM_IndexFirstLoad100000(benchmark::State& state)
{
    const auto& docs = dokumente();
    for (auto _ : state) {
        auto index = std::make_unique<BelegdatenIndex>();
        index->laden(docs);
        benchmark::DoNotOptimize(index->spalten().size());
        // Freeing the index is not part of loading.
        state.PauseTiming();
        index.reset();
        state.ResumeTiming();
    }
    state.counters["docs_per_s"] = benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IndexFirstLoad100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

void BM_IndexUnchangedLoad100000(benchmark::State& state)
{
    const auto& docs = dokumente();
    // The same texts read from the store again: equal, but not shared with the index's copy.
    QList<KBDocument> wieder = docs;
    for (KBDocument& d : wieder)
        d.belegJSON = QString(d.belegJSON->constData(), d.belegJSON->size());
    BelegdatenIndex index;
    index.laden(docs);
    for (auto _ : state) {
        index.laden(wieder);
        benchmark::DoNotOptimize(index.spalten().size());
    }
    state.counters["docs_per_s"] = benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IndexUnchangedLoad100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // The column titles come from the user defaults: read them from an empty home, not the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    blatt();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
