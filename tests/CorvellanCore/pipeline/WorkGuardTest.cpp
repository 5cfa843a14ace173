// No file ends the application twice: a child process of this executable watches a folder with
// three files and is killed inside one of them (its naming call); started again, it is killed
// there again. The start after that sets the file aside: the log names it, it is not queued
// again nor offered as an existing file, and it is left as it was, while the other files are
// processed. Runs that ended in different files, or a run that ended normally in between, set
// nothing aside; a new file under the set-aside name is processed, and so is the set-aside file
// when it is handed over again.
#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "foundation/LogManager.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"
#include "pipeline/WatchFolderMonitor.h"
#include "pipeline/WorkGuard.h"
#include "reading/ReaderProcess.h"

#include "support/ScriptedModel.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

const QStringList inputs { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") };

QString named(const QString& id) { return QStringLiteral("2024-05-01 - Letter - %1.txt").arg(id); }

QByteArray content(const QString& id) { return "A letter, ID:" + id.toUtf8(); }

// The child: a processor guarding its work in QM_GUARD_ROOT/data and a monitor of the folder
// QM_GUARD_ROOT/watched, on the settings kept there. The first run chooses the folder and writes
// the inputs; later runs start watching as the application does. In the naming call of the file
// QM_GUARD_BLOCK it says "inside" and waits to be killed ("kill") or ends the run normally
// ("quit"); otherwise it hands over QM_GUARD_HAND_OVER, if set, and waits until every file of
// QM_GUARD_EXPECT is named.
TEST(WorkGuardChild, Run)
{
    const QString root = qEnvironmentVariable("QM_GUARD_ROOT");
    if (root.isEmpty())
        GTEST_SKIP() << "runs as a child of WorkGuardRuns.*";
    const QString watched = root + QStringLiteral("/watched");
    const QString block = qEnvironmentVariable("QM_GUARD_BLOCK");
    const bool quitInside = qEnvironmentVariable("QM_GUARD_ON_BLOCK") == u"quit";
    const QStringList expected = qEnvironmentVariable("QM_GUARD_EXPECT").split(QLatin1Char(','), Qt::SkipEmptyParts);

    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
    LogManager log(root + QStringLiteral("/logs"));
    FileProcessor processor(log);
    if (qEnvironmentVariable("QM_TEST_READER") == u"process")
        processor.setReader(std::make_shared<ProcessDocumentReader>());
    processor.guardWork(root + QStringLiteral("/data"));
    UserDefaults defaults(root + QStringLiteral("/defaults.json"));

    ScriptedModel model;
    model.onSystem(LocalizedContent::table(AppLanguage::en).analysisSystemMessage).replyWith([&](const ScriptedModel::Call& call) {
        static const QRegularExpression idPattern(QStringLiteral("ID:(\\w+)"));
        const QString id = idPattern.match(call.user).captured(1);
        std::printf("naming %s\n", qPrintable(id));
        std::fflush(stdout);
        if (id == block) {
            if (quitInside) {
                // As the application quits: the run ends normally, with the file still in work.
                QMetaObject::invokeMethod(qApp, [&] {
                    processor.endRun();
                    log.flush();
                    std::fflush(stdout);
                    ::_exit(0);
                }, Qt::QueuedConnection);
            } else {
                std::printf("inside\n");
                std::fflush(stdout);
            }
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        return QStringLiteral(R"({"date": "2024-05-01", "type": "Letter", "details": "%1"})").arg(id);
    });

    WatchFolderMonitor monitor(processor, log, defaults);
    WatchFolderMonitor::Timing timing;
    timing.stabilityMs = 100;
    timing.rescanMs = 500;
    timing.eventLatencyMs = 20;
    monitor.setTiming(timing);
    if (qEnvironmentVariable("QM_GUARD_FIRST") == u"1") {
        monitor.selectFolder(watched);
        for (const QString& id : inputs)
            ASSERT_TRUE(writeFile(watched + QLatin1Char('/') + id + QStringLiteral(".txt"), content(id)));
    } else {
        monitor.startIfEnabled();
    }
    ASSERT_TRUE(monitor.isWatching());
    if (const QString handOver = qEnvironmentVariable("QM_GUARD_HAND_OVER"); !handOver.isEmpty())
        processor.enqueue({ watched + QLatin1Char('/') + handOver + QStringLiteral(".txt") });

    auto done = [&] {
        if (!block.isEmpty())
            return false; // it ends inside that file
        for (const QString& id : expected)
            if (!QFileInfo::exists(watched + QLatin1Char('/') + named(id)))
                return false;
        return processor.isIdle() && !monitor.isLooking() && monitor.looksFinished() > 0;
    };
    QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(done()) << "not all of " << qPrintable(expected.join(',')) << " were named";
    // What "Process Existing Files…" would offer now.
    std::printf("existing=%s\n", qPrintable(monitor.vorhandeneDateien().join(QLatin1Char(','))));
    log.flush();
    std::fflush(stdout);
    processor.endRun();
}

// One start of the child: killed inside `block`, ended normally inside it ("quit:"), or run until
// the files of `expect` are named.
struct Start {
    QString block;
    bool quit = false;
    QString handOver;
    QStringList expect;
};

Start killedIn(const QString& id) { return { id, false, {}, {} }; }
Start quitIn(const QString& id) { return { id, true, {}, {} }; }
Start finishing(const QStringList& expect, const QString& handOver = {}) { return { {}, false, handOver, expect }; }

struct Case {
    const char* name;
    QList<Start> runs;
    bool replaceBeforeLast = false; // a new file is written under "second.txt" before the last run
    const char* setAside;           // the file the log says was set aside, if any
    QStringList namedAtEnd;         // the ids named in the folder at the end
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WorkGuardRuns : public ::testing::TestWithParam<Case> {
protected:
    // Runs the child once; returns its output.
    QByteArray runChild(const Start& run, bool first)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QM_GUARD_ROOT"), root.path());
        env.insert(QStringLiteral("QM_GUARD_BLOCK"), run.block);
        env.insert(QStringLiteral("QM_GUARD_ON_BLOCK"), run.quit ? QStringLiteral("quit") : QStringLiteral("kill"));
        env.insert(QStringLiteral("QM_GUARD_HAND_OVER"), run.handOver);
        env.insert(QStringLiteral("QM_GUARD_EXPECT"), run.expect.join(QLatin1Char(',')));
        env.insert(QStringLiteral("QM_GUARD_FIRST"), first ? QStringLiteral("1") : QStringLiteral("0"));
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=WorkGuardChild.Run") });
        EXPECT_TRUE(child.waitForStarted());
        QByteArray out;
        if (!run.block.isEmpty() && !run.quit) {
            // Killed where it waits, inside the file.
            QDeadlineTimer deadline(30000);
            while (!out.contains("inside\n") && !deadline.hasExpired() && child.state() == QProcess::Running) {
                child.waitForReadyRead(100);
                out += child.readAllStandardOutput();
            }
            EXPECT_TRUE(out.contains("inside\n")) << "never inside " << run.block.toStdString() << "\n" << out.constData();
            child.kill(); // SIGKILL
        }
        EXPECT_TRUE(child.waitForFinished(60000));
        out += child.readAllStandardOutput();
        if (run.block.isEmpty() || run.quit) {
            EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
                << out.constData() << child.readAllStandardError().constData();
        }
        return out;
    }

    QString userLog() const { return QString::fromUtf8(readFile(root.filePath(QStringLiteral("logs/app.log")))); }

    QTemporaryDir root;
};

TEST_P(WorkGuardRuns, AFileThatEndedTheLastTwoRunsIsSetAside)
{
    const Case& row = GetParam();
    for (const char* folder : { "watched", "tmp" })
        ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromLatin1(folder))));
    const QString second = root.filePath(QStringLiteral("watched/second.txt"));
    QByteArray out;
    QStringList logs; // the user's log after each run
    std::optional<FileId> secondId;
    for (qsizetype i = 0; i < row.runs.size(); ++i) {
        if (i + 1 == row.runs.size()) {
            secondId = FileId::of(second);
            if (row.replaceBeforeLast) {
                // Written anew, as a scanner or an editor saves: another file under the name.
                ASSERT_TRUE(writeFile(second + QStringLiteral(".new"), content(QStringLiteral("fresh"))));
                ASSERT_TRUE(QFile::remove(second));
                ASSERT_TRUE(QFile::rename(second + QStringLiteral(".new"), second));
            }
        }
        SCOPED_TRACE(i);
        out = runChild(row.runs[i], i == 0);
        logs.append(userLog());
    }

    // Named by the third start, the one after the two that ended in it, and by no other.
    const QString setAsideLine = QStringLiteral("Quillmark ended twice in a row while working on %1 – the file is set aside and "
                                                "not queued again. To try it again, change it or hand it over again.");
    if (row.setAside) {
        EXPECT_FALSE(logs[1].contains(QStringLiteral("set aside"))) << logs[1].toStdString();
        EXPECT_EQ(logs[2].count(setAsideLine.arg(QString::fromLatin1(row.setAside))), 1) << logs[2].toStdString();
        EXPECT_EQ(logs.last().count(QStringLiteral("set aside")), 1) << logs.last().toStdString();
    } else {
        EXPECT_FALSE(logs.last().contains(QStringLiteral("set aside"))) << logs.last().toStdString();
    }
    QStringList expectedFiles;
    for (const QString& id : row.namedAtEnd)
        expectedFiles.append(named(id));
    for (const QString& id : inputs)
        if (!row.namedAtEnd.contains(id) && !(id == u"second" && row.replaceBeforeLast))
            expectedFiles.append(id + QStringLiteral(".txt"));
    expectedFiles.sort();
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("watched"))).entryList(QDir::Files, QDir::Name), expectedFiles) << out.constData();
    if (!row.namedAtEnd.contains(QStringLiteral("second")) && !row.replaceBeforeLast) {
        // Left byte for byte as it was, not even read again; nor offered as an existing file.
        EXPECT_EQ(readFile(second), content(QStringLiteral("second")));
        EXPECT_FALSE(out.contains("naming second")) << out.constData();
    }
    EXPECT_TRUE(out.contains("existing=\n")) << out.constData();
    // Handed over again, the file is no longer set aside.
    if (!row.runs.last().handOver.isEmpty()) {
        ASSERT_TRUE(secondId);
        EXPECT_FALSE(WorkGuard(root.filePath(QStringLiteral("data"))).isSetAside(*secondId));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkGuardRuns,
    ::testing::Values(
        Case { "killedTwiceInTheSameFile", { killedIn("second"), killedIn("second"), finishing({ "first", "third" }) },
               false, "second.txt", { "first", "third" } },
        Case { "killedInTwoDifferentFiles", { killedIn("second"), killedIn("third"), finishing({ "first", "second", "third" }) },
               false, nullptr, { "first", "second", "third" } },
        Case { "aNormalEndBetweenTheKills",
               { killedIn("second"), quitIn("second"), killedIn("second"), finishing({ "first", "second", "third" }) },
               false, nullptr, { "first", "second", "third" } },
        Case { "theSetAsideFileReplacedByANewOne",
               { killedIn("second"), killedIn("second"), finishing({ "first", "third" }), finishing({ "fresh" }) },
               true, "second.txt", { "first", "third", "fresh" } },
        Case { "theSetAsideFileHandedOverAgain",
               { killedIn("second"), killedIn("second"), finishing({ "first", "third" }), finishing({ "second" }, "second") },
               false, "second.txt", { "first", "second", "third" } }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
