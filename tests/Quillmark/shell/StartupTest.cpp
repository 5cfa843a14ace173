// The built program started as a user starts it, in folders of its own.
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SafeFiles.h"

#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

QString debugLogBelow(const QString& folder)
{
    QDirIterator logs(folder, { QStringLiteral("debug.log") }, QDir::Files, QDirIterator::Subdirectories);
    return logs.hasNext() ? QString::fromUtf8(readFile(logs.next())) : QString();
}

} // namespace

// A replacement of a scan by its searchable copy that the last run could not finish is settled
// as the program starts, and the debug log tells what became of the copy left beside the scan
// (the only record of a hidden file in the user's folder).
TEST(Startup, TheSettlingOfAnEndedRunsReplacementsReachesTheDebugLog)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TestEnvironment::useOwnUserFolders(env, home.path());
    {
        QDir().mkpath(home.filePath(QStringLiteral("XDG_CONFIG_HOME/Quillmark")));
        UserDefaults defaults(home.filePath(QStringLiteral("XDG_CONFIG_HOME/Quillmark/defaults.json")));
        defaults.setBool(SettingsKeys::debugLogEnabled, true);
        defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
        defaults.setBool(QStringLiteral("crashReportsAsked"), true);
    }
    // The last run put the searchable copy in the scan's place and could not remove the scan
    // from beside it: the note stays in the program's ledger.
    const QString folder = home.filePath(QStringLiteral("scans"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString scan = folder + QStringLiteral("/scan.pdf");
    ASSERT_TRUE(writeFile(scan, "image only"));
    const std::optional<FileVersion> version = FileVersion::of(scan);
    ASSERT_TRUE(version);
    {
        FileFaults::Scope faults([&](FileFaults::Step step, const QString& path) {
            return step == FileFaults::Step::Unlink && path.startsWith(folder + QStringLiteral("/.scan.pdf.")) ? EACCES : 0;
        });
        SafeFiles::replaceWithContent(scan, *version, "with text layer", home.filePath(QStringLiteral("XDG_DATA_HOME/Quillmark/replacements")));
    }
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
    const QString temporary = left.first() == u"scan.pdf" ? left.last() : left.first();

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(QM_QUILLMARK_BINARY), {});
    ASSERT_TRUE(app.waitForStarted());
    const QString line = QStringLiteral("interrupted replacement of %1: removed its duplicate %2").arg(scan, folder + u'/' + temporary);
    QString debugLog;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && app.state() == QProcess::Running) {
        debugLog = debugLogBelow(home.filePath(QStringLiteral("XDG_DATA_HOME")));
        if (debugLog.contains(line))
            break;
        QTest::qWait(50);
    }
    app.terminate();
    if (!app.waitForFinished(10000))
        app.kill();
    EXPECT_TRUE(debugLog.contains(QStringLiteral("===== PROCESSOR =====\n") + line))
        << debugLog.toStdString() << app.readAll().constData();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("scan.pdf") });
    EXPECT_EQ(readFile(scan), "with text layer");
}
