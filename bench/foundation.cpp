// Foundations: the cost of one log() call on the calling thread, the message formatter and the
// JSON writer.
#include "foundation/JsonWriter.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The log and its folder are function statics, built once and shared by both thread counts and all
// threads. The folder is declared first, so it is destroyed after the log that writes into it.
static void BM_LogCall(benchmark::State& state)
{
    static QTemporaryDir dir;
    static LogManager log(dir.path());
    const QString message = QStringLiteral("Renamed \"Scan 0042.pdf\" to \"2025-03-14 - Invoice - Stadtwerke.pdf\"");
    for (auto _ : state)
        log.log(message, LogLevel::success);
    // All threads meet at the end of the timed loop, so one flush from thread 0 comes after every
    // call and stays out of the measured time.
    if (state.thread_index() == 0)
        log.flush();
}
BENCHMARK(BM_LogCall)->Threads(1)->Threads(4);

static void BM_MessageFormat(benchmark::State& state)
{
    // Numbered placeholders let the first argument appear twice: three arguments fill four places.
    const QString pattern = QStringLiteral("%1$@ of %2$d files processed in %3$.1f s (%1$@)");
    const QVariantList args { QStringLiteral("Batch"), 1234, 12.345 };
    for (auto _ : state)
        benchmark::DoNotOptimize(MessageFormat::format(pattern, args));
}
BENCHMARK(BM_MessageFormat);

static void BM_JsonWriterPretty(benchmark::State& state)
{
    QJsonArray rows;
    for (int i = 0; i < 1000; ++i) {
        rows.append(QJsonObject { { QStringLiteral("date"), QStringLiteral("2025-03-14") },
                                  { QStringLiteral("amount"), 1234.56 + i },
                                  { QStringLiteral("sender"), QStringLiteral("Stadtwerke München / Abrechnung") },
                                  { QStringLiteral("index"), i } });
    }
    const QJsonObject root { { QStringLiteral("rows"), rows } };
    // Summed over all iterations, because SetBytesProcessed takes the total of the run and not the
    // size of one output.
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray out = JsonWriter::pretty(root, true);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_JsonWriterPretty);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
