#include "platform/FileTags.h"
#include "platform/SafeFiles.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;
using Step = FileFaults::Step;

namespace {

// Every name in the folder, hidden ones included: a failed operation must leave no temporary file.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A hook that fails one step, once, with the given error (only on paths ending so, when given).
FileFaults::Hook failOnce(Step step, int error, const QString& pathEnd = {})
{
    auto fired = std::make_shared<bool>(false);
    return [=](Step s, const QString& path) {
        if (s != step || *fired || !path.endsWith(pathEnd))
            return 0;
        *fired = true;
        return error;
    };
}

// A hook that makes the same-file-system rename report EXDEV, so the copying road runs on one disk.
FileFaults::Hook asIfAcrossDevices(FileFaults::Hook then = {})
{
    return [=](Step s, const QString& path) {
        if (s == Step::RenameNoReplace)
            return EXDEV;
        return then ? then(s, path) : 0;
    };
}

// A folder on another file system than the temporary folder, when this machine has one.
std::optional<QString> otherFileSystem(const QString& than)
{
    struct stat a {}, b {};
    if (::stat("/dev/shm", &b) != 0 || ::stat(QFile::encodeName(than).constData(), &a) != 0 || a.st_dev == b.st_dev)
        return std::nullopt;
    if (::access("/dev/shm", W_OK) != 0)
        return std::nullopt;
    return QStringLiteral("/dev/shm");
}

class SafeFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(SafeFilesTest, MoveTakesAFreeNameAndRefusesATakenOne)
{
    ASSERT_TRUE(writeFile(path("a.pdf"), "scan"));
    FileOutcome moved = SafeFiles::moveNoReplace(path("a.pdf"), path("b.pdf"));
    ASSERT_TRUE(moved.ok()) << moved.message().toStdString();
    EXPECT_EQ(moved.path, path("b.pdf"));
    EXPECT_EQ(readFile(path("b.pdf")), "scan");
    EXPECT_FALSE(QFile::exists(path("a.pdf")));

    ASSERT_TRUE(writeFile(path("c.pdf"), "other"));
    FileOutcome refused = SafeFiles::moveNoReplace(path("c.pdf"), path("b.pdf"));
    EXPECT_TRUE(refused.nameTaken());
    EXPECT_EQ(readFile(path("b.pdf")), "scan");
    EXPECT_EQ(readFile(path("c.pdf")), "other");

    EXPECT_EQ(SafeFiles::moveNoReplace(path("missing"), path("x")).error, ENOENT);
}

// Every road a move can take never replaces a taken name and leaves no partial file behind.
TEST_F(SafeFilesTest, EveryMoveRoadRefusesATakenName)
{
    struct Road {
        const char* name;
        FileFaults::Hook hook;
    };
    const std::vector<Road> roads = {
        { "rename without replace", {} },
        { "hard link (no rename flag)", [](Step s, const QString&) { return s == Step::RenameNoReplace ? EINVAL : 0; } },
        { "placeholder (no flag, no links)",
          [](Step s, const QString&) { return s == Step::RenameNoReplace ? EINVAL : s == Step::Link ? EPERM : 0; } },
        { "copy across devices", asIfAcrossDevices() },
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        QTemporaryDir folder;
        const QString from = folder.filePath("from.txt"), to = folder.filePath("to.txt");
        ASSERT_TRUE(writeFile(from, "new"));
        ASSERT_TRUE(writeFile(to, "old"));
        {
            FileFaults::Scope scope(road.hook);
            EXPECT_TRUE(SafeFiles::moveNoReplace(from, to).nameTaken());
        }
        EXPECT_EQ(readFile(to), "old");
        EXPECT_EQ(readFile(from), "new");
        EXPECT_EQ(entries(folder.path()), (QStringList { "from.txt", "to.txt" }));

        QFile::remove(to);
        {
            FileFaults::Scope scope(road.hook);
            FileOutcome outcome = SafeFiles::moveNoReplace(from, to);
            EXPECT_TRUE(outcome.ok()) << outcome.message().toStdString();
        }
        EXPECT_EQ(readFile(to), "new");
        EXPECT_EQ(entries(folder.path()), QStringList { "to.txt" });
    }
}

// A failure at any step of the copying road keeps the source whole and leaves nothing else.
TEST_F(SafeFilesTest, CopyingMoveFailingAtAnyStepLosesNothing)
{
    struct Fault {
        Step step;
        int error;
        QString pathEnd;
    };
    const std::vector<Fault> faults = {
        { Step::CreateTemporary, EACCES, {} }, { Step::Write, ENOSPC, {} }, { Step::Sync, EIO, {} },
        { Step::Link, EEXIST, {} },            { Step::Link, EDQUOT, {} },  { Step::Unlink, EACCES, "/scan.pdf" },
    };
    const QByteArray content(3 << 20, 'x'); // more than one copy buffer
    for (const Fault& fault : faults) {
        SCOPED_TRACE(testing::Message() << "step " << int(fault.step) << " errno " << fault.error);
        QTemporaryDir folder;
        const QString from = folder.filePath("scan.pdf"), to = folder.filePath("filed.pdf");
        ASSERT_TRUE(writeFile(from, content));
        FileFaults::Scope scope(asIfAcrossDevices(failOnce(fault.step, fault.error, fault.pathEnd)));
        FileOutcome outcome = SafeFiles::moveNoReplace(from, to);
        EXPECT_EQ(outcome.error, fault.error);
        EXPECT_EQ(readFile(from), content);
        EXPECT_EQ(entries(folder.path()), QStringList { "scan.pdf" });
    }
}

TEST_F(SafeFilesTest, CopyingMoveKeepsModeTimesAndTags)
{
    const QString from = path("scan.pdf");
    ASSERT_TRUE(writeFile(from, "scan"));
    ASSERT_EQ(::chmod(QFile::encodeName(from).constData(), 0640), 0);
    const struct timespec times[2] = { { 1000000000, 0 }, { 1234567890, 123456789 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(from).constData(), times, 0), 0);
    ASSERT_TRUE(FileTags::replace(from, { "Invoice", "2024" }).ok());

    const std::optional<QString> other = otherFileSystem(dir.path());
    QTemporaryDir otherDir(other ? *other + "/qm-safefiles-XXXXXX" : QString());
    const QString to = other ? otherDir.filePath("filed.pdf") : path("filed.pdf");
    std::optional<FileFaults::Scope> scope;
    if (!other)
        scope.emplace(asIfAcrossDevices());
    ASSERT_TRUE(SafeFiles::moveNoReplace(from, to).ok());

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(to).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(st.st_mtim.tv_nsec, 123456789);
    EXPECT_EQ(FileTags::read(to).names, (QStringList { "Invoice", "2024" }));
    EXPECT_FALSE(QFile::exists(from));
}

TEST_F(SafeFilesTest, FreeNameSkipsNamesTakenEvenBetweenCheckAndMove)
{
    ASSERT_TRUE(writeFile(path("doc.pdf"), "mine"));
    ASSERT_TRUE(writeFile(path("Invoice.pdf"), "first"));
    auto candidate = [&](int n) {
        return n == 0 ? path("Invoice.pdf") : path(QStringLiteral("Invoice (%1).pdf").arg(n));
    };
    // Someone else creates "Invoice (1).pdf" just before our move reaches it.
    FileFaults::Scope scope([&](Step s, const QString& p) {
        if (s == Step::RenameNoReplace && p == candidate(1) && !QFile::exists(p))
            writeFile(p, "theirs");
        return 0;
    });
    FileOutcome outcome = SafeFiles::moveToFreeName(path("doc.pdf"), candidate);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.path, candidate(2));
    EXPECT_EQ(readFile(candidate(0)), "first");
    EXPECT_EQ(readFile(candidate(1)), "theirs");
    EXPECT_EQ(readFile(candidate(2)), "mine");

    ASSERT_TRUE(writeFile(path("again.pdf"), "x"));
    EXPECT_TRUE(SafeFiles::moveToFreeName(path("again.pdf"), candidate, 2).nameTaken());
    EXPECT_EQ(readFile(path("again.pdf")), "x");
}

class ReplaceTest : public SafeFilesTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeFile(path("scan.pdf"), "image only"));
        ASSERT_EQ(::chmod(QFile::encodeName(path("scan.pdf")).constData(), 0604), 0);
        ASSERT_TRUE(FileTags::replace(path("scan.pdf"), { "Scan" }).ok());
        version = *FileVersion::of(path("scan.pdf"));
        ASSERT_TRUE(writeFile(path(".scan.searchable"), "with text layer"));
    }
    FileVersion version;
};

TEST_F(ReplaceTest, ReplacesTheUnchangedFileKeepingModeAndTags)
{
    FileOutcome outcome = SafeFiles::replaceIfUnchanged(path("scan.pdf"), version, path(".scan.searchable"));
    ASSERT_TRUE(outcome.ok()) << outcome.message().toStdString();
    EXPECT_EQ(readFile(path("scan.pdf")), "with text layer");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("scan.pdf")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(FileTags::read(path("scan.pdf")).names, QStringList { "Scan" });
    EXPECT_EQ(entries(dir.path()), QStringList { "scan.pdf" });
}

// The scanner writes the file again: before the check, by a new file between check and exchange,
// or the file disappears. The newer file is kept every time, and the replacement stays for the caller.
TEST_F(ReplaceTest, KeepsAFileThatChangedAtAnyMoment)
{
    struct Change {
        const char* name;
        std::function<void(const QString&)> before;     // right away
        std::function<void(const QString&)> inExchange; // between the check and the exchange
        QByteArray expected;                             // content left at the name
    };
    const std::vector<Change> changes = {
        { "appended in place", [](const QString& p) {
              QFile f(p);
              ASSERT_TRUE(f.open(QIODevice::Append));
              f.write(" page 2");
          }, {}, "image only page 2" },
        { "written anew before", [](const QString& p) {
              QFile::remove(p);
              writeFile(p, "rescanned");
          }, {}, "rescanned" },
        { "written anew during", {}, [](const QString& p) {
              QFile::remove(p);
              writeFile(p, "rescanned");
          }, "rescanned" },
        { "removed", [](const QString& p) { QFile::remove(p); }, {}, QByteArray() },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        SetUp();
        const QString target = path("scan.pdf");
        if (change.before)
            change.before(target);
        FileOutcome outcome;
        bool changedOnce = false;
        {
            FileFaults::Scope scope([&](Step s, const QString& p) {
                if (s == Step::Exchange && change.inExchange && p == target && !changedOnce) {
                    changedOnce = true;
                    change.inExchange(target);
                }
                return 0;
            });
            outcome = SafeFiles::replaceIfUnchanged(target, version, path(".scan.searchable"));
        }
        EXPECT_TRUE(outcome.fileChanged);
        EXPECT_FALSE(outcome.ok());
        EXPECT_EQ(readFile(target), change.expected);
        EXPECT_EQ(readFile(path(".scan.searchable")), "with text layer");
        QFile::remove(target);
    }
}

TEST_F(ReplaceTest, WorksWithoutAtomicExchangeAndAcrossFileSystems)
{
    {
        FileFaults::Scope scope([](Step s, const QString&) { return s == Step::Exchange ? EINVAL : 0; });
        ASSERT_TRUE(SafeFiles::replaceIfUnchanged(path("scan.pdf"), version, path(".scan.searchable")).ok());
    }
    EXPECT_EQ(readFile(path("scan.pdf")), "with text layer");
    EXPECT_EQ(entries(dir.path()), QStringList { "scan.pdf" });

    const std::optional<QString> other = otherFileSystem(dir.path());
    if (!other)
        GTEST_SKIP() << "no second file system";
    QTemporaryDir otherDir(*other + "/qm-safefiles-XXXXXX");
    const QString replacement = otherDir.filePath("ocr.pdf");
    ASSERT_TRUE(writeFile(replacement, "from elsewhere"));
    version = *FileVersion::of(path("scan.pdf"));
    ASSERT_TRUE(SafeFiles::replaceIfUnchanged(path("scan.pdf"), version, replacement).ok());
    EXPECT_EQ(readFile(path("scan.pdf")), "from elsewhere");
    EXPECT_FALSE(QFile::exists(replacement));
    EXPECT_EQ(entries(dir.path()), QStringList { "scan.pdf" });
}

TEST(FileIdTest, FollowsTheFileNotTheName)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    ASSERT_TRUE(writeFile(a, "1"));
    const FileId before = *FileId::of(a);
    ASSERT_EQ(::rename(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    EXPECT_EQ(*FileId::of(b), before);

    ASSERT_TRUE(writeFile(a, "2"));
    EXPECT_NE(*FileId::of(a), before);

    const QString link = dir.filePath("link");
    ASSERT_EQ(::symlink("b", QFile::encodeName(link).constData()), 0);
    EXPECT_NE(*FileId::of(link), before);
    EXPECT_EQ(*FileId::of(link, true), before);

    int error = 0;
    EXPECT_FALSE(FileId::of(dir.filePath("none"), false, &error));
    EXPECT_EQ(error, ENOENT);
}

TEST(FileTagsTest, ReadsAndWritesWhatFileManagersUse)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Rechnung.pdf");
    ASSERT_TRUE(writeFile(file, "x"));
    EXPECT_TRUE(FileTags::read(file).ok());
    EXPECT_TRUE(FileTags::read(file).names.isEmpty());

    // Blank names vanish, a name with a comma cannot be stored in the list.
    ASSERT_TRUE(FileTags::replace(file, { "Rechnung", " Steuer 2024 ", "", "A,B", "Ärzte" }).ok());
    EXPECT_EQ(FileTags::read(file).names, (QStringList { "Rechnung", "Steuer 2024", "Ärzte" }));

    if (TestEnvironment::hasProgram("getfattr")) {
        const auto got = TestEnvironment::run("getfattr", { "--only-values", "-n", "user.xdg.tags", file });
        ASSERT_TRUE(got.ok()) << got.standardError.constData();
        EXPECT_EQ(QString::fromUtf8(got.standardOutput), QStringLiteral("Rechnung,Steuer 2024,Ärzte"));
    }
    if (TestEnvironment::hasProgram("setfattr")) {
        ASSERT_TRUE(TestEnvironment::run("setfattr", { "-n", "user.xdg.tags", "-v", "Work, Blue,,Privat", file }).ok());
        EXPECT_EQ(FileTags::read(file).names, (QStringList { "Work", "Blue", "Privat" }));
    }

    ASSERT_TRUE(FileTags::replace(file, {}).ok());
    EXPECT_EQ(::getxattr(QFile::encodeName(file).constData(), "user.xdg.tags", nullptr, 0), -1);
    EXPECT_EQ(errno, ENODATA);
    EXPECT_TRUE(FileTags::replace(file, {}).ok()); // nothing to remove is fine
}

TEST(FileTagsTest, ReportsFileSystemsWithoutTagsAsErrors)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f");
    ASSERT_TRUE(writeFile(file, "x"));
    FileFaults::Scope scope([](Step s, const QString&) {
        return s == Step::ReadTags || s == Step::WriteTags ? ENOTSUP : 0;
    });
    const FileTags::ReadResult read = FileTags::read(file);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error, ENOTSUP);
    EXPECT_EQ(FileTags::replace(file, { "A" }).error, ENOTSUP);
}

TEST(FileTagsTest, MissingFileIsAnError)
{
    QTemporaryDir dir;
    EXPECT_EQ(FileTags::read(dir.filePath("missing")).error, ENOENT);
    EXPECT_EQ(FileTags::replace(dir.filePath("missing"), { "A" }).error, ENOENT);
}

} // namespace
