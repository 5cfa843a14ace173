// The reader process beside the core's readers in process:
//
//   BM_TextPdfFile/<0|1|2> a text PDF through the whole pipeline (instant model), per file, with
//                          the readers in process (0), in the reader process (1), or in the reader
//                          process with the file in work noted before each step (2, as the
//                          application runs). Run with --benchmark_repetitions=N
//                          --benchmark_enable_random_interleaving=true so they alternate in
//                          rounds; the medians' differences are what the reader process and the
//                          note add to a file.
//   BM_PdfTextCall/<0|1>   one text-layer read of that PDF, handed over as a descriptor.
//   BM_PeakMemory/<0|1>    the application's own peak memory (and the reader's) while a ten-page
//                          scan is made searchable and named: each mode runs in a fresh process of
//                          this program, so that each peak is its own.
//   BM_LongestSilence      the longest stretch without progress while the largest page the
//                          renderer makes (100 million pixels of dense text) is rendered and
//                          recognized: what the reader's watchdog must wait for.
//
// Run under `taskset -c …` for figures of the same processors. QM_READER_PROGRAM names the
// reader program (the build's by default).
#include "extraction/OCRService.h"
#include "foundation/CoreServices.h"
#include "foundation/LogManager.h"
#include "pipeline/FileProcessor.h"
#include "platform/PdfDocument.h"
#include "platform/TextRecognizer.h"
#include "reading/ReaderProcess.h"
#include "support/TestPdf.h"
#include "InstantBatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char* const kWords[] = { "invoice", "delivery", "customer", "amount", "payable", "within", "days", "Rechnung",
                               "Lieferung", "Betrag", "Kunde", "order", "number", "total", "net", "tax" };

QString denseLine(unsigned& seed, int words)
{
    QString text;
    for (int w = 0; w < words; ++w) {
        seed = seed * 1103515245u + 12345u;
        text += QString::fromLatin1(kWords[(seed >> 16) % std::size(kWords)]) + QLatin1Char(' ');
    }
    return text.trimmed();
}

// A text PDF of a few lines, as a letter's text layer.
QByteArray textPdf()
{
    TestPdf::Builder pdf;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    QByteArray content = "BT /F1 11 Tf 56 780 Td 14 TL";
    unsigned seed = 3;
    for (int l = 0; l < 40; ++l)
        content += " (" + denseLine(seed, 11).toLatin1() + ") '";
    content += " ET";
    const int stream = pdf.addStream("", content);
    const int pages = pdf.reserve();
    const int page = pdf.add("<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [0 0 595 842] /Contents "
                             + QByteArray::number(stream) + " 0 R /Resources << /Font << /F1 " + QByteArray::number(font)
                             + " 0 R >> >> >>");
    pdf.set(pages, "<< /Type /Pages /Kids [" + QByteArray::number(page) + " 0 R] /Count 1 >>");
    return pdf.build(pdf.add("<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>"));
}

// A4 pages of dense 11 pt text at 300 dpi as JPEG, as a scanner stores them.
QByteArray scan(int pageCount)
{
    QList<TestPdf::ScanPage> pages;
    unsigned seed = 7;
    for (int p = 0; p < pageCount; ++p) {
        QList<TestPdf::TextLine> lines;
        for (int l = 0; l < 50; ++l)
            lines.append({ denseLine(seed, 11), { 56, 50.0 + l * 14.8 }, 11 });
        pages.append({ TestPdf::textImage(QSizeF(595, 842), lines, 300), QSizeF(595, 842), 0 });
    }
    return TestPdf::scanPdf(pages);
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

ReaderOptions readerOptions()
{
    ReaderOptions options;
    if (qEnvironmentVariableIsEmpty("QM_READER_PROGRAM"))
        options.program = QStringLiteral(QM_READER_PROGRAM_PATH);
    options.warmLanguages = OCRService::searchableLanguages();
    return options;
}

// Runs the files through a processor whose instant model names each differently; seconds.
double processFiles(FileProcessor& processor, const QStringList& paths)
{
    int counter = 0;
    InstantBatch::answerInstantly(counter);
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.pdfPromptTemplate = QStringLiteral("Name it: {{DOKUMENTTEXT}}");
        return settings;
    });
    return InstantBatch::run(processor, paths, 1);
}

// One processor per mode for the whole run, as the application keeps one (and its reader).
FileProcessor& processorFor(bool inReader, bool guarded = false)
{
    static QTemporaryDir logs;
    static LogManager log(logs.path());
    static FileProcessor local(log);
    static FileProcessor remote(log);
    static FileProcessor application(log);
    static const bool set = [] {
        remote.setReader(std::make_shared<ProcessDocumentReader>(readerOptions()));
        application.setReader(std::make_shared<ProcessDocumentReader>(readerOptions()));
        application.guardWork(logs.filePath(QStringLiteral("data")));
        return true;
    }();
    (void)set;
    return guarded ? application : inReader ? remote : local;
}

void BM_TextPdfFile(benchmark::State& state)
{
    const bool inReader = state.range(0) != 0;
    const QByteArray pdf = textPdf();
    FileProcessor& processor = processorFor(inReader, state.range(0) == 2);
    constexpr int files = 20;
    // A first file starts the reader (its recognizer loads beside), outside the timing.
    {
        QTemporaryDir folder;
        writeAll(folder.filePath("warm.pdf"), pdf);
        processFiles(processor, { folder.filePath("warm.pdf") });
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        QStringList paths;
        for (int i = 0; i < files; ++i) {
            paths.append(folder.filePath(QStringLiteral("in%1.pdf").arg(i)));
            writeAll(paths.last(), pdf);
        }
        state.ResumeTiming();
        state.SetIterationTime(processFiles(processor, paths) / files);
    }
    state.SetLabel(state.range(0) == 2 ? "reader process, work noted" : inReader ? "reader process" : "in process");
    CoreServices::resetAll();
}
BENCHMARK(BM_TextPdfFile)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PdfTextCall(benchmark::State& state)
{
    const bool inReader = state.range(0) != 0;
    QTemporaryDir folder;
    writeAll(folder.filePath("text.pdf"), textPdf());
    const int fd = ::open(QFile::encodeName(folder.filePath("text.pdf")).constData(), O_RDONLY | O_CLOEXEC);
    static ProcessDocumentReader remote(readerOptions());
    DocumentReader& reader = inReader ? static_cast<DocumentReader&>(remote) : InProcessDocumentReader::instance();
    reader.pdfText(ReaderInput::descriptor(fd), CancellationToken::none());
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.pdfText(ReaderInput::descriptor(fd), CancellationToken::none()));
    ::close(fd);
    state.SetLabel(inReader ? "reader process" : "in process");
}
BENCHMARK(BM_PdfTextCall)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

double megabytes(long kilobytes) { return kilobytes / 1024.0; }

// In a child of this program: a ten-page scan made searchable and named; prints the peaks.
int peakChild(bool inReader)
{
    QTemporaryDir folder;
    writeAll(folder.filePath("scan.pdf"), scan(10));
    QTemporaryDir logs;
    LogManager log(logs.path());
    FileProcessor processor(log);
    if (inReader)
        processor.setReader(std::make_shared<ProcessDocumentReader>(readerOptions()));
    rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    processFiles(processor, { folder.filePath("scan.pdf") });
    rusage self {}, children {};
    ::getrusage(RUSAGE_SELF, &self);
    processor.setReader(nullptr);
    // The reader ends with its last holder; its peak is then among the children's.
    ::getrusage(RUSAGE_CHILDREN, &children);
    std::printf("peak %.1f %.1f %.1f\n", megabytes(before.ru_maxrss), megabytes(self.ru_maxrss), megabytes(children.ru_maxrss));
    return 0;
}

void BM_PeakMemory(benchmark::State& state)
{
    const bool inReader = state.range(0) != 0;
    double own = 0, reader = 0, start = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { inReader ? "--peak-child=reader" : "--peak-child=inprocess" });
        child.waitForFinished(600000);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 4) {
            state.SkipWithError("the child gave no figures");
            return;
        }
        start = fields[1].toDouble();
        own = fields[2].toDouble();
        reader = fields[3].toDouble();
    }
    state.SetLabel(inReader ? "reader process" : "in process");
    state.counters["app_before_MB"] = start;
    state.counters["app_peak_MB"] = own;
    state.counters["reader_peak_MB"] = inReader ? reader : 0;
}
BENCHMARK(BM_PeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LongestSilence(benchmark::State& state)
{
    // A page of 2000 × 2800 points: at 300 dpi over 100 million pixels, so the renderer makes it
    // at its cap; dense 11 pt text all over it.
    const QSizeF size(2000, 2800);
    QList<TestPdf::TextLine> lines;
    unsigned seed = 11;
    for (int l = 0; l < 180; ++l)
        lines.append({ denseLine(seed, 40), { 40, 30.0 + l * 15.2 }, 11 });
    const QByteArray pdf = TestPdf::scanPdf({ { TestPdf::textImage(size, lines, 150), size, 0 } });
    const std::unique_ptr<PdfDocument> document = PdfDocument::fromData(pdf);
    std::mutex mutex;
    std::vector<qint64> ticks;
    QElapsedTimer clock;
    TextRecognizer::setProgressObserver([&] {
        std::lock_guard lock(mutex);
        ticks.push_back(clock.nsecsElapsed());
    });
    double longest = 0, total = 0, rendering = 0;
    for (auto _ : state) {
        ticks.clear();
        clock.start();
        // Rendered as the reader renders a page it cannot take from its JPEG.
        const QImage page = document->renderPage(0, 300);
        rendering = clock.nsecsElapsed() / 1e9;
        OCRService::recognizeText(page, OCRService::searchableLanguages(), false);
        total = clock.nsecsElapsed() / 1e9;
        qint64 last = 0, gap = 0;
        for (qint64 t : ticks) {
            gap = std::max(gap, t - last);
            last = t;
        }
        gap = std::max(gap, clock.nsecsElapsed() - last);
        longest = gap / 1e9;
    }
    TextRecognizer::setProgressObserver(nullptr);
    state.counters["longest_silence_s"] = longest;
    state.counters["render_s"] = rendering;
    state.counters["page_s"] = total;
}
BENCHMARK(BM_LongestSilence)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Read the scans as an English-speaking user's would be (English, then German), whatever the
    // machine's locale; text is drawn into them with Qt's fonts, no display needed.
    qputenv("LANGUAGE", "en_US");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--peak-child="))
            return peakChild(argument.endsWith("=reader"));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
