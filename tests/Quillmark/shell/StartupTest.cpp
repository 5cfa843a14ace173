// The built program started as a user starts it, in folders of its own.
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FolderBookmark.h"
#include "platform/SafeFiles.h"

#include "support/FakeProviderServer.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

QString debugLogBelow(const QString& folder)
{
    QDirIterator logs(folder, { QStringLiteral("debug.log") }, QDir::Files, QDirIterator::Subdirectories);
    return logs.hasNext() ? QString::fromUtf8(readFile(logs.next())) : QString();
}

// The program in folders of its own below `home`, in an English session, naming with the model
// of `server` (Ollama's protocol, which needs no key).
class Program {
public:
    Program(const QString& home, const FakeProviderServer& server, const std::function<void(UserDefaults&)>& more = {})
        : m_home(home)
    {
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
            m_env.remove(QString::fromLatin1(name));
        m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        TestEnvironment::useOwnUserFolders(m_env, home);
        QDir().mkpath(home + QStringLiteral("/XDG_CONFIG_HOME/Quillmark"));
        UserDefaults defaults(home + QStringLiteral("/XDG_CONFIG_HOME/Quillmark/defaults.json"));
        defaults.setBool(SettingsKeys::debugLogEnabled, true);
        defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
        defaults.setBool(QStringLiteral("crashReportsAsked"), true);
        defaults.setString(SettingsKeys::provider, QStringLiteral("ollama"));
        defaults.setString(SettingsKeys::ollamaURL, server.root().toString());
        defaults.setString(SettingsKeys::ollamaModel, QStringLiteral("served-model"));
        if (more)
            more(defaults);
    }

    // Starts it with these arguments and lets it run until `done` holds of its log (app.log),
    // then quits it as the session does (SIGTERM). False when it ended before, or `done` never held.
    bool runUntil(const QStringList& arguments, const std::function<bool(const QString& log)>& done)
    {
        QProcess app;
        app.setProcessEnvironment(m_env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(QM_QUILLMARK_BINARY), arguments);
        if (!app.waitForStarted())
            return false;
        bool held = false;
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && app.state() == QProcess::Running) {
            if (done(log())) {
                held = true;
                break;
            }
            // Asked to quit right after: what it does between its log line and its next write
            // must not be lost.
            QTest::qWait(20);
        }
        m_stayedUp = app.state() == QProcess::Running;
        app.terminate();
        if (!app.waitForFinished(40000))
            app.kill();
        app.waitForFinished(5000);
        m_endedCleanly = m_stayedUp && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
        m_output = app.readAll();
        return held;
    }

    QString log() const { return QString::fromUtf8(readFile(m_home + QStringLiteral("/XDG_DATA_HOME/Quillmark/app.log"))); }
    QString debugLog() const { return debugLogBelow(m_home + QStringLiteral("/XDG_DATA_HOME")); }
    // Up until it was asked to quit, and then ended by itself with status 0.
    bool stayedUpAndEndedCleanly() const { return m_endedCleanly; }
    // What the crash handler recorded of a death of the program.
    QStringList crashRecords() const
    {
        return QDir(m_home + QStringLiteral("/XDG_DATA_HOME/Quillmark/CrashReports/Signals")).entryList({ QStringLiteral("*.json") }, QDir::Files);
    }
    QString diagnostics() const
    {
        return QStringLiteral("--- app.log\n%1--- debug.log\n%2--- output\n%3").arg(log(), debugLog(), QString::fromUtf8(m_output));
    }

private:
    QString m_home;
    QProcessEnvironment m_env;
    bool m_stayedUp = false;
    bool m_endedCleanly = false;
    QByteArray m_output;
};

const QString crashedReader = QStringLiteral("Error with poppler-dct-crash.pdf: The file could not be read: its reader stopped "
                                             "(segmentation fault). The file was left unchanged.");

const QByteArray letterText = "Stadtwerke Linz\nRechnung vom 15. März 2024\n";
const QString renamedLetter = QStringLiteral("2024-03-15 - Letter - Stadtwerke Linz.txt");

// Puts the fixture that crashes Debian 12's Poppler, and letter.txt, into `folder`; false when
// this machine's Poppler survives the fixture (pdftoppm shows it).
bool placeCrashingPdfAndLetter(const QString& folder, QString* pdf, QByteArray* bytes)
{
    *bytes = readFile(TestEnvironment::fixture(QStringLiteral("reading/poppler-dct-crash.pdf")));
    *pdf = folder + QStringLiteral("/poppler-dct-crash.pdf");
    if (!QDir().mkpath(folder) || !writeFile(*pdf, *bytes) || !writeFile(folder + QStringLiteral("/letter.txt"), letterText))
        return false;
    QTemporaryDir pages;
    const TestEnvironment::ProcessResult peer
        = TestEnvironment::run(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("72"), *pdf, pages.filePath(QStringLiteral("page")) });
    return peer.crashed;
}

FakeProviderServer& namingServer()
{
    static FakeProviderServer* server = [] {
        auto* s = new FakeProviderServer(FakeProviderServer::Flavor::ollama);
        FakeProviderServer::Answer answer;
        answer.pieces = { QStringLiteral(R"({"date": "2024-03-15", "type": "Letter", "details": "Stadtwerke Linz"})") };
        s->answer(answer);
        return s;
    }();
    return *server;
}

} // namespace

// A real file that crashes Debian's Poppler, handed over on the command line with a text file:
// the program stays up, the file fails alone with its sentence and is left byte for byte as it
// was, the text file is named, and the program never dies of it.
TEST(Startup, AFileThatCrashesPopplerFailsAloneWhenHandedOver)
{
    QM_SKIP_UNDER_ADDRESS_SANITIZER();
    QM_REQUIRE_PROGRAM("pdftoppm");
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("documents"));
    QString pdf;
    QByteArray bytes;
    if (!placeCrashingPdfAndLetter(folder, &pdf, &bytes))
        GTEST_SKIP() << "this machine's Poppler survives the file";

    Program program(home.path(), namingServer());
    const bool done = program.runUntil({ pdf, folder + QStringLiteral("/letter.txt") }, [&](const QString& log) {
        return log.contains(crashedReader) && log.contains(QStringLiteral("File renamed to: ") + renamedLetter);
    });
    EXPECT_TRUE(done) << program.diagnostics().toStdString();
    EXPECT_TRUE(program.stayedUpAndEndedCleanly()) << program.diagnostics().toStdString();
    EXPECT_EQ(program.crashRecords(), QStringList());
    EXPECT_EQ(readFile(pdf), bytes);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList { renamedLetter, QStringLiteral("poppler-dct-crash.pdf") }));
    EXPECT_EQ(program.log().count(crashedReader), 1);
}

// The same file in the watched folder, across two starts: each start stays up and processes the
// other files; the file is reported once, as done with an error, and not queued again by the
// second start while it is unchanged.
TEST(Startup, AFileThatCrashesPopplerFailsAloneInTheWatchedFolderAcrossStarts)
{
    QM_SKIP_UNDER_ADDRESS_SANITIZER();
    QM_REQUIRE_PROGRAM("pdftoppm");
    QTemporaryDir home;
    const QString watched = home.filePath(QStringLiteral("Scans"));
    QString pdf;
    QByteArray bytes;
    if (!placeCrashingPdfAndLetter(watched, &pdf, &bytes))
        GTEST_SKIP() << "this machine's Poppler survives the file";

    Program program(home.path(), namingServer(), [&](UserDefaults& defaults) {
        defaults.setBool(SettingsKeys::watchFolderEnabled, true);
        defaults.setData(SettingsKeys::watchFolderBookmark, FolderBookmark::create(watched).value());
    });
    auto renamedLines = [](const QString& log) { return log.count(QStringLiteral("File renamed to: ")); };

    // First start: both files are new; the letter is named, the PDF fails alone.
    EXPECT_TRUE(program.runUntil({}, [&](const QString& log) { return log.contains(crashedReader) && renamedLines(log) >= 1; }))
        << program.diagnostics().toStdString();
    EXPECT_TRUE(program.stayedUpAndEndedCleanly()) << program.diagnostics().toStdString();
    EXPECT_EQ(QDir(watched).entryList(QDir::Files), (QStringList { renamedLetter, QStringLiteral("poppler-dct-crash.pdf") }));

    // Second start, with one more letter: it is named; the PDF is not queued again.
    ASSERT_TRUE(writeFile(watched + QStringLiteral("/notice.txt"), "Stadtwerke Linz\nMahnung vom 15. März 2024\n"));
    EXPECT_TRUE(program.runUntil({}, [&](const QString& log) { return renamedLines(log) >= 2; })) << program.diagnostics().toStdString();
    EXPECT_TRUE(program.stayedUpAndEndedCleanly()) << program.diagnostics().toStdString();
    const QStringList left = QDir(watched).entryList(QDir::Files);
    EXPECT_FALSE(left.contains(QStringLiteral("notice.txt"))) << left.join(u',').toStdString();
    EXPECT_EQ(left.size(), 3) << left.join(u',').toStdString();
    EXPECT_EQ(program.log().count(crashedReader), 1) << program.diagnostics().toStdString();
    EXPECT_EQ(program.log().count(QStringLiteral("File detected: poppler-dct-crash.pdf")), 1) << program.diagnostics().toStdString();
    EXPECT_EQ(readFile(pdf), bytes);
    EXPECT_EQ(program.crashRecords(), QStringList());
}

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
