// The watched folder: how long after a file is closed it is queued (goal: 95th percentile at most
// the stability interval plus one second), and the GUI-thread time of one look's apply step per
// 1,000 entries (goal: at most 20 ms), for entries that are new (waiting) and already handled.
// The pipeline refuses the queued files (file changes off), so only the monitor is measured.
#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "foundation/LogManager.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"
#include "pipeline/WatchFolderMonitor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// One complete monitor with its own log, settings and folder, built anew for each benchmark run.
// The monitor is given references to the processor, the log and the defaults, so it is created
// last and destroyed first. The temporary directory is the first member and therefore goes last,
// after everything that has files in it.
struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<LogManager> log;
    std::unique_ptr<FileProcessor> processor;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<WatchFolderMonitor> monitor;

    explicit Setup(int stabilityMs)
    {
        CoreServices::processingSettingsProvider.set([] {
            CoreProcessingSettings settings;
            settings.allowsFileChanges = false;
            return settings;
        });
        // The log and the defaults lie beside the watched folder, not inside it, so they do not
        // count as entries.
        QDir().mkpath(folder());
        log = std::make_unique<LogManager>(dir.filePath("log"));
        processor = std::make_unique<FileProcessor>(*log);
        defaults = std::make_unique<UserDefaults>(dir.filePath("defaults.json"));
        monitor = std::make_unique<WatchFolderMonitor>(*processor, *log, *defaults);
        WatchFolderMonitor::Timing timing;
        timing.stabilityMs = stabilityMs;
        monitor->setTiming(timing);
    }
    // The settings provider and the log sink are global and would outlive this object. They are
    // cleared only once the monitor and the processor are gone.
    ~Setup()
    {
        monitor.reset();
        processor.reset();
        CoreServices::processingSettingsProvider.set(nullptr);
        CoreLog::setSink(nullptr);
    }
    QString folder() const { return dir.filePath("watched"); }

    template <typename Done>
    static bool waitFor(Done done, int milliseconds)
    {
        // Processing events here lets the monitor's timers and queued calls run on this thread
        // while the benchmark waits. The condition is asked once more at the end, so one that came
        // true in the last round still counts as success.
        QDeadlineTimer deadline(milliseconds);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }
};

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void BM_CloseToQueued(benchmark::State& state)
{
    Setup setup(int(state.range(0)));
    QMutex mutex;
    QHash<QString, qint64> queuedAt;
    QElapsedTimer clock;
    clock.start();
    CoreLog::setSink([&](const QString&, const QString& line) {
        if (!line.startsWith(QStringLiteral("queueing \"")))
            return;
        // The name is the part between the first two quotation marks: a line starting with
        // queueing "doc3.txt" gives doc3.txt, the key the loop below waits for.
        const QString name = line.section(QLatin1Char('"'), 1, 1);
        QMutexLocker lock(&mutex);
        queuedAt.insert(name, clock.elapsed());
    });
    setup.monitor->selectFolder(setup.folder());
    QList<double> latencies;
    int n = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("doc%1.txt").arg(n++);
        write(setup.folder() + QLatin1Char('/') + name, "ID:" + name.toUtf8());
        // write() closes the file when its QFile goes out of scope, so the wait is measured from
        // just after the close.
        const qint64 closed = clock.elapsed();
        Setup::waitFor([&] { QMutexLocker lock(&mutex); return queuedAt.contains(name); }, 60000);
        QMutexLocker lock(&mutex);
        // If the file was not queued within the minute, the current time stands in and the sample
        // comes out at about 60 seconds instead of being dropped.
        const double seconds = (queuedAt.value(name, clock.elapsed()) - closed) / 1000.0;
        latencies.append(seconds);
        state.SetIterationTime(seconds);
    }
    std::sort(latencies.begin(), latencies.end());
    // The list must be sorted for this. With 10 samples the index is 9 (9.5 cut off), so the
    // figure is then the longest wait.
    if (!latencies.isEmpty())
        state.counters["p95_seconds"] = latencies[std::min<qsizetype>(latencies.size() - 1, qsizetype(latencies.size() * 0.95))];
}

// range(0): entries; range(1): 0 = all new (waiting), 1 = all handled (taken as baseline).
void BM_LookApply(benchmark::State& state)
{
    Setup setup(2500);
    const int entries = int(state.range(0));
    auto fill = [&] {
        for (int i = 0; i < entries; ++i)
            write(setup.folder() + QStringLiteral("/f%1.txt").arg(i), "ID:" + QByteArray::number(i));
    };
    // Handled: present when the folder was chosen. New: written after it (they wait, unqueued,
    // for the stability interval, longer than these looks take).
    if (state.range(1) == 1) {
        fill();
        setup.monitor->selectFolder(setup.folder());
    } else {
        setup.monitor->selectFolder(setup.folder());
        fill();
    }
    // The look started by choosing the folder must be over first, or its end could be taken for
    // that of the first measured one.
    Setup::waitFor([&] { return !setup.monitor->isLooking() && setup.monitor->looksFinished() > 0; }, 60000);
    double totalMs = 0;
    for (auto _ : state) {
        // The count is read before scan(), so that a look which finishes quickly is still noticed.
        const int before = setup.monitor->looksFinished();
        setup.monitor->scan();
        Setup::waitFor([&] { return setup.monitor->looksFinished() > before; }, 60000);
        const double ms = setup.monitor->lastApplyMicroseconds() / 1000.0;
        totalMs += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    // Scaled to 1,000 entries so that the sizes compare: an average of 30 ms for 10,000 entries is
    // reported as 3.
    state.counters["gui_ms_per_1000_entries"] = benchmark::Counter(totalMs / double(state.iterations()) * 1000.0 / entries);
}

BENCHMARK(BM_CloseToQueued)->Arg(2500)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookApply)->Args({ 1000, 0 })->Args({ 1000, 1 })->Args({ 10000, 0 })->Args({ 10000, 1 })
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Pointing the XDG folders at a temporary directory keeps the user's own settings and data out
    // of the run. It has to happen before anything looks up those paths, and the directory is
    // declared before the application so that it is removed after it.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
