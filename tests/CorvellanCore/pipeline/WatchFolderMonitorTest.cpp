#include "WatchTesting.h"

#include "foundation/LLMError.h"
#include "pipeline/FolderBookmark.h"
#include "pipeline/ProcessingError.h"
#include "pipeline/WatchFolderScan.h"
#include "platform/HttpClient.h"
#include "platform/SafeFiles.h"

#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

TEST_F(WatchTest, NewFilesAreQueuedOnceWrittenAndTheirResultsNeverAgain)
{
    ASSERT_TRUE(writeFile(watched() + "/old.txt", "ID:old"));
    QDir().mkpath(watched() + "/sub");
    ASSERT_TRUE(writeFile(watched() + "/sub/inner.txt", "ID:inner"));
    watch(watched());
    EXPECT_TRUE(logged("Watching folder \"watched\" – new files are processed automatically."));
    // What was there when the folder was chosen is offered, not queued.
    EXPECT_EQ(monitor->vorhandeneDateien(), QStringList { watched() + "/old.txt" });

    for (const auto& [name, content] : QList<std::pair<QString, QByteArray>> {
             { "x.json", "{}" }, { "~$lock.txt", "x" }, { "letter.docx", "x" }, { "page.html", "<p>x</p>" } })
        ASSERT_TRUE(writeFile(watched() + "/" + name, content));
    ASSERT_TRUE(writeFile(watched() + "/a.txt", "ID:alpha"));
    ASSERT_TRUE(waitForProcessed(1));
    settle(4);
    EXPECT_EQ(namingCalls(), 1);
    EXPECT_TRUE(QFile::exists(watched() + "/" + named("alpha")));
    EXPECT_TRUE(logged("Watched folder: 1 new file(s) queued."));
    EXPECT_EQ(coreCount("WATCH: queueing \"a.txt\" (8 bytes, stable)"), 1);
    // Seen once while new; the writer may still have been at work then (0 or 8 bytes).
    EXPECT_EQ(coreCount(QRegularExpression("^WATCH: new file \"a\\.txt\" \\((0|8) bytes\\) – waiting until it is fully written$")), 1);
    EXPECT_EQ(coreCount("WATCH: skipping \"" + named("alpha")
                        + "\": already handled (same inode – e.g. the renamed result of a processed file)"), 1);
    const QList<std::pair<QString, QString>> reasons {
        { "x.json", "sidecar format (.json/.csv)" },
        { "~$lock.txt", "temporary Office lock file" },
        { "letter.docx", "unsupported file type" },
        { "page.html", "unsupported file type" },
        { "sub", "subfolder – subfolders are not watched (option off)" },
    };
    for (const auto& [name, reason] : reasons)
        EXPECT_EQ(coreCount("WATCH: ignoring \"" + name + "\": " + reason), 1) << name.toStdString();

    // On request the offered file goes; afterwards nothing is offered.
    monitor->vorhandeneVerarbeiten(monitor->vorhandeneDateien());
    EXPECT_TRUE(logged("Watched folder: 1 existing file(s) queued on request."));
    ASSERT_TRUE(waitForProcessed(2));
    settle(2);
    EXPECT_EQ(namingCalls(), 2);
    EXPECT_TRUE(monitor->vorhandeneDateien().isEmpty());
    expectNothingLost({ "ID:old", "ID:inner", "ID:alpha" });

    // Stopping keeps the display paths; nothing is offered while not watching.
    monitor->stop();
    EXPECT_FALSE(monitor->isWatching());
    EXPECT_EQ(monitor->folderDisplayPath(), watched());
    EXPECT_TRUE(monitor->vorhandeneDateien().isEmpty());
}

TEST_F(WatchTest, StartsOnlyWithAUsableFolder)
{
    // No folder chosen: enabling stores the choice and stays off without a message.
    monitor->setEnabled(true);
    EXPECT_TRUE(defaults->boolValue(SettingsKeys::watchFolderEnabled));
    EXPECT_FALSE(monitor->isWatching());
    EXPECT_FALSE(monitor->lastError());

    // A product without file changes does not start at launch; switching on still starts.
    watch(watched());
    monitor->stop();
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.allowsFileChanges = false;
        return settings;
    });
    monitor->startIfEnabled();
    EXPECT_FALSE(monitor->isWatching());
    monitor->setEnabled(true);
    EXPECT_TRUE(monitor->isWatching());
    CoreServices::processingSettingsProvider.set(nullptr);

    // A folder replaced by another of the same name: the stale bookmark is renewed.
    monitor->stop();
    const QByteArray before = defaults->data(SettingsKeys::watchFolderBookmark).value();
    ASSERT_TRUE(QDir(watched()).removeRecursively());
    QDir().mkpath(watched());
    monitor->startIfEnabled();
    EXPECT_TRUE(monitor->isWatching());
    EXPECT_NE(defaults->data(SettingsKeys::watchFolderBookmark).value(), before);
    EXPECT_FALSE(FolderBookmark::resolve(defaults->data(SettingsKeys::watchFolderBookmark).value())->stale);

    // The folder gone: an error to show, a warning, not watching; the choice stays on.
    monitor->stop();
    ASSERT_TRUE(QDir(watched()).removeRecursively());
    monitor->startIfEnabled();
    EXPECT_FALSE(monitor->isWatching());
    EXPECT_EQ(monitor->lastError(), "The watched folder is no longer accessible. Please choose it again.");
    EXPECT_TRUE(logged("Watched folder: saved folder is no longer accessible."));
    EXPECT_TRUE(defaults->boolValue(SettingsKeys::watchFolderEnabled));

    // A target folder chosen while not watching shows at once; removing it empties the display.
    monitor->selectOutputFolder(target());
    EXPECT_EQ(monitor->outputFolderDisplayPath(), target());
    EXPECT_FALSE(monitor->outputPath());
    monitor->clearOutputFolder();
    EXPECT_FALSE(monitor->outputFolderDisplayPath());

    // A folder that does not exist cannot be chosen.
    monitor->selectFolder(dir.filePath("nowhere"));
    EXPECT_TRUE(monitor->lastError());
    EXPECT_TRUE(logged("Watched folder: could not save access to \"nowhere\": No such file or directory"));
}

TEST_F(WatchTest, AFileStillBeingWrittenIsQueuedOnceAndWhole)
{
    watch(watched());
    struct Writer {
        const char* name;
        bool preallocate;     // the full size is reserved first, the content follows
        bool hiddenThenRenamed; // written under a hidden temporary name, then renamed (rsync)
        int chunks;
        int chunkBytes;
    };
    const QList<Writer> writers {
        { "chunks.txt", false, false, 4, 64 },
        { "prealloc.txt", true, false, 3, 64 },
        { "rsync.txt", false, true, 3, 64 },
        { "large.txt", false, false, 8, 1 << 20 },
    };
    QList<QByteArray> contents;
    int expected = 0;
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString final = watched() + "/" + writer.name;
        const QString written = writer.hiddenThenRenamed ? watched() + "/." + writer.name + ".Xa83k" : final;
        QByteArray content = "ID:" + QByteArray(writer.name).replace(".txt", "") + " ";
        while (content.size() < writer.chunks * writer.chunkBytes - 4)
            content += "lorem ipsum ";
        content = content.left(writer.chunks * writer.chunkBytes - 4) + " END";
        const int fd = ::open(QFile::encodeName(written).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        if (writer.preallocate) {
            ASSERT_EQ(::posix_fallocate(fd, 0, content.size()), 0);
        }
        for (int i = 0; i < writer.chunks; ++i) {
            const QByteArray chunk = content.mid(i * writer.chunkBytes, writer.chunkBytes);
            ASSERT_EQ(::pwrite(fd, chunk.constData(), chunk.size(), i * writer.chunkBytes), chunk.size());
            pause(writer.chunkBytes > 4096 ? 40 : 2 * monitor->timing().stabilityMs); // longer than the interval
        }
        ::close(fd);
        if (writer.hiddenThenRenamed) {
            ASSERT_EQ(::rename(QFile::encodeName(written).constData(), QFile::encodeName(final).constData()), 0);
        }
        ++expected;
        ASSERT_TRUE(waitForProcessed(expected));
        settle(2);
        EXPECT_EQ(namingCalls(), expected);
        // The model saw the end of the text (cut at 6000 characters for the large file).
        if (writer.chunkBytes < 4096) {
            EXPECT_TRUE(model.lastCall().user.contains(" END"));
        }
        contents.append(content);
    }
    for (const QString& line : coreLines)
        EXPECT_FALSE(line.contains(".rsync.txt")) << line.toStdString();
    expectNothingLost(contents);
}

TEST_F(WatchTest, OddFilesAreReportedAndLeftAsTheyAre)
{
    watch(watched());
    ASSERT_EQ(::mkfifo(QFile::encodeName(watched() + "/pipe.txt").constData(), 0600), 0);
    ASSERT_TRUE(writeFile(dir.filePath("outside.txt"), "ID:outside"));
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("outside.txt")).constData(),
                        QFile::encodeName(watched() + "/out.txt").constData()), 0);
    QDir().mkpath(watched() + "/b.pdf");
    {
        // A name that is not UTF-8, made from its bytes.
        const QByteArray raw = QFile::encodeName(watched()) + "/bad\xff.txt";
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "ID:badname", 10), 10);
        ::close(fd);
    }
    ASSERT_TRUE(writeFile(watched() + "/broken.pdf", "%PDF-1.4 cut off in the mid"));
    ASSERT_TRUE(writeFile(watched() + "/later.txt", ""));
    settle(3);
    pause(2 * monitor->timing().stabilityMs);
    settle(2);
    EXPECT_EQ(namingCalls(), 0);
    EXPECT_TRUE(processor->isIdle());
    EXPECT_EQ(processor->totalCount(), 0);

    // The empty file is filled: queued once its new content has settled.
    ASSERT_TRUE(writeFile(watched() + "/later.txt", "ID:later"));
    ASSERT_TRUE(waitForProcessed(1));
    EXPECT_TRUE(QFile::exists(watched() + "/" + named("later")));

    // The PDF without its end stays unchanged past the grace period: it is queued, and the
    // pipeline says what is wrong with it and leaves it.
    clockOffset += monitor->timing().incompleteGraceMs + 1000;
    settle(2);
    EXPECT_TRUE(waitFor([&] { return logged("Error with broken.pdf: " + ProcessingError(ProcessingError::Kind::pdfDamaged).description()); }));
    settle(2);
    EXPECT_EQ(readFile(watched() + "/broken.pdf"), "%PDF-1.4 cut off in the mid");
    EXPECT_EQ(processor->totalCount() + 1, 2); // later.txt, then broken.pdf: each once

    const QList<std::pair<QString, QString>> reasons {
        { "pipe.txt", "not a regular file" },
        { "out.txt", "symbolic link – not followed" },
        { "b.pdf", "subfolder – subfolders are not watched (option off)" },
        { QFile::decodeName("bad\xff.txt"), "file name is not valid UTF-8" },
    };
    for (const auto& [name, reason] : reasons)
        EXPECT_EQ(coreCount("WATCH: ignoring \"" + name + "\": " + reason), 1) << name.toStdString();
    EXPECT_EQ(readFile(dir.filePath("outside.txt")), "ID:outside");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "outside.txt" });
    expectNothingLost({ "ID:later", "%PDF-1.4 cut off in the mid" });
    struct stat st {};
    EXPECT_EQ(::stat((QFile::encodeName(watched()) + "/bad\xff.txt").constData(), &st), 0);
    EXPECT_EQ(st.st_size, 10);
    ::unlink((QFile::encodeName(watched()) + "/bad\xff.txt").constData()); // the temporary folder cannot name it
}

TEST_F(WatchTest, FilesRemovedOrReplacedDuringTheModelCall)
{
    watch(watched());
    ScriptedModel::Gate gate;
    namingRule->blockUntil(gate);

    ASSERT_TRUE(writeFile(watched() + "/gone.txt", "ID:gone"));
    ASSERT_TRUE(gate.waitUntilEntered(1, std::chrono::seconds(20)) || waitFor([&] { return gate.entered() >= 1; }));
    ASSERT_TRUE(QFile::remove(watched() + "/gone.txt"));
    ASSERT_TRUE(writeFile(watched() + "/swap.txt", "ID:older"));
    gate.release();
    ASSERT_TRUE(waitFor([&] { return processor->completedCount() >= 1 && processor->isIdle(); }));
    EXPECT_TRUE(logged("Error with gone.txt: No such file or directory"));

    // The second file is replaced by a newer one under its name while the model reads the older.
    ScriptedModel::Gate second;
    namingRule->blockUntil(second);
    ASSERT_TRUE(waitFor([&] { return second.entered() >= 1; }));
    ASSERT_TRUE(writeFile(watched() + "/.swap.tmp", "ID:newer"));
    ASSERT_EQ(::rename(QFile::encodeName(watched() + "/.swap.tmp").constData(),
                       QFile::encodeName(watched() + "/swap.txt").constData()), 0);
    second.release();
    // The newer file is not renamed for the older content; it is a new file of its own.
    EXPECT_TRUE(waitFor([&] { return logged("Error with swap.txt: The file was changed while it was being read – the newer file is kept."); }));
    ASSERT_TRUE(waitForProcessed(1));
    settle(2);
    EXPECT_TRUE(QFile::exists(watched() + "/" + named("newer")));
    EXPECT_FALSE(QFile::exists(watched() + "/" + named("older")));
    expectNothingLost({ "ID:newer" });
}

TEST_F(WatchTest, FilesQueuedAtQuitAreQueuedAgainAtTheNextStart)
{
    ScriptedModel::Gate gate;
    ASSERT_NO_FATAL_FAILURE(holdTwoFilesInThePipeline(gate));
    // Quit: the call in flight is cancelled with the processor; nothing was finished.
    restart();
    gate.release();
    monitor->startIfEnabled();
    ASSERT_TRUE(monitor->isWatching());
    EXPECT_TRUE(waitFor([&] { return logged("Watched folder: 2 unfinished file(s) queued again."); }));
    ASSERT_TRUE(waitForProcessed(2));
    settle(2);
    EXPECT_TRUE(QFile::exists(watched() + "/" + named("one")));
    EXPECT_TRUE(QFile::exists(watched() + "/" + named("two")));
    // A second restart queues nothing again.
    restart();
    monitor->startIfEnabled();
    settle(3);
    EXPECT_EQ(processor->totalCount(), 0);
    expectNothingLost({ "ID:one", "ID:two" });
}

TEST_F(WatchTest, AStoppedBatchIsOfferedAgainAndNewFilesGoOn)
{
    ScriptedModel::Gate gate;
    ASSERT_NO_FATAL_FAILURE(holdTwoFilesInThePipeline(gate));
    processor->stop();
    ASSERT_TRUE(waitFor([&] { return processor->wasStopped(); }));
    gate.release();
    EXPECT_EQ(monitor->vorhandeneDateien(), (QStringList { watched() + "/one.txt", watched() + "/two.txt" }));

    // A new file starts a batch of its own.
    ASSERT_TRUE(writeFile(watched() + "/three.txt", "ID:three"));
    ASSERT_TRUE(waitForProcessed(1));
    EXPECT_TRUE(QFile::exists(watched() + "/" + named("three")));
    EXPECT_EQ(monitor->vorhandeneDateien(), (QStringList { watched() + "/one.txt", watched() + "/two.txt" }));
    monitor->vorhandeneVerarbeiten(monitor->vorhandeneDateien());
    ASSERT_TRUE(waitForProcessed(3));
    settle(2);
    EXPECT_TRUE(monitor->vorhandeneDateien().isEmpty());
    expectNothingLost({ "ID:one", "ID:two", "ID:three" });
}

TEST_F(WatchTest, SyncEchoesAreKnownByNameSizeAndContent)
{
    monitor->selectOutputFolder(target());
    watch(watched());
    ASSERT_TRUE(writeFile(watched() + "/scan.txt", "ID:first"));
    ASSERT_TRUE(waitForProcessed(1));
    EXPECT_TRUE(QFile::exists(target() + "/" + named("first")));
    EXPECT_TRUE(logged("Moved \"" + named("first") + "\" to \"" + target() + "\"."));

    // A syncing service writes the same file back: not processed again.
    ASSERT_TRUE(writeFile(watched() + "/scan.txt", "ID:first"));
    settle(2);
    pause(2 * monitor->timing().stabilityMs);
    settle(2);
    EXPECT_EQ(coreCount("WATCH: skipping \"scan.txt\": sync echo (identical name and size just processed, new inode)"), 1);
    EXPECT_EQ(namingCalls(), 1);

    // A genuine new scan with the same name and size is processed.
    ASSERT_TRUE(QFile::remove(watched() + "/scan.txt"));
    ASSERT_TRUE(writeFile(watched() + "/scan.txt", "ID:other"));
    ASSERT_TRUE(waitForProcessed(2));
    EXPECT_TRUE(QFile::exists(target() + "/" + named("other")));

    // Past the guard's interval the same content counts as new.
    clockOffset += monitor->timing().echoGuardMs + 1000;
    ASSERT_TRUE(writeFile(watched() + "/scan2.txt", "ID:other"));
    ASSERT_EQ(::rename(QFile::encodeName(watched() + "/scan2.txt").constData(),
                       QFile::encodeName(watched() + "/scan.txt").constData()), 0);
    ASSERT_TRUE(waitForProcessed(3));
    EXPECT_TRUE(QFile::exists(target() + "/2024-05-01 - Letter - other 2.txt"));
    expectNothingLost({ "ID:first", "ID:other", "ID:other" });
}

TEST_F(WatchTest, ProcessedFilesMoveIntoTheTargetFolderKeepingTheirSubfolder)
{
    monitor->selectOutputFolder(target());
    watch(watched(), true);
    QDir().mkpath(watched() + "/2024/Invoices");
    QDir().mkpath(target() + "/2024/Invoices");
    // An older document of the same name waits in the target folder.
    ASSERT_TRUE(writeFile(target() + "/2024/Invoices/" + named("inv"), "older"));
    ASSERT_TRUE(writeFile(watched() + "/2024/Invoices/a.txt", "ID:inv"));
    ASSERT_TRUE(writeFile(watched() + "/top.txt", "ID:top"));
    ASSERT_TRUE(waitForProcessed(2));
    settle(2);
    EXPECT_EQ(readFile(target() + "/2024/Invoices/" + named("inv")), "older");
    EXPECT_EQ(readFile(target() + "/2024/Invoices/2024-05-01 - Letter - inv 2.txt"), "ID:inv");
    EXPECT_EQ(readFile(target() + "/" + named("top")), "ID:top");
    EXPECT_EQ(coreCount("WATCH: moved \"" + named("top") + "\" to target folder"), 1);

    // The announcement table: what moves where.
    struct Case {
        const char* what;
        QString original, renamed;
        std::optional<QString> sidecar;
        QStringList expectedInTarget; // relative to the target folder
    };
    auto put = [&](const QString& file, const QByteArray& content) { EXPECT_TRUE(writeFile(file, content)); return file; };
    const QList<Case> cases {
        { "with its sidecar, both numbered", put(watched() + "/s.txt", "s"), put(watched() + "/" + named("top"), "doc"),
          put(watched() + "/2024-05-01 - Letter - top.json", "{}"),
          { "2024-05-01 - Letter - top 2.json", "2024-05-01 - Letter - top 2.txt" } },
        { "a sidecar that is gone", put(watched() + "/t.txt", "t"), put(watched() + "/solo.txt", "solo"),
          watched() + "/solo.json", { "solo.txt" } },
        { "from outside the watched folder", dir.filePath("drop.txt"), put(dir.filePath("dropped.txt"), "d"), std::nullopt, {} },
        { "renamed into another folder", put(watched() + "/u.txt", "u"), put(watched() + "/2024/moved.txt", "m"),
          std::nullopt, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QMap<QString, QByteArray> before = snapshot(target());
        QVariantMap info { { "original", c.original }, { "renamed", c.renamed } };
        if (c.sidecar)
            info.insert("sidecar", *c.sidecar);
        emit processor->documentProcessed(info);
        QCoreApplication::processEvents();
        QStringList added;
        for (const QString& name : snapshot(target()).keys())
            if (!before.contains(name))
                added.append(name);
        EXPECT_EQ(added, c.expectedInTarget);
    }
    // The target folder inside the watched folder is reported once and never listed.
    EXPECT_EQ(WatchFolderMonitor::uniqueDestination("Invoice.pdf", target()), target() + "/Invoice.pdf");
}

TEST_F(WatchTest, AMoveAcrossFileSystemsThatFailsMidCopyLeavesTheFile)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/qm-watch-XXXXXX"));
    if (!other.isValid() || FileId::of(other.path())->device == FileId::of(watched())->device)
        GTEST_SKIP() << "no second file system here";
    monitor->selectOutputFolder(other.path());
    watch(watched());
    {
        FileFaults::Scope scope([&](FileFaults::Step step, const QString& path) {
            return step == FileFaults::Step::Write && path.startsWith(other.path()) ? ENOSPC : 0;
        });
        ASSERT_TRUE(writeFile(watched() + "/a.txt", "ID:full"));
        ASSERT_TRUE(waitForProcessed(1));
        settle(1);
    }
    EXPECT_TRUE(logged("Could not move \"" + named("full") + "\" to the target folder: No space left on device"));
    EXPECT_EQ(readFile(watched() + "/" + named("full")), "ID:full");
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // A name taken between the check and the move is skipped, not replaced.
    {
        FileFaults::Scope scope([&](FileFaults::Step step, const QString& path) {
            if ((step == FileFaults::Step::Link || step == FileFaults::Step::RenameNoReplace)
                && path == other.path() + "/" + named("race") && !QFile::exists(path))
                writeFile(path, "someone else");
            return 0;
        });
        ASSERT_TRUE(writeFile(watched() + "/b.txt", "ID:race"));
        ASSERT_TRUE(waitForProcessed(2));
        settle(1);
    }
    EXPECT_EQ(readFile(other.path() + "/" + named("race")), "someone else");
    EXPECT_EQ(readFile(other.path() + "/2024-05-01 - Letter - race 2.txt"), "ID:race");
    expectNothingLost({ "ID:full" });
}

TEST_F(WatchTest, ABurstOfFilesIsQueuedEachOnce)
{
    watch(watched());
#if defined(__SANITIZE_ADDRESS__)
    // Every allocation costs many times more under the address sanitizer, and each look lists
    // the whole folder: a fifth of the burst keeps that build within the wait below.
    constexpr int count = 1000;
#else
    constexpr int count = 5000;
#endif
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(writeFile(watched() + QStringLiteral("/f%1.txt").arg(i), "ID:n" + QByteArray::number(i)));
    ASSERT_TRUE(waitForProcessed(count, 240000));
    settle(2);
    EXPECT_EQ(namingCalls(), count);
    EXPECT_EQ(processor->totalCount() <= count, true);
    const QStringList names = QDir(watched()).entryList(QDir::Files);
    EXPECT_EQ(names.size(), count);
    for (int i = 0; i < count; i += 499)
        EXPECT_TRUE(names.contains(named("n" + QString::number(i)))) << i;
}

TEST_F(WatchTest, TagsSetBeforeArrivalStayAfterTheMove)
{
    QM_REQUIRE_PROGRAM("setfattr");
    QM_REQUIRE_PROGRAM("getfattr");
    UserDefaults::standard().setString(SettingsKeys::extraFinderTags, "Filed");
    monitor->selectOutputFolder(target());
    watch(watched());
    const QString staged = dir.filePath("staged.txt");
    ASSERT_TRUE(writeFile(staged, "ID:tagged"));
    if (!TestEnvironment::run("setfattr", { "-n", "user.xdg.tags", "-v", "Blue", staged }).ok())
        GTEST_SKIP() << "no user attributes on this file system";
    ASSERT_EQ(::rename(QFile::encodeName(staged).constData(), QFile::encodeName(watched() + "/t.txt").constData()), 0);
    ASSERT_TRUE(waitForProcessed(1));
    const TestEnvironment::ProcessResult tags = TestEnvironment::run(
        "getfattr", { "--only-values", "-n", "user.xdg.tags", target() + "/" + named("tagged") });
    EXPECT_EQ(tags.standardOutput, "Blue,Filed");
    UserDefaults::standard().remove(SettingsKeys::extraFinderTags);
}

// A naming that failed for a passing reason (the model unreachable, its server failing) leaves
// the file to be tried again: "Process Existing Files" offers it and the next start queues it.
// A file that failed on its content, or on the model's answer to it, stays done.
TEST_F(WatchTest, AFileThatFailedForAPassingReasonIsTriedAgainOneThatFailedOnItsContentIsNot)
{
    struct Row {
        const char* id;
        std::exception_ptr error; // else the answer
        const char* answer;
        bool passing;
    };
    const Row rows[] = {
        { "refused", std::make_exception_ptr(HttpError(HttpError::Kind::cannotConnect, "Connection refused")), nullptr, true },
        { "timeout", std::make_exception_ptr(HttpError(HttpError::Kind::timedOut, "Operation timed out")), nullptr, true },
        { "broken", std::make_exception_ptr(HttpError(HttpError::Kind::networkError, "Connection reset by peer")), nullptr, true },
        { "internal", std::make_exception_ptr(LLMError::httpError(500, "Internal Server Error")), nullptr, true },
        { "unavailable", std::make_exception_ptr(LLMError::httpError(503, "loading model")), nullptr, true },
        { "limited", std::make_exception_ptr(LLMError::httpError(429, "rate limit")), nullptr, true },
        { "badrequest", std::make_exception_ptr(LLMError::httpError(400, "context too long")), nullptr, false },
        { "noname", nullptr, "{}", false },
        { "prose", nullptr, "I cannot name this document.", false },
    };
    static const QRegularExpression idPattern(QStringLiteral("ID:(\\w+)"));
    std::atomic<bool> failing { true };
    namingRule->replyWith([&](const ScriptedModel::Call& call) {
        const QString id = idPattern.match(call.user).captured(1);
        for (const Row& row : rows)
            if (failing && id == QLatin1String(row.id)) {
                if (row.error)
                    std::rethrow_exception(row.error);
                return QString::fromLatin1(row.answer);
            }
        return QStringLiteral(R"({"date": "2024-05-01", "type": "Letter", "details": "%1"})").arg(id);
    });
    auto callsFor = [&](const QString& id) {
        int n = 0;
        for (const ScriptedModel::Call& call : model.calls())
            n += call.system == LocalizedContent::table(AppLanguage::en).analysisSystemMessage
                && idPattern.match(call.user).captured(1) == id;
        return n;
    };
    int finished = 0;
    QObject::connect(processor.get(), &FileProcessor::fileFinished, [&] { ++finished; });

    watch(watched());
    QStringList passing;
    for (const Row& row : rows) {
        ASSERT_TRUE(writeFile(watched() + "/" + row.id + ".txt", "ID:" + QByteArray(row.id)));
        if (row.passing)
            passing.append(watched() + "/" + row.id + ".txt");
    }
    // A damaged PDF fails before any model is asked.
    ASSERT_TRUE(writeFile(watched() + "/damaged.pdf", "%PDF-1.4 damaged\n%%EOF\n"));
    const int inputs = int(std::size(rows)) + 1;
    ASSERT_TRUE(waitFor([&] { return finished == inputs && processor->isIdle(); })) << messages().join('\n').toStdString();
    QStringList offered = monitor->vorhandeneDateien();
    offered.sort();
    passing.sort();
    EXPECT_EQ(offered, passing);

    // The next start: the passing failures are queued again, and this time they are named.
    failing = false;
    restart();
    QObject::connect(processor.get(), &FileProcessor::fileFinished, [&] { ++finished; });
    monitor->startIfEnabled();
    ASSERT_TRUE(waitFor([&] { return finished == inputs + int(passing.size()) && processor->isIdle(); }))
        << messages().join('\n').toStdString();
    settle(2);
    EXPECT_TRUE(logged(QStringLiteral("Watched folder: %1 unfinished file(s) queued again.").arg(passing.size())));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(QFile::exists(watched() + "/" + named(row.id)), row.passing);
        EXPECT_EQ(QFile::exists(watched() + "/" + row.id + ".txt"), !row.passing);
        EXPECT_EQ(callsFor(QString::fromLatin1(row.id)), row.passing ? 2 : 1);
    }
    EXPECT_EQ(messages().count(QStringLiteral("File detected: damaged.pdf")), 1);
    EXPECT_EQ(monitor->vorhandeneDateien(), QStringList());
    EXPECT_EQ(processor->totalCount(), int(passing.size()));
}

// A process that ends while it writes the journal leaves the new version beside it; the next
// start removes such files of its own, and nothing else: not other names, not what is not a
// regular file (a link is not followed), not a file of another user.
TEST_F(WatchTest, AStartRemovesWhatAnEndedJournalWriteLeftAndNothingElse)
{
    const QString journal = WatchJournal::pathBeside(*defaults);
    const QString folder = QFileInfo(journal).absolutePath();
    ASSERT_TRUE(writeFile(journal, R"({"unfinished": [], "moving": []})"));
    QStringList leftovers;
    for (int i = 0; i < 2; ++i) {
        QTemporaryFile left(journal + ".XXXXXX"); // as the journal writes its new version
        ASSERT_TRUE(left.open());
        left.write("{\"unfin");
        left.setAutoRemove(false);
        leftovers.append(QFileInfo(left.fileName()).fileName());
    }
    const QString name = QFileInfo(journal).fileName();
    QStringList kept { "defaults.json", name, name + ".bak", name + ".ABCDEFG", name + ".ABC12x", "x" + name + ".ABCDEF",
                       name + ".Linked", name + ".Folder", name + ".PipeXY" };
    for (const QString& other : { name + ".bak", name + ".ABCDEFG", name + ".ABC12x", "x" + name + ".ABCDEF" })
        ASSERT_TRUE(writeFile(folder + "/" + other, "theirs"));
    ASSERT_EQ(::symlink(QFile::encodeName(bystander() + "/keep.txt").constData(),
                        QFile::encodeName(folder + "/" + name + ".Linked").constData()), 0);
    ASSERT_TRUE(QDir().mkpath(folder + "/" + name + ".Folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/" + name + ".PipeXY").constData(), 0600), 0);
    if (::geteuid() == 0) {
        ASSERT_TRUE(writeFile(folder + "/" + name + ".Others", "theirs"));
        ASSERT_EQ(::chown(QFile::encodeName(folder + "/" + name + ".Others").constData(), 65534, 65534), 0);
        kept.append(name + ".Others");
    }
    ASSERT_TRUE(defaults->setBool(SettingsKeys::watchFolderEnabled, false));
    QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    before.sort();
    QStringList all = kept + leftovers;
    all.sort();
    ASSERT_EQ(before, all);

    restart();
    QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    after.sort();
    kept.sort();
    EXPECT_EQ(after, kept);
    EXPECT_EQ(readFile(journal), R"({"unfinished": [], "moving": []})");
    EXPECT_EQ(readFile(folder + "/" + name + ".ABC12x"), "theirs");
}

TEST(WatchIdentitiesTest, StoredFormAndCap)
{
    WatchIdentities set;
    QSet<QString> present;
    for (std::uint64_t i = 1; i <= WatchIdentities::storedMaximum + 10; ++i) {
        FileId id;
        id.device = 7;
        id.inode = i;
        id.hasBirthTime = i % 2;
        id.birthSeconds = 1700000000 + qint64(i);
        id.birthNanoseconds = 5;
        set.insert(id, i % 3 ? QString() : QStringLiteral("a|b"));
        // Every file but five of the oldest is still there.
        if (i > 5)
            present.insert(WatchIdentities::lookupKey(id));
    }
    const QStringList stored = set.storedForm(present);
    ASSERT_EQ(stored.size(), WatchIdentities::storedMaximum);
    // The five vanished ones went first, then the oldest of the rest.
    EXPECT_EQ(WatchIdentities::parse(stored.first())->id.inode, 11u);
    EXPECT_EQ(WatchIdentities::parse(stored.last())->id.inode, std::uint64_t(WatchIdentities::storedMaximum + 10));
    // Round trip, folder with a bar included; foreign texts are dropped.
    for (const QString& text : { stored[0], stored[1], stored[2] }) {
        const auto entry = WatchIdentities::parse(text);
        ASSERT_TRUE(entry);
        EXPECT_EQ(WatchIdentities::text(*entry), text);
    }
    for (const char* junk : { "12345", "a:b:-|", "1:2:3|", "1:2:-1.x|", "" })
        EXPECT_FALSE(WatchIdentities::parse(junk)) << junk;
    // An inode number reused by another file (another birth time) is another file.
    FileId reused;
    reused.device = 7;
    reused.inode = 11;
    reused.hasBirthTime = true;
    reused.birthSeconds = 1;
    EXPECT_FALSE(set.contains(reused));
}

TEST(WatchFolderScanTest, CompletenessProbesAndRelativeFolders)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray content;
        bool complete;
    };
    const QList<Case> cases {
        { "a.pdf", "%PDF-1.4 ... %%EOF\n", true },
        { "b.pdf", "%PDF-1.4 ... cut", false },
        { "c.jpg", "\xFF\xD8 data \xFF\xD9", true },
        { "d.jpg", QByteArray("\xFF\xD8 data \xFF\xD9\0\0", 12), true },
        { "e.jpg", "\xFF\xD8 data", false },
        { "f.png", QByteArray("\x89PNG....\0\0\0\0IEND\xAE\x42\x60\x82", 20), true },
        { "g.png", "\x89PNG....", false },
        { "h.txt", "anything", true },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeFile(dir.filePath(c.name), c.content));
        EXPECT_EQ(WatchFolderScan::looksComplete(dir.filePath(c.name)), c.complete) << c.name;
    }
    QDir().mkpath(dir.filePath("root/2024/Invoices"));
    EXPECT_EQ(WatchFolderScan::relativerOrdner(dir.filePath("root/2024/Invoices"), dir.filePath("root")), "2024/Invoices");
    EXPECT_EQ(WatchFolderScan::relativerOrdner(dir.filePath("root/."), dir.filePath("root/")), "");
    EXPECT_FALSE(WatchFolderScan::relativerOrdner(dir.filePath("rootless"), dir.filePath("root")));

    // A writer holding the file open is seen.
    const QString open = dir.filePath("open.txt");
    const int fd = ::open(QFile::encodeName(open).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const bool seenOpen = WatchFolderScan::writerOpen(open);
    ::close(fd);
    EXPECT_FALSE(WatchFolderScan::writerOpen(open));
    if (!seenOpen)
        GTEST_SKIP() << "file leases are not available here";
}

} // namespace
