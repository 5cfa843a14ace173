#include "content/AppLanguage.h"
#include "extraction/OCRError.h"
#include "extraction/OfficeTextExtractor.h"
#include "foundation/CoreLog.h"
#include "foundation/KBStoreError.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "platform/TextRecognizer.h"
#include "reading/DocumentReader.h"
#include "reading/ReaderError.h"
#include "reading/ReaderProcess.h"

#include "support/InMemoryZip.h"
#include "support/InterfaceLanguage.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"
#include "support/TestPdf.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

// A document handed to a reader as an open descriptor of a file, as the pipeline hands it.
class OpenDocument {
public:
    OpenDocument(const QString& folder, const QString& name, const QByteArray& bytes) : m_path(folder + '/' + name)
    {
        writeFile(m_path, bytes);
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    }
    ~OpenDocument() { ::close(m_fd); }
    ReaderInput input() const { return ReaderInput::descriptor(m_fd); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

QByteArray png(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray textPdf()
{
    TestPdf::Builder pdf;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const int content = pdf.addStream("", "BT /F1 18 Tf 72 720 Td (Invoice 4711 of the waterworks) Tj ET");
    const int pages = pdf.reserve();
    const int page = pdf.add("<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [0 0 595 842] /Contents "
                             + QByteArray::number(content) + " 0 R /Resources << /Font << /F1 " + QByteArray::number(font)
                             + " 0 R >> >> >>");
    pdf.set(pages, "<< /Type /Pages /Kids [" + QByteArray::number(page) + " 0 R] /Count 1 >>");
    return pdf.build(pdf.add("<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>"));
}

QImage words(const QString& text)
{
    return TestPdf::textImage(QSizeF(400, 120), { { text, { 20, 30 }, 28 } }, 150);
}

QByteArray fixture(const QString& name) { return readFile(TestEnvironment::fixture(name)); }

ReaderOptions optionsWith(const QStringList& testArguments = {}, int watchdogSeconds = 0)
{
    ReaderOptions options;
    options.testArguments = testArguments;
    options.watchdogSeconds = watchdogSeconds;
    options.interfaceLanguage = QStringLiteral("en");
    return options;
}

// What a reader answered, as text, for comparing the two readers.
QString shown(const DocumentReader::PdfText& t)
{
    return QStringLiteral("error=%1 pages=%2 text=%3").arg(t.openError ? int(*t.openError) : -1).arg(t.pageCount).arg(t.text);
}
QString shown(const QList<BarcodeHit>& hits)
{
    QStringList all;
    for (const BarcodeHit& h : hits)
        all << QStringLiteral("%1/%2/%3").arg(h.page).arg(h.symbology, h.text);
    return all.join('|');
}
QString shown(const std::optional<QString>& text) { return text ? *text : QStringLiteral("<none>"); }
QString shown(const std::optional<QByteArray>& bytes)
{
    return bytes ? QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex()) : QStringLiteral("<none>");
}
QString shown(const std::optional<DocumentReader::EmailText>& m)
{
    return m ? QStringList { m->from, m->subject, m->date, m->body }.join('|') : QStringLiteral("<none>");
}

} // namespace

// Every operation gives, out of process, exactly what the core's readers give in process: the
// channel carries texts, lists, descriptors and bytes whole.
TEST(ReaderProcess, EveryOperationAnswersAsTheCoreReadsInProcess)
{
    QTemporaryDir dir;
    InProcessDocumentReader& local = InProcessDocumentReader::instance();
    ProcessDocumentReader remote(optionsWith());
    const CancellationToken none = CancellationToken::none();
    const QStringList languages { QStringLiteral("en-US") };

    QImage qr;
    if (TestEnvironment::hasProgram("zint")) {
        const QString made = dir.filePath("qr.png");
        if (TestEnvironment::run("zint", { "-b", "58", "--scale=4", "-d", "Rechnung 2024-117", "-o", made }).ok()) {
            qr = QImage(made);
        }
    }
    QImage photo = words(QStringLiteral("Receipt 2024"));
    if (!qr.isNull()) {
        QPainter painter(&photo);
        painter.drawImage(photo.width() - qr.width() - 10, 5, qr.scaledToHeight(std::min(qr.height(), photo.height() - 10)));
    }
    const OpenDocument text(dir.path(), "text.pdf", textPdf());
    QImage page = TestPdf::textImage(QSizeF(595, 300), { { "INVOICE 4711", { 40, 40 }, 36 } }, 150);
    if (!qr.isNull()) {
        QPainter painter(&page);
        painter.drawImage(page.width() - qr.width() - 40, page.height() - qr.height() - 40, qr);
    }
    const OpenDocument scan(dir.path(), "scan.pdf", TestPdf::scanPdf({ { page, QSizeF(595, 300), 0 } }));
    const OpenDocument damaged(dir.path(), "damaged.pdf", "%PDF-1.4\nthis is no PDF at all\n");
    const OpenDocument docx(dir.path(), "report.docx", fixture("extraction/office/report.docx"));
    const OpenDocument odt(dir.path(), "report.odt", fixture("extraction/office/report.odt"));
    const OpenDocument rtf(dir.path(), "letter.rtf", "{\\rtf1\\ansi Sehr geehrte Frau M\\'fcller,\\par Vertrag gek\\'fcndigt.}");
    const OpenDocument html(dir.path(), "page.html", "<html><head><meta charset=\"latin1\"></head><body><p>K\xfcndigung</p><p>zum 31.12.</p></body></html>");
    const OpenDocument plain(dir.path(), "note.txt", QStringLiteral("Grüße aus Köln – Rechnung 12 €").toUtf8());
    const OpenDocument mail(dir.path(), "mail.eml", "From: Anna <anna@example.org>\r\nSubject: =?utf-8?q?K=C3=BCndigung?=\r\n"
                                                    "Date: Fri, 15 Mar 2024 10:00:00 +0100\r\n\r\nHiermit kuendige ich.\r\n");
    const OpenDocument iwork(dir.path(), "slides.key",
                             InMemoryZip::build({ { "Index/Document.iwa", "x" }, { "QuickLook/Preview.pdf", textPdf() } }));
    const OpenDocument image(dir.path(), "photo.png", png(photo));
    const OpenDocument jpeg(dir.path(), "photo.jpg", png(photo, "JPEG"));

    struct Case {
        const char* what;
        std::function<QString(DocumentReader&)> read;
    };
    const QList<Case> cases = {
        { "pdf text", [&](DocumentReader& r) { return shown(r.pdfText(text.input(), none)); } },
        { "damaged pdf", [&](DocumentReader& r) { return shown(r.pdfText(damaged.input(), none)); } },
        { "pdf from bytes", [&](DocumentReader& r) { return shown(r.pdfText(ReaderInput::data(textPdf()), none)); } },
        { "searchable copy", [&](DocumentReader& r) {
              const DocumentReader::Searchable s = r.searchablePdf(scan.input(), languages, 1, none);
              return s.text + QStringLiteral(" | ") + shown(std::optional<QByteArray>(s.data));
          } },
        { "pdf barcodes", [&](DocumentReader& r) { return shown(r.pdfBarcodes(scan.input(), none)); } },
        { "iwork preview", [&](DocumentReader& r) { return shown(r.iworkPreviewText(iwork.input(), none)); } },
        { "docx", [&](DocumentReader& r) { return r.officeText(docx.input(), QStringLiteral("docx"), none); } },
        { "odt", [&](DocumentReader& r) { return r.officeText(odt.input(), QStringLiteral("odt"), none); } },
        { "rtf", [&](DocumentReader& r) { return shown(r.rtfText(rtf.input(), none)); } },
        { "no rtf", [&](DocumentReader& r) { return shown(r.rtfText(plain.input(), none)); } },
        { "html", [&](DocumentReader& r) { return r.htmlText(html.input(), none); } },
        { "plain text", [&](DocumentReader& r) { return r.plainText(plain.input(), none); } },
        { "email", [&](DocumentReader& r) { return shown(r.emailText(mail.input(), none)); } },
        { "image text", [&](DocumentReader& r) { return r.imageText(image.input(), QStringLiteral("png"), languages, false, none); } },
        { "image jpeg", [&](DocumentReader& r) { return shown(r.imageJPEG(image.input(), QStringLiteral("png"), 100, none)); } },
        { "no image", [&](DocumentReader& r) { return shown(r.imageJPEG(plain.input(), QStringLiteral("txt"), 100, none)); } },
        { "image barcodes", [&](DocumentReader& r) { return shown(r.imageBarcodes(image.input(), none)); } },
        { "image metadata", [&](DocumentReader& r) {
              return QString::fromUtf8(QJsonDocument(r.imageMetadata(jpeg.input(), none)).toJson(QJsonDocument::Compact));
          } },
        { "field text", [&](DocumentReader& r) { return shown(r.fieldImageText(ReaderInput::data(png(photo)), languages, none)); } },
    };
    for (const Case& c : cases) {
        const QString expected = c.read(local);
        EXPECT_EQ(c.read(remote), expected) << c.what;
        EXPECT_TRUE(!expected.isEmpty() || (qr.isNull() && QByteArray(c.what).contains("barcodes"))) << c.what;
    }
    EXPECT_TRUE(cases.at(0).read(local).contains("Invoice 4711"));
    EXPECT_TRUE(cases.at(3).read(local).contains("4711"));
    if (!qr.isNull()) {
        EXPECT_TRUE(cases.at(4).read(local).contains("1/QR/Rechnung 2024-117"));
        EXPECT_TRUE(cases.at(16).read(local).contains("1/QR/Rechnung 2024-117"));
    }
    // The files handed over are as they were.
    EXPECT_EQ(readFile(text.path()), textPdf());
}

// The core's errors reach the caller as the errors they are, and the reader stays up for the
// next call.
TEST(ReaderProcess, TheCoresErrorsCrossTheChannelAsThemselves)
{
    QTemporaryDir dir;
    ProcessDocumentReader remote(optionsWith());
    const CancellationToken none = CancellationToken::none();
    const OpenDocument garbage(dir.path(), "broken.docx", "PK\x03\x04 this is no archive");
    const OpenDocument noPreview(dir.path(), "empty.key", InMemoryZip::build({ { "Index/Document.iwa", "x" } }));
    const OpenDocument notImage(dir.path(), "photo.png", "no image");
    const OpenDocument scan(dir.path(), "scan.pdf", textPdf());

    struct Case {
        const char* what;
        std::function<void()> call;
        std::function<bool(const std::exception&)> expected;
    };
    const QList<Case> cases = {
        { "office", [&] { remote.officeText(garbage.input(), QStringLiteral("docx"), none); },
          [](const std::exception& e) {
              const auto* s = dynamic_cast<const KBStoreError*>(&e);
              return s && s->kind() == KBStoreError::Kind::noReadableText;
          } },
        { "iwork", [&] { remote.iworkPreviewText(noPreview.input(), none); },
          [](const std::exception& e) {
              const auto* o = dynamic_cast<const OfficeExtractionError*>(&e);
              return o && o->kind() == OfficeExtractionError::Kind::noPreview;
          } },
        { "image", [&] { remote.imageText(notImage.input(), QStringLiteral("png"), { QStringLiteral("en-US") }, false, none); },
          [](const std::exception& e) {
              const auto* o = dynamic_cast<const OCRError*>(&e);
              return o && o->kind() == OCRError::Kind::imageLoadFailed;
          } },
        { "recognizer", [&] {
              // A reader started without the recognizer's language data.
              const QByteArray before = qgetenv("TESSDATA_PREFIX");
              qputenv("TESSDATA_PREFIX", QFile::encodeName(dir.filePath("no-tessdata")));
              ProcessDocumentReader without(optionsWith());
              const auto restore = qScopeGuard([&] {
                  if (before.isNull())
                      qunsetenv("TESSDATA_PREFIX");
                  else
                      qputenv("TESSDATA_PREFIX", before);
              });
              without.searchablePdf(scan.input(), { QStringLiteral("en-US") }, 1, none);
          },
          [](const std::exception& e) { return dynamic_cast<const TextRecognitionError*>(&e) != nullptr; } },
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.expected(e)) << c.what << ": " << e.what();
            EXPECT_EQ(dynamic_cast<const ReaderError*>(&e), nullptr) << c.what;
        }
    }
    EXPECT_EQ(remote.plainText(ReaderInput::data("still here"), none), "still here");
}

// A reader that crashes, hangs, runs out of memory, answers garbage or just ends fails the one
// call with the sentence for it, and the next call gets a new reader.
TEST(ReaderProcess, AFailingReaderFailsTheCallWithItsSentenceAndIsReplaced)
{
    struct Case {
        const char* fault;
        ReaderError::Kind kind;
        const char* sentence;
    };
    const Case cases[] = {
        { "crash", ReaderError::Kind::crashed, "The file could not be read: its reader stopped (segmentation fault). The file was left unchanged." },
        { "hang", ReaderError::Kind::timedOut, "The file could not be read: its reader did not finish within 1 seconds. The file was left unchanged." },
        { "memory", ReaderError::Kind::memory, "The file could not be read: its reader used more memory than allowed. The file was left unchanged." },
        { "garbage", ReaderError::Kind::malformed, "The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged." },
        { "badfield", ReaderError::Kind::malformed, "The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged." },
        { "exit", ReaderError::Kind::exited, "The file could not be read: its reader ended unexpectedly (exit code 7). The file was left unchanged." },
    };
    QStringList debugLines;
    std::mutex linesMutex;
    CoreLog::setSink([&](const QString& category, const QString& line) {
        std::lock_guard lock(linesMutex);
        if (category == u"READER")
            debugLines << line;
    });
    for (const Case& c : cases) {
        ReaderOptions options = optionsWith({ QStringLiteral("--test-fault=pdfText:") + c.fault }, 1);
        options.memoryLimit = qint64(768) << 20;
        ProcessDocumentReader reader(options);
        try {
            reader.pdfText(ReaderInput::data(textPdf()), CancellationToken::none());
            ADD_FAILURE() << c.fault << ": no error";
        } catch (const ReaderError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.fault << ": " << error.what();
            EXPECT_EQ(error.description(), QString::fromUtf8(c.sentence)) << c.fault;
            if (c.kind == ReaderError::Kind::crashed) {
                EXPECT_EQ(error.signal(), SIGSEGV);
            }
        }
        // The reader that failed is gone; the next call, of another operation, is answered.
        EXPECT_EQ(reader.plainText(ReaderInput::data("next file"), CancellationToken::none()), "next file") << c.fault;
    }
    CoreLog::setSink(nullptr);
    // The debug log says what happened to each, with the signal.
    const QString all = debugLines.join('\n');
    EXPECT_TRUE(all.contains("ended by signal 11")) << all.toStdString();
    EXPECT_TRUE(all.contains("reported no progress for 1 s")) << all.toStdString();
    EXPECT_TRUE(all.contains("answered malformed")) << all.toStdString();
}

// The sentences speak the interface language.
TEST(ReaderProcess, TheSentencesAreInTheInterfaceLanguage)
{
    struct Case {
        ReaderError error;
        const char* english;
    };
    const Case cases[] = {
        { ReaderError::crashed(SIGSEGV), "The file could not be read: its reader stopped (segmentation fault). The file was left unchanged." },
        { ReaderError::crashed(SIGBUS), "The file could not be read: its reader stopped (bus error). The file was left unchanged." },
        { ReaderError::crashed(63), "The file could not be read: its reader stopped (signal 63). The file was left unchanged." },
        { ReaderError::timedOut(120), "The file could not be read: its reader did not finish within 120 seconds. The file was left unchanged." },
        { ReaderError::memory(), "The file could not be read: its reader used more memory than allowed. The file was left unchanged." },
        { ReaderError::notStarted("x"), "The file could not be read: its reader could not be started. The file was left unchanged." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.error.description(), QString::fromUtf8(c.english));
    // In every language of the catalogue, each sentence is its own (not the English key), and the
    // signal's name is in it.
    for (const AppLanguage language : AppLanguage::allCases()) {
        if (language == AppLanguage::en)
            continue;
        const InterfaceLanguage speaking(language);
        ASSERT_TRUE(speaking.installed()) << language.rawValue().toStdString();
        for (const Case& c : cases) {
            const ReaderError again = c.error.kind() == ReaderError::Kind::crashed ? ReaderError::crashed(c.error.signal())
                : c.error.kind() == ReaderError::Kind::timedOut                   ? ReaderError::timedOut(c.error.seconds())
                : c.error.kind() == ReaderError::Kind::memory                     ? ReaderError::memory()
                                                                                  : ReaderError::notStarted("x");
            EXPECT_NE(again.description(), QString::fromUtf8(c.english)) << language.rawValue().toStdString() << ": " << c.english;
        }
        EXPECT_TRUE(ReaderError::crashed(SIGSEGV).description().contains(ReaderError::signalName(SIGSEGV)));
        EXPECT_TRUE(ReaderError::timedOut(120).description().contains("120"));
    }
}

// Stop ends the reader at once, also inside a library call that never returns.
TEST(ReaderProcess, StopEndsTheReaderAtOnceEvenInsideACallThatNeverReturns)
{
    ProcessDocumentReader reader(optionsWith({ QStringLiteral("--test-fault=pdfText:hang") }, 60));
    CancellationToken cancel;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel.cancel();
    });
    // Were it waiting for the watchdog, the call would fail with "did not finish within 60 seconds".
    EXPECT_THROW(reader.pdfText(ReaderInput::data(textPdf()), cancel), CancelledError);
    stopper.join();
    EXPECT_THROW(reader.pdfText(ReaderInput::data(textPdf()), cancel), CancelledError);
    EXPECT_EQ(reader.plainText(ReaderInput::data("after the stop"), CancellationToken::none()), "after the stop");
}

// Progress keeps the watchdog away: a reader that works longer than the watchdog's time but
// reports progress all along is not ended.
TEST(ReaderProcess, ProgressKeepsTheWatchdogAway)
{
    ProcessDocumentReader reader(optionsWith({ QStringLiteral("--test-fault=plainText:slow") }, 1));
    EXPECT_EQ(reader.plainText(ReaderInput::data("slow but alive"), CancellationToken::none()), "slow but alive");
}

// Answers that break the protocol in any way fail the call as a malformed answer; the lines a
// reader logs stay one line each.
TEST(ReaderProcess, AnswersThatBreakTheProtocolAreAFailedReader)
{
    const QString program = QStringLiteral(QM_TEST_DIR "/fake_reader.py");
    struct Case {
        const char* mode;
        std::optional<ReaderError::Kind> kind; // nothing: answered
    };
    const Case cases[] = {
        { "ok", std::nullopt },
        { "badmagic", ReaderError::Kind::malformed },
        { "badversion", ReaderError::Kind::malformed },
        { "badkind", ReaderError::Kind::malformed },
        { "toolong", ReaderError::Kind::malformed },
        { "notjson", ReaderError::Kind::malformed },
        { "notobject", ReaderError::Kind::malformed },
        { "otherid", ReaderError::Kind::malformed },
        { "secondhello", ReaderError::Kind::malformed },
        { "hellopid", ReaderError::Kind::malformed },
        { "nohello", ReaderError::Kind::malformed },
        { "badlevel", ReaderError::Kind::malformed },
        { "wrongtype", ReaderError::Kind::malformed },
        { "noresult", ReaderError::Kind::malformed },
        { "unknownerror", ReaderError::Kind::malformed },
        { "cut", ReaderError::Kind::exited },
        { "silent", ReaderError::Kind::notStarted },
    };
    LogManager::shared().clear();
    for (const Case& c : cases) {
        ReaderOptions options = optionsWith({ QStringLiteral("--test-fault=") + c.mode }, 1);
        options.startSeconds = 3;
        options.program = program;
        ProcessDocumentReader reader(options);
        try {
            const QString text = reader.plainText(ReaderInput::data("x"), CancellationToken::none());
            EXPECT_FALSE(c.kind) << c.mode << ": answered";
            EXPECT_EQ(text, "fine") << c.mode;
        } catch (const ReaderError& error) {
            ASSERT_TRUE(c.kind) << c.mode << ": " << error.what() << " " << error.detail().toStdString();
            EXPECT_EQ(error.kind(), *c.kind) << c.mode << ": " << error.detail().toStdString();
        }
    }
    QCoreApplication::processEvents();
    QStringList lines;
    for (const LogEntry& entry : LogManager::shared().entries())
        lines << entry.message;
    EXPECT_TRUE(lines.contains("a line\\nthat tries to be two")) << lines.join('\n').toStdString();
}

// A real file that crashes Debian's Poppler (a scanned page whose JPEG names its components R, G
// and B, stores them in separate scans and lacks its end marker) fails alone: its text layer is
// read, its recognition crashes the reader, the next file is read.
TEST(ReaderProcess, AFileThatCrashesPopplerFailsAlone)
{
    QM_REQUIRE_PROGRAM("pdftoppm");
    QTemporaryDir dir;
    const QByteArray bytes = fixture("reading/poppler-dct-crash.pdf");
    const OpenDocument crashing(dir.path(), "scan.pdf", bytes);
    // The peer shows whether this Poppler crashes on the file.
    const TestEnvironment::ProcessResult peer = TestEnvironment::run("pdftoppm", { "-r", "72", crashing.path(), dir.filePath("page") });
    ProcessDocumentReader reader(optionsWith());
    const DocumentReader::PdfText layer = reader.pdfText(crashing.input(), CancellationToken::none());
    EXPECT_FALSE(layer.openError);
    EXPECT_EQ(layer.pageCount, 1);
    try {
        reader.searchablePdf(crashing.input(), { QStringLiteral("en-US") }, 1, CancellationToken::none());
        EXPECT_FALSE(peer.crashed) << "pdftoppm crashed on the file, the reader did not";
    } catch (const ReaderError& error) {
        EXPECT_TRUE(peer.crashed) << error.what();
        EXPECT_EQ(error.kind(), ReaderError::Kind::crashed);
        EXPECT_EQ(error.signal(), SIGSEGV);
    } catch (const std::exception& error) {
        // A Poppler that survives the file may refuse it.
        EXPECT_FALSE(peer.crashed) << error.what();
    }
    EXPECT_EQ(readFile(crashing.path()), bytes);
    EXPECT_EQ(reader.pdfText(ReaderInput::data(textPdf()), CancellationToken::none()).pageCount, 1);
}

// The reader cannot open network sockets, run programs, change its input's mode or tags, or (with
// Landlock) write beside its input or read the user's files; it says which confinement the
// machine offered.
TEST(ReaderProcess, TheReaderIsConfined)
{
    QTemporaryDir dir;
    const OpenDocument input(dir.path(), "input.pdf", textPdf());
    ProcessDocumentReader reader(optionsWith({ QStringLiteral("--test-probes") }));
    reader.prepare();
    const std::optional<ReaderProcess::Confinement> confinement = reader.confinement();
    ASSERT_TRUE(confinement);
    const bool landlock = confinement->landlockAbi > 0;
    const QString offered = QStringLiteral("seccomp %1, Landlock %2%3")
                                .arg(confinement->seccomp ? "on" : "off")
                                .arg(landlock ? QStringLiteral("ABI %1").arg(confinement->landlockAbi) : QStringLiteral("off"))
                                .arg(confinement->missing.isEmpty() ? QString() : "; missing: " + confinement->missing.join("; "));
    ::testing::Test::RecordProperty("confinement", offered.toStdString());
    std::printf("confinement of this machine's reader: %s\n", qPrintable(offered));
    ASSERT_TRUE(confinement->seccomp) << offered.toStdString();

    struct Case {
        const char* what;
        QString path;
        bool needsLandlock;
    };
    const Case cases[] = {
        { "socket", QString(), false },
        { "unixSocket", QString(), false },
        { "exec", QString(), false },
        { "chmod", input.path(), false },
        { "xattr", input.path(), false },
        { "write", dir.filePath("beside-the-input.txt"), true },
        { "read", input.path(), true },
    };
    for (const Case& c : cases) {
        if (c.needsLandlock && !landlock)
            continue;
        const auto [ok, error] = reader.probe(QString::fromLatin1(c.what), c.path);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(error, 0) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("beside-the-input.txt")));
    EXPECT_EQ(QFileInfo(input.path()).permissions() & QFileDevice::ReadOwner, QFileDevice::ReadOwner);
    // What reading needs is still there.
    const auto [readsLibraries, libraryError] = reader.probe("read", "/usr/share/tesseract-ocr");
    (void)libraryError;
    EXPECT_TRUE(readsLibraries || !QFileInfo::exists("/usr/share/tesseract-ocr"));
    EXPECT_EQ(reader.pdfText(input.input(), CancellationToken::none()).pageCount, 1);
}

// The memory cap comes from the machine, or from QM_READER_MEMORY_MB.
TEST(ReaderProcess, TheMemoryCapIsSizedFromTheMachine)
{
    const QByteArray before = qgetenv("QM_READER_MEMORY_MB");
    qputenv("QM_READER_MEMORY_MB", "300");
    EXPECT_EQ(ReaderOptions::defaultMemoryLimit(), qint64(300) << 20);
    qputenv("QM_READER_MEMORY_MB", "0");
    EXPECT_EQ(ReaderOptions::defaultMemoryLimit(), 0);
    qunsetenv("QM_READER_MEMORY_MB");
    const qint64 physical = qint64(::sysconf(_SC_PHYS_PAGES)) * qint64(::sysconf(_SC_PAGESIZE));
    EXPECT_EQ(ReaderOptions::defaultMemoryLimit(), std::max(qint64(2) << 30, physical / 4 * 3));
    if (!before.isNull())
        qputenv("QM_READER_MEMORY_MB", before);
}
