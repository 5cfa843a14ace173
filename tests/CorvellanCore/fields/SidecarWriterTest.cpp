#include "fields/SidecarWriter.h"
#include "foundation/CsvText.h"
#include "foundation/NoOverwriteWrite.h"

#include "CsvPeers.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <atomic>
#include <mutex>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using SidecarWriter::Payload;

namespace {

QString folderWith(QTemporaryDir& dir, const QStringList& names)
{
    for (const QString& name : names) {
        if (name.endsWith(u'/'))
            QDir(dir.path()).mkpath(name);
        else
            TestEnvironment::writeFile(dir.filePath(name), "taken");
    }
    return dir.path();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QJsonObject richExtraction()
{
    return QJsonObject {
        { QStringLiteral("sender"), QStringLiteral("Müller & Söhne GmbH / Köln") },
        { QStringLiteral("total"), 1234.5 },
        { QStringLiteral("count"), 3 },
        { QStringLiteral("paid"), true },
        { QStringLiteral("note"), QJsonValue::Null },
        { QStringLiteral("Zeta"), QStringLiteral("upper case sorts first") },
        { QStringLiteral("quote"), QStringLiteral("say \"hi\"\\ \t\u0001\r\n") },
        { QStringLiteral("items"), QJsonArray { QJsonObject { { QStringLiteral("b"), 1 }, { QStringLiteral("a"), QStringLiteral("x/y") } },
                                                QJsonArray {}, QJsonObject {} } },
        { QStringLiteral("emoji"), QStringLiteral("\U0001F600 \u4E2D") },
    };
}

Payload richPayload()
{
    return Payload(QStringLiteral("2024-03-01 - Invoice - ACME.pdf"), QStringLiteral("Invoice"),
                   { QStringLiteral("Finance"), QStringLiteral("2024") },
                   { BarcodeHit { 2, QStringLiteral("QR"), QStringLiteral("BCD\n001\nhttps://pay/x") },
                     BarcodeHit { 1, QStringLiteral("EAN13"), QStringLiteral("4006381333931") } },
                   richExtraction(),
                   QJsonObject { { QStringLiteral("PixelWidth"), 4032 },
                                 { QStringLiteral("{Exif}"), QJsonObject { { QStringLiteral("FNumber"), 1.8 } } } },
                   QStringLiteral("Line one\nLine two / end"));
}

// The JSON Python writes for the payload when it applies the sidecar rules itself to the
// payload's parts (read from Qt's own serialisation).
QByteArray pythonSidecar(const Payload& p)
{
    QJsonArray barcodes;
    for (const BarcodeHit& hit : p.barcodes)
        barcodes.append(QJsonArray { hit.page, hit.symbology, hit.text });
    const QJsonObject parts {
        { QStringLiteral("filename"), p.filename },
        { QStringLiteral("documentType"), p.documentType ? QJsonValue(*p.documentType) : QJsonValue() },
        { QStringLiteral("tags"), QJsonArray::fromStringList(p.tags) },
        { QStringLiteral("barcodes"), barcodes },
        { QStringLiteral("extraction"), p.extraction ? QJsonValue(*p.extraction) : QJsonValue() },
        { QStringLiteral("imageMetadata"), p.imageMetadata },
        { QStringLiteral("text"), p.text ? QJsonValue(*p.text) : QJsonValue() },
    };
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import json,sys\n"
        "p=json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "out={'filename': p['filename']}\n"
        "if p['documentType']: out['documentType']=p['documentType']\n"
        "if p['tags']: out['tags']=p['tags']\n"
        "if p['barcodes']: out['barcodes']=[{'page':b[0],'type':b[1],'text':b[2]} for b in p['barcodes']]\n"
        "if p['extraction']: out['extraction']=p['extraction']\n"
        "if p['imageMetadata']: out['imageMetadata']=p['imageMetadata']\n"
        "if p['text']: out['text']=p['text']\n"
        "s=json.dumps(out, sort_keys=True, indent=2, separators=(',', ' : '), ensure_ascii=False)\n"
        "sys.stdout.buffer.write(s.replace('/', '\\\\/').encode('utf-8'))\n"),
        {}, QJsonDocument(parts).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(result.ok()) << result.standardError.constData();
    return result.standardOutput;
}

} // namespace

TEST(SidecarJson, IsByteIdenticalToPythonsSortedIndentedDump)
{
    QM_REQUIRE_PROGRAM("python3");
    const QList<Payload> payloads {
        richPayload(),
        Payload(QStringLiteral("only.pdf")),
        Payload(QString()),
        Payload(QStringLiteral("empties.pdf"), QString(), {}, {}, QJsonObject {}, {}, QString()),
    };
    for (const Payload& payload : payloads)
        EXPECT_EQ(SidecarWriter::encodeJSON(payload), pythonSidecar(payload)) << qPrintable(payload.filename);
}

TEST(SidecarJson, LayoutOfTheTopLevelAndEmptiesLeftOut)
{
    EXPECT_EQ(SidecarWriter::encodeJSON(Payload(QStringLiteral("a/b.pdf"))), QByteArray("{\n  \"filename\" : \"a\\/b.pdf\"\n}"));
    const QByteArray rich = SidecarWriter::encodeJSON(richPayload());
    QStringList topLevel;
    for (const QByteArray& line : rich.split('\n'))
        if (line.startsWith("  \"") )
            topLevel.append(QString::fromUtf8(line.mid(3, line.indexOf('"', 3) - 3)));
    EXPECT_EQ(topLevel, (QStringList { "barcodes", "documentType", "extraction", "filename", "imageMetadata", "tags", "text" }));
    EXPECT_TRUE(rich.contains("\"page\" : 2,\n      \"text\" : \"BCD\\n001\\nhttps:\\/\\/pay\\/x\",\n      \"type\" : \"QR\""));
    EXPECT_TRUE(rich.contains("Müller & Söhne GmbH \\/ Köln")) << "non-ASCII is written as UTF-8";
    EXPECT_FALSE(rich.endsWith('\n'));
}

TEST(SidecarJson, NonFiniteNumberIsAnErrorAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("Invoice.pdf"));
    Payload payload(QStringLiteral("Invoice.pdf"));
    payload.extraction = QJsonObject { { QStringLiteral("rows"), QJsonArray { QJsonObject { { QStringLiteral("total"), std::nan("") } } } } };
    EXPECT_THROW(SidecarWriter::encodeJSON(payload), SidecarWriter::EncodingError);
    int asked = 0;
    SidecarWriter::writeAccessRequest.set([&](const QString&) { ++asked; return true; });
    try {
        SidecarWriter::write(payload, doc, SidecarFormat::json);
        ADD_FAILURE() << "expected an encoding error";
    } catch (const SidecarWriter::EncodingError& error) {
        EXPECT_EQ(error.path(), QStringLiteral("extraction.rows[0].total"));
    }
    SidecarWriter::writeAccessRequest.reset();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(entries(dir.path()).isEmpty());
    // CSV renders the list as compact JSON text and does not fail.
    EXPECT_TRUE(SidecarWriter::encodeCSV(payload).contains("null"));
}

TEST(SidecarCsv, ExactBytesOfTheColumnsAndCells)
{
    EXPECT_EQ(SidecarWriter::encodeCSV(Payload(QStringLiteral("Scan.pdf"))), QByteArray("filename\r\nScan.pdf\r\n"));
    Payload p(QStringLiteral("x.pdf"), QStringLiteral("Invoice"), { QStringLiteral("A"), QStringLiteral("B") },
              { BarcodeHit { 2, QStringLiteral("QR"), QStringLiteral("ABC") }, BarcodeHit { 1, QStringLiteral("EAN13"), QStringLiteral("123") } },
              QJsonObject { { QStringLiteral("b"), true }, { QStringLiteral("B"), 12.5 }, { QStringLiteral("a"), 3 },
                            { QStringLiteral("list"), QJsonArray { QStringLiteral("p/q"), QStringLiteral("r") } },
                            { QStringLiteral("text"), QStringLiteral("inner") }, { QStringLiteral("n"), QJsonValue::Null } },
              QJsonObject { { QStringLiteral("Model"), QStringLiteral("X\"1") } }, QStringLiteral("cr\r"));
    EXPECT_EQ(QString::fromUtf8(SidecarWriter::encodeCSV(p)).toStdString(),
              std::string("filename,documentType,tags,B,a,b,list,n,text,barcodes,Model,text\r\n"
                         "x.pdf,Invoice,\"A, B\",12.5,3,true,\"[\"\"p\\/q\"\",\"\"r\"\"]\",,inner,\"[QR, 2] ABC | [EAN13, 1] 123\",\"X\"\"1\",\"cr\r\"\r\n"));
}

TEST(SidecarCsv, CellsThatStartLikeFormulasAreDefused)
{
    struct Case { const char* cell; const char* written; };
    const Case cases[] = {
        { "=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")" },
        { "+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0" },
        { "-2+3", "'-2+3" },
        { "@SUM(A1)", "'@SUM(A1)" },
        { "\tindent", "'\tindent" },
        { "\rreturn", "'\rreturn" },
        { "-", "'-" },
        { "-12.5", "-12.5" },
        { "+3", "+3" },
        { "-1,5", "-1,5" },
        { "-2e5", "-2e5" },
        { "a=b", "a=b" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvText::guarded(QString::fromUtf8(c.cell)), QString::fromUtf8(c.written)) << c.cell;
}

TEST(SidecarCsv, ReadBackByPythonsCsvModule)
{
    QM_REQUIRE_PROGRAM("python3");
    Payload p = richPayload();
    p.extraction->insert(QStringLiteral("formula"), QStringLiteral("=1+1"));
    p.extraction->insert(QStringLiteral("negative"), -7);
    const auto table = CsvPeers::readWithPython(SidecarWriter::encodeCSV(p));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2);
    const QStringList& header = table->at(0);
    const QStringList& row = table->at(1);
    ASSERT_EQ(header.size(), row.size());
    auto cell = [&](const QString& column) { return row.value(header.indexOf(column)); };
    EXPECT_EQ(header.mid(0, 3), (QStringList { "filename", "documentType", "tags" }));
    EXPECT_EQ(header.last(), QStringLiteral("text"));
    EXPECT_EQ(cell("tags"), QStringLiteral("Finance, 2024"));
    EXPECT_EQ(cell("quote"), QStringLiteral("say \"hi\"\\ \t\u0001\r\n"));
    EXPECT_EQ(cell("sender"), QStringLiteral("Müller & Söhne GmbH / Köln"));
    EXPECT_EQ(cell("total"), QStringLiteral("1234.5"));
    EXPECT_EQ(cell("paid"), QStringLiteral("true"));
    EXPECT_EQ(cell("note"), QString());
    EXPECT_EQ(cell("formula"), QStringLiteral("'=1+1"));
    EXPECT_EQ(cell("negative"), QStringLiteral("-7"));
    EXPECT_EQ(cell("items"), QStringLiteral("[{\"a\":\"x\\/y\",\"b\":1},[],{}]"));
    EXPECT_EQ(cell("barcodes"), QStringLiteral("[QR, 2] BCD\n001\nhttps://pay/x | [EAN13, 1] 4006381333931"));
    EXPECT_EQ(cell("{Exif}"), QStringLiteral("{\"FNumber\":1.8}"));
    EXPECT_EQ(header.indexOf(QStringLiteral("Zeta")), 3) << "code-point order puts upper case first";
}

// A key or text with a surrogate that has no partner, which UTF-8 cannot hold, is written with
// U+FFFD in its place (QString::toUtf8() writes "?"), and keys that differ only in such a unit
// keep columns of their own ("a\uFFFD (1)" after the name that another member has), as Python's
// csv module reads them. Extraction and metadata keys are not compared with each other.
TEST(SidecarCsv, LoneSurrogatesBecomeReplacementCharactersInColumnsOfTheirOwn)
{
    QM_REQUIRE_PROGRAM("python3");
    const auto units = [](std::initializer_list<char16_t> list) { return QString::fromUtf16(std::data(list), qsizetype(list.size())); };
    const QString high = units({ u'a', 0xD800 }), low = units({ u'a', 0xDC00 }), replaced = QStringLiteral("a\uFFFD");
    struct Case { QJsonObject extraction; QJsonObject metadata; QStringList header; QStringList row; };
    const Case cases[] = {
        { { { high, 1 }, { low, 2 } }, {}, { "filename", replaced, replaced + " (1)" }, { "x.pdf", "1", "2" } },
        { { { high, 1 }, { replaced, 2 } }, {}, { "filename", replaced + " (1)", replaced }, { "x.pdf", "1", "2" } },
        { { { high, 1 }, { low, 2 }, { replaced + " (1)", 3 } }, {}, { "filename", replaced, replaced + " (2)", replaced + " (1)" },
          { "x.pdf", "1", "2", "3" } },
        { { { QStringLiteral("a?"), 1 }, { high, 2 } }, {}, { "filename", "a?", replaced }, { "x.pdf", "1", "2" } },
        { { { QStringLiteral("v"), units({ u'x', 0xDBFF, u'y', 0xDFFF }) } }, {}, { "filename", "v" }, { "x.pdf", "x\uFFFDy\uFFFD" } },
        { { { high, 1 } }, { { low, 2 } }, { "filename", replaced, replaced }, { "x.pdf", "1", "2" } },
    };
    for (const Case& c : cases) {
        const QByteArray csv = SidecarWriter::encodeCSV(Payload(QStringLiteral("x.pdf"), std::nullopt, {}, {}, c.extraction, c.metadata));
        const auto table = CsvPeers::readWithPython(csv);
        ASSERT_TRUE(table) << csv.constData();
        ASSERT_EQ(table->size(), 2) << csv.constData();
        EXPECT_EQ(table->at(0), c.header) << csv.constData();
        EXPECT_EQ(table->at(1), c.row) << csv.constData();
    }
}

TEST(SidecarCsv, SurvivesARoundTripThroughLibreOfficeAndStaysText)
{
    QM_REQUIRE_PROGRAM("soffice");
    QM_REQUIRE_PROGRAM("python3");
    Payload p(QStringLiteral("Rechnung – März.pdf"), QStringLiteral("Invoice"), { QStringLiteral("A"), QStringLiteral("B") }, {},
              QJsonObject { { QStringLiteral("formula"), QStringLiteral("=1+1") }, { QStringLiteral("at"), QStringLiteral("@SUM(1;2)") },
                            { QStringLiteral("multi"), QStringLiteral("two\nlines, \"quoted\"") }, { QStringLiteral("total"), 12.5 } });
    const QByteArray ours = SidecarWriter::encodeCSV(p);
    const auto expected = CsvPeers::readWithPython(ours);
    ASSERT_TRUE(expected);
    // A hand-written file with the raw formula shows that the import evaluates formulas.
    const QByteArray control("a,b\r\n=1+1,x\r\n");
    const auto asText = CsvPeers::roundTripThroughCalc({ ours }, int(expected->at(0).size()), true);
    ASSERT_TRUE(asText);
    EXPECT_EQ(asText->at(0), *expected);
    const auto detected = CsvPeers::roundTripThroughCalc({ ours, control }, int(expected->at(0).size()), false);
    ASSERT_TRUE(detected);
    EXPECT_EQ(detected->at(1).at(1).at(0), QStringLiteral("2")) << "control: Calc evaluated the raw formula";
    const QStringList& header = detected->at(0).at(0);
    const QStringList& row = detected->at(0).at(1);
    EXPECT_EQ(row.value(header.indexOf(QStringLiteral("formula"))), QStringLiteral("'=1+1"));
    EXPECT_EQ(row.value(header.indexOf(QStringLiteral("at"))), QStringLiteral("'@SUM(1;2)"));
    EXPECT_EQ(row.value(header.indexOf(QStringLiteral("multi"))), QStringLiteral("two\nlines, \"quoted\""));
    EXPECT_EQ(row.value(header.indexOf(QStringLiteral("filename"))), QStringLiteral("Rechnung – März.pdf"));
}

TEST(SidecarFile, NamesAreNumberedAndNothingIsReplaced)
{
    struct Case { QString document; QStringList present; SidecarFormat format; QString expected; };
    const QList<Case> cases {
        { "Invoice.pdf", {}, SidecarFormat::json, "Invoice.json" },
        { "Invoice.pdf", { "Invoice.json" }, SidecarFormat::json, "Invoice (1).json" },
        { "Invoice.pdf", { "Invoice.json", "Invoice (1).json" }, SidecarFormat::json, "Invoice (2).json" },
        { "Invoice.pdf", { "Invoice.json" }, SidecarFormat::csv, "Invoice.csv" },
        { "Invoice.pdf", { "Invoice.csv/" }, SidecarFormat::csv, "Invoice (1).csv" },
        { "archive.tar.gz", {}, SidecarFormat::json, "archive.tar.json" },
        { "Scan", {}, SidecarFormat::json, "Scan.json" },
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        folderWith(dir, c.present);
        const QString doc = dir.filePath(c.document);
        TestEnvironment::writeFile(doc, "%PDF");
        const auto written = SidecarWriter::write(Payload(c.document), doc, c.format);
        ASSERT_TRUE(written) << qPrintable(c.expected);
        EXPECT_EQ(*written, dir.filePath(c.expected));
        EXPECT_EQ(TestEnvironment::readFile(*written), c.format == SidecarFormat::json ? SidecarWriter::encodeJSON(Payload(c.document))
                                                                                      : SidecarWriter::encodeCSV(Payload(c.document)));
        for (const QString& taken : c.present) {
            if (!taken.endsWith(u'/')) {
                EXPECT_EQ(TestEnvironment::readFile(dir.filePath(taken)), QByteArray("taken"));
            }
        }
        EXPECT_EQ(entries(dir.path()).size(), c.present.size() + 2) << "no temporary file stays behind";
    }
}

TEST(SidecarFile, FormatNoneTouchesNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(SidecarWriter::write(richPayload(), dir.filePath(QStringLiteral("a.pdf")), SidecarFormat::none));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST(SidecarFile, AWriteToATakenNameFailsAndKeepsTheExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Invoice.json"));
    TestEnvironment::writeFile(path, "theirs");
    try {
        NoOverwriteWrite::write(path, "ours");
        ADD_FAILURE() << "expected a write error";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.errorNumber(), EEXIST);
        EXPECT_FALSE(error.isPermissionError());
    }
    EXPECT_EQ(TestEnvironment::readFile(path), QByteArray("theirs"));
    EXPECT_EQ(entries(dir.path()), QStringList { QStringLiteral("Invoice.json") });
}

namespace {

// Makes a folder refuse new files: the immutable flag for root (whom modes do not stop), the
// mode 0500 for anyone else. Returns whether the folder now refuses.
bool lockFolder(const QString& folder, bool locked)
{
    if (::geteuid() == 0) {
        if (!TestEnvironment::hasProgram(QStringLiteral("chattr")))
            return false;
        return TestEnvironment::run(QStringLiteral("chattr"), { locked ? QStringLiteral("+i") : QStringLiteral("-i"), folder }).ok();
    }
    return ::chmod(QFile::encodeName(folder).constData(), locked ? 0500 : 0700) == 0;
}

} // namespace

TEST(SidecarFile, APermissionErrorAsksForAccessOnceAndWritesAgain)
{
    for (const bool grant : { true, false }) {
        QTemporaryDir dir;
        const QString doc = dir.filePath(QStringLiteral("Invoice.pdf"));
        TestEnvironment::writeFile(doc, "%PDF");
        if (!lockFolder(dir.path(), true))
            GTEST_SKIP() << "cannot make a folder refuse writes here";
        QStringList asked;
        SidecarWriter::writeAccessRequest.set([&](const QString& folder) {
            asked.append(folder);
            if (grant)
                lockFolder(folder, false);
            return grant;
        });
        std::optional<QString> written;
        int error = 0;
        try {
            written = SidecarWriter::write(Payload(QStringLiteral("Invoice.pdf")), doc, SidecarFormat::json);
        } catch (const FileWriteError& e) {
            error = e.errorNumber();
        }
        SidecarWriter::writeAccessRequest.reset();
        lockFolder(dir.path(), false);
        EXPECT_EQ(asked, QStringList { QFileInfo(dir.path()).absoluteFilePath() });
        if (grant) {
            ASSERT_TRUE(written);
            EXPECT_EQ(*written, dir.filePath(QStringLiteral("Invoice.json")));
        } else {
            EXPECT_FALSE(written);
            EXPECT_TRUE(error == EACCES || error == EPERM) << error;
        }
    }
}

TEST(SidecarFile, AWriteCutShortLeavesNoPartialFile)
{
    // A file-size limit makes the write fail part way, as a full disk does.
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("Big.pdf"));
    TestEnvironment::writeFile(doc, "%PDF");
    Payload payload(QStringLiteral("Big.pdf"));
    payload.text = QString(200000, u'x');
    int asked = 0;
    SidecarWriter::writeAccessRequest.set([&](const QString&) { ++asked; return true; });
    struct rlimit previous;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = previous;
    limited.rlim_cur = 65536;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    int error = 0;
    try {
        SidecarWriter::write(payload, doc, SidecarFormat::json);
    } catch (const FileWriteError& e) {
        error = e.errorNumber();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    SidecarWriter::writeAccessRequest.reset();
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(asked, 0) << "only a permission error asks for access";
    EXPECT_EQ(entries(dir.path()), QStringList { QStringLiteral("Big.pdf") });
}

TEST(SidecarFile, WritersRacingForOneNameNeverOverwriteEachOther)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("Invoice.pdf"));
    TestEnvironment::writeFile(doc, "%PDF");
    constexpr int writers = 8;
    std::atomic<int> ready { 0 };
    std::mutex lock;
    QStringList written;
    int failed = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < writers; ++i) {
        threads.emplace_back([&, i] {
            Payload payload(QStringLiteral("Invoice.pdf"));
            payload.text = QStringLiteral("writer %1 ").arg(i) + QString(20000, QChar(u'a' + i));
            ++ready;
            while (ready < writers)
                std::this_thread::yield();
            try {
                const auto path = SidecarWriter::write(payload, doc, SidecarFormat::json);
                std::lock_guard<std::mutex> guard(lock);
                written.append(*path);
            } catch (const FileWriteError& error) {
                std::lock_guard<std::mutex> guard(lock);
                EXPECT_EQ(error.errorNumber(), EEXIST);
                ++failed;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(written.size() + failed, writers);
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()).size(), written.size()) << "no name was returned twice";
    QSet<QString> writersSeen;
    for (const QString& path : std::as_const(written)) {
        const QJsonObject object = QJsonDocument::fromJson(TestEnvironment::readFile(path)).object();
        const QString text = object.value(QStringLiteral("text")).toString();
        ASSERT_EQ(text.size(), 20009) << qPrintable(path);
        const QString who = text.section(u' ', 0, 1);
        EXPECT_EQ(text.right(20000), QString(20000, QChar(u'a' + who.section(u' ', 1).toInt())))
            << "a file holds exactly one writer's bytes";
        writersSeen.insert(who);
    }
    EXPECT_EQ(writersSeen.size(), written.size());
    EXPECT_EQ(entries(dir.path()).size(), written.size() + 1) << "no temporary file stays behind";
}

TEST(SidecarFile, AccessIsAskedOnTheGuiThreadWhenAWorkerWrites)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("Invoice.pdf"));
    TestEnvironment::writeFile(doc, "%PDF");
    if (!lockFolder(dir.path(), true))
        GTEST_SKIP() << "cannot make a folder refuse writes here";
    QThread* askedOn = nullptr;
    SidecarWriter::writeAccessRequest.set([&](const QString& folder) {
        askedOn = QThread::currentThread();
        return lockFolder(folder, false);
    });
    std::atomic<bool> done { false };
    std::optional<QString> written;
    std::thread worker([&] {
        try {
            written = SidecarWriter::write(Payload(QStringLiteral("Invoice.pdf")), doc, SidecarFormat::csv);
        } catch (const std::exception&) {
        }
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    SidecarWriter::writeAccessRequest.reset();
    lockFolder(dir.path(), false);
    EXPECT_EQ(askedOn, QCoreApplication::instance()->thread());
    ASSERT_TRUE(written);
    EXPECT_EQ(TestEnvironment::readFile(*written), QByteArray("filename\r\nInvoice.pdf\r\n"));
}
