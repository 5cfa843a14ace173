// The document pipeline with an instant model: files per minute through the single worker for
// text PDFs, plain text, docx and e-mails, without and with JSON sidecars (the sidecar step renders
// every PDF page again for barcodes, which dominates), and scanned pages per minute (recognition
// into a searchable PDF) beside `ocrmypdf --jobs 1` on the same scan when that program is there.
// The goal for the text kinds without sidecars is at least 1,500 files per minute; the counter
// "files_per_minute" reports it.
//
// The PDFs and the docx are written by LibreOffice (skipped without soffice).
#include "foundation/CoreServices.h"
#include "foundation/LogManager.h"
#include "pipeline/FileProcessor.h"
#include "support/TestPdf.h"
#include "InstantBatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// One sample document of each kind, made once.
struct Samples {
    QTemporaryDir dir;
    QByteArray txt, eml, pdf, docx;

    Samples()
    {
        txt = "Stadtwerke Musterstadt\nRechnung Nr. 4711 vom 15. März 2024\nBetrag: 120,00 EUR\n";
        eml = "From: Anna Schmidt <anna@example.org>\r\nTo: office@example.org\r\nSubject: Kuendigung\r\n"
              "Date: Fri, 15 Mar 2024 10:00:00 +0100\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
              "Hiermit kuendige ich meine Mitgliedschaft zum 31.12.2024.\r\n";
        if (QStandardPaths::findExecutable("soffice").isEmpty())
            return;
        writeAll(dir.filePath("sample.txt"), txt);
        const QString profile = "-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString();
        for (const char* filter : { "pdf", "docx:MS Word 2007 XML" })
            QProcess::execute("soffice", { profile, "--headless", "--convert-to", filter, "--outdir", dir.path(),
                                           dir.filePath("sample.txt") });
        pdf = readAll(dir.filePath("sample.pdf"));
        docx = readAll(dir.filePath("sample.docx"));
    }
};

Samples& samples()
{
    static Samples s;
    return s;
}

// Runs one batch of `count` copies of the sample through a fresh processor; returns seconds.
double runBatch(const QByteArray& sample, const QString& extension, int count, SidecarFormat sidecars)
{
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths.append(folder.filePath(QStringLiteral("in%1.%2").arg(i).arg(extension)));
        writeAll(paths.last(), sample);
    }
    CoreServices::processingSettingsProvider.set([sidecars] {
        CoreProcessingSettings settings;
        settings.sidecarFormat = sidecars;
        settings.pdfPromptTemplate = QStringLiteral("Name it: {{DOKUMENTTEXT}}");
        return settings;
    });
    int counter = 0;
    InstantBatch::answerInstantly(counter);
    QTemporaryDir logs;
    LogManager log(logs.path());
    FileProcessor processor(log);
    const double seconds = InstantBatch::run(processor, paths, 5);
    CoreServices::resetAll();
    return seconds;
}

void filesPerMinute(benchmark::State& state, const QByteArray& sample, const QString& extension, SidecarFormat sidecars)
{
    if (sample.isEmpty()) {
        state.SkipWithError("sample missing (LibreOffice not installed)");
        return;
    }
    const int count = int(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        const double s = runBatch(sample, extension, count, sidecars);
        state.SetIterationTime(s);
        seconds += s;
    }
    state.counters["files_per_minute"] = benchmark::Counter(double(count) * state.iterations() * 60.0 / seconds);
}

void BM_TextPdf(benchmark::State& s) { filesPerMinute(s, samples().pdf, "pdf", SidecarFormat::none); }
void BM_Txt(benchmark::State& s) { filesPerMinute(s, samples().txt, "txt", SidecarFormat::none); }
void BM_Docx(benchmark::State& s) { filesPerMinute(s, samples().docx, "docx", SidecarFormat::none); }
void BM_Eml(benchmark::State& s) { filesPerMinute(s, samples().eml, "eml", SidecarFormat::none); }
void BM_TextPdfWithSidecars(benchmark::State& s) { filesPerMinute(s, samples().pdf, "pdf", SidecarFormat::json); }
void BM_TxtWithSidecars(benchmark::State& s) { filesPerMinute(s, samples().txt, "txt", SidecarFormat::json); }

// One A4 page of 11 pt text at 300 dpi, as a scanner stores it.
const QByteArray& scannedPage()
{
    static const QByteArray pdf = [] {
        QList<TestPdf::TextLine> lines;
        for (int l = 0; l < 40; ++l)
            lines.append({ QStringLiteral("Rechnung %1 Lieferung Betrag Kunde total net tax reference").arg(4700 + l),
                           { 56, 50.0 + l * 18 }, 11 });
        return TestPdf::scanPdf({ { TestPdf::textImage(QSizeF(595, 842), lines, 300), QSizeF(595, 842), 0 } });
    }();
    return pdf;
}

void BM_ScannedPages(benchmark::State& state)
{
    const int count = int(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        const double s = runBatch(scannedPage(), "pdf", count, SidecarFormat::none);
        state.SetIterationTime(s);
        seconds += s;
    }
    state.counters["pages_per_minute"] = benchmark::Counter(double(count) * state.iterations() * 60.0 / seconds);
}

void BM_Ocrmypdf(benchmark::State& state)
{
    if (QStandardPaths::findExecutable("ocrmypdf").isEmpty()) {
        state.SkipWithError("ocrmypdf is not installed");
        return;
    }
    QTemporaryDir dir;
    writeAll(dir.filePath("scan.pdf"), scannedPage());
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess::execute("ocrmypdf", { "--jobs", "1", "--force-ocr", "-q", dir.filePath("scan.pdf"), dir.filePath("out.pdf") });
        const double s = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        seconds += s;
    }
    state.counters["pages_per_minute"] = benchmark::Counter(state.iterations() * 60.0 / seconds);
}

BENCHMARK(BM_Txt)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eml)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Docx)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPdf)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TxtWithSidecars)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPdfWithSidecars)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScannedPages)->Arg(2)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ocrmypdf)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The document types and settings the pipeline reads are the benchmark's own, not the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
