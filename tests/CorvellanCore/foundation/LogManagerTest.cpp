/*
 * Runs LogManager against real files in temporary folders and compares its two outputs: the text
 * file app.log and the list of entries held in memory. The two are ready at different moments, so
 * a test calls flush() before it reads the file and lets queued events run before it looks at
 * entries() after logging. The rotation tests first call the static function directly on prepared
 * files, then go through log(), which applies the same limit. Threads, a deleted folder and the
 * shared instance follow, each with its own expectations of file and memory.
 */
#include "foundation/LogManager.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Takes off one final line break before splitting, so "a\nb\n" gives two lines and not a third,
// empty one. An empty text gives an empty list, where split() would return one empty string and
// the counts in the tests would be off by one. A message with a line break in it counts as two
// lines here.
QStringList fileLines(const QString& path)
{
    QString text = QString::fromUtf8(TestEnvironment::readFile(path));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Delivers queued events by hand, since no event loop runs while a test body executes. The second
// call also reaches events that were posted while the first one was at work.
void processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

TEST(LogManager, LevelsAndTheLineFormat)
{
    EXPECT_EQ(rawValue(LogLevel::info), u"INFO");
    EXPECT_EQ(rawValue(LogLevel::success), u"OK");
    EXPECT_EQ(rawValue(LogLevel::warning), u"WARNING");
    EXPECT_EQ(rawValue(LogLevel::error), u"ERROR");
    EXPECT_EQ(logLevelFromRawValue(u"OK"), LogLevel::success);
    // The lookup compares the exact raw value: case counts, and the enumerator's name is no
    // substitute for its raw value "OK".
    EXPECT_EQ(logLevelFromRawValue(u"ok"), std::nullopt);
    EXPECT_EQ(logLevelFromRawValue(u"SUCCESS"), std::nullopt);

    QTemporaryDir dir;
    LogManager log(dir.path());
    EXPECT_EQ(log.logFileURL(), dir.path() + QStringLiteral("/app.log"));
    log.log(QStringLiteral("Hello"), LogLevel::success);
    // An empty message still makes a line, which ends with the blank after the level. The line
    // break in the next message is written as it is, so that entry covers two lines of the file
    // and just the first has the prefix.
    log.log(QString(), LogLevel::info);
    log.log(QStringLiteral("two\nlines"), LogLevel::error);
    log.flush();
    const QString text = QString::fromUtf8(TestEnvironment::readFile(log.logFileURL()));
    // Without the multiline option ^ matches only at the start of the whole text, and $ only at
    // its end, so a further entry before or after the three would break the match.
    const QRegularExpression re(QStringLiteral(
        "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] \\[OK\\] Hello\n"
        "\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] \\[INFO\\] \n"
        "\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] \\[ERROR\\] two\nlines\n$"));
    EXPECT_TRUE(re.match(text).hasMatch()) << qPrintable(text);

    // The time stamp is local time with a fixed pattern, whatever the locale.
    const Date date = Date::fromQDateTime(QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7)));
    EXPECT_EQ(LogManager::timestamp(date), u"2025-03-14 09:05:07");
    const LogEntry entry(date, LogLevel::success, QStringLiteral("Hello"));
    // The formatted entry has no line break at its end; in the file one follows each entry.
    EXPECT_EQ(log.formatted(entry), u"[2025-03-14 09:05:07] [OK] Hello");
}

TEST(LogManager, KeepsTheNewestThousandEntriesOnItsThreadAndClearLeavesTheFile)
{
    QTemporaryDir dir;
    LogManager log(dir.path());
    QSignalSpy spy(&log, &LogManager::entriesChanged);
    // One more than the list holds: "entry 1" drops out, which leaves "entry 2" to "entry 1001".
    for (int i = 1; i <= 1001; ++i)
        log.log(QStringLiteral("entry %1").arg(i), LogLevel::info);
    processEvents();
    ASSERT_EQ(log.entries().size(), 1000);
    EXPECT_EQ(log.entries().first().message, u"entry 2");
    EXPECT_EQ(log.entries().last().message, u"entry 1001");
    EXPECT_NE(log.entries()[0].id, log.entries()[1].id);
    log.clear();
    EXPECT_TRUE(log.entries().isEmpty());
    log.flush();
    // The file keeps all 1001 lines, as neither the cap on the list nor clear() reaches it.
    EXPECT_EQ(fileLines(log.logFileURL()).size(), 1001);
}

TEST(LogManager, RotatesOnlyPastTheLimitKeepingTwoGenerations)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/app.log");
    // Exactly at the limit: left alone.
    ASSERT_TRUE(TestEnvironment::writeFile(path, QByteArray(int(LogManager::maximumLogBytes), 'x')));
    LogManager::rotateIfNeeded(path, LogManager::maximumLogBytes, 2);
    EXPECT_EQ(QFileInfo(path).size(), qint64(LogManager::maximumLogBytes));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".1")));

    // One byte more: app.log -> .1 (the missing .1 does not stop it), an old .2 goes away.
    ASSERT_TRUE(TestEnvironment::writeFile(path, QByteArray(int(LogManager::maximumLogBytes) + 1, 'y')));
    // There is no .1 to move up at this point, so after the rotation nothing stands at .2 once the
    // old file there is gone.
    ASSERT_TRUE(TestEnvironment::writeFile(path + QStringLiteral(".2"), "oldest"));
    LogManager::rotateIfNeeded(path, LogManager::maximumLogBytes, 2);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path + QStringLiteral(".1")).size(), qint64(LogManager::maximumLogBytes) + 1);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".2")));

    // A full chain shifts by one.
    ASSERT_TRUE(TestEnvironment::writeFile(path, QByteArray(int(LogManager::maximumLogBytes) + 1, 'z')));
    // Before this call .1 holds the 'y' bytes of the previous step and .2 is missing. The fill
    // letter shows which generation a file came from.
    LogManager::rotateIfNeeded(path, LogManager::maximumLogBytes, 2);
    EXPECT_EQ(TestEnvironment::readFile(path + QStringLiteral(".1")).at(0), 'z');
    EXPECT_EQ(TestEnvironment::readFile(path + QStringLiteral(".2")).at(0), 'y');

    // With keeping = 0 the file still replaces .1.
    ASSERT_TRUE(TestEnvironment::writeFile(path, QByteArray(20, 'w')));
    LogManager::rotateIfNeeded(path, 10, 0);
    EXPECT_EQ(TestEnvironment::readFile(path + QStringLiteral(".1")), QByteArray(20, 'w'));

    // A missing file changes nothing.
    LogManager::rotateIfNeeded(dir.path() + QStringLiteral("/none.log"), 10, 2);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/none.log.1")));
}

TEST(LogManager, TheLoggerRotatesBeforeTheLineThatFollowsAnOversizedFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/app.log");
    LogManager log(dir.path());
    // Ten bytes below the limit is less room than the time stamp alone needs, so whichever line
    // comes next must cross it. The file appears after the constructor ran, so a size noted there
    // would be out of date.
    ASSERT_TRUE(TestEnvironment::writeFile(path, QByteArray(int(LogManager::maximumLogBytes) - 10, 'x')));
    log.log(QStringLiteral("crosses the limit"), LogLevel::info); // written into the old file
    log.flush();
    // The size is checked before a line is written and not after it. A file may therefore exceed
    // the limit by its last line, and it stays in place until the next call of log().
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".1")));
    log.log(QStringLiteral("first of the new file"), LogLevel::info);
    log.flush();
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".1")));
    EXPECT_TRUE(TestEnvironment::readFile(path + QStringLiteral(".1")).endsWith("crosses the limit\n"));
    const QStringList lines = fileLines(path);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(u"first of the new file"));
}

TEST(LogManager, LinesFromEightThreadsKeepEachThreadsOrder)
{
    QTemporaryDir dir;
    LogManager log(dir.path());
    constexpr int perThread = 500;
    std::vector<std::thread> threads;
    // The lambda copies t, because the loop goes on changing it while the threads run. It refers
    // to log directly, which holds because the threads are joined before log is destroyed.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < perThread; ++i)
                log.log(QStringLiteral("t%1 #%2").arg(t).arg(i), LogLevel::info);
        });
    for (auto& th : threads)
        th.join();
    log.flush();
    const QStringList lines = fileLines(log.logFileURL());
    ASSERT_EQ(lines.size(), 8 * perThread);
    // next[t] is the number that the next line of thread t must carry. Lines of different threads
    // may mix in any order, but those of one thread have to count 0, 1, 2 up to 499 without a gap
    // or a repeat.
    std::vector<int> next(8, 0);
    const QRegularExpression re(QStringLiteral("\\] \\[INFO\\] t(\\d) #(\\d+)$"));
    for (const QString& line : lines) {
        const auto m = re.match(line);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
        const int t = m.captured(1).toInt();
        EXPECT_EQ(m.captured(2).toInt(), next[t]++);
    }
    processEvents();
    EXPECT_EQ(log.entries().size(), 1000);
}

TEST(LogManager, AFolderRemovedWhileRunningIsCreatedAgain)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Quillmark");
    LogManager log(folder);
    log.log(QStringLiteral("before"), LogLevel::info);
    // The flush puts "before" into the file, so that it is lost together with the folder. The file
    // then has one line, while the list in memory still has both entries.
    log.flush();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    log.log(QStringLiteral("after"), LogLevel::warning);
    log.flush();
    const QStringList lines = fileLines(log.logFileURL());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(u"[WARNING] after"));
    processEvents();
    EXPECT_EQ(log.entries().size(), 2);
}

TEST(LogManager, TheSharedLogLivesInTheProductFolder)
{
    EXPECT_EQ(LogManager::protokollordner(QStringLiteral("/given")), u"/given");
    // A given folder comes back unchanged, without a product folder added. With no argument the
    // result depends on the environment, so the expected path is built from the variable's value
    // at run time.
    EXPECT_EQ(LogManager::protokollordner(), qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Quillmark"));
    LogManager& shared = LogManager::shared();
    EXPECT_EQ(&shared, &LogManager::shared());
    EXPECT_EQ(shared.logFileURL(), LogManager::protokollordner() + QStringLiteral("/app.log"));
}
