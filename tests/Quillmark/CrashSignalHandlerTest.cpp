#include "Quillmark/CrashSignalHandler.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The functions the helpers die in; addr2line must name them from the report alone.
[[gnu::noinline]] void crashHelperWritesThroughNull()
{
    volatile int* nowhere = nullptr;
    *nowhere = 42;
}

[[gnu::noinline]] void crashHelperAborts()
{
    std::abort();
}

volatile bool keepRecursing = true;

[[gnu::noinline]] int crashHelperRecursesForever(int depth)
{
    if (!keepRecursing)
        return depth;
    volatile char frame[512];
    frame[0] = char(depth);
    return crashHelperRecursesForever(depth + 1) + frame[0];
}

namespace {

struct Death {
    int signal = 0;
    QJsonObject report;
    QString fileName;
};

// Forks a helper that installs the handler and dies by `die`; returns how it died and its report.
template <typename Die>
Death dieInHelper(const QString& folder, Die die)
{
    QDir(folder).removeRecursively();
    // Installed before the fork: the child only dies, it calls nothing that could wait for a lock
    // another thread of this process held at the fork.
    if (!CrashSignalHandler::install(folder))
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        die();
        ::_exit(4);
    }
    CrashSignalHandler::uninstall();
    int status = 0;
    ::waitpid(child, &status, 0);
    Death death;
    if (WIFSIGNALED(status))
        death.signal = WTERMSIG(status);
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*.json") }, QDir::Files);
    if (files.size() == 1) {
        death.fileName = files.first();
        death.report = QJsonDocument::fromJson(TestEnvironment::readFile(folder + QLatin1Char('/') + files.first())).object();
    }
    return death;
}

// The functions addr2line names for the report's frames (and its program counter) that lie in
// this test program.
QStringList functionsOfFrames(const QJsonObject& report)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString home = QDir::homePath();
    QStringList offsets;
    QJsonArray addresses = report.value(QStringLiteral("frames")).toArray();
    addresses.prepend(report.value(QStringLiteral("pc")));
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QJsonValue& frame = addresses[i];
        const quint64 address = frame.toString().toULongLong(nullptr, 16);
        for (const QJsonValue& m : report.value(QStringLiteral("mappings")).toArray()) {
            const QJsonObject mapping = m.toObject();
            QString path = mapping.value(QStringLiteral("path")).toString();
            if (path.startsWith(QLatin1String("~/")))
                path = home + path.mid(1);
            const quint64 start = mapping.value(QStringLiteral("start")).toString().toULongLong(nullptr, 16);
            const quint64 end = mapping.value(QStringLiteral("end")).toString().toULongLong(nullptr, 16);
            const quint64 offset = mapping.value(QStringLiteral("offset")).toString().toULongLong(nullptr, 16);
            if (address >= start && address < end && QFileInfo(path).canonicalFilePath() == self) {
                // A return address points after the call; step back into it. The program
                // counter is exact.
                const quint64 back = i == 0 ? 0 : 1;
                offsets.append(QStringLiteral("0x%1").arg(address - start + offset - back, 0, 16));
                break;
            }
        }
    }
    if (offsets.isEmpty())
        return {};
    const TestEnvironment::ProcessResult result
        = TestEnvironment::run(QStringLiteral("addr2line"), QStringList { QStringLiteral("-f"), QStringLiteral("-C"), QStringLiteral("-e"), self } + offsets);
    QStringList functions;
    const QStringList lines = QString::fromUtf8(result.standardOutput).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); i += 2)
        functions.append(lines[i]);
    return functions;
}

TEST(CrashSignalHandler, HelperDyingWritesAReportThatNamesTheCrashingFunction)
{
    QM_SKIP_UNDER_ADDRESS_SANITIZER();
    QM_REQUIRE_PROGRAM("addr2line");
    struct Case {
        const char* name;
        int signal;
        void (*die)();
        const char* function;
    };
    const Case cases[] = {
        { "SEGV", SIGSEGV, [] { crashHelperWritesThroughNull(); }, "crashHelperWritesThroughNull" },
        { "abort", SIGABRT, [] { crashHelperAborts(); }, "crashHelperAborts" },
        { "stack overflow", SIGSEGV, [] { crashHelperRecursesForever(0); }, "crashHelperRecursesForever" },
    };
    const QString folder = TestEnvironment::root() + QStringLiteral("/crash-folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Death death = dieInHelper(folder, c.die);
        // The process still dies of its signal, and leaves exactly one private report.
        EXPECT_EQ(death.signal, c.signal);
        ASSERT_FALSE(death.report.isEmpty()) << "no report";
        EXPECT_EQ(death.report.value(QStringLiteral("signal")).toInt(), c.signal);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder + QLatin1Char('/') + death.fileName).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_FALSE(death.report.value(QStringLiteral("frames")).toArray().isEmpty());

        // Only code is mapped in the report, the home folder never spelled out.
        const QString home = QDir::homePath();
        for (const QJsonValue& m : death.report.value(QStringLiteral("mappings")).toArray()) {
            const QString path = m.toObject().value(QStringLiteral("path")).toString();
            EXPECT_FALSE(home.size() > 1 && path.startsWith(home + QLatin1Char('/'))) << path.toStdString();
            EXPECT_FALSE(path.contains(QLatin1String("[heap]")) || path.contains(QLatin1String("[stack]")));
        }
        const QStringList functions = functionsOfFrames(death.report);
        EXPECT_TRUE(functions.filter(QLatin1String(c.function)).size() > 0) << functions.join(u',').toStdString();
    }
}

// The report names the file in work as it was last set (any name a file system allows, written
// as JSON), and names none once it was cleared.
TEST(CrashSignalHandler, TheReportNamesTheFileInWork)
{
    QM_SKIP_UNDER_ADDRESS_SANITIZER();
    struct Case {
        QString name;
        QString step;
    };
    const Case cases[] = {
        { QStringLiteral("scan.pdf"), QStringLiteral("naming") },
        { QStringLiteral("Rechnung \"März\" \\ 2024\n\t\u0001 – 請求書.pdf"), QStringLiteral("sidecar") },
        { QString(255, QChar(0x1F)), QStringLiteral("renaming") }, // as long as a name gets, all escapes
        { QString(), QString() },
    };
    const QString folder = TestEnvironment::root() + QStringLiteral("/crash-folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        CrashSignalHandler::setFileInWork(QStringLiteral("an earlier file.txt"), QStringLiteral("reading"));
        CrashSignalHandler::setFileInWork(c.name, c.step);
        const Death death = dieInHelper(folder, [] { crashHelperWritesThroughNull(); });
        ASSERT_EQ(death.signal, SIGSEGV);
        ASSERT_FALSE(death.report.isEmpty()) << "no report, or one that is no JSON";
        EXPECT_EQ(death.report.value(QStringLiteral("signalName")).toString(), QStringLiteral("SIGSEGV"));
        if (c.name.isEmpty()) {
            EXPECT_FALSE(death.report.contains(QStringLiteral("fileInWork")));
        } else {
            const QJsonObject file = death.report.value(QStringLiteral("fileInWork")).toObject();
            EXPECT_EQ(file.value(QStringLiteral("name")).toString(), c.name);
            EXPECT_EQ(file.value(QStringLiteral("step")).toString(), c.step);
        }
    }
    CrashSignalHandler::setFileInWork(QString(), QString());
}

TEST(CrashSignalHandler, InstallFailsForAFolderThatCannotBeMade)
{
    const QString blocker = TestEnvironment::root() + QStringLiteral("/not-a-folder");
    ASSERT_TRUE(TestEnvironment::writeFile(blocker, "x"));
    EXPECT_FALSE(CrashSignalHandler::install(blocker + QStringLiteral("/reports")));
    EXPECT_FALSE(CrashSignalHandler::isInstalled());
}

} // namespace
