#include "PipelineTesting.h"

#include "content/TagRulesStore.h"
#include "foundation/CoreLog.h"
#include "foundation/LLMError.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/FileTags.h"
#include "platform/PdfDocument.h"
#include "platform/SafeFiles.h"

#include "support/TestPdf.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <mutex>

#include <sys/stat.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

// Documents written by programs none of us wrote, made once for the whole suite.
class RealDocuments {
public:
    static RealDocuments& get()
    {
        static RealDocuments documents;
        return documents;
    }
    bool ok() const { return m_ok; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    RealDocuments()
    {
        if (!TestEnvironment::hasProgram("soffice"))
            return;
        const QString text = "Stadtwerke Musterstadt\nRechnung Nr. 4711 vom 15. März 2024\nBetrag: 120,00 EUR\n";
        writeFile(m_dir.filePath("invoice.txt"), text.toUtf8());
        writeFile(m_dir.filePath("letter.html"),
                  "<html><head><meta charset=\"utf-8\"></head><body><p>Sehr geehrte Frau Müller,</p>"
                  "<p>wir kündigen den Vertrag zum 31.12.2024.</p></body></html>");
        const QString profile = "-env:UserInstallation=" + QUrl::fromLocalFile(m_dir.filePath("profile")).toString();
        auto convert = [&](const QString& filter, const QString& input) {
            return TestEnvironment::run("soffice", { profile, "--headless", "--convert-to", filter, "--outdir", m_dir.path(),
                                                     m_dir.filePath(input) },
                                        {}, 180000)
                .ok();
        };
        writeFile(m_dir.filePath("arabic.txt"), QStringLiteral("فاتورة رقم 4711\nالمبلغ: 120,00 يورو\nشركة الكهرباء\n").toUtf8());
        m_ok = convert("pdf", "invoice.txt") && convert("docx:MS Word 2007 XML", "invoice.txt")
            && convert("rtf:Rich Text Format", "letter.html") && convert("pdf", "arabic.txt");
        const auto mail = TestEnvironment::runPython(R"(
import sys
from email.message import EmailMessage
m = EmailMessage()
m["From"] = "Anna Schmidt <anna@example.org>"
m["To"] = "office@example.org"
m["Subject"] = "Kündigung Mitgliedschaft"
m["Date"] = "Fri, 15 Mar 2024 10:00:00 +0100"
m.set_content("Hiermit kündige ich meine Mitgliedschaft.\n")
sys.stdout.buffer.write(m.as_bytes())
)");
        m_ok = m_ok && mail.ok() && writeFile(m_dir.filePath("mail.eml"), mail.standardOutput);
    }
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Every input's content exists exactly once afterwards, whole, and no temporary file is left.
void expectNothingLost(const QString& folder, const QList<QByteArray>& inputs)
{
    QList<QByteArray> found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        EXPECT_FALSE(QFileInfo(file).fileName().startsWith('.')) << "left behind: " << file.toStdString();
        if (!file.endsWith(".json") && !file.endsWith(".csv"))
            found.append(QCryptographicHash::hash(readFile(file), QCryptographicHash::Sha256));
    }
    QList<QByteArray> expected;
    for (const QByteArray& input : inputs)
        expected.append(QCryptographicHash::hash(input, QCryptographicHash::Sha256));
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

class PipelineDocumentsTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        UserDefaults::standard().remove(SettingsKeys::extraFinderTags);
        TagRulesStore::save({ TagRule("test-invoice", "Invoice", { "invoice", "rechnung" }, { "Invoice", "Finance" }, std::nullopt,
                                      false),
                              TagRule("test-other", "Other", {}, {}, std::nullopt, true) });
    }
    void sidecarsAs(SidecarFormat format)
    {
        CoreServices::processingSettingsProvider.set([format] {
            CoreProcessingSettings settings;
            settings.sidecarFormat = format;
            settings.pdfPromptTemplate = "Name this document: {{DOKUMENTTEXT}}";
            return settings;
        });
    }
    QString copyIn(const QString& from, const QString& name)
    {
        const QString to = path(name);
        EXPECT_TRUE(QFile::copy(from, to));
        return to;
    }
};

TEST_F(PipelineDocumentsTest, RealDocumentsOfEveryTextKindAreReadAndNamed)
{
    const RealDocuments& real = RealDocuments::get();
    if (!real.ok())
        GTEST_SKIP() << "LibreOffice or Python's email package is missing";
    // The model names each by what its text is about.
    model.onUserContaining("Mitgliedschaft").reply(R"({"date": "2024-03-15", "type": "Kündigung", "details": "Anna Schmidt"})");
    model.onUserContaining("kündigen den Vertrag").reply(R"({"date": "2024-12-31", "type": "Letter", "details": "Müller"})");
    model.onUserContaining("Rechnung Nr. 4711").reply(R"({"date": "2024-03-15", "type": "Invoice", "details": "Stadtwerke"})");
    ASSERT_TRUE(writeFile(path("notes.TXT"), "Rechnung Nr. 4711 in plain text"));
    ASSERT_TRUE(writeFile(path("page.htm"), "<p>wir kündigen den Vertrag</p>"));
    const QStringList inputs { copyIn(real.path("invoice.pdf"), "scan1.pdf"), copyIn(real.path("invoice.docx"), "a.docx"),
                               copyIn(real.path("letter.rtf"), "b.rtf"), copyIn(real.path("mail.eml"), "c.eml"),
                               path("notes.TXT"), path("page.htm") };
    QList<QByteArray> contents;
    for (const QString& input : inputs)
        contents.append(readFile(input));

    ASSERT_TRUE(runBatch(inputs));
    EXPECT_EQ(batches.last(), (std::pair<int, int>(6, 0))) << messages().join('\n').toStdString();
    EXPECT_EQ(files(), (QStringList { "2024-03-15 - Invoice - Stadtwerke.docx", "2024-03-15 - Invoice - Stadtwerke.pdf",
                                      "2024-03-15 - Invoice - Stadtwerke.txt", "2024-03-15 - Kündigung - Anna Schmidt.eml",
                                      "2024-12-31 - Letter - Müller.htm", "2024-12-31 - Letter - Müller.rtf" }))
        << messages().join('\n').toStdString();
    expectNothingLost(dir.path(), contents);
    EXPECT_EQ(messages().filter("PDF already contains searchable text (").size(), 1);
    // The mail's text is its sender, subject and date lines and its body.
    bool sawMail = false;
    for (const ScriptedModel::Call& call : model.calls())
        if (call.user.contains("Mitgliedschaft")) {
            sawMail = true;
            EXPECT_TRUE(call.user.contains("From: Anna Schmidt <anna@example.org>\nSubject: Kündigung Mitgliedschaft\n"
                                           "Date: Fri, 15 Mar 2024 10:00:00 +0100\n\nHiermit kündige ich"));
        }
    EXPECT_TRUE(sawMail);
    // Every renamed document was announced once, with its old and new path and no sidecar.
    ASSERT_EQ(processed.size(), 6);
    for (const QVariantMap& info : processed) {
        EXPECT_TRUE(inputs.contains(info.value("original").toString()));
        EXPECT_TRUE(QFileInfo::exists(info.value("renamed").toString()));
        EXPECT_FALSE(info.contains("sidecar"));
    }
}

// A right-to-left text layer (Arabic, written by LibreOffice) reaches the model in logical order,
// as pdftotext reads it, with the direction marks Poppler sets around runs of another direction.
TEST_F(PipelineDocumentsTest, RightToLeftTextLayerReachesTheModelAsPdftotextReadsIt)
{
    const RealDocuments& real = RealDocuments::get();
    if (!real.ok())
        GTEST_SKIP() << "LibreOffice or Python's email package is missing";
    QM_REQUIRE_PROGRAM("pdftotext");
    answerNaming(R"({"type": "فاتورة", "details": "4711"})");
    const QString input = copyIn(real.path("arabic.pdf"), "arabic.pdf");
    const auto peer = TestEnvironment::run("pdftotext", { "-enc", "UTF-8", input, "-" });
    ASSERT_TRUE(peer.ok()) << peer.standardError.constData();
    const QString peerText = QString::fromUtf8(peer.standardOutput).remove(QLatin1Char('\f')).trimmed();
    ASSERT_TRUE(runBatch({ input }));
    const QString sent = model.lastCall().user;
    EXPECT_TRUE(sent.contains(peerText)) << sent.toStdString() << "\n---\n" << peerText.toStdString();
    // The first word read is the first word written: logical order, not the order on the page.
    EXPECT_TRUE(sent.contains(QStringLiteral("فاتورة رقم"))) << sent.toStdString();
    EXPECT_EQ(files(), QStringList { QStringLiteral("فاتورة - 4711.pdf") });
}

TEST_F(PipelineDocumentsTest, TagsAreMergedIntoTheFilesOwnAndReadBackByGetfattr)
{
    answerNaming(R"({"date": "2024-03-15", "type": "Rechnung"})");
    UserDefaults::standard().setString(SettingsKeys::extraFinderTags, " finance , Scanned,,");
    ASSERT_TRUE(writeFile(path("a.txt"), "text"));
    ASSERT_TRUE(FileTags::replace(path("a.txt"), { "Private", "INVOICE" }).ok());
    ASSERT_TRUE(runBatch({ path("a.txt") }));
    const QString renamed = path("2024-03-15 - Rechnung.txt");
    EXPECT_EQ(FileTags::read(renamed).names, (QStringList { "Private", "INVOICE", "Finance", "Scanned" }));
    EXPECT_TRUE(logged("Finder tags set (Invoice): Finance, Scanned")) << messages().join('\n').toStdString();
    if (TestEnvironment::hasProgram("getfattr")) {
        const auto got = TestEnvironment::run("getfattr", { "--only-values", "-n", "user.xdg.tags", renamed });
        EXPECT_EQ(got.standardOutput, "Private,INVOICE,Finance,Scanned");
    }

    // All wanted tags there already: no write, no line.
    const int lines = int(messages().size());
    answerNaming(R"({"type": "Rechnung"})");
    ASSERT_TRUE(writeFile(path("b.txt"), "text"));
    ASSERT_TRUE(FileTags::replace(path("b.txt"), { "invoice", "finance", "scanned" }).ok());
    ASSERT_TRUE(runBatch({ path("b.txt") }));
    EXPECT_TRUE(messages().mid(lines).filter(QRegularExpression("Tags (set|could not be set)")).isEmpty());

}

TEST_F(PipelineDocumentsTest, TagsWithACommaAreNeitherSetNorReported)
{
    // The attribute is a comma-separated list: such a name is left out of it, out of the log
    // line and out of the check whether anything changed; the sidecar still names it.
    TagRulesStore::save({ TagRule("test-tax", "Tax", { "steuer" }, { "Tax, 2024" }, std::nullopt, false),
                          TagRule("test-fees", "Fees", { "gebuehr" }, { "Fees, 2024", "Fees" }, std::nullopt, false) });
    sidecarsAs(SidecarFormat::json);
    answerNaming("").replyWith([](const ScriptedModel::Call& call) {
        return call.user.contains("steuer") ? R"({"type": "Steuer"})" : R"({"type": "Gebuehr"})";
    });
    const struct {
        const char* type;
        QStringList kept;
        QStringList lines;
        const char* sidecarTag;
    } rows[] = {
        { "Steuer", {}, {}, "Tax, 2024" },
        { "Gebuehr", { "Fees" }, { "Finder tags set (Fees): Fees" }, "Fees, 2024" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const int before = int(messages().size());
        ASSERT_TRUE(writeFile(path("c.txt"), QByteArray(row.type).toLower() + " text"));
        ASSERT_TRUE(runBatch({ path("c.txt") }));
        const QString renamed = path(QStringLiteral("%1.txt").arg(row.type));
        EXPECT_EQ(FileTags::read(renamed).names, row.kept);
        EXPECT_EQ(messages().mid(before).filter(QRegularExpression("tags (set|could not be set)")), row.lines);
        const QJsonObject sidecar = QJsonDocument::fromJson(readFile(path(QStringLiteral("%1.json").arg(row.type)))).object();
        EXPECT_TRUE(sidecar.value("tags").toArray().contains(QString::fromUtf8(row.sidecarTag)));
    }
}

TEST_F(PipelineDocumentsTest, TagsOnAFileSystemWithoutThemLeaveTheFileAlone)
{
    answerNaming(R"({"type": "Invoice"})");
    ASSERT_TRUE(writeFile(path("a.txt"), "text"));
    FileFaults::Scope scope([](FileFaults::Step step, const QString&) {
        return step == FileFaults::Step::ReadTags || step == FileFaults::Step::WriteTags ? ENOTSUP : 0;
    });
    ASSERT_TRUE(runBatch({ path("a.txt") }));
    EXPECT_EQ(batches.last(), (std::pair<int, int>(1, 0)));
    EXPECT_TRUE(QFileInfo::exists(path("Invoice.txt")));
    EXPECT_EQ(messages().filter("Finder tags could not be set:").size(), 1);
}

TEST_F(PipelineDocumentsTest, SidecarIsWrittenAndAnnounced)
{
    sidecarsAs(SidecarFormat::json);
    answerNaming(R"({"date": "2024-03-15", "type": "Invoice", "details": "ACME"})");
    ASSERT_TRUE(writeFile(path("a.txt"), "Invoice from ACME"));
    ASSERT_TRUE(runBatch({ path("a.txt") }));
    const QString renamed = path("2024-03-15 - Invoice - ACME.txt");
    const QString sidecar = path("2024-03-15 - Invoice - ACME.json");
    ASSERT_TRUE(QFileInfo::exists(sidecar)) << messages().join('\n').toStdString();
    const QJsonObject json = QJsonDocument::fromJson(readFile(sidecar)).object();
    EXPECT_EQ(json.value("filename").toString(), "2024-03-15 - Invoice - ACME.txt");
    EXPECT_EQ(json.value("documentType").toString(), "Invoice");
    EXPECT_EQ(json.value("text").toString(), "Invoice from ACME");
    EXPECT_TRUE(logged("Sidecar file saved: 2024-03-15 - Invoice - ACME.json"));
    ASSERT_EQ(processed.size(), 1);
    EXPECT_EQ(processed[0].value("renamed").toString(), renamed);
    EXPECT_EQ(processed[0].value("sidecar").toString(), sidecar);
}

TEST_F(PipelineDocumentsTest, SidecarCarriesTheTypesExtractionWhenItHasAPrompt)
{
    sidecarsAs(SidecarFormat::json);
    struct Case {
        const char* name;
        std::optional<QString> prompt;
        bool fails;
        bool expectExtraction;
    };
    const std::vector<Case> cases = {
        { "prompt", "Read the invoice number.", false, true },
        { "failing extraction", "Read the invoice number.", true, false },
        { "blank prompt", " \n\t ", false, false },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TagRulesStore::save({ TagRule("test-invoice", "Invoice", { "invoice" }, { "Finance" }, c.prompt, false) });
        ScriptedModel local;
        sidecarsAs(SidecarFormat::json); // a scripted model empties every hook when it goes
        if (c.fails)
            local.onUserContaining("Read the invoice number.").fail(LLMError::httpError(500, "down"));
        else
            local.onUserContaining("Read the invoice number.").reply(R"({"invoiceNumber": "4711"})");
        local.onSystem(LocalizedContent::table(AppLanguage::en).analysisSystemMessage)
            .reply(QString(R"({"type": "Invoice", "details": "case %1"})").arg(++n));
        const qsizetype linesBefore = messages().size();
        const QString input = path(QString("in%1.txt").arg(n));
        ASSERT_TRUE(writeFile(input, "Invoice 4711 from ACME"));
        ASSERT_TRUE(runBatch({ input }));
        const QJsonObject json =
            QJsonDocument::fromJson(readFile(path(QString("Invoice - case %1.json").arg(n)))).object();
        ASSERT_FALSE(json.isEmpty()) << messages().join('\n').toStdString() << "\n" << files().join('|').toStdString();
        EXPECT_EQ(json.contains("extraction"), c.expectExtraction);
        if (c.expectExtraction) {
            EXPECT_EQ(json.value("extraction").toObject().value("invoiceNumber").toString(), "4711");
        }
        EXPECT_EQ(json.value("tags").toVariant().toStringList(), QStringList { "Finance" });
        EXPECT_EQ(messages().mid(linesBefore).filter("Detail extraction failed:").size(), c.fails ? 1 : 0);
    }
}

// A scanned page: no text layer, so recognition makes it searchable and it takes the scan's place.
QByteArray scannedInvoice()
{
    const QImage page = TestPdf::textImage(QSizeF(595, 300), { { "INVOICE 4711", { 40, 40 }, 36 }, { "Total 120.00 EUR", { 40, 120 }, 36 } },
                                           150);
    return TestPdf::scanPdf({ { page, QSizeF(595, 300), 0 } });
}

TEST_F(PipelineDocumentsTest, ScannedPdfBecomesSearchableInPlaceAndIsNamed)
{
    answerNaming(R"({"date": "2024-03-15", "type": "Invoice"})");
    const QByteArray scan = scannedInvoice();
    ASSERT_TRUE(writeFile(path("scan.pdf"), scan));
    ASSERT_TRUE(runBatch({ path("scan.pdf") }));
    EXPECT_EQ(files(), QStringList { "2024-03-15 - Invoice.pdf" }) << messages().join('\n').toStdString();
    const std::unique_ptr<PdfDocument> searchable = PdfDocument::fromFile(path("2024-03-15 - Invoice.pdf"));
    ASSERT_TRUE(searchable);
    EXPECT_TRUE(searchable->pageText(0).contains("4711"));
    EXPECT_NE(readFile(path("2024-03-15 - Invoice.pdf")), scan);
    EXPECT_TRUE(model.lastCall().user.contains("4711"));
    EXPECT_FALSE(messages().filter("OCR complete – searchable PDF saved").isEmpty());
}

// A scan on which recognition finds no word (a blank page, a duplex scanner's empty back) stays
// byte for byte as it is, as the log says; nothing is asked of the model.
TEST_F(PipelineDocumentsTest, AScanWithoutAWordStaysAsItIs)
{
    answerNaming(R"({"date": "2024-03-15", "type": "Invoice"})");
    QImage blank(595 * 150 / 72, 842 * 150 / 72, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage specks = blank;
    for (int i = 0; i < 40; ++i)
        specks.setPixel(50 + i * 23, 70 + (i * 37) % 900, qRgb(90, 90, 90));
    for (const auto& [name, page] : { std::pair { "blank.pdf", blank }, std::pair { "specks.pdf", specks } }) {
        SCOPED_TRACE(name);
        const QByteArray scan = TestPdf::scanPdf({ { page, QSizeF(595, 842), 0 } });
        ASSERT_TRUE(writeFile(path(name), scan));
        const qsizetype calls = model.calls().size();
        ASSERT_TRUE(runBatch({ path(name) }));
        EXPECT_EQ(readFile(path(name)), scan);
        EXPECT_EQ(files(), QStringList { QString::fromLatin1(name) });
        EXPECT_TRUE(logged("PDF contains no recognizable text – file left unchanged.")) << messages().join('\n').toStdString();
        EXPECT_TRUE(messages().filter("OCR complete – searchable PDF saved").isEmpty());
        EXPECT_EQ(model.calls().size(), calls);
        QFile::remove(path(name));
        log->clear();
    }
}

TEST_F(PipelineDocumentsTest, ScanWrittenAgainDuringRecognitionIsKept)
{
    answerNaming(R"({"type": "Invoice"})");
    ASSERT_TRUE(writeFile(path("scan.pdf"), scannedInvoice()));
    const QByteArray rescanned = scannedInvoice() + "\n% rescanned\n";
    // The scanner writes the file anew just before the searchable copy would take its place.
    FileFaults::Scope scope([&](FileFaults::Step step, const QString& target) {
        if (step == FileFaults::Step::Exchange && target == path("scan.pdf") && readFile(target) != rescanned) {
            QFile::remove(target);
            writeFile(target, rescanned);
        }
        return 0;
    });
    ASSERT_TRUE(runBatch({ path("scan.pdf") }));
    EXPECT_EQ(batches.last(), (std::pair<int, int>(0, 1)));
    EXPECT_EQ(files(), QStringList { "scan.pdf" });
    EXPECT_EQ(readFile(path("scan.pdf")), rescanned);
    EXPECT_EQ(model.callCount(), 0);
    EXPECT_FALSE(messages().filter("The file was changed while it was being read").isEmpty());
}

// The scanner writes the file anew in the last moment, so its new file comes out of the exchange,
// and exchanging back fails: the new scan is not removed with the searchable copy's temporary.
TEST_F(PipelineDocumentsTest, ScanWrittenAgainIsKeptWhenExchangingBackFails)
{
    answerNaming(R"({"type": "Invoice"})");
    const QByteArray scan = scannedInvoice();
    ASSERT_TRUE(writeFile(path("scan.pdf"), scan));
    const QByteArray rescanned = scan + "\n% rescanned\n";
    int exchanges = 0;
    FileFaults::Scope scope([&](FileFaults::Step step, const QString& target) {
        if (step != FileFaults::Step::Exchange || target != path("scan.pdf"))
            return 0;
        if (++exchanges == 1) {
            QFile::remove(target);
            writeFile(target, rescanned);
            return 0;
        }
        return EIO;
    });
    ASSERT_TRUE(runBatch({ path("scan.pdf") }));
    EXPECT_EQ(batches.last(), (std::pair<int, int>(0, 1)));
    EXPECT_EQ(exchanges, 2);
    QList<QByteArray> contents;
    for (const QString& name : files())
        contents.append(readFile(path(name)));
    EXPECT_TRUE(contents.contains(rescanned)) << files().join(' ').toStdString();
    EXPECT_EQ(files().size(), 2) << "the searchable copy under the scan's name, the new scan beside it";
}

// The ledger of replacements is read only as a private folder of the user's: one that others can
// write to is left unread, and the core log says why.
TEST_F(PipelineDocumentsTest, ALedgerOpenToOthersIsNotReadAndTheCoreLogSaysSo)
{
    std::mutex linesMutex;
    QStringList coreLines;
    CoreLog::setSink([&](const QString& category, const QString& line) {
        const std::lock_guard lock(linesMutex);
        coreLines.append(category + ": " + line);
    });
    const QString ledger = path("ledger");
    ASSERT_TRUE(QDir().mkpath(ledger));
    ASSERT_EQ(::chmod(QFile::encodeName(ledger).constData(), 0777), 0);
    processor->setReplacementLedger(ledger);
    processor->finishInterruptedReplacements();
    const QString expected = "PROCESSOR: interrupted replacements: " + ledger + " not used, it is open to other users";
    EXPECT_TRUE(waitFor([&] {
        const std::lock_guard lock(linesMutex);
        return coreLines.contains(expected);
    })) << coreLines.join('|').toStdString();
    CoreLog::setSink(nullptr);
}

TEST_F(PipelineDocumentsTest, WhatIsNotADocumentFailsWithoutHarm)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("x.pdf")).constData(), 0600), 0);
    ASSERT_TRUE(writeFile(path("fake.rtf"), "not rich text"));
    ASSERT_TRUE(writeFile(path("broken.pdf"), "%PDF-1.4 broken"));
    ASSERT_TRUE(writeFile(path("empty.pdf"), ""));
    ASSERT_TRUE(writeFile(path("README"), "text"));
    ASSERT_TRUE(writeFile(path("empty.txt"), " \n "));
    QStringList inputs { path("x.pdf"), path("fake.rtf"), path("broken.pdf"), path("empty.pdf"), path("README"), path("empty.txt") };
    // A PDF with a user password, encrypted by qpdf.
    QByteArray locked;
    if (TestEnvironment::hasProgram("qpdf")) {
        TestPdf::Builder pdf;
        const int pages = pdf.reserve();
        const int page = pdf.add("<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [0 0 200 200] >>");
        pdf.set(pages, "<< /Type /Pages /Kids [" + QByteArray::number(page) + " 0 R] /Count 1 >>");
        ASSERT_TRUE(writeFile(dir.filePath("plain.pdf"), pdf.build(pdf.add("<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>"))));
        const auto encrypted = TestEnvironment::run("qpdf", { "--encrypt", "secret", "owner", "256", "--", dir.filePath("plain.pdf"), path("locked.pdf") });
        ASSERT_TRUE(encrypted.ok()) << encrypted.standardError.constData();
        QFile::remove(dir.filePath("plain.pdf"));
        locked = readFile(path("locked.pdf"));
        inputs.append(path("locked.pdf"));
    }
    ASSERT_TRUE(runBatch(inputs));
    // README has no extension, so it is not even queued.
    EXPECT_EQ(batches.last(), (std::pair<int, int>(1, locked.isEmpty() ? 4 : 5)));
    EXPECT_TRUE(logged("Error with x.pdf: This is not a regular file."));
    EXPECT_TRUE(logged("Error with fake.rtf: No text could be extracted."));
    // A PDF that cannot be opened says why, and stays as it was.
    EXPECT_TRUE(logged("Error with broken.pdf: The PDF is damaged and could not be opened."));
    EXPECT_TRUE(logged("Error with empty.pdf: The PDF file is empty."));
    EXPECT_EQ(readFile(path("broken.pdf")), "%PDF-1.4 broken");
    if (!locked.isEmpty()) {
        EXPECT_TRUE(logged("Error with locked.pdf: The PDF is password-protected and could not be opened."));
        EXPECT_EQ(readFile(path("locked.pdf")), locked);
    }
    EXPECT_TRUE(logged("The text file is empty – file left unchanged."));
    EXPECT_EQ(model.callCount(), 0);
}

TEST_F(PipelineDocumentsTest, ALinkInADropStandsForTheFileItPointsTo)
{
    answerNaming(R"({"type": "Note"})");
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("real.txt");
    ASSERT_TRUE(writeFile(target, "a note"));
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path("link.txt")).constData()), 0);
    ASSERT_TRUE(runBatch({ path("link.txt") }));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("Note.txt")));
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
}

} // namespace
