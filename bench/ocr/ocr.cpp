// Text recognition and searchable PDFs: seconds per A4 page for makeSearchablePDF and for the
// page texts of a scanned PDF (300 dpi scan of dense text), the growth of the file over the
// recognized text, peak memory, and the time to read a photo's metadata.
//
// BM_Ocrmypdf runs ocrmypdf (Debian package "ocrmypdf", not needed by the build) on the same
// scans with as many jobs as our workers (the three-page scan with one job, a ten-page scan with
// seven, one page with one), so that its seconds stand beside ours; it is skipped when the
// program is missing. BM_TesseractCli runs bare tesseract on the one-page scan with one thread,
// beside BM_SearchablePdf/1/1: "cold" starts the recognizer in every iteration as tesseract does
// (its engines are freed between iterations, outside the timing), "warm" finds it started, as
// every document after the first does. Run all under the same `taskset -c` for figures of the
// same processors, with --benchmark_repetitions and --benchmark_enable_random_interleaving so
// that ours and the peers alternate. QM_BENCH_SCAN=<path> also writes the scan out for other
// tools. BM_SearchablePdf's fourth argument 1 reads the scan in the reader process the
// application uses, handed over as a file's descriptor (the build's quillmark-reader).
#include "extraction/ImageMetadataReader.h"
#include "extraction/Lesesprachen.h"
#include "extraction/OCRService.h"
#include "platform/TextRecognizer.h"
#include "reading/ReaderProcess.h"
#include "support/TestPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char* const kWords[] = { "invoice", "delivery", "customer", "amount", "payable", "within", "days", "Rechnung",
                               "Lieferung", "Betrag", "Kunde", "order", "number", "total", "net", "tax",
                               "Hamburg", "Stuttgart", "account", "reference", "the", "and", "of", "für" };

// A4 pages of dense 11 pt text, rendered at 300 dpi and stored as JPEG, as a scanner does: three
// pages, or as many as asked for (the first pages are the same in every count).
const QByteArray& scan(int pageCount = 3)
{
    static std::map<int, QByteArray> made;
    auto it = made.find(pageCount);
    if (it != made.end())
        return it->second;
    QList<TestPdf::ScanPage> pages;
    unsigned seed = 7;
    for (int p = 0; p < pageCount; ++p) {
        QList<TestPdf::TextLine> lines;
        for (int l = 0; l < 50; ++l) {
            QString text;
            for (int w = 0; w < 11; ++w) {
                seed = seed * 1103515245u + 12345u;
                text += QString::fromUtf8(kWords[(seed >> 16) % std::size(kWords)]) + QLatin1Char(' ');
                if (w == 5)
                    text += QString::number((seed >> 8) % 10000) + QLatin1Char(' ');
            }
            lines.append({ text.trimmed(), { 56, 50.0 + l * 14.8 }, 11 });
        }
        pages.append({ TestPdf::textImage(QSizeF(595, 842), lines, 300), QSizeF(595, 842), 0 });
    }
    const QByteArray bytes = TestPdf::scanPdf(pages);
    const QString out = qEnvironmentVariable("QM_BENCH_SCAN");
    if (!out.isEmpty() && pageCount == 3) {
        QFile file(out);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    return made.emplace(pageCount, bytes).first->second;
}

// The languages makeSearchablePDF reads, in its order, as tesseract names them ("eng+deu"): the
// peers get the same, since each language is tried in that order and the first one's model
// reads most lines.
QString ourLanguages()
{
    QStringList names;
    for (const QString& tag : Lesesprachen::vorgabe())
        names.append(TextRecognizer::tesseractLanguage(tag));
    return names.join(QLatin1Char('+'));
}

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

// The default three-page scan with the default workers; with arguments, a scan of range(0)
// pages recognized by range(1) workers (beside BM_Ocrmypdf with as many jobs), with the
// recognizer started in each iteration when range(2) is 1 (cold) or before the first (warm).
static void BM_SearchablePdf(benchmark::State& state)
{
    const int pageCount = state.range(0) > 0 ? int(state.range(0)) : 3;
    const int workers = int(state.range(1));
    const bool cold = state.range(2) != 0;
    // Through the reader process the application reads with (the scan handed over as a file's
    // descriptor): cold starts a new reader in every iteration, warm finds one running with its
    // recognizer loaded.
    const bool inReader = state.range(3) != 0;
    const auto document = PdfDocument::fromData(scan(pageCount));
    const int pages = document->pageCount();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("scan.pdf"));
    {
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(scan(pageCount));
    }
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    ReaderOptions options;
    options.program = QStringLiteral(QM_READER_PROGRAM_PATH);
    std::unique_ptr<ProcessDocumentReader> reader;
    const auto inProcess = [&] { return OCRService::makeSearchablePDF(*document, workers); };
    const auto throughReader = [&] {
        const DocumentReader::Searchable made
            = reader->searchablePdf(ReaderInput::descriptor(fd), OCRService::searchableLanguages(), workers, CancellationToken::none());
        return OCRService::SearchablePDF { made.data, made.text };
    };
    OCRService::SearchablePDF result;
    if (!cold) {
        if (inReader) {
            reader = std::make_unique<ProcessDocumentReader>(options);
            result = throughReader();
        } else {
            result = inProcess();
        }
    }
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            TextRecognizer::releaseIdleEngines();
            reader.reset();
            state.ResumeTiming();
            if (inReader)
                reader = std::make_unique<ProcessDocumentReader>(options);
        }
        result = inReader ? throughReader() : inProcess();
    }
    ::close(fd);
    state.SetLabel((cold ? "cold " : "warm ") + ourLanguages().toStdString() + (inReader ? " reader process" : " in process"));
    state.counters["pages"] = pages;
    state.counters["workers"] = workers > 0 ? workers : OCRService::searchablePdfWorkers(*document, pages);
    const double textBytes = result.text.toUtf8().size();
    const double growth = double(result.data.size() - scan(pageCount).size());
    state.counters["s_per_page"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["growth_bytes"] = growth;
    state.counters["growth_over_text"] = growth / textBytes;
    state.counters["growth_of_file_pct"] = 100.0 * growth / scan(pageCount).size();
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchablePdf)
    ->Args({ 3, 0, 1, 0 })
    ->Args({ 10, 7, 1, 0 })
    ->Args({ 1, 1, 1, 0 })
    ->Args({ 1, 1, 0, 0 })
    ->Args({ 10, 7, 1, 1 })
    ->Args({ 10, 7, 0, 1 })
    ->Args({ 1, 1, 1, 1 })
    ->Args({ 1, 1, 0, 1 })
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();

static void BM_PageTexts(benchmark::State& state)
{
    const auto document = PdfDocument::fromData(scan());
    const bool fast = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(OCRService::pageTexts(*document, { QStringLiteral("en-US"), QStringLiteral("de-DE") }, fast));
    state.counters["s_per_page"]
        = benchmark::Counter(double(document->pageCount()) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peakMegabytes();
    state.SetLabel(fast ? "fast" : "accurate");
}
BENCHMARK(BM_PageTexts)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The pages of the three-page scan as the recognizer gets them (straight from their JPEGs), and
// with range(0) 1 as the renderer draws them, beside.
static void BM_PageImages(benchmark::State& state)
{
    const auto document = PdfDocument::fromData(scan());
    const bool renderer = state.range(0) != 0;
    for (auto _ : state)
        for (int i = 0; i < document->pageCount(); ++i)
            benchmark::DoNotOptimize(renderer ? document->renderPage(i, 72.0 * OCRService::renderScale)
                                              : OCRService::renderForRecognition(*document, i));
    state.counters["pages"] = document->pageCount();
    state.SetLabel(renderer ? "renderer" : "for recognition");
}
BENCHMARK(BM_PageImages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Ocrmypdf(benchmark::State& state)
{
    const QString program = QStandardPaths::findExecutable("ocrmypdf");
    if (program.isEmpty()) {
        state.SkipWithError("ocrmypdf is not installed");
        return;
    }
    const QByteArray& bytes = scan(int(state.range(0)));
    const QString jobs = QString::number(state.range(1));
    QTemporaryDir dir;
    const QString in = dir.filePath("scan.pdf"), out = dir.filePath("ocrmypdf.pdf");
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the scan could not be written");
        return;
    }
    file.close();
    const int pages = PdfDocument::fromData(bytes)->pageCount();
    for (auto _ : state) {
        QProcess process;
        process.start(program, { "--quiet", "-l", ourLanguages(), "--output-type", "pdf", "--optimize", "0", "--jobs", jobs,
                                 "--force-ocr", in, out });
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError(process.readAllStandardError().constData());
            return;
        }
    }
    state.counters["s_per_page"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["growth_bytes"] = double(QFileInfo(out).size() - bytes.size());
    state.counters["pages"] = pages;
    state.counters["jobs"] = double(state.range(1));
    state.counters["s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Ocrmypdf)->Args({ 3, 1 })->Args({ 10, 7 })->Args({ 1, 1 })->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// Bare tesseract on the scan's own page images (pdfimages -j takes the JPEGs out unchanged),
// writing its searchable PDF with one thread and the languages ours reads (English and German):
// the floor BM_SearchablePdf/1/1 stands beside. With range(1) 1 it reads the pages as rendered
// for our recognizer instead (PNG files of the same pixels), so that the two differ only in what
// each does around the recognition: the renderer places the 2479 pixels of a JPEG on the page's
// grid of 2479.17, and tesseract's work differs a little with its input. Skipped when tesseract
// or pdfimages is missing.
static void BM_TesseractCli(benchmark::State& state)
{
    const QString tesseract = QStandardPaths::findExecutable("tesseract");
    const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    if (tesseract.isEmpty() || pdfimages.isEmpty()) {
        state.SkipWithError("tesseract or pdfimages is not installed");
        return;
    }
    const bool rendered = state.range(1) != 0;
    const QByteArray& bytes = scan(int(state.range(0)));
    QTemporaryDir dir;
    QFile file(dir.filePath("scan.pdf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the scan could not be written");
        return;
    }
    file.close();
    if (rendered) {
        const auto document = PdfDocument::fromData(bytes);
        for (int i = 0; i < document->pageCount(); ++i)
            if (!OCRService::renderForRecognition(*document, i).save(dir.filePath(QStringLiteral("page-%1.png").arg(i, 3, 10, QLatin1Char('0'))))) {
                state.SkipWithError("the rendered page could not be written");
                return;
            }
    } else if (QProcess::execute(pdfimages, { "-j", file.fileName(), dir.filePath("page") }) != 0) {
        state.SkipWithError("pdfimages could not take the page images out");
        return;
    }
    const QStringList images = QDir(dir.path()).entryList({ rendered ? "page-*.png" : "page-*.jpg" }, QDir::Files, QDir::Name);
    if (images.size() != state.range(0)) {
        state.SkipWithError("another number of page images");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OMP_THREAD_LIMIT", "1");
    for (auto _ : state) {
        for (const QString& image : images) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(tesseract, { dir.filePath(image), dir.filePath(image + ".out"), "-l", ourLanguages(), "--dpi", "300", "pdf" });
            if (!process.waitForFinished(-1) || process.exitCode() != 0) {
                state.SkipWithError(process.readAllStandardError().constData());
                return;
            }
        }
    }
    state.SetLabel((rendered ? "rendered " : "jpeg ") + ourLanguages().toStdString());
    state.counters["s_per_page"] = benchmark::Counter(double(images.size()) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pages"] = double(images.size());
    state.counters["s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TesseractCli)->Args({ 1, 0 })->Args({ 1, 1 })->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

static void BM_ImageMetadataRead(benchmark::State& state)
{
    // A 12-megapixel photo with the EXIF, GPS and XMP a phone writes (exiftool when present).
    static QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    if (!QFile::exists(path)) {
        QImage photo(4032, 3024, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255);
        }
        photo.save(path, "JPEG", 90);
        if (!QStandardPaths::findExecutable("exiftool").isEmpty())
            QProcess::execute("exiftool", { "-q", "-overwrite_original", "-Make=Apple", "-Model=iPhone 15 Pro",
                                            "-DateTimeOriginal=2024:03:15 10:20:30", "-FNumber=1.78", "-ExposureTime=1/120",
                                            "-ISO=50", "-GPSLatitude=48.1", "-GPSLongitude=11.5", "-GPSAltitude=520",
                                            "-XMP-dc:Title=Harbour", "-XMP-dc:Subject=boats", path });
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageMetadataReader::summary(ImageMetadataReader::readFile(path)));
}
BENCHMARK(BM_ImageMetadataRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The recognition languages follow the user's: read the scans as an English-speaking user's
    // would be (English, then German, as `tesseract -l eng+deu`), whatever the machine's locale.
    qputenv("LANGUAGE", "en_US");
    // Text is rendered into the scans with Qt's fonts; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
