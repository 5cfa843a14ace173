// Files whose reader crashes, hangs, runs out of memory or answers garbage fail alone: with the
// reader process the application uses, each such file gets its sentence in the log, is left byte
// for byte as it was, and the files after it are processed — queued by hand and in a watched folder.
#include "WatchTesting.h"

#include "reading/ReaderError.h"
#include "reading/ReaderProcess.h"

#include "support/InMemoryZip.h"
#include "support/TestPdf.h"

#include <QBuffer>
#include <QImage>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

QByteArray textPdf(const QString& text)
{
    TestPdf::Builder pdf;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const int content = pdf.addStream("", "BT /F1 18 Tf 72 720 Td (" + text.toLatin1() + ") Tj ET");
    const int pages = pdf.reserve();
    const int page = pdf.add("<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [0 0 595 842] /Contents "
                             + QByteArray::number(content) + " 0 R /Resources << /Font << /F1 " + QByteArray::number(font)
                             + " 0 R >> >> >>");
    pdf.set(pages, "<< /Type /Pages /Kids [" + QByteArray::number(page) + " 0 R] /Count 1 >>");
    return pdf.build(pdf.add("<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>"));
}

QByteArray scan(const QString& text)
{
    const QImage page = TestPdf::textImage(QSizeF(595, 300), { { text, { 40, 40 }, 36 } }, 150);
    return TestPdf::scanPdf({ { page, QSizeF(595, 300), 0 } });
}

QByteArray png(const QString& text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TestPdf::textImage(QSizeF(400, 120), { { text, { 20, 30 }, 28 } }, 150).save(&buffer, "PNG");
    return bytes;
}

QByteArray docx(const QString& text)
{
    const QByteArray body = "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<w:body><w:p><w:r><w:t>"
        + text.toUtf8() + "</w:t></w:r></w:p></w:body></w:document>";
    return InMemoryZip::build({ { "[Content_Types].xml", "<Types/>" }, { "word/document.xml", body } });
}

// One way a reader fails, at one operation, on a file of the kind that operation reads.
struct Fault {
    const char* kind;
    const char* operation;
    const char* file;
    QByteArray (*content)(const QString&);
    QString sentence;
};

QList<Fault> faults()
{
    return {
        { "crash", "pdfText", "text.pdf", &textPdf, ReaderError::crashed(SIGSEGV).description() },
        { "hang", "searchablePdf", "scan.pdf", &scan, ReaderError::timedOut(2).description() },
        { "memory", "officeText", "report.docx", &docx, ReaderError::memory().description() },
        { "garbage", "imageText", "photo.png", &png, ReaderError::malformed(QString()).description() },
    };
}

// The same for the kinds a watched folder takes (PDFs, images, text files).
QList<Fault> watchedFaults()
{
    return {
        { "crash", "pdfText", "text.pdf", &textPdf, ReaderError::crashed(SIGSEGV).description() },
        { "hang", "searchablePdf", "scan.pdf", &scan, ReaderError::timedOut(2).description() },
        { "memory", "imageText", "photo.png", &png, ReaderError::memory().description() },
        { "garbage", "pdfText", "text.pdf", &textPdf, ReaderError::malformed(QString()).description() },
    };
}

ReaderOptions faulty(const Fault& fault)
{
    ReaderOptions options;
    options.testArguments = { QStringLiteral("--test-fault=%1:%2").arg(fault.operation, fault.kind) };
    options.watchdogSeconds = 2;
    options.memoryLimit = qint64(768) << 20;
    options.interfaceLanguage = QStringLiteral("en");
    return options;
}

class ReaderFaultsTest : public PipelineTest {};
class ReaderFaultsWatchTest : public WatchTest {};

} // namespace

TEST_F(ReaderFaultsTest, AFileThatBreaksItsReaderFailsAloneAndTheNextIsProcessed)
{
    answerNaming(R"({"date": "2024-03-15", "type": "Letter", "details": "Next"})");
    for (const Fault& fault : faults()) {
        SCOPED_TRACE(fault.kind);
        processor->setReader(std::make_shared<ProcessDocumentReader>(faulty(fault)));
        const QByteArray bytes = fault.content("ID:broken");
        ASSERT_TRUE(writeFile(path(fault.file), bytes));
        ASSERT_TRUE(writeFile(path("next.txt"), "The next file"));
        ASSERT_TRUE(runBatch({ path(fault.file), path("next.txt") }));

        EXPECT_TRUE(logged("Error with " + QString::fromLatin1(fault.file) + ": " + fault.sentence)) << messages().join('\n').toStdString();
        EXPECT_EQ(readFile(path(fault.file)), bytes);
        EXPECT_EQ(files(), QStringList({ "2024-03-15 - Letter - Next.txt", QString::fromLatin1(fault.file) }));
        EXPECT_EQ(batches.last(), std::make_pair(1, 1));
        QFile::remove(path(fault.file));
        QFile::remove(path("2024-03-15 - Letter - Next.txt"));
    }
}

TEST_F(ReaderFaultsWatchTest, AFileThatBreaksItsReaderIsDoneWithAnErrorUntilItChanges)
{
    for (const Fault& fault : watchedFaults()) {
        SCOPED_TRACE(fault.kind);
        processor->setReader(std::make_shared<ProcessDocumentReader>(faulty(fault)));
        const QString folder = watched() + '/' + QString::fromLatin1(fault.kind);
        QDir().mkpath(folder);
        watch(folder);
        const int before = int(processed.size());
        const QByteArray bytes = fault.content(QStringLiteral("ID:broken") + QString::fromLatin1(fault.kind));
        ASSERT_TRUE(writeFile(folder + '/' + fault.file, bytes));
        // Each round's files differ, so that none passes for an echo of an earlier one.
        const QString next = QStringLiteral("next") + QString::fromLatin1(fault.kind);
        ASSERT_TRUE(writeFile(folder + "/next.txt", ("ID:" + next).toUtf8()));
        ASSERT_TRUE(waitForProcessed(before + 1)) << messages().join('\n').toStdString();
        EXPECT_TRUE(waitFor([&] { return logged("Error with " + QString::fromLatin1(fault.file) + ": " + fault.sentence); }))
            << messages().join('\n').toStdString();
        settle(2);
        const int worked = processor->totalCount();
        EXPECT_EQ(readFile(folder + '/' + fault.file), bytes);
        EXPECT_TRUE(QFileInfo::exists(folder + '/' + named(next)));
        // Not queued again while it stays as it is.
        settle(3);
        EXPECT_EQ(processor->totalCount(), worked);
        EXPECT_EQ(messages().filter("Error with " + QString::fromLatin1(fault.file)).size(), 1);
        // Once it changes (a new file under its name, as a scanner or an editor saving writes it),
        // it is read again.
        ASSERT_TRUE(writeFile(folder + "/.new", bytes + "\n% changed\n"));
        ASSERT_TRUE(::rename(QFile::encodeName(folder + "/.new").constData(), QFile::encodeName(folder + '/' + fault.file).constData()) == 0);
        EXPECT_TRUE(waitFor([&] { return messages().filter("Error with " + QString::fromLatin1(fault.file)).size() == 2; }))
            << messages().join('\n').toStdString();
        log->clear();
    }
}
