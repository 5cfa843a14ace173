// The demo library: one library without its letters (goal: under 20 ms); one language with its
// 31 letters in a fresh process on one core (goal: under 0.5 s for every language); all 22
// languages, 682 letters, on 8 threads (goal: under 2 s); every letter at most 100 KB. The peer,
// measured in the same run: Qt's PDF writer drawing the same letters with the same layout (on the
// GUI thread: Qt's font engine is not for other threads). BM_AllLettersTakingTurns times ours on
// eight threads and the peer on one by turns; on a shared machine pin the run to eight
// processors (taskset -c 7-14). Times and rates are wall-clock.
#include "content/demo/DemoBuild.h"
#include "content/demo/DemoContent.h"
#include "content/demo/DemoWorte.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QBuffer>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

const QStringList codes { "de", "en", "es", "fr", "it", "pt", "pl", "nl", "sv", "da", "nb", "fi", "tr", "id", "ms", "vi", "zh", "ja", "ko", "th", "hi", "ar" };
const QSet<DemoAudience> everyone { DemoAudience::family, DemoAudience::home, DemoAudience::business, DemoAudience::law };

Date benchNow()
{
    return Date(796634100.0);   // 2026-03-31 07:15 UTC
}

QList<DemoDocument> lettersOf(const DemoLibrary& library)
{
    QList<DemoDocument> letters;
    for (const DemoProject& project : library.projects)
        letters += project.documents + project.newVersions;
    return letters;
}

void BM_LibraryWithoutLetters(benchmark::State& state)
{
    const QString code = codes[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(DemoContent::library(code, everyone, benchNow()));
    state.SetLabel(code.toStdString());
}
BENCHMARK(BM_LibraryWithoutLetters)->Arg(0)->Arg(1)->Arg(17)->UseRealTime()->Unit(benchmark::kMillisecond);

// One language's 31 letters in a child process of this program pinned to one core: the child's
// wall time from start to the last letter, and the parent's for the whole child.
double childSeconds(const QString& code, double* inside)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--fresh-letters"), code });
    child.waitForFinished(60000);
    const double whole = double(timer.nsecsElapsed()) / 1e9;
    *inside = child.readAllStandardOutput().trimmed().toDouble();
    return whole;
}

void BM_OneLanguageInAFreshProcess(benchmark::State& state)
{
    const QString code = codes[state.range(0)];
    double inside = 0, whole = 0;
    for (auto _ : state) {
        whole = childSeconds(code, &inside);
        state.SetIterationTime(inside);
    }
    state.counters["process_s"] = whole;
    state.SetLabel(code.toStdString());
}
BENCHMARK(BM_OneLanguageInAFreshProcess)->DenseRange(0, 21)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// All 682 letters of the 22 languages, with their language codes.
QList<std::pair<DemoDocument, QString>> allLetters()
{
    QList<std::pair<DemoDocument, QString>> letters;
    for (const QString& code : codes) {
        for (const DemoDocument& d : lettersOf(DemoContent::library(code, everyone, benchNow())))
            letters.append({ d, code });
    }
    return letters;
}

// The letters drawn on 8 threads, each thread taking the next letter; the size of the largest.
qint64 drawOnEightThreads(const QList<std::pair<DemoDocument, QString>>& letters)
{
    std::atomic<qint64> largest { 0 };
    std::atomic<qsizetype> next { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (qsizetype i = next++; i < letters.size(); i = next++) {
                const qint64 size = DemoContent::pdf(letters[i].first, letters[i].second).size();
                qint64 seen = largest.load();
                while (size > seen && !largest.compare_exchange_weak(seen, size)) {
                }
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    return largest.load();
}

void BM_AllLettersOnEightThreads(benchmark::State& state)
{
    const auto letters = allLetters();
    qint64 largest = 0;
    for (auto _ : state)
        largest = std::max(largest, drawOnEightThreads(letters));
    state.counters["letters"] = double(letters.size());
    state.counters["largest_KB"] = double(largest) / 1024.0;
    state.counters["letters/s"] = benchmark::Counter(double(letters.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AllLettersOnEightThreads)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OneLetterWarm(benchmark::State& state)
{
    const QString code = codes[state.range(0)];
    const DemoDocument letter = lettersOf(DemoContent::library(code, everyone, benchNow()))[3];
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = DemoContent::pdf(letter, code).size();
    state.counters["KB"] = double(bytes) / 1024.0;
    state.SetLabel(code.toStdString());
}
BENCHMARK(BM_OneLetterWarm)->Arg(0)->Arg(17)->Arg(21)->UseRealTime()->Unit(benchmark::kMillisecond);

// Peer: the same letter drawn by QPdfWriter with the same elements at the same baselines.
QByteArray qtLetter(const DemoDocument& d, const QString& code)
{
    const DemoWorte w = code.startsWith(QLatin1String("de")) ? *DemoContent::germanWorte() : DemoWorte::worte(code).value_or(DemoWorte::en());
    const QString date = DemoContent::formatter(code.startsWith(QLatin1String("de")) ? QStringLiteral("de_DE") : w.gebiet,
                                                code.startsWith(QLatin1String("de")) ? std::optional<QString>(QStringLiteral("dd.MM.yyyy")) : std::nullopt,
                                                DemoContent::DateStyle::longStyle)
                             .text(d.letterDate);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(595, 842), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&writer);
    const auto text = [&](const QString& t, bool bold, double size, QColor colour, double x, double y) {
        QFont font(QStringLiteral("Noto Sans"));
        font.setPointSizeF(size);
        font.setBold(bold);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPointF(x, 842 - y), t);
    };
    const QColor accent = QColor::fromRgbF(0.05f, 0.58f, 0.53f), ink = QColor::fromRgbF(0.1f, 0.1f, 0.12f),
                 grey = QColor::fromRgbF(0.4f, 0.4f, 0.42f), rule = QColor::fromRgbF(0.88f, 0.88f, 0.88f);
    p.fillRect(QRectF(0, 0, 595, 8), accent);
    text(d.sender, true, 17, accent, 60, 785);
    text(w.pdfAbsenderAdresse, false, 9, grey, 60, 769);
    text(w.pdfOrt + date, false, 10, grey, 400, 790);
    text(w.pdfEmpfaenger, false, 10, grey, 60, 702);
    text(d.title, true, 20, ink, 60, 636);
    double cursor = 240;
    for (const QString& line : d.lines) {
        text(line, false, 12, ink, 60, 842 - cursor - 12);
        p.fillRect(QRectF(60, cursor + 22 - 0.6, 475, 0.6), rule);
        cursor += 34;
    }
    text(w.pdfGruss, false, 11, ink, 60, 842 - cursor - 41);
    text(d.sender, true, 11, ink, 60, 842 - cursor - 59);
    if (d.secondPage) {
        writer.newPage();
        p.fillRect(QRectF(0, 0, 595, 8), accent);
        text(d.sender + w.pdfBedingungen, true, 12, accent, 60, 790);
        double c = 100;
        for (qsizetype m = 0; m < d.secondPage->size(); ++m) {
            const double size = m == 0 ? 15 : 12;
            text(d.secondPage->at(m), m == 0, size, ink, 60, 842 - c - size);
            c += m == 0 ? 40 : 28;
        }
    }
    p.end();
    return buffer.data();
}

void BM_PeerQtPdfWriterOneLetter(benchmark::State& state)
{
    const QString code = codes[state.range(0)];
    const DemoDocument letter = lettersOf(DemoContent::library(code, everyone, benchNow()))[3];
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = qtLetter(letter, code).size();
    state.counters["KB"] = double(bytes) / 1024.0;
    state.SetLabel(code.toStdString());
}
BENCHMARK(BM_PeerQtPdfWriterOneLetter)->Arg(0)->Arg(17)->Arg(21)->UseRealTime()->Unit(benchmark::kMillisecond);

// Peer: all 682 letters by QPdfWriter on the GUI thread; the size of the largest.
qint64 peerDrawsAll(const QList<std::pair<DemoDocument, QString>>& letters)
{
    qint64 largest = 0;
    for (const auto& [d, code] : letters)
        largest = std::max<qint64>(largest, qtLetter(d, code).size());
    return largest;
}

void BM_PeerQtPdfWriterAllLetters(benchmark::State& state)
{
    const auto letters = allLetters();
    qint64 largest = 0;
    for (auto _ : state)
        largest = std::max(largest, peerDrawsAll(letters));
    state.counters["letters"] = double(letters.size());
    state.counters["largest_KB"] = double(largest) / 1024.0;
}
BENCHMARK(BM_PeerQtPdfWriterAllLetters)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Ours on eight threads, then the peer on the GUI thread, in each iteration, so that a machine
// whose load changes slows both alike. Counters: the mean and the fastest round of each (the
// first round of ours includes making its font kits), and ours over the peer's means.
void BM_AllLettersTakingTurns(benchmark::State& state)
{
    const auto letters = allLetters();
    double ours = 0, peer = 0, oursBest = 1e9, peerBest = 1e9;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(drawOnEightThreads(letters));
        const double o = double(timer.nsecsElapsed()) / 1e9;
        timer.restart();
        benchmark::DoNotOptimize(peerDrawsAll(letters));
        const double p = double(timer.nsecsElapsed()) / 1e9;
        ours += o;
        peer += p;
        oursBest = std::min(oursBest, o);
        peerBest = std::min(peerBest, p);
    }
    state.counters["ours_s"] = ours / double(state.iterations());
    state.counters["peer_s"] = peer / double(state.iterations());
    state.counters["ours_best_s"] = oursBest;
    state.counters["peer_best_s"] = peerBest;
    state.counters["ratio"] = ours / peer;
    state.SetLabel("ours on 8 threads, QPdfWriter on 1; goal: ours under 2 s");
}
BENCHMARK(BM_AllLettersTakingTurns)->UseRealTime()->Iterations(3)->Unit(benchmark::kSecond);

// The child of BM_OneLanguageInAFreshProcess: one core, one library, its 31 letters; prints the
// seconds from the start of main to the last letter.
int freshLetters(const QString& code)
{
    QElapsedTimer timer;
    timer.start();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);
    qint64 bytes = 0;
    for (const DemoDocument& d : lettersOf(DemoContent::library(code, everyone, benchNow())))
        bytes += DemoContent::pdf(d, code).size();
    std::printf("%.6f\n", double(timer.nsecsElapsed()) / 1e9);
    return bytes > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--fresh-letters") == 0)
        return freshLetters(QString::fromLocal8Bit(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
