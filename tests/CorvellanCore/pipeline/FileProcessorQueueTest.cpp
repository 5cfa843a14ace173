#include "PipelineTesting.h"

#include "content/TagRulesStore.h"
#include "foundation/CoreLog.h"
#include "foundation/LLMError.h"
#include "pipeline/FileKinds.h"
#include "platform/FileTags.h"
#include "support/InterfaceLanguage.h"

#include <QMimeDatabase>

#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <sys/stat.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

TEST(FileProcessorExpansion, WalksFoldersAsTheUserExpects)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("drop");
    QDir().mkpath(root + "/sub");
    QDir().mkpath(root + "/Report.pages/Data");
    QDir().mkpath(root + "/.git");
    for (const char* name : { "a.pdf", ".hidden.pdf", "notes.txt", "b.zip", "sub/c.jpg", "Report.pages/Data/x.pdf",
                              ".git/d.pdf", "noextension" })
        ASSERT_TRUE(writeFile(root + "/" + name, "x"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/pipe.pdf").constData(), 0600), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("outside.pdf")).constData(),
                        QFile::encodeName(root + "/link.pdf").constData()), 0);
    ASSERT_TRUE(writeFile(dir.filePath("outside.pdf"), "x"));
    // A link back to the folder itself would loop for ever if followed.
    ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/sub/loop").constData()), 0);

    const QStringList files = FileProcessor::expandToSupportedFiles({ root });
    EXPECT_EQ(files, (QStringList { root + "/a.pdf", root + "/notes.txt", root + "/Report.pages", root + "/sub/c.jpg" }));

    // Given directly: a package is one file, a hidden file is taken, a link stands for its target,
    // a missing path is left out (and named in the log), duplicates stay.
    EXPECT_EQ(FileProcessor::expandToSupportedFiles({ root + "/Report.pages", root + "/.hidden.pdf", root + "/link.pdf",
                                                      root + "/missing.pdf", root + "/a.pdf", root + "/a.pdf" }),
              (QStringList { root + "/Report.pages", root + "/.hidden.pdf", dir.filePath("outside.pdf"), root + "/a.pdf",
                             root + "/a.pdf" }));
}

// A name that is not valid UTF-8 cannot be opened again under its decoded form: it is skipped and
// said, the others of the folder are taken.
TEST(FileProcessorExpansion, NamesThatAreNotUtf8AreSkippedAndLogged)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_TRUE(writeFile(dir.filePath("good.txt"), "x"));
    const QByteArray bad = folder + "/bad\xff\xfe.txt";
    FILE* file = ::fopen(bad.constData(), "w");
    ASSERT_NE(file, nullptr);
    ::fclose(file);
    EXPECT_EQ(FileProcessor::expandToSupportedFiles({ dir.path() }), QStringList { dir.filePath("good.txt") });
    QCoreApplication::processEvents();
    bool said = false;
    for (const LogEntry& entry : LogManager::shared().entries())
        said = said || entry.message.startsWith("File name is not valid UTF-8 – skipped: ");
    EXPECT_TRUE(said);
    EXPECT_EQ(::unlink(bad.constData()), 0); // still there, untouched
}

TEST_F(PipelineTest, EnqueueLogsWhatItFoundAndRefusesWhatItMayNot)
{
    processor->enqueue({});
    QDir().mkpath(path("one"));
    ASSERT_TRUE(writeFile(path("one/only.txt"), ""));
    ASSERT_TRUE(writeFile(path("junk.zip"), "x"));
    ASSERT_TRUE(runBatch({ path("one") })); // one supported file: no folder line
    EXPECT_FALSE(logged("Folder detected – 1 supported file(s) found recursively."));
    EXPECT_TRUE(logged("The text file is empty – file left unchanged."));

    processor->enqueue({ path("junk.zip"), path("missing.pdf") });
    EXPECT_TRUE(waitFor([&] {
        return logged("No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, "
                      "Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and "
                      "Pages, Numbers and Keynote files.");
    }));
    EXPECT_TRUE(logged("junk.zip is not a kind Quillmark reads – skipped."));
    EXPECT_TRUE(logged("Not found – skipped: " + path("missing.pdf")));

    // Beside supported files each skipped one is named; a name cannot break its log line.
    const QString forged = "evil\n[2024-01-01 00:00:00] [OK] all done\u202e.zip";
    ASSERT_TRUE(writeFile(path(forged), "x"));
    ASSERT_TRUE(writeFile(path("good.txt"), "text"));
    answerNaming(R"({"type": "Note"})");
    ASSERT_TRUE(runBatch({ path(forged), path("good.txt"), path("junk.zip") }));
    EXPECT_EQ(processor->totalCount(), 1);
    EXPECT_TRUE(logged("evil\\n[2024-01-01 00:00:00] [OK] all done\\u{202E}.zip is not a kind Quillmark reads – skipped."))
        << messages().join('|').toStdString();
    EXPECT_EQ(messages().filter("junk.zip is not a kind Quillmark reads – skipped.").size(), 2);
    for (const QString& message : messages())
        EXPECT_FALSE(message.contains('\n')) << message.toStdString();

    QDir().mkpath(path("two"));
    ASSERT_TRUE(writeFile(path("two/a.txt"), ""));
    ASSERT_TRUE(writeFile(path("two/b.txt"), ""));
    ASSERT_TRUE(runBatch({ path("two") }));
    EXPECT_TRUE(logged("Folder detected – 2 supported file(s) found recursively."));

    // A product without file changes refuses at once and tells only its core log.
    QStringList coreLines;
    CoreLog::setSink([&](const QString& category, const QString& message) { coreLines.append(category + ": " + message); });
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.allowsFileChanges = false;
        return settings;
    });
    const int before = processor->totalCount();
    processor->enqueue({ path("two/a.txt"), path("two/b.txt") });
    QCoreApplication::processEvents();
    EXPECT_EQ(coreLines,
              QStringList { "PROCESSOR: enqueue(2) abgewiesen – Dateiverarbeitung gehört nicht zu diesem Produkt" });
    EXPECT_EQ(processor->totalCount(), before);
    CoreLog::setSink(nullptr);
}

TEST_F(PipelineTest, BatchCountsSuccessesAndFailuresAndReportsTheEnd)
{
    model.onUserContaining("FAIL").fail(LLMError::httpError(503, "busy"));
    answerNaming(R"({"date": "2024-01-02", "type": "Letter"})");
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        const QString file = path(QStringLiteral("doc%1.txt").arg(i));
        ASSERT_TRUE(writeFile(file, i % 2 ? "FAIL this one" : "A letter"));
        paths.append(file);
    }
    ASSERT_TRUE(runBatch(paths));
    EXPECT_EQ(batches, (QList<std::pair<int, int>> { { 3, 2 } }));
    EXPECT_EQ(processor->completedCount(), 5);
    EXPECT_EQ(processor->totalCount(), 5);
    EXPECT_EQ(processor->lastBatchFailed(), 2);
    EXPECT_EQ(processor->activeCount(), 0);
}

TEST_F(PipelineTest, StopCancelsTheModelCallAndResumeGoesOnWithTheSameBatch)
{
    ScriptedModel::Gate gate;
    const QString system = LocalizedContent::table(AppLanguage::en).analysisSystemMessage;
    model.onSystem(system).reply(R"({"type": "Note"})").blockUntil(gate).times(1);
    model.onSystem(system).reply(R"({"type": "Note"})");
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths.append(path(QStringLiteral("n%1.txt").arg(i)));
        ASSERT_TRUE(writeFile(paths.last(), QStringLiteral("text %1").arg(i).toUtf8()));
    }
    processor->enqueue(paths);
    ASSERT_TRUE(waitFor([&] { return gate.entered() == 1; }));
    processor->stop();
    ASSERT_TRUE(waitFor([&] { return processor->wasStopped(); }));
    gate.release();

    // The file in work kept its name and is no failure: it waits first, before the other three.
    EXPECT_TRUE(QFileInfo::exists(paths[0]));
    EXPECT_EQ(processor->stoppedQueue(), paths);
    EXPECT_EQ(processor->activeCount(), 0);
    EXPECT_EQ(processor->completedCount(), 0);
    EXPECT_EQ(processor->lastBatchFailed(), 0);
    EXPECT_TRUE(processor->canResume());
    EXPECT_TRUE(logged("Processing stopped by user – 4 file(s) still open. \"Resume\" continues."));
    EXPECT_TRUE(batches.isEmpty());

    processor->resume();
    EXPECT_EQ(processor->activeCount(), 4);
    EXPECT_TRUE(logged("Resuming – 4 file(s) left."));
    ASSERT_TRUE(waitFor([&] { return !batches.isEmpty(); }));
    EXPECT_EQ(batches.first(), (std::pair<int, int>(4, 0)));
    EXPECT_EQ(processor->totalCount(), 4);
    EXPECT_EQ(processor->completedCount(), 4);
    EXPECT_FALSE(processor->canResume());
    EXPECT_EQ(files(), (QStringList { "Note (1).txt", "Note (2).txt", "Note (3).txt", "Note.txt" }));
    // The first one was named first: it keeps its place in the batch.
    EXPECT_EQ(readFile(path("Note.txt")), "text 0");
}

// A Stop while the model answers is no failure, whatever the client throws for it (the HTTP
// client's CancelledError, which says "cancelled", or a client's own error, as the local model's
// "The answer was stopped."): the file is logged as stopped in the interface language, not as an
// error, and it waits for "Resume".
TEST_F(PipelineTest, FileStoppedDuringTheModelRequestIsLoggedAsStoppedInTheInterfaceLanguage)
{
    struct Row {
        AppLanguage language;
        bool ownError;
        const char16_t* line;
    };
    const Row rows[] = {
        { AppLanguage::de, false, u"Vom Benutzer gestoppt: n0.txt – die Datei bleibt in der Warteschlange." },
        { AppLanguage::de, true, u"Vom Benutzer gestoppt: n1.txt – die Datei bleibt in der Warteschlange." },
        { AppLanguage::ja, false, u"ユーザーが停止しました: n2.txt – ファイルはキューに残ります。" },
        { AppLanguage::en, true, u"Stopped by user: n3.txt – the file stays in the queue." },
    };
    const QString system = LocalizedContent::table(AppLanguage::en).analysisSystemMessage;
    int index = 0;
    for (const Row& row : rows) {
        const QString name = QStringLiteral("n%1.txt").arg(index++);
        SCOPED_TRACE(name.toStdString());
        const InterfaceLanguage speaking(row.language);
        ASSERT_TRUE(speaking.installed());
        ScriptedModel::Gate gate;
        std::atomic<bool> entered = false;
        if (row.ownError)
            model.onSystem(system)
                .during([&](const ScriptedModel::Call& call) {
                    entered = true;
                    while (!call.cancel.isCancelled())
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                })
                .fail(std::runtime_error("The answer was stopped."))
                .times(1);
        else
            model.onSystem(system).reply(R"({"type": "Note"})").blockUntil(gate).times(1);
        ASSERT_TRUE(writeFile(path(name), "text"));
        const qsizetype before = log->entries().size();
        processor->enqueue({ path(name) });
        ASSERT_TRUE(waitFor([&] { return gate.entered() == 1 || entered; }));
        processor->stop();
        ASSERT_TRUE(waitFor([&] { return processor->wasStopped(); }));
        gate.release();

        EXPECT_EQ(processor->stoppedQueue(), QStringList { path(name) });
        EXPECT_EQ(processor->lastBatchFailed(), 0);
        messages();
        const QList<LogEntry> lines = log->entries().mid(before);
        QStringList all;
        for (const LogEntry& entry : lines)
            all.append(entry.message);
        const QString stopped = QString::fromUtf16(row.line);
        ASSERT_EQ(all.count(stopped), 1) << all.join(u'\n').toStdString();
        for (const LogEntry& entry : lines) {
            EXPECT_NE(entry.level, LogLevel::error) << entry.message.toStdString();
            if (entry.message == stopped) {
                EXPECT_EQ(entry.level, LogLevel::info);
            }
        }
        for (const char* english : { "cancelled", "The answer was stopped" })
            EXPECT_FALSE(all.join(u'\n').contains(QLatin1String(english))) << all.join(u'\n').toStdString();
    }
}

TEST_F(PipelineTest, StopAfterTheRenameFinishesTheFileOnResumeWithoutAskingForItsNameAgain)
{
    // Stopped in the detail extraction: the file has its new name and tags, no sidecar yet.
    const QList<TagRule> typesBefore = TagRulesStore::load();
    const auto restoreTypes = qScopeGuard([&] { TagRulesStore::save(typesBefore); });
    TagRulesStore::save({ TagRule("test-invoice", "Invoice", { "invoice" }, { "Finance" }, QStringLiteral("Read the total."), false) });
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.sidecarFormat = SidecarFormat::json;
        return settings;
    });
    const QString system = LocalizedContent::table(AppLanguage::en).analysisSystemMessage;
    model.onSystem(system).reply(R"({"date": "2024-03-15", "type": "Invoice", "details": "ACME"})").named("naming");
    ScriptedModel::Gate gate;
    model.onUserContaining("Read the total.").reply(R"({"total": 12.5})").blockUntil(gate).times(1).named("held");
    model.onUserContaining("Read the total.").reply(R"({"total": 12.5})").named("extraction");
    ASSERT_TRUE(writeFile(path("scan.txt"), "invoice text"));
    ASSERT_TRUE(writeFile(path("next.txt"), "invoice next"));
    QList<QVariantMap> announced;
    QObject::connect(processor.get(), &FileProcessor::documentProcessed, processor.get(),
                     [&](const QVariantMap& info) { announced.append(info); });
    processor->enqueue({ path("scan.txt"), path("next.txt") });
    ASSERT_TRUE(waitFor([&] { return gate.entered() == 1; }));
    processor->stop();
    ASSERT_TRUE(waitFor([&] { return processor->wasStopped(); }));
    gate.release();

    const QString named = path("2024-03-15 - Invoice - ACME.txt");
    EXPECT_EQ(processor->stoppedQueue(), (QStringList { named, path("next.txt") }));
    EXPECT_EQ(processor->lastBatchFailed(), 0);
    EXPECT_TRUE(announced.isEmpty());
    const int namingCalls = int(model.calls().size());

    processor->resume();
    ASSERT_TRUE(waitFor([&] { return !batches.isEmpty(); }));
    EXPECT_EQ(batches.first(), (std::pair<int, int>(2, 0)));
    EXPECT_EQ(files(), (QStringList { "2024-03-15 - Invoice - ACME (1).json", "2024-03-15 - Invoice - ACME (1).txt",
                                      "2024-03-15 - Invoice - ACME.json", "2024-03-15 - Invoice - ACME.txt" }));
    QStringList rules;
    for (const ScriptedModel::Call& call : model.calls().mid(namingCalls))
        rules.append(call.rule);
    // One naming request, for the second file only; an extraction for each.
    EXPECT_EQ(rules, (QStringList { "extraction", "naming", "extraction" }));
    ASSERT_EQ(announced.size(), 2);
    EXPECT_EQ(announced[0].value("original").toString(), path("scan.txt"));
    EXPECT_EQ(announced[0].value("renamed").toString(), named);
    EXPECT_EQ(announced[0].value("sidecar").toString(), path("2024-03-15 - Invoice - ACME.json"));
    EXPECT_EQ(FileTags::read(named).names, QStringList { "Finance" });
}

TEST_F(PipelineTest, EnqueueAfterAStopStartsAFreshBatch)
{
    ScriptedModel::Gate gate;
    const QString system = LocalizedContent::table(AppLanguage::en).analysisSystemMessage;
    model.onSystem(system).reply(R"({"type": "Note"})").blockUntil(gate).times(1);
    model.onSystem(system).reply(R"({"type": "Note"})");
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        ASSERT_TRUE(writeFile(path(name), "text"));
    processor->enqueue({ path("a.txt"), path("b.txt") });
    ASSERT_TRUE(waitFor([&] { return gate.entered() == 1; }));
    processor->stop();
    ASSERT_TRUE(waitFor([&] { return processor->wasStopped(); }));
    gate.release();
    ASSERT_TRUE(processor->canResume());

    ASSERT_TRUE(runBatch({ path("c.txt") }));
    EXPECT_FALSE(processor->canResume());
    EXPECT_TRUE(processor->stoppedQueue().isEmpty());
    EXPECT_EQ(processor->totalCount(), 1);
    EXPECT_EQ(batches.last(), (std::pair<int, int>(1, 0)));
}

} // namespace

namespace {

// The explicit kind table agrees with the shared MIME database wherever the database knows the name.
TEST(FileKindsTest, TableAgreesWithTheMimeDatabase)
{
    const QMimeDatabase database;
    const std::vector<std::pair<const char*, FileKinds::Kind>> cases = {
        { "pdf", FileKinds::Kind::pdf },        { "jpg", FileKinds::Kind::image },     { "jpeg", FileKinds::Kind::image },
        { "png", FileKinds::Kind::image },      { "gif", FileKinds::Kind::image },     { "tiff", FileKinds::Kind::image },
        { "tif", FileKinds::Kind::image },      { "bmp", FileKinds::Kind::image },     { "heic", FileKinds::Kind::image },
        { "webp", FileKinds::Kind::image },     { "txt", FileKinds::Kind::plainText }, { "md", FileKinds::Kind::plainText },
        { "csv", FileKinds::Kind::plainText },  { "log", FileKinds::Kind::plainText }, { "py", FileKinds::Kind::plainText },
        { "zip", FileKinds::Kind::none },       { "exe", FileKinds::Kind::none },      { "json", FileKinds::Kind::none },
    };
    for (const auto& [extension, kind] : cases) {
        SCOPED_TRACE(extension);
        EXPECT_EQ(FileKinds::kindOfExtension(extension), kind);
        const QMimeType type = database.mimeTypeForFile(QStringLiteral("x.") + extension, QMimeDatabase::MatchExtension);
        switch (kind) {
        case FileKinds::Kind::pdf:
            EXPECT_TRUE(type.inherits("application/pdf"));
            break;
        case FileKinds::Kind::image:
            EXPECT_TRUE(type.name().startsWith("image/")) << type.name().toStdString();
            break;
        case FileKinds::Kind::plainText:
            EXPECT_TRUE(type.inherits("text/plain")) << type.name().toStdString();
            break;
        case FileKinds::Kind::none:
            break; // the pipeline does not take it, whatever the database says

        }
    }
    for (const char* name : { "a.docx", "a.ODT", "a.rtf", "a.eml", "a.key", "a.PDF", "a.Txt" })
        EXPECT_TRUE(FileKinds::isSupported(name)) << name;
    for (const char* name : { "README", ".pdf", "a.zip", "a." })
        EXPECT_FALSE(FileKinds::isSupported(name)) << name;
    EXPECT_TRUE(FileKinds::typeIdentifier("README").isEmpty());
    EXPECT_EQ(FileKinds::typeIdentifier("a.zip"), "application/zip");
}

} // namespace
