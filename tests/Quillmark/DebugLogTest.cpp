/*
 * Checks the debug log on disk (switch, block format, file mode, rotation, order across threads)
 * and the text that describes a request. The fixture starts each of its tests with no log files
 * and the switch on, and contents() flushes before it reads, so a test sees what it has just
 * written. The request test stands outside the fixture because it compares returned strings and
 * touches no file.
 */
#include "Quillmark/AppSettings.h"
#include "Quillmark/DebugLog.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Flushed before the removal, so an entry still pending from an earlier test cannot bring
        // a file back.
        DebugLog::flush();
        for (const QString& suffix : { QString(), QStringLiteral(".1"), QStringLiteral(".2") })
            QFile::remove(DebugLog::filePath() + suffix);
        UserDefaults::standard().setBool(SettingsKeys::debugLogEnabled, true);
    }
    void TearDown() override { UserDefaults::standard().remove(SettingsKeys::debugLogEnabled); }

    static QByteArray contents(const QString& suffix = QString())
    {
        DebugLog::flush();
        return TestEnvironment::readFile(DebugLog::filePath() + suffix);
    }
};

TEST_F(DebugLogTest, OffWritesNothing)
{
    UserDefaults::standard().setBool(SettingsKeys::debugLogEnabled, false);
    DebugLog::write(QStringLiteral("REQUEST"), QStringLiteral("secret document text"));
    DebugLog::flush();
    // SetUp removed the file, so its presence here could only come from the write above.
    EXPECT_FALSE(QFileInfo::exists(DebugLog::filePath()));
}

TEST_F(DebugLogTest, BlocksHaveHeadTextAndBlankLineAndArePrivate)
{
    DebugLog::write(QStringLiteral("RESPONSE"), QStringLiteral("line one\nline two – ü"));
    DebugLog::write(QStringLiteral("ERROR"), QStringLiteral("ends with a break\n"));
    const QString text = QString::fromUtf8(contents());
    // Two breaks are added whatever the text ends with: the first block closes with two, the
    // second, whose text brings its own, with three.
    static const QRegularExpression pattern(QStringLiteral(
        "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ===== RESPONSE =====\nline one\nline two – ü\n\n"
        "\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ===== ERROR =====\nends with a break\n\n\n$"));
    EXPECT_TRUE(pattern.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(QFileInfo(DebugLog::filePath()).absolutePath(), QFileInfo(LogManager::shared().logFilePath()).absolutePath());

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(DebugLog::filePath()).constData(), &st), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Deleted while running: the next entry makes it again.
    QFile::remove(DebugLog::filePath());
    DebugLog::write(QStringLiteral("CRASH"), QStringLiteral("again"));
    EXPECT_TRUE(contents().endsWith("===== CRASH =====\nagain\n\n"));
}

TEST_F(DebugLogTest, TimestampIsLocalTimeWithMilliseconds)
{
    // The expected strings are in UTC. tzset() makes the C library take up the new TZ, which then
    // stays set for the whole process.
    qputenv("TZ", "UTC");
    tzset();
    EXPECT_EQ(DebugLog::timestamp(1767225600.0), QStringLiteral("2026-01-01 00:00:00.000"));
    // 0.9996 s is 999.6 ms and is cut to 999; rounding would give 1000 and carry into the next
    // second.
    EXPECT_EQ(DebugLog::timestamp(1767225600.9996), QStringLiteral("2026-01-01 00:00:00.999"));
    EXPECT_EQ(DebugLog::timestamp(1767225659.25), QStringLiteral("2026-01-01 00:00:59.250"));
}

// A file of exactly the limit stays; one byte more moves to ".1" before the next block.
TEST_F(DebugLogTest, RotatesOnlyPastTheLimit)
{
    const QByteArray exact(qsizetype(DebugLog::maximumBytes), 'x');
    ASSERT_TRUE(TestEnvironment::writeFile(DebugLog::filePath(), exact));
    TestEnvironment::writeFile(DebugLog::filePath() + QStringLiteral(".1"), "older");
    TestEnvironment::writeFile(DebugLog::filePath() + QStringLiteral(".2"), "oldest");
    DebugLog::write(QStringLiteral("A"), QStringLiteral("first"));
    const QByteArray afterFirst = contents();
    // The 24 characters are those before the quoted part: "[" and a timestamp of 23, made of 10
    // for the date, 1 blank and 12 for the time.
    EXPECT_EQ(afterFirst.size(), exact.size() + QByteArray("] ===== A =====\nfirst\n\n").size() + 24);
    EXPECT_EQ(contents(QStringLiteral(".1")), "older");

    DebugLog::write(QStringLiteral("B"), QStringLiteral("second"));
    const QByteArray current = contents();
    EXPECT_TRUE(current.startsWith('[') && current.endsWith("===== B =====\nsecond\n\n")) << current.left(80).toStdString();
    // The whole chain moves by one: the current file to ".1", "older" to ".2", and "oldest" is
    // gone.
    EXPECT_EQ(contents(QStringLiteral(".1")), afterFirst);
    EXPECT_EQ(contents(QStringLiteral(".2")), "older");
}

TEST_F(DebugLogTest, EntriesFromManyThreadsKeepCallOrderAndNeverInterleave)
{
    constexpr int threads = 8;
    constexpr int perThread = 400;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            // arg(t) fills both %1 marks and arg(i) then fills %2, so each block names its thread
            // in the head and in both lines.
            for (int i = 0; i < perThread; ++i)
                DebugLog::write(QStringLiteral("T%1").arg(t), QStringLiteral("%1 %2\nsecond line %1").arg(t).arg(i));
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    const QString text = QString::fromUtf8(contents());
    static const QRegularExpression block(QStringLiteral(
        "\\[[^\\]]+\\] ===== T(\\d) =====\n(\\d) (\\d+)\nsecond line (\\d)\n\n"));
    std::vector<int> next(threads, 0);
    qsizetype position = 0;
    int count = 0;
    while (position < text.size()) {
        // Anchored at the offset, since a plain search would skip damaged text and find the next
        // good block.
        const QRegularExpressionMatch m = block.match(text, position, QRegularExpression::NormalMatch,
                                                      QRegularExpression::AnchorAtOffsetMatchOption);
        ASSERT_TRUE(m.hasMatch()) << "broken block at " << position;
        const int t = m.captured(1).toInt();
        ASSERT_EQ(m.captured(2).toInt(), t);
        ASSERT_EQ(m.captured(4).toInt(), t);
        // Each thread counts up from 0, so its next number shows a lost, doubled or swapped entry
        // at once.
        ASSERT_EQ(m.captured(3).toInt(), next[t]) << "thread " << t << " out of order";
        ++next[t];
        ++count;
        position = m.capturedEnd();
    }
    EXPECT_EQ(count, threads * perThread);
}

TEST(DebugLogRequest, DescriptionLines)
{
    AppSettings s;
    s.provider = LLMProvider::ollama;
    s.ollamaModel = QStringLiteral("llama3");
    EXPECT_EQ(DebugLog::requestDescription(s, std::nullopt, QStringLiteral("the text"), std::nullopt, QStringLiteral("image/jpeg")),
              QStringLiteral("provider: ollama\nmodel: llama3\n--- user ---\nthe text"));
    s.provider = LLMProvider::appleIntelligence;
    // ollamaModel is still set, but the model line follows the provider. The image line gives size
    // and type, not the bytes.
    EXPECT_EQ(DebugLog::requestDescription(s, QStringLiteral("sys"), QStringLiteral("u"), QByteArray(2048, 'j'), QStringLiteral("image/jpeg")),
              QStringLiteral("provider: appleIntelligence\nmodel: Apple Intelligence\nimage: 2048 bytes (image/jpeg)\n--- system ---\nsys\n--- user ---\nu"));
}

} // namespace
