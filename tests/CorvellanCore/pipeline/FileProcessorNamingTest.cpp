#include "PipelineTesting.h"

#include "foundation/CoreServiceError.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/FileTags.h"
#include "pipeline/LLMImageName.h"
#include "pipeline/ProcessingError.h"
#include "platform/SafeFiles.h"
#include "support/InterfaceLanguage.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QJsonArray>
#include <QJsonDocument>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

TEST(FileProcessorNaming, DatesAreTakenAsWrittenWhenTheyAreRealDates)
{
    const std::vector<std::pair<std::optional<QString>, std::optional<QString>>> cases = {
        { " 2024-03-15 \n", "2024-03-15" }, { "2024-03", "2024-03" }, { "2024", "2024" }, { "2024-02-29", "2024-02-29" },
        { "2023-02-29", std::nullopt },     { "2024-3-15", std::nullopt }, { "15.03.2024", std::nullopt },
        { "2024-13-01", std::nullopt },     { "NuLl", std::nullopt },      { "", std::nullopt },
        { std::nullopt, std::nullopt },     { QString::fromUtf8("٢٠٢٤"), std::nullopt }, // Arabic-Indic digits
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(FileProcessor::normalizedDate(raw), expected) << raw.value_or("(none)").toStdString();
}

TEST(FileProcessorNaming, NamePartsAreCleaned)
{
    struct Case {
        QString text, fallback;
        int maxLength;
        QString expected;
    };
    const std::vector<Case> cases = {
        { "Invoice/Receipt", "Document", 200, "Invoice-Receipt" },
        { "/", "Document", 200, "-" },
        { " . . ", "Document", 200, "Document" },
        { "v. 2.", "", 200, "v. 2" },
        { "...", "Document", 200, "Document" },
        { "a:b*c?d\"e<f>g|h\\i", "", 200, "a-b-c-d-e-f-g-h-i" },
        { "two\nlines\r\nhere", "", 200, "two lines here" },
        { "many    blanks", "", 200, "many blanks" },
        { "ends with dots...", "", 200, "ends with dots" },
        { "abcdef ghij", "", 7, "abcdef" },
        // Controls, separators and reordering marks never reach a file name.
        { QString::fromUtf8("tab\there\u2028x\u202Efdp.exe"), "", 200, QString::fromUtf8("tab here x fdp.exe") },
        { "", "Document", 200, "Document" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileProcessor::sanitizeFilename(c.text, c.fallback, c.maxLength), c.expected) << c.text.toStdString();
}

TEST_F(PipelineTest, FileNamesAreBuiltFromDateTypeAndDetails)
{
    struct Case {
        LLMDocumentInfo info;
        QString expected;
    };
    const std::vector<Case> cases = {
        { { "2024-03-15", "Invoice", "ACME, 120.00 EUR" }, "2024-03-15 - Invoice - ACME, 120.00 EUR.pdf" },
        { { std::nullopt, std::nullopt, std::nullopt }, "Document.pdf" },
        { { "soon", " . ", "..." }, "Document.pdf" },
        { { "2024", "Contract", "  " }, "2024 - Contract.pdf" },
        { { std::nullopt, "Letter", "Details..." }, "Letter - Details.pdf" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(processor->buildFilename(c.info, "pdf"), c.expected);
    EXPECT_TRUE(logged("No document date recognized – filename created without a date."));

    // The whole name is cut to 200 characters, the extension is not counted.
    const QString long200 = processor->buildFilename({ "2024-01-01", QString(150, 'T'), QString(150, 'D') }, "txt");
    EXPECT_EQ(long200.size(), 204);
    EXPECT_TRUE(long200.endsWith("D.txt"));
}

TEST_F(PipelineTest, RenameNeverReplacesAndFitsTheFileSystem)
{
    ASSERT_TRUE(writeFile(path("scan.pdf"), "mine"));
    ASSERT_TRUE(writeFile(path("Invoice.pdf"), "taken"));
    QString renamed = processor->rename(path("scan.pdf"), "Invoice.pdf");
    EXPECT_EQ(QFileInfo(renamed).fileName(), "Invoice (1).pdf");
    EXPECT_TRUE(logged("File renamed to: Invoice (1).pdf"));
    EXPECT_EQ(readFile(path("Invoice.pdf")), "taken");

    // The same name again: nothing happens.
    EXPECT_EQ(processor->rename(renamed, "Invoice (1).pdf"), renamed);
    EXPECT_TRUE(logged("Filename is already correct: Invoice (1).pdf"));

    // A name that someone takes between the check and the move is skipped as well.
    ASSERT_TRUE(writeFile(path("next.pdf"), "next"));
    FileFaults::Scope race([&](FileFaults::Step step, const QString& target) {
        if (step == FileFaults::Step::RenameNoReplace && target.endsWith("Invoice (2).pdf") && !QFile::exists(target))
            writeFile(target, "theirs");
        return 0;
    });
    renamed = processor->rename(path("next.pdf"), "Invoice.pdf");
    EXPECT_EQ(QFileInfo(renamed).fileName(), "Invoice (3).pdf");
    EXPECT_EQ(readFile(path("Invoice (2).pdf")), "theirs");
}

TEST_F(PipelineTest, LongNamesAreCutAtCharacterBoundariesToFitTheFileSystem)
{
    ASSERT_TRUE(writeFile(path("a.txt"), "1"));
    ASSERT_TRUE(writeFile(path("b.txt"), "2"));
    // 200 characters of three bytes each: 600 bytes, far beyond the 255 a name may have.
    const QString base = QString(200, QChar(0x20AC));
    const QString first = QFileInfo(processor->rename(path("a.txt"), base + ".txt")).fileName();
    const QString second = QFileInfo(processor->rename(path("b.txt"), base + ".txt")).fileName();
    EXPECT_LE(first.toUtf8().size(), 255);
    EXPECT_LE(second.toUtf8().size(), 255);
    EXPECT_TRUE(first.endsWith(".txt"));
    EXPECT_TRUE(second.endsWith(" (1).txt"));
    EXPECT_EQ(readFile(path(first)), "1");
    EXPECT_EQ(readFile(path(second)), "2");

    // A name that would hide the file loses its leading dots.
    ASSERT_TRUE(writeFile(path("c.txt"), "3"));
    EXPECT_EQ(QFileInfo(processor->rename(path("c.txt"), "..hidden.txt")).fileName(), "hidden.txt");
}

TEST_F(PipelineTest, FolderAccessIsAskedOnlyAfterAPermissionError)
{
    ASSERT_TRUE(writeFile(path("a.txt"), "1"));
    int asked = 0;
    FileProcessor::folderAccessRequest.set([&](const QString& folder) {
        ++asked;
        EXPECT_EQ(folder, dir.path());
        return true;
    });
    {
        // The first attempt is refused, the one after access was granted goes through.
        auto refused = std::make_shared<bool>(false);
        FileFaults::Scope scope([refused](FileFaults::Step step, const QString&) {
            if (step == FileFaults::Step::RenameNoReplace && !*refused) {
                *refused = true;
                return EACCES;
            }
            return 0;
        });
        EXPECT_TRUE(processor->rename(path("a.txt"), "b.txt").endsWith("/b.txt"));
    }
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(logged("Renaming failed (Permission denied) – requesting folder access …"));

    {
        // Not a permission problem: no question, the error stands.
        FileFaults::Scope scope([](FileFaults::Step step, const QString&) {
            return step == FileFaults::Step::RenameNoReplace ? EROFS : 0;
        });
        EXPECT_THROW(processor->rename(path("b.txt"), "c.txt"), ProcessingError);
    }
    EXPECT_EQ(asked, 1);
    FileProcessor::folderAccessRequest.set(nullptr);
}

TEST_F(PipelineTest, NamingRequestFollowsTheTemplateAndCutsLongTexts)
{
    answerNaming(R"(Sure: {"date": "2024-03-15", "type": "Invoice"} done)");
    const LocalizedDefaultsTable table = LocalizedContent::table(AppLanguage::en);

    processor->requestDocumentInfo(QString(6000, 'x'));
    EXPECT_FALSE(logged("Text truncated to 6000 characters for the LLM request."));
    EXPECT_TRUE(model.lastCall().user.endsWith(QString(6000, 'x')));

    const LLMDocumentInfo info = processor->requestDocumentInfo(QString(6000, 'x') + "y");
    EXPECT_EQ(info, (LLMDocumentInfo { "2024-03-15", "Invoice", std::nullopt }));
    EXPECT_TRUE(logged("Text truncated to 6000 characters for the LLM request."));
    EXPECT_TRUE(model.lastCall().user.endsWith("\n" + QString(6000, 'x')));
    EXPECT_EQ(model.lastCall().system, table.analysisSystemMessage);

    // A template of the host without the placeholder gets the text after a label.
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.pdfPromptTemplate = "Name it.";
        return settings;
    });
    processor->requestDocumentInfo("the text");
    EXPECT_EQ(model.lastCall().user, "Name it.\n\n" + table.documentTextFallbackLabel + "\nthe text");
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.pdfPromptTemplate = "A {{DOKUMENTTEXT}} B {{DOKUMENTTEXT}}";
        return settings;
    });
    processor->requestDocumentInfo("t");
    EXPECT_EQ(model.lastCall().user, "A t B t");
}

TEST_F(PipelineTest, AnAnswerThatNamesNothingLeavesTheFileAsItWas)
{
    // Any one of date, type and details names the file; an answer with none of them is the
    // model's unusable answer: no new name, no tags, no sidecar, an error and a failed file.
    UserDefaults::standard().setString(SettingsKeys::extraFinderTags, "Scanned");
    const auto clearTags = qScopeGuard([] { UserDefaults::standard().remove(SettingsKeys::extraFinderTags); });
    const struct {
        const char* shape;
        const char* answer;
        const char* name; // nullptr: the file keeps its name
    } rows[] = {
        { "empty object", "{}", nullptr },
        { "prose with a stray object", R"(I could not read the document. {"note": "blurred"})", nullptr },
        { "nulls and blanks", R"({"date": null, "type": " . ", "details": "  "})", nullptr },
        { "a date that is none", R"({"date": "unknown"})", nullptr },
        { "only date", R"({"date": "2024-03-15"})", "2024-03-15 - Document.txt" },
        { "only type", R"({"type": "Invoice"})", "Invoice.txt" },
        { "only details", R"({"details": "ACME, 120.00 EUR"})", "Document - ACME, 120.00 EUR.txt" },
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shape);
        ScriptedModel local; // a scripted model empties every hook when it goes
        CoreServices::processingSettingsProvider.set([] {
            CoreProcessingSettings settings;
            settings.sidecarFormat = SidecarFormat::json;
            return settings;
        });
        local.onSystem(LocalizedContent::table(AppLanguage::en).analysisSystemMessage).reply(QString::fromUtf8(row.answer));
        local.onAny().reply("{}"); // the detail extraction of a default type
        QTemporaryDir folder;
        const QString input = folder.filePath(QStringLiteral("invoice_acme_%1.txt").arg(++n));
        ASSERT_TRUE(writeFile(input, "Invoice from ACME"));
        const qsizetype before = messages().size();
        ASSERT_TRUE(runBatch({ input }));
        const QStringList present = QDir(folder.path()).entryList(QDir::Files);
        if (!row.name) {
            EXPECT_EQ(present, QStringList { QFileInfo(input).fileName() });
            EXPECT_TRUE(FileTags::read(input).names.isEmpty());
            EXPECT_EQ(batches.last(), (std::pair<int, int>(0, 1)));
            EXPECT_EQ(messages().mid(before).filter(QStringLiteral("Error with %1: The model's answer gave no date, type or "
                                                                   "details – the file keeps its name.").arg(QFileInfo(input).fileName())).size(), 1);
            EXPECT_TRUE(processed.isEmpty() || processed.last().value("original").toString() != input);
        } else {
            const QString json = QString::fromUtf8(row.name).chopped(4) + QStringLiteral(".json");
            EXPECT_EQ(present, (QStringList { json, QString::fromUtf8(row.name) }));
            EXPECT_EQ(FileTags::read(folder.filePath(QString::fromUtf8(row.name))).names, QStringList { "Scanned" });
            EXPECT_EQ(batches.last(), (std::pair<int, int>(1, 0)));
        }
    }
}

// The pipeline's lines give every error in the interface language: the system's own errors carry
// theirs as what(); a stop and an answer without JSON, whose own words are English ("cancelled",
// "The model's answer was not valid JSON."), are given the system's sentence.
TEST_F(PipelineTest, ErrorsReachTheLogInTheInterfaceLanguage)
{
    const InterfaceLanguage speaking(AppLanguage::de);
    ASSERT_TRUE(speaking.installed());
    struct Row {
        const char* name;
        std::exception_ptr error;
        const char16_t* described;
    };
    const Row rows[] = {
        { "stop", std::make_exception_ptr(CancelledError()), u"Verarbeitung vom Benutzer gestoppt." },
        { "no JSON", std::make_exception_ptr(CoreServiceError::invalidJSON("Ticket, I think.")),
          u"Die Antwort des Modells war kein gültiges JSON." },
        { "own error", std::make_exception_ptr(ProcessingError(ProcessingError::Kind::noTextFound)),
          u"Es konnte kein Text ausgelesen werden." },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            std::rethrow_exception(row.error);
        } catch (const std::exception& error) {
            EXPECT_EQ(ProcessingError::describe(error), QString::fromUtf16(row.described));
        }
    }
    // The whole road: a model that answers without JSON.
    answerNaming("Ticket, I think.");
    ASSERT_TRUE(writeFile(path("letter.txt"), "Rechnung"));
    ASSERT_TRUE(runBatch({ path("letter.txt") }));
    EXPECT_TRUE(logged(QStringLiteral("Fehler bei letter.txt: Die Antwort des Modells war kein gültiges JSON.")))
        << messages().join(u'\n').toStdString();
}

TEST_F(PipelineTest, NamingRequestErrors)
{
    answerNaming("I cannot help with that.");
    try {
        processor->requestDocumentInfo("x");
        FAIL() << "an answer without JSON must fail";
    } catch (const CoreServiceError& error) {
        EXPECT_EQ(error.kind(), CoreServiceError::Kind::invalidJSON);
    }
    CoreServices::chatHandler.set(nullptr);
    try {
        processor->requestDocumentInfo("x");
        FAIL() << "no chat hook must fail";
    } catch (const CoreServiceError& error) {
        EXPECT_EQ(error, CoreServiceError::notConfigured("LLM"));
    }
}

} // namespace

namespace {

TEST(ModelAnswers, DecodeWithOptionalTextsAndRefuseWrongTypes)
{
    const auto info = [](const char* json) { return LLMDocumentInfo::fromJson(QJsonDocument::fromJson(json).object()); };
    EXPECT_EQ(info(R"({"date": "2024", "type": null, "extra": 5})"), (LLMDocumentInfo { "2024", std::nullopt, std::nullopt }));
    EXPECT_FALSE(info(R"({"date": 2024})").has_value());
    EXPECT_FALSE(LLMDocumentInfo::fromJson(QJsonValue(QJsonArray())).has_value());

    const auto image = [](const char* json) { return LLMImageName::fromJson(QJsonDocument::fromJson(json).object()); };
    EXPECT_EQ(image(R"({"filename": "A", "descriptionShort": "s"})")->descriptionShort, "s");
    EXPECT_FALSE(image(R"({"description": "no name"})").has_value());
    EXPECT_FALSE(image(R"({"filename": "A", "documentType": ["x"]})").has_value());
}

} // namespace
