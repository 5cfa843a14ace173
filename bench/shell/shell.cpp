// The application shell's speed as the user feels it.
//
// BM_ColdStart: the built quillmark program started as a child with fresh user folders (config,
// data, cache, state, runtime), offscreen, no local model, and no desktop services (both bus
// addresses point nowhere), until it reports its main window exposed (QUILLMARK_STARTUP_TIMING).
// Goal: median of 10 starts below 400 ms ("median_ms"). One start before the ten is not counted:
// it brings the program and Qt's libraries into the page cache, as on a computer in use.
//
// BM_HandOver: a running program (started as in BM_ColdStart) is handed a file by a second start,
// once by the built program itself (the peer, "binary_median_ms") and once by scripts/run
// ("script_median_ms", the time reported), each from another folder with a relative path; ten of
// each, wall time from starting the child to its end. Goal: the script within 0.1 s of the
// program. One untimed call of scripts/run first brings its record of the last build up to date.
//
// BM_DropFiles / BM_DropFolder: the main window with its log open on the real pipeline with an
// instant model; a drop of 1,000 text files, or of one folder holding them, handed to the drop
// zone from inside the event loop. A 5 ms timer runs from before the drop to the end of the batch;
// "stall_ms" is the longest it waited between two ticks over all runs (goal below 50 ms).
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/PipelinePort.h"
#include "Quillmark/shell/ProcessingView.h"
#include "Quillmark/shell/DropZone.h"
#include "foundation/CoreServices.h"
#include "foundation/LogManager.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

struct StartResult {
    double totalMs = -1;  // from starting the child to its line
    double inMainMs = -1; // what the child counted from the start of main
    QString error;
};

// The environment of a start in folders of its own below `home`, offscreen, without desktop
// services; empty when a folder could not be made (`error` says which).
QProcessEnvironment ownEnvironment(const QTemporaryDir& home, QString* error)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" }) {
        const QString path = home.filePath(QString::fromLatin1(name));
        // A runtime folder Qt refuses would send the child to a shared fallback folder, where
        // another running instance could take its files and let it end at once.
        if (!QDir().mkpath(path) || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
            *error = QStringLiteral("the start's folder %1 could not be made").arg(path);
            return {};
        }
        env.insert(QString::fromLatin1(name), path);
    }
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QUILLMARK_STARTUP_TIMING"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString nowhere = QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), nowhere);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), nowhere);
    return env;
}

// Waits until the child reports its main window exposed; the milliseconds it counted in main, or
// -1 (with its last output in `error`).
double waitForExposed(QProcess& child, QString* error)
{
    static const QRegularExpression line(QStringLiteral("main window exposed after (\\d+) ms"));
    QByteArray err;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(5);
        err += child.readAllStandardError();
        const auto m = line.match(QString::fromUtf8(err));
        if (m.hasMatch())
            return m.captured(1).toDouble();
    }
    *error = (child.state() == QProcess::NotRunning ? QStringLiteral("ended with status %1 before its window was exposed: ").arg(child.exitCode())
                                                     : QStringLiteral("no exposed main window: "))
        + QString::fromUtf8(err.right(400));
    return -1;
}

// One start of the program in folders of its own; stopped by SIGTERM once its window is exposed.
StartResult startOnce()
{
    StartResult result;
    QTemporaryDir home;
    const QProcessEnvironment env = ownEnvironment(home, &result.error);
    if (env.isEmpty())
        return result;

    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home.path());
    QElapsedTimer clock;
    clock.start();
    child.start(QStringLiteral(QM_QUILLMARK_PROGRAM), {});
    result.inMainMs = waitForExposed(child, &result.error);
    if (result.inMainMs >= 0)
        result.totalMs = clock.nsecsElapsed() / 1e6;
    child.terminate();
    const bool quit = child.waitForFinished(10000);
    if (!quit) {
        child.kill();
        child.waitForFinished(3000);
    }
    if (result.error.isEmpty() && !quit)
        result.error = QStringLiteral("did not quit on SIGTERM");
    else if (result.error.isEmpty() && (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0))
        result.error = QStringLiteral("quit with status %1").arg(child.exitCode());
    return result;
}

void BM_ColdStart(benchmark::State& state)
{
    if (const StartResult warm = startOnce(); !warm.error.isEmpty()) {
        state.SkipWithError(warm.error.toStdString().c_str());
        return;
    }
    std::vector<double> total, inMain;
    for (auto _ : state) {
        const StartResult r = startOnce();
        if (!r.error.isEmpty()) {
            state.SkipWithError(r.error.toStdString().c_str());
            return;
        }
        state.SetIterationTime(r.totalMs / 1000.0);
        total.push_back(r.totalMs);
        inMain.push_back(r.inMainMs);
    }
    state.counters["median_ms"] = median(total);
    state.counters["max_ms"] = *std::max_element(total.begin(), total.end());
    state.counters["median_in_main_ms"] = median(inMain);
}
BENCHMARK(BM_ColdStart)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// One hand-over by a second start: wall milliseconds from its start to its end, or -1.
double handOverOnce(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                    const QString& folder, QString* error)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *error = QStringLiteral("%1 ended with status %2: %3")
                     .arg(program)
                     .arg(child.exitCode())
                     .arg(QString::fromUtf8(child.readAllStandardError().right(400)));
        return -1;
    }
    return clock.nsecsElapsed() / 1e6;
}

void BM_HandOver(benchmark::State& state)
{
    QTemporaryDir home;
    QString error;
    const QProcessEnvironment env = ownEnvironment(home, &error);
    if (env.isEmpty()) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    QProcess primary;
    primary.setProcessEnvironment(env);
    primary.setWorkingDirectory(home.path());
    primary.start(QStringLiteral(QM_QUILLMARK_PROGRAM), {});
    if (waitForExposed(primary, &error) < 0) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    // The handed files are named relative to another folder; they need not exist (the running
    // program names a missing one in its log).
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    const QString script = QStringLiteral(QM_SOURCE_DIR "/scripts/run");
    const QStringList file { QStringLiteral("scan.pdf") };
    if (handOverOnce(script, file, env, elsewhere, &error) < 0) { // brings the script's record up to date
        state.SkipWithError(error.toStdString().c_str());
        primary.kill();
        primary.waitForFinished(3000);
        return;
    }
    std::vector<double> binary, scripted;
    for (auto _ : state) {
        const double byProgram = handOverOnce(QStringLiteral(QM_QUILLMARK_PROGRAM), file, env, elsewhere, &error);
        const double byScript = byProgram < 0 ? -1 : handOverOnce(script, file, env, elsewhere, &error);
        if (byScript < 0) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        binary.push_back(byProgram);
        scripted.push_back(byScript);
        state.SetIterationTime(byScript / 1000.0);
    }
    primary.terminate();
    if (!primary.waitForFinished(10000)) {
        primary.kill();
        primary.waitForFinished(3000);
    }
    if (!scripted.empty()) {
        state.counters["binary_median_ms"] = median(binary);
        state.counters["script_median_ms"] = median(scripted);
    }
}
BENCHMARK(BM_HandOver)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The longest wait between two ticks of a 5 ms timer while it runs.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_worst = std::max(m_worst, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double worstMs() const { return m_worst / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

struct DropRun {
    double seconds = 0;
    double stallMs = 0;
    int completed = 0;
};

DropRun dropOnce(int count, bool asFolder)
{
    QTemporaryDir folder;
    QList<QUrl> files;
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("scan %1.txt").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("Stadtwerke Musterstadt\nRechnung Nr. 4711 vom 15. März 2024\nBetrag: 120,00 EUR\n");
        files << QUrl::fromLocalFile(path);
    }
    QTemporaryDir logs;
    LogManager log(logs.path());
    UserDefaults defaults(logs.filePath(QStringLiteral("defaults.json")));
    defaults.setBool(QStringLiteral("hasCompletedOnboarding"), true);
    OnboardingPresenter onboarding(defaults);
    FileProcessor processor(log);
    FileProcessorPort port(processor);
    MainWindow window(port, log, onboarding, {}, nullptr, &defaults);
    window.processingView()->setLogVisible(true);
    window.show();
    QApplication::processEvents();

    QEventLoop loop;
    CoreServices::batchCompleted.set([&loop](int, int) { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QMimeData data;
    data.setUrls(asFolder ? QList<QUrl> { QUrl::fromLocalFile(folder.path()) } : files);
    DropZone* zone = window.processingView()->dropZone();
    QElapsedTimer clock;
    StallMeter meter;
    QTimer::singleShot(20, &window, [&] {
        clock.start();
        QDragEnterEvent enter(zone->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(zone, &enter);
        QDropEvent drop(QPointF(zone->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(zone, &drop);
    });
    loop.exec();
    DropRun run;
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.stallMs = meter.worstMs();
    run.completed = port.completedCount();
    CoreServices::batchCompleted.set(nullptr);
    return run;
}

void dropBenchmark(benchmark::State& state, bool asFolder)
{
    const int count = int(state.range(0));
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.pdfPromptTemplate = QStringLiteral("Name it: {{DOKUMENTTEXT}}");
        return settings;
    });
    std::atomic<int> answers { 0 };
    CoreServices::chatHandler.set([&answers](const auto&, const auto&, const auto&, const auto&, const auto&, const auto&) {
        const int n = ++answers;
        return QStringLiteral(R"({"date": "2024-01-%1", "type": "Invoice", "details": "No %2"})")
            .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
            .arg(n);
    });
    double worst = 0;
    for (auto _ : state) {
        const DropRun run = dropOnce(count, asFolder);
        if (run.completed != count) {
            state.SkipWithError(QStringLiteral("%1 of %2 files were processed").arg(run.completed).arg(count).toStdString().c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
        worst = std::max(worst, run.stallMs);
    }
    state.counters["stall_ms"] = worst;
    CoreServices::resetAll();
}

void BM_DropFiles(benchmark::State& state) { dropBenchmark(state, false); }
void BM_DropFolder(benchmark::State& state) { dropBenchmark(state, true); }
BENCHMARK(BM_DropFiles)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropFolder)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pipeline's document types and settings are the benchmark's own, not the user's.
    QTemporaryDir home;
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" })
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
