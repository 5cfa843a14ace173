// The watched folder's road ended at each of its steps: a child process of this executable
// watches a folder with a target folder, and is killed at one step of the first file's road (or
// right after one of the settings writes that store the monitor's identity sets); a second child
// starts on the same settings and must finish what the first left. Every input ends exactly
// once, named, in the target folder, with exactly one sidecar, and a file that was named before
// the end is not named again.
#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "content/TagRulesStore.h"
#include "foundation/CoreServices.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"
#include "pipeline/WatchFolderMonitor.h"
#include "platform/SafeFiles.h"

#include "support/ScriptedModel.h"
#include "support/TestEnvironment.h"
#include "support/TestPdf.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <csignal>
#include <cstdio>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

QString named(const QString& id, const QString& extension = QStringLiteral("txt"))
{
    return QStringLiteral("2024-05-01 - Letter - %1.%2").arg(id, extension);
}

// A scanned page whose recognised text names it "scan".
QByteArray scannedLetter()
{
    const QImage page = TestPdf::textImage(QSizeF(595, 300), { { "LETTER ID:scan", { 40, 40 }, 36 } }, 200);
    return TestPdf::scanPdf({ { page, QSizeF(595, 300), 0 } });
}

[[noreturn]] void endHere()
{
    std::fflush(stdout);
    ::raise(SIGKILL);
    std::abort();
}

// The child: a processor and a monitor on the settings in QM_WATCH_ROOT. In the first run it
// chooses the folders, writes the inputs and is killed at the step QM_WATCH_CHILD names; with
// "finish" it starts watching again and waits until the target folder holds every result.
TEST(WatchInterruptionChild, Run)
{
    const QString step = qEnvironmentVariable("QM_WATCH_CHILD");
    if (step.isEmpty())
        GTEST_SKIP() << "runs as a child of WatchInterruption.*";
    const QString root = qEnvironmentVariable("QM_WATCH_ROOT");
    const QString watched = root + QStringLiteral("/watched");
    const QString target = root + QStringLiteral("/target");
    const QStringList ids = qEnvironmentVariable("QM_WATCH_IDS").split(QLatin1Char(','));
    const QString first = ids.first(); // the file whose road is ended

    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
    LogManager log(root + QStringLiteral("/logs"));
    FileProcessor processor(log);
    // As the application's processor does when it starts.
    processor.setReplacementLedger(root + QStringLiteral("/ledger"));
    processor.finishInterruptedReplacements();
    UserDefaults defaults(root + QStringLiteral("/defaults.json"));
    TagRulesStore::save({ TagRule("test-letter", "Letter", { "letter" }, { "Post" }, QStringLiteral("Read the sender."), false) });
    UserDefaults::standard().setString(SettingsKeys::extraFinderTags, QStringLiteral("Scanned"));
    CoreServices::processingSettingsProvider.set([] {
        CoreProcessingSettings settings;
        settings.sidecarFormat = SidecarFormat::json;
        return settings;
    });

    // The settings writes: the run ends right after the write that stored the named set with
    // files in it (the baseline of the empty folder holds none). Files are queued, and the
    // first run names none of them, unless it is to end when the first one is finished.
    const QHash<QString, QString> storedSets { { QStringLiteral("handledStored"), SettingsKeys::watchFolderHandledInodes },
                                               { QStringLiteral("queuedStored"), QLatin1String(WatchFolderMonitor::queuedKey) },
                                               { QStringLiteral("processedStored"), SettingsKeys::watchFolderProcessedInodes } };
    const QString setKey = storedSets.value(step);
    QObject::connect(&defaults, &UserDefaults::valueChanged, [&](const QString& key) {
        if (!setKey.isEmpty() && key == setKey && !defaults.array(key).value_or(QVariantList()).isEmpty())
            endHere();
    });
    ScriptedModel::Gate neverNamed;
    const bool holdNaming = !setKey.isEmpty() && step != u"processedStored";

    ScriptedModel model;
    QStringList namings; // written on the worker, read once it is idle
    std::mutex namingsMutex;
    // The detail extraction first: it may share the naming request's system message.
    model.onUserContaining(QStringLiteral("Read the sender.")).replyWith([&](const ScriptedModel::Call& call) {
        if (step == u"extraction" && call.user.contains(QStringLiteral("ID:") + first))
            endHere();
        return QStringLiteral(R"({"sender": "Stadtwerke"})");
    });
    model.onSystem(LocalizedContent::table(AppLanguage::en).analysisSystemMessage).replyWith([&](const ScriptedModel::Call& call) {
        static const QRegularExpression idPattern(QStringLiteral("ID:\\s*(\\w+)"));
        const QString id = idPattern.match(call.user).captured(1);
        if (step == u"naming" && id == first)
            endHere();
        if (holdNaming)
            neverNamed.pass(call.cancel);
        std::lock_guard lock(namingsMutex);
        namings.append(id);
        return QStringLiteral(R"({"date": "2024-05-01", "type": "Letter", "details": "%1"})").arg(id);
    });
    // The file-system steps of the first file's road.
    FileFaults::Scope faults([&](FileFaults::Step fault, const QString& path) {
        const bool inTarget = path.startsWith(target + QLatin1Char('/'));
        const bool ofFirst = path.contains(QStringLiteral("- ") + first + QLatin1Char('.'));
        const bool scanAside = path.startsWith(watched + QStringLiteral("/.scan.pdf.")) && path.endsWith(u".part");
        if ((step == u"replacing" && fault == FileFaults::Step::Exchange && path == watched + QStringLiteral("/scan.pdf"))
            || (step == u"replaced" && fault == FileFaults::Step::Unlink && scanAside)
            || (step == u"renamed" && fault == FileFaults::Step::ReadTags && ofFirst)
            || (step == u"moving" && fault == FileFaults::Step::RenameNoReplace && inTarget && ofFirst && !path.endsWith(u".json"))
            || (step == u"sidecarMoving" && fault == FileFaults::Step::RenameNoReplace && inTarget && ofFirst && path.endsWith(u".json")))
            endHere();
        return 0;
    });

    // Without a target folder the results stay in the watched folder; the run may end right after
    // the first file was booked as finished, before the coalesced write of the sets.
    const bool noTarget = qEnvironmentVariableIsSet("QM_WATCH_NO_TARGET");
    WatchFolderMonitor monitor(processor, log, defaults);
    QObject::connect(&processor, &FileProcessor::fileFinished, &monitor, [&](const FileProcessor::FinishedFile& file) {
        if (step == u"finishedUnsaved" && file.original.endsWith(QLatin1Char('/') + first + QStringLiteral(".txt")))
            endHere();
    });
    WatchFolderMonitor::Timing timing;
    timing.stabilityMs = 100;
    timing.rescanMs = 500;
    timing.eventLatencyMs = 20;
    monitor.setTiming(timing);
    if (step == u"finish") {
        monitor.startIfEnabled();
    } else {
        if (!noTarget)
            monitor.selectOutputFolder(target);
        monitor.selectFolder(watched);
        for (const QString& id : ids) {
            if (id == u"scan")
                ASSERT_TRUE(writeFile(watched + QStringLiteral("/scan.pdf"), scannedLetter()));
            else
                ASSERT_TRUE(writeFile(watched + QLatin1Char('/') + id + QStringLiteral(".txt"), "LETTER ID:" + id.toUtf8()));
        }
    }
    ASSERT_TRUE(monitor.isWatching());
    const QString results = noTarget ? watched : target;
    auto done = [&] {
        for (const QString& id : ids) {
            const QString extension = id == u"scan" ? QStringLiteral("pdf") : QStringLiteral("txt");
            if (!QFileInfo::exists(results + QLatin1Char('/') + named(id, extension))
                || !QFileInfo::exists(results + QLatin1Char('/') + named(id, QStringLiteral("json"))))
                return false;
        }
        return processor.isIdle();
    };
    QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    {
        std::lock_guard lock(namingsMutex);
        std::printf("named=%s\n", qPrintable(namings.join(QLatin1Char(','))));
    }
    std::fflush(stdout);
    ASSERT_TRUE(done()) << "the watched files were not all finished";
    ASSERT_EQ(step, QStringLiteral("finish")) << "the step " << step.toStdString() << " was never reached";
}

struct Interruption {
    const char* step;
    QStringList inputs; // the first one's road is ended
    bool noTarget = false; // the results stay in the watched folder
};

void PrintTo(const Interruption& row, std::ostream* out) { *out << row.step << " of " << row.inputs.first().toStdString(); }

class WatchInterruption : public ::testing::TestWithParam<Interruption> {};

// Runs the child with `step`; returns its standard output.
QByteArray runChild(const QString& root, const QString& step, const QStringList& ids, bool noTarget, bool* killed)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (noTarget)
        env.insert(QStringLiteral("QM_WATCH_NO_TARGET"), QStringLiteral("1"));
    env.insert(QStringLiteral("QM_WATCH_CHILD"), step);
    env.insert(QStringLiteral("QM_WATCH_ROOT"), root);
    env.insert(QStringLiteral("QM_WATCH_IDS"), ids.join(QLatin1Char(',')));
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp")); // the child's own test folders go with ours
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=WatchInterruptionChild.Run") });
    EXPECT_TRUE(child.waitForFinished(60000));
    *killed = child.exitStatus() == QProcess::CrashExit;
    const QByteArray out = child.readAllStandardOutput();
    if (!*killed && child.exitCode() != 0)
        ADD_FAILURE() << out.constData() << child.readAllStandardError().constData();
    return out;
}

TEST_P(WatchInterruption, EveryInputEndsOnceNamedInTheTargetFolder)
{
    const Interruption& row = GetParam();
    QTemporaryDir root;
    for (const char* folder : { "watched", "target", "tmp" })
        ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromLatin1(folder))));

    bool killed = false;
    runChild(root.path(), QString::fromLatin1(row.step), row.inputs, row.noTarget, &killed);
    ASSERT_TRUE(killed) << "the first run was to end at " << row.step;
    const QByteArray out = runChild(root.path(), QStringLiteral("finish"), row.inputs, row.noTarget, &killed);
    ASSERT_FALSE(killed);

    const QString results = row.noTarget ? QStringLiteral("watched/") : QStringLiteral("target/");
    QStringList expected;
    for (const QString& id : row.inputs) {
        expected << named(id, id == u"scan" ? QStringLiteral("pdf") : QStringLiteral("txt")) << named(id, QStringLiteral("json"));
        const QJsonObject sidecar = QJsonDocument::fromJson(readFile(root.filePath(results + named(id, "json")))).object();
        EXPECT_EQ(sidecar.value("filename").toString(), named(id, id == u"scan" ? QStringLiteral("pdf") : QStringLiteral("txt")));
        EXPECT_EQ(sidecar.value("extraction").toObject().value("sender").toString(), "Stadtwerke");
    }
    expected.sort();
    const QString other = row.noTarget ? QStringLiteral("target") : QStringLiteral("watched");
    EXPECT_EQ(QDir(root.filePath(results)).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(QDir(root.filePath(other)).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList());
    // Named once: the second run asks for the first file's name only when the first run ended
    // before the answer.
    const qsizetype at = out.indexOf("named=");
    ASSERT_GE(at, 0) << out.constData();
    const QStringList namedAgain = QString::fromUtf8(out.mid(at + 6, out.indexOf('\n', at) - at - 6)).split(',', Qt::SkipEmptyParts);
    const QByteArrayView step(row.step);
    const bool endedBeforeTheAnswer = step == "naming" || step == "replacing" || step == "replaced"
        || step == "handledStored" || step == "queuedStored";
    EXPECT_EQ(namedAgain.contains(row.inputs.first()), endedBeforeTheAnswer) << out.constData();
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, WatchInterruption,
    ::testing::Values(
        // In the naming request: nothing changed yet, both files are named by the next run.
        Interruption { "naming", { "one", "two" } },
        // Renamed, before the tags.
        Interruption { "renamed", { "one", "two" } },
        // Renamed and tagged, in the detail extraction of the sidecar.
        Interruption { "extraction", { "one", "two" } },
        // Sidecar written, before the move.
        Interruption { "moving", { "one", "two" } },
        // The document moved, its sidecar not yet.
        Interruption { "sidecarMoving", { "one", "two" } },
        // A scan replaced by its searchable copy, in the naming request that follows.
        Interruption { "naming", { "scan", "two" } },
        // The searchable copy beside the scan, about to take its place.
        Interruption { "replacing", { "scan", "two" } },
        // The searchable copy in the scan's place, the scan beside it about to be removed.
        Interruption { "replaced", { "scan", "two" } },
        // Right after the settings write that stored the handled files, while they were queued.
        Interruption { "handledStored", { "one", "two" } },
        // Right after the settings write that stored the queued files.
        Interruption { "queuedStored", { "one", "two" } },
        // Right after the settings write that stored the first finished file as processed.
        Interruption { "processedStored", { "one", "two" } },
        // Finished and booked, before the coalesced write of the sets, with no target folder: the
        // next start queues the file again and must not ask for its name a second time.
        Interruption { "finishedUnsaved", { "one", "two" }, true }),
    [](const ::testing::TestParamInfo<Interruption>& info) {
        return std::string(info.param.step) + "_" + info.param.inputs.first().toStdString();
    });

} // namespace
