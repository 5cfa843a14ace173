// A replacement of a scan by its searchable copy, ended at each of its steps: a child process of
// this executable runs SafeFiles::replaceWithContent and is killed at one step; a second child,
// the next run, settles what the first left. The folder then holds exactly one document (the
// scan or its searchable copy, as the step implies) and nothing hidden beside it, and a file
// written under the scan's name in the last moment keeps its content and gets its name back.
#include "platform/SafeFiles.h"

#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;
using Step = FileFaults::Step;

namespace {

const QByteArray scanBytes = "image only";
const QByteArray searchableBytes = "with text layer";
const QByteArray rescannedBytes = "rescanned";

const QRegularExpression temporaryPattern(QStringLiteral("^\\.scan\\.pdf\\.[A-Za-z0-9]{6}\\.part$"));

std::optional<Step> stepNamed(const QString& name)
{
    static const QHash<QString, Step> steps { { "Write", Step::Write }, { "Sync", Step::Sync }, { "Link", Step::Link },
                                              { "Exchange", Step::Exchange }, { "Unlink", Step::Unlink } };
    const auto found = steps.constFind(name);
    return found == steps.constEnd() ? std::nullopt : std::optional(found.value());
}

// The child. "replace" replaces QM_REPLACE_ROOT/folder/scan.pdf with its searchable copy and ends
// at the QM_REPLACE_OCCURRENCE-th time it reaches QM_REPLACE_STEP: killed, or with QM_REPLACE_HOLD
// it says so in the file "held" and waits there to be killed. With QM_REPLACE_RESCAN the scanner
// writes the file anew just before the first exchange; with QM_REPLACE_NAMED the file system
// has no unnamed files. "settle" settles the ledger and prints what became of each leftover and
// what was refused.
TEST(ReplacementInterruptionChild, Run)
{
    const QString mode = qEnvironmentVariable("QM_REPLACE_CHILD");
    if (mode.isEmpty())
        GTEST_SKIP() << "runs as a child of ReplacementInterruption*";
    const QString root = qEnvironmentVariable("QM_REPLACE_ROOT");
    const QString folder = root + QStringLiteral("/folder");
    const QString ledger = root + QStringLiteral("/ledger");
    if (mode == u"settle") {
        const SafeFiles::Settling settling = SafeFiles::finishInterruptedReplacements(ledger);
        for (const SafeFiles::Refusal& refusal : settling.refused)
            std::printf("refused %s\n", qPrintable(QFileInfo(refusal.path).fileName()));
        for (const SafeFiles::Leftover& leftover : settling.leftovers) {
            static const char* const fates[] = { "removed", "restored", "kept", "later" };
            std::printf("%s %s\n", fates[int(leftover.fate)], qPrintable(QFileInfo(leftover.temporary).fileName()));
        }
        std::fflush(stdout);
        return;
    }
    const QString target = folder + QStringLiteral("/scan.pdf");
    const std::optional<Step> endAt = stepNamed(qEnvironmentVariable("QM_REPLACE_STEP"));
    ASSERT_TRUE(endAt);
    const int occurrence = qEnvironmentVariableIntValue("QM_REPLACE_OCCURRENCE");
    const bool hold = qEnvironmentVariableIsSet("QM_REPLACE_HOLD");
    const bool rescan = qEnvironmentVariableIsSet("QM_REPLACE_RESCAN");
    const bool named = qEnvironmentVariableIsSet("QM_REPLACE_NAMED");
    const std::optional<FileVersion> version = FileVersion::of(target);
    ASSERT_TRUE(version);

    int reached = 0;
    bool rescanned = false;
    FileFaults::Scope faults([&](Step step, const QString& path) {
        if (path != folder && !path.startsWith(folder + QLatin1Char('/')))
            return 0;
        if (named && step == Step::CreateTemporary && path == folder)
            return EOPNOTSUPP;
        if (rescan && step == Step::Exchange && !rescanned) {
            rescanned = true;
            QFile::remove(target);
            writeFile(target, rescannedBytes);
        }
        if (step == *endAt && ++reached == occurrence) {
            if (hold) {
                writeFile(root + QStringLiteral("/held"), {});
                for (;;)
                    QThread::sleep(1);
            }
            ::raise(SIGKILL);
        }
        return 0;
    });
    const FileOutcome outcome = SafeFiles::replaceWithContent(target, *version, searchableBytes, ledger);
    FAIL() << "the step was never reached; outcome: " << outcome.message().toStdString();
}

QProcessEnvironment childEnvironment(const QString& root, const QString& mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QM_REPLACE_CHILD"), mode);
    env.insert(QStringLiteral("QM_REPLACE_ROOT"), root);
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp")); // the child's own test folders go with ours
    return env;
}

void startChild(QProcess& child, const QProcessEnvironment& env)
{
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=ReplacementInterruptionChild.Run") });
}

// The replacing child, to its end; whether it was killed.
bool replaceUntilKilled(const QString& root, const QProcessEnvironment& extra)
{
    QProcessEnvironment env = childEnvironment(root, QStringLiteral("replace"));
    env.insert(extra);
    QProcess child;
    startChild(child, env);
    EXPECT_TRUE(child.waitForFinished(60000));
    if (child.exitStatus() != QProcess::CrashExit)
        ADD_FAILURE() << child.readAllStandardOutput().constData() << child.readAllStandardError().constData();
    return child.exitStatus() == QProcess::CrashExit;
}

// The next run: what became of each leftover, one "fate name" line each ("refused name" for
// what it did not trust).
QStringList settleInChild(const QString& root)
{
    QProcess child;
    startChild(child, childEnvironment(root, QStringLiteral("settle")));
    EXPECT_TRUE(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << out.constData() << child.readAllStandardError().constData();
    QStringList fates;
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("removed ") || line.startsWith("restored ") || line.startsWith("kept ") || line.startsWith("later ")
            || line.startsWith("refused "))
            fates.append(QString::fromUtf8(line.left(line.indexOf(' '))));
    return fates;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The one temporary name among the folder's entries; empty when there is none or more than one.
QString temporaryIn(const QString& folder)
{
    const QStringList names = entries(folder).filter(temporaryPattern);
    return names.size() == 1 ? names.first() : QString();
}

class Interrupted : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : { "folder", "ledger", "tmp" })
            ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromLatin1(sub))));
        ASSERT_EQ(::chmod(QFile::encodeName(ledger()).constData(), 0700), 0); // as the application makes it
        ASSERT_TRUE(writeFile(scan(), scanBytes));
    }
    QString folder() const { return root.filePath("folder"); }
    QString scan() const { return root.filePath("folder/scan.pdf"); }
    QString ledger() const { return root.filePath("ledger"); }
    QProcessEnvironment endAt(const char* step, int occurrence = 1) const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("QM_REPLACE_STEP"), QString::fromLatin1(step));
        env.insert(QStringLiteral("QM_REPLACE_OCCURRENCE"), QString::number(occurrence));
        return env;
    }
    // A replacement killed after the exchange, with the scan under the temporary name and its
    // searchable copy under the scan's name: settled, the scan is removed.
    void killAfterTheExchange() { ASSERT_TRUE(replaceUntilKilled(root.path(), endAt("Unlink"))); }
    // A replacement killed as it exchanged back the scan written anew in the last moment: the
    // searchable copy under the scan's name, the new scan under the temporary name.
    void killWhileExchangingBack()
    {
        QProcessEnvironment env = endAt("Exchange", 2);
        env.insert(QStringLiteral("QM_REPLACE_RESCAN"), QStringLiteral("1"));
        ASSERT_TRUE(replaceUntilKilled(root.path(), env));
    }
    // The one note in the ledger; empty when there is none or more than one.
    QString note() const
    {
        const QStringList names = entries(ledger());
        return names.size() == 1 ? ledger() + '/' + names.first() : QString();
    }
    QJsonObject readNote() const { return QJsonDocument::fromJson(readFile(note())).object(); }
    bool writeNote(const QJsonObject& object) const
    {
        return writeFile(note(), QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    QTemporaryDir root;
};

struct Ending {
    const char* name;
    const char* step;
    int occurrence;
    bool rescan;         // the scanner writes the file anew just before the first exchange
    bool named;          // on a file system without unnamed files: the new file is named at once
    QByteArray document; // what the scan's name holds afterwards
    QByteArray aside;    // what a temporary beside it holds afterwards; empty: none is left
    const char* fate;    // what the next run reports of the leftover; null: nothing was left
};

void PrintTo(const Ending& row, std::ostream* out) { *out << row.name << (row.named ? " (named at once)" : ""); }

class ReplacementInterruption : public Interrupted, public ::testing::WithParamInterface<Ending> {};

TEST_P(ReplacementInterruption, TheNextRunLeavesExactlyTheDocument)
{
    const Ending& row = GetParam();
    QProcessEnvironment env = endAt(row.step, row.occurrence);
    if (row.rescan)
        env.insert(QStringLiteral("QM_REPLACE_RESCAN"), QStringLiteral("1"));
    if (row.named)
        env.insert(QStringLiteral("QM_REPLACE_NAMED"), QStringLiteral("1"));
    ASSERT_TRUE(replaceUntilKilled(root.path(), env)) << "the replacement was to end at " << row.step;

    EXPECT_EQ(settleInChild(root.path()), row.fate ? QStringList { QString::fromLatin1(row.fate) } : QStringList());
    EXPECT_EQ(readFile(scan()), row.document);
    if (row.aside.isEmpty()) {
        EXPECT_EQ(entries(folder()), QStringList { "scan.pdf" });
    } else {
        const QString aside = temporaryIn(folder());
        ASSERT_FALSE(aside.isEmpty()) << entries(folder()).join(' ').toStdString();
        EXPECT_EQ(entries(folder()), (QStringList { aside, "scan.pdf" }));
        EXPECT_EQ(readFile(folder() + '/' + aside), row.aside);
    }
    EXPECT_EQ(entries(ledger()), QStringList()) << "every note is settled";
    // A further run finds nothing more to do.
    EXPECT_EQ(settleInChild(root.path()), QStringList());
}

// Every step of the replacement; those after the new file has its name once with unnamed files
// and once on a file system without them.
std::vector<Ending> endings()
{
    std::vector<Ending> rows {
        // The new file is being written, or synced: the scan stands, and nothing else has a name.
        { "writing", "Write", 1, false, false, scanBytes, {}, nullptr },
        { "syncing", "Sync", 1, false, false, scanBytes, {}, nullptr },
        // Noted, about to be named.
        { "naming", "Link", 1, false, false, scanBytes, {}, nullptr },
        // Named at once, while it is written or synced: a duplicate of the scan beside it.
        { "writing", "Write", 1, false, true, scanBytes, {}, "removed" },
        { "syncing", "Sync", 1, false, true, scanBytes, {}, "removed" },
    };
    for (const bool named : { false, true }) {
        const std::vector<Ending> after {
            // Named beside the scan, before the exchange: the copy is a duplicate of the scan.
            { "exchanging", "Exchange", 1, false, named, scanBytes, {}, "removed" },
            // Exchanged and checked: the scan lies under the temporary name, the copy took its place.
            { "removingTheScan", "Unlink", 1, false, named, searchableBytes, {}, "removed" },
            // The scanner wrote the file in the last moment; it came out under the temporary name
            // and was about to be exchanged back: it gets its name back, and the copy of the scan
            // before it stays beside it, the only copy of that scan's content.
            { "exchangingBack", "Exchange", 2, true, named, rescannedBytes, searchableBytes, "restored" },
            // Exchanged back, the copy about to be removed: the same two files stay.
            { "removingTheCopy", "Unlink", 1, true, named, rescannedBytes, searchableBytes, "kept" },
        };
        rows.insert(rows.end(), after.begin(), after.end());
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachStep, ReplacementInterruption, ::testing::ValuesIn(endings()),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.name) + (info.param.named ? "_named" : "_unnamed");
                         });

// Only what a note proves to be ours is touched: a file that merely carries a name like ours,
// and a file put under the noted temporary name after the run ended, are kept as they are.
TEST_F(Interrupted, AFileMerelyNamedLikeALeftoverIsKept)
{
    const QString strangers = folder() + "/.scan.pdf.AbC123.part";
    ASSERT_TRUE(writeFile(strangers, "a stranger's"));
    // Killed with the copy named beside the scan, which is then put aside for another file.
    ASSERT_TRUE(replaceUntilKilled(root.path(), endAt("Exchange")));
    QStringList names = entries(folder()).filter(temporaryPattern);
    names.removeAll(".scan.pdf.AbC123.part");
    ASSERT_EQ(names.size(), 1);
    const QString noted = folder() + '/' + names.first();
    ASSERT_TRUE(QFile::remove(noted));
    ASSERT_TRUE(writeFile(noted, "someone else's"));

    EXPECT_EQ(settleInChild(root.path()), QStringList { "kept" });
    EXPECT_EQ(readFile(strangers), "a stranger's");
    EXPECT_EQ(readFile(noted), "someone else's");
    EXPECT_EQ(readFile(scan()), scanBytes);
    EXPECT_EQ(entries(folder()).size(), 3);
}

// The file written in the last moment lies under the temporary name and its own name is free
// by the next run (the searchable copy was removed meanwhile): it is moved back.
TEST_F(Interrupted, TheFileWrittenLastGetsItsFreeNameBack)
{
    QProcessEnvironment env = endAt("Exchange", 2);
    env.insert(QStringLiteral("QM_REPLACE_RESCAN"), QStringLiteral("1"));
    ASSERT_TRUE(replaceUntilKilled(root.path(), env));
    ASSERT_TRUE(QFile::remove(scan()));
    EXPECT_EQ(settleInChild(root.path()), QStringList { "restored" });
    EXPECT_EQ(entries(folder()), QStringList { "scan.pdf" });
    EXPECT_EQ(readFile(scan()), rescannedBytes);
}

// A replacement that is still running holds its note: a run beside it leaves its temporary
// alone, and the run after its end removes it.
TEST_F(Interrupted, ALiveReplacementIsLeftAlone)
{
    QProcessEnvironment env = childEnvironment(root.path(), QStringLiteral("replace"));
    env.insert(endAt("Exchange"));
    env.insert(QStringLiteral("QM_REPLACE_HOLD"), QStringLiteral("1"));
    QProcess live;
    startChild(live, env);
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(root.filePath("held")) && !deadline.hasExpired() && live.state() != QProcess::NotRunning)
        live.waitForFinished(20);
    ASSERT_TRUE(QFile::exists(root.filePath("held"))) << live.readAllStandardOutput().constData();
    const QString temporary = temporaryIn(folder());
    ASSERT_FALSE(temporary.isEmpty());

    EXPECT_EQ(settleInChild(root.path()), QStringList());
    EXPECT_EQ(entries(folder()), (QStringList { temporary, "scan.pdf" }));
    EXPECT_EQ(entries(ledger()).size(), 1);

    live.kill();
    ASSERT_TRUE(live.waitForFinished(10000));
    EXPECT_EQ(settleInChild(root.path()), QStringList { "removed" });
    EXPECT_EQ(entries(folder()), QStringList { "scan.pdf" });
    EXPECT_EQ(readFile(scan()), scanBytes);
}

// What is newer than the settling process, and a leftover a writer still holds open, wait for
// a later run.
TEST_F(Interrupted, WhatIsNewerThanTheProcessOrStillWrittenWaits)
{
    ASSERT_TRUE(replaceUntilKilled(root.path(), endAt("Unlink")));
    const QString temporary = temporaryIn(folder());
    ASSERT_FALSE(temporary.isEmpty());
    // This process began before the replacement that was killed.
    EXPECT_TRUE(SafeFiles::finishInterruptedReplacements(ledger()).leftovers.isEmpty());
    EXPECT_EQ(entries(folder()), (QStringList { temporary, "scan.pdf" }));
    EXPECT_EQ(entries(ledger()).size(), 1);

    const int writer = ::open(QFile::encodeName(folder() + '/' + temporary).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(settleInChild(root.path()), QStringList { "later" });
    EXPECT_EQ(entries(folder()), (QStringList { temporary, "scan.pdf" }));
    ::close(writer);

    EXPECT_EQ(settleInChild(root.path()), QStringList { "removed" });
    EXPECT_EQ(entries(folder()), QStringList { "scan.pdf" });
    EXPECT_EQ(readFile(scan()), searchableBytes);
    EXPECT_EQ(entries(ledger()), QStringList());
}

// The test name of a table row.
template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// A file goes back under the scan's name only when the note names it as the one that came out
// of the exchange. A file someone put under the temporary name since, and one that a note naming
// no such file cannot tell apart from it, are kept where they are.
struct Restoring {
    const char* name;
    bool olderNote;        // the note names no file that came out (as earlier versions wrote it)
    bool copyRemoved;      // the searchable copy no longer holds the scan's name
    bool strangerAside;    // a file put under the temporary name since the run ended
    const char* fate;
    QByteArray document;   // the scan's name afterwards; empty: none
    QByteArray aside;      // the temporary afterwards
};

void PrintTo(const Restoring& row, std::ostream* out) { *out << row.name; }

class RestoringInterrupted : public Interrupted, public ::testing::WithParamInterface<Restoring> {};

TEST_P(RestoringInterrupted, OnlyTheNotedFileGetsTheNameBack)
{
    const Restoring& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(killWhileExchangingBack());
    const QString aside = temporaryIn(folder());
    ASSERT_FALSE(aside.isEmpty());
    QJsonObject noted = readNote();
    ASSERT_TRUE(noted.contains("outgoing")) << "the file that came out is noted before it is exchanged back";
    if (row.olderNote) {
        noted.remove("outgoing");
        ASSERT_TRUE(writeNote(noted));
    }
    if (row.copyRemoved) {
        ASSERT_TRUE(QFile::remove(scan()));
    }
    if (row.strangerAside) {
        ASSERT_TRUE(QFile::remove(folder() + '/' + aside));
        ASSERT_TRUE(writeFile(folder() + '/' + aside, "a stranger's"));
    }

    EXPECT_EQ(settleInChild(root.path()), QStringList { row.fate });
    EXPECT_EQ(readFile(scan()), row.document);
    EXPECT_EQ(QFile::exists(scan()), !row.document.isEmpty());
    EXPECT_EQ(readFile(folder() + '/' + aside), row.aside);
    EXPECT_EQ(entries(ledger()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Notes, RestoringInterrupted,
    ::testing::Values(
        Restoring { "strangerUnderTheTemporaryName", false, false, true, "kept", searchableBytes, "a stranger's" },
        Restoring { "strangerWhileTheNameIsFree", false, true, true, "kept", {}, "a stranger's" },
        Restoring { "olderNoteWhileTheNameIsFree", true, true, false, "kept", {}, rescannedBytes },
        // The searchable copy under the scan's name proves the exchange, and exchanging keeps both.
        Restoring { "olderNoteWhileTheCopyHoldsTheName", true, false, false, "restored", rescannedBytes, searchableBytes }),
    rowName<Restoring>);

// The ledger is read only as a private folder of the user's, and a note only when it is the
// user's own: what anyone else could have put there is reported and left as it is, and so is
// everything its notes name.
struct Untrusted {
    const char* name;
    std::function<bool(const QString& ledger, const QString& note)> make; // false: not possible here
};

void PrintTo(const Untrusted& row, std::ostream* out) { *out << row.name; }

class UntrustedLedger : public Interrupted, public ::testing::WithParamInterface<Untrusted> {};

bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }
bool giveAway(const QString& path) { return ::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0; }

TEST_P(UntrustedLedger, IsReportedAndLeftAlone)
{
    ASSERT_NO_FATAL_FAILURE(killAfterTheExchange());
    const QString aside = temporaryIn(folder());
    ASSERT_FALSE(aside.isEmpty());
    const QString noted = note();
    ASSERT_FALSE(noted.isEmpty());
    if (!GetParam().make(ledger(), noted))
        GTEST_SKIP() << "giving a file to another user needs privileges this run lacks";

    const QStringList once = settleInChild(root.path());
    EXPECT_EQ(once, QStringList { "refused" });
    EXPECT_EQ(entries(folder()), (QStringList { aside, "scan.pdf" }));
    EXPECT_EQ(readFile(folder() + '/' + aside), scanBytes);
    EXPECT_EQ(readFile(scan()), searchableBytes);
    EXPECT_TRUE(QFile::exists(noted));
}

INSTANTIATE_TEST_SUITE_P(
    Ledgers, UntrustedLedger,
    ::testing::Values(
        Untrusted { "aSymbolicLink",
                    [](const QString& ledger, const QString&) {
                        return QFile::rename(ledger, ledger + ".real") && QFile::link(ledger + ".real", ledger);
                    } },
        Untrusted { "openToTheGroup", [](const QString& ledger, const QString&) { return setMode(ledger, 0750); } },
        Untrusted { "openToOthers", [](const QString& ledger, const QString&) { return setMode(ledger, 0703); } },
        Untrusted { "ownedByAnotherUser", [](const QString& ledger, const QString&) { return giveAway(ledger); } },
        Untrusted { "aNoteOfAnotherUser", [](const QString&, const QString& note) { return giveAway(note); } }),
    rowName<Untrusted>);

// A pipe among the notes, named like a note or like one being written, is skipped without waiting
// for a writer, and the notes beside it are settled.
TEST_F(Interrupted, APipeAmongTheNotesIsSkipped)
{
    ASSERT_NO_FATAL_FAILURE(killAfterTheExchange());
    for (const char* name : { "0.json", ".0" })
        ASSERT_EQ(::mkfifo(QFile::encodeName(ledger() + '/' + name).constData(), 0600), 0);
    QStringList fates = settleInChild(root.path());
    fates.sort();
    EXPECT_EQ(fates, (QStringList { "refused", "refused", "removed" }));
    EXPECT_EQ(entries(folder()), QStringList { "scan.pdf" });
    EXPECT_EQ(readFile(scan()), searchableBytes);
    EXPECT_EQ(entries(ledger()), (QStringList { ".0", "0.json" }));
}

// The scan's folder is the root of a file system that is not mounted at the next start: the
// folder found there, an empty mount point or another disk, is on another device than the one
// noted, so the note waits, and once the file system is back its leftover is settled. (The
// device noted is changed instead of the mount: the folder found is then on another device.)
struct Mounting {
    const char* name;
    bool deviceDiffers; // the folder is found on another device than noted
    bool emptied;       // and its leftovers are not to be seen there
    bool olderNote;     // the note names no device (as earlier versions wrote it)
};

void PrintTo(const Mounting& row, std::ostream* out) { *out << row.name; }

class MountedInterrupted : public Interrupted, public ::testing::WithParamInterface<Mounting> {};

TEST_P(MountedInterrupted, ANoteWaitsForItsFileSystem)
{
    const Mounting& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(killAfterTheExchange());
    const QString aside = temporaryIn(folder());
    ASSERT_FALSE(aside.isEmpty());
    const QByteArray written = readFile(note());
    QJsonObject noted = readNote();
    const std::optional<FileId> folderId = FileId::of(folder(), true);
    ASSERT_TRUE(folderId);
    ASSERT_EQ(noted.value("folderDevice").toString(), QString::number(folderId->device)) << written.constData();
    if (row.deviceDiffers)
        noted.insert("folderDevice", QString::number(folderId->device + 1));
    if (row.olderNote)
        noted.remove("folderDevice");
    ASSERT_TRUE(writeNote(noted));
    const QString mounted = root.filePath("mounted");
    if (row.emptied) {
        ASSERT_TRUE(QDir().rename(folder(), mounted));
        ASSERT_TRUE(QDir().mkdir(folder()));
    }

    if (row.deviceDiffers) {
        EXPECT_EQ(settleInChild(root.path()), QStringList { "later" });
        ASSERT_FALSE(note().isEmpty()) << "the note waits";
        // The file system is back.
        if (row.emptied) {
            ASSERT_TRUE(QDir().rmdir(folder()));
            ASSERT_TRUE(QDir().rename(mounted, folder()));
        }
        EXPECT_EQ(entries(folder()), (QStringList { aside, "scan.pdf" }));
        ASSERT_TRUE(writeFile(note(), written));
    }
    EXPECT_EQ(settleInChild(root.path()), QStringList { "removed" });
    EXPECT_EQ(entries(folder()), QStringList { "scan.pdf" });
    EXPECT_EQ(readFile(scan()), searchableBytes);
    EXPECT_EQ(entries(ledger()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Folders, MountedInterrupted,
                         ::testing::Values(Mounting { "onItsNotedDevice", false, false, false },
                                           Mounting { "anEmptyMountPoint", true, true, false },
                                           Mounting { "anotherFileSystemMountedThere", true, false, false },
                                           Mounting { "olderNoteWithoutADevice", false, false, true }),
                         rowName<Mounting>);

} // namespace
