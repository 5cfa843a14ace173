// Demo vocabularies: the first use parses the 21 compiled-in tables and holds them (goal: under
// 10 ms); a lookup copies a held record and parses nothing (goal: under 2 µs); the check of all
// records runs in every test run (goal: under 200 ms). Each beside its peer in the same run: the
// 22 content tables of the prompts and document types, parsed and checked the same way, and a
// plain copy of a record.
#include "content/LocalizedDefaultsTable.h"
#include "content/LocalizedTableCheck.h"
#include "content/demo/DemoWorte.h"
#include "content/demo/DemoWorteCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The first use of this process, timed in main() before any benchmark touches the tables.
double firstUseSeconds = 0;

void BM_FirstUseInAFreshProcess(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(firstUseSeconds);
    int present = 0;
    for (const QString& code : DemoWorte::alleSprachen())
        present += DemoWorte::tabelle(code) != nullptr;
    state.counters["tables"] = present;
}
BENCHMARK(BM_FirstUseInAFreshProcess)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

qint64 resourceBytes(const QString& path)
{
    return QFile(path).size();
}

// The same work as the first use, repeated: read each table from the resources, parse it, fill
// the record.
void BM_ParseAllDemoTables(benchmark::State& state)
{
    qint64 bytes = 0;
    for (const QString& code : DemoWorte::alleSprachen())
        bytes += resourceBytes(QStringLiteral(":/content/demo/worte/") + code + QStringLiteral(".json"));
    for (auto _ : state) {
        for (const QString& code : DemoWorte::alleSprachen())
            benchmark::DoNotOptimize(DemoWorte::fromData(DemoWorte::data(code)));
    }
    state.counters["KB"] = double(bytes) / 1024.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ParseAllDemoTables)->UseRealTime()->Unit(benchmark::kMillisecond);

// Peer: the 22 content tables of prompts and document types.
void BM_PeerParseContentTables(benchmark::State& state)
{
    qint64 bytes = 0;
    for (AppLanguage language : AppLanguage::allCases())
        bytes += resourceBytes(QStringLiteral(":/content/tables/") + language.rawValue() + QStringLiteral(".json"));
    for (auto _ : state) {
        for (AppLanguage language : AppLanguage::allCases())
            benchmark::DoNotOptimize(LocalizedDefaultsTable::fromData(LocalizedDefaultsTable::data(language)));
    }
    state.counters["KB"] = double(bytes) / 1024.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_PeerParseContentTables)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WorteFuer(benchmark::State& state)
{
    const QString code = QStringLiteral("en-US");
    for (auto _ : state)
        benchmark::DoNotOptimize(DemoWorte::worte(code));
}
BENCHMARK(BM_WorteFuer)->UseRealTime();

// Peer: the copy of a held record alone, which every lookup includes.
void BM_PeerCopyRecord(benchmark::State& state)
{
    const DemoWorte& held = DemoWorte::fr();
    for (auto _ : state) {
        DemoWorte copy = held;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_PeerCopyRecord)->UseRealTime();

void BM_CheckAllDemoTables(benchmark::State& state)
{
    QList<std::pair<QString, QJsonObject>> tables;
    for (const QString& code : DemoWorte::alleSprachen()) {
        const QJsonObject data = DemoWorte::data(code);
        if (!data.isEmpty())
            tables.append({ code, data });
    }
    for (auto _ : state) {
        for (const auto& [code, data] : tables)
            benchmark::DoNotOptimize(DemoWorteCheck::faults(data, code));
    }
    state.counters["tables"] = double(tables.size());
}
BENCHMARK(BM_CheckAllDemoTables)->UseRealTime()->Unit(benchmark::kMillisecond);

// Peer: the structural check of the 22 content tables.
void BM_PeerCheckContentTables(benchmark::State& state)
{
    for (auto _ : state) {
        for (AppLanguage language : AppLanguage::allCases()) {
            if (const LocalizedDefaultsTable* table = LocalizedDefaultsTable::ofLanguage(language))
                benchmark::DoNotOptimize(LocalizedTableCheck::faults(*table, language, LocalizedDefaultsTable::data(language)));
        }
    }
}
BENCHMARK(BM_PeerCheckContentTables)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(DemoWorte::en());
    firstUseSeconds = double(timer.nsecsElapsed()) / 1e9;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
