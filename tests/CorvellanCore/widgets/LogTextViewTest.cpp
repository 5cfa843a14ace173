/*
 * Feeds a log view lists of entries and checks the resulting document, its colours, its selection
 * and its scroll position. Most tests hand setEntries() the complete list each time together with
 * a function that turns an entry into text, so the view itself has to work out what is new. The
 * last test connects the view to a LogManager instead and lets the entries arrive through the
 * event loop.
 */
#include "widgets/LogTextView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

QList<LogEntry> makeEntries(int count, LogLevel level = LogLevel::info)
{
    QList<LogEntry> out;
    for (int i = 0; i < count; ++i)
        out.append(LogEntry(Date::now(), level, QStringLiteral("line %1").arg(i)));
    return out;
}

// Leaves out time and level, so the expected text does not depend on when the test runs.
QString plain(const LogEntry& e) { return e.message; }

} // namespace

TEST(LogTextView, ShowsOneLinePerEntryColouredByLevel)
{
    LogTextView view;
    view.resize(400, 200);
    view.show();
    view.setEntries({}, plain);
    EXPECT_EQ(view.toPlainText(), QString());
    EXPECT_EQ(view.lastCount(), 0);

    QList<LogEntry> entries;
    entries.append(LogEntry(Date::now(), LogLevel::info, QStringLiteral("info")));
    entries.append(LogEntry(Date::now(), LogLevel::success, QStringLiteral("ok")));
    entries.append(LogEntry(Date::now(), LogLevel::warning, QStringLiteral("warn")));
    entries.append(LogEntry(Date::now(), LogLevel::error, QStringLiteral("err\nsecond")));
    view.setEntries(entries, plain);
    // Four entries make four blocks although the last message contains a line break: that break
    // must not start a block of its own, or block numbers and entries would drift apart.
    ASSERT_EQ(view.document()->blockCount(), 4);
    const LogLevel levels[] = { LogLevel::info, LogLevel::success, LogLevel::warning, LogLevel::error };
    for (int i = 0; i < 4; ++i) {
        const QTextBlock block = view.document()->findBlockByNumber(i);
        // The colour sits in the character format of the text, so it is read from the block's
        // first fragment.
        const QColor color = block.begin().fragment().charFormat().foreground().color();
        EXPECT_EQ(color, view.colorFor(levels[i])) << i;
    }
    EXPECT_EQ(view.colorFor(LogLevel::warning).red(), 255);
    EXPECT_GT(view.colorFor(LogLevel::success).green(), 150);
    // A message with a line break stays one entry in one colour.
    EXPECT_TRUE(view.document()->findBlockByNumber(3).text().startsWith(u"err"));

    // A list shorter than the one shown has to take lines away, here all four.
    view.setEntries({}, plain);
    EXPECT_EQ(view.toPlainText(), QString());
}

TEST(LogTextView, UnchangedEntriesKeepTheSelection)
{
    LogTextView view;
    const auto entries = makeEntries(3);
    view.setEntries(entries, plain);
    view.selectAll();
    ASSERT_TRUE(view.textCursor().hasSelection());
    // Setting the text again would drop the selection, so an unchanged list must leave the
    // document alone.
    view.setEntries(entries, plain);
    EXPECT_TRUE(view.textCursor().hasSelection());
}

TEST(LogTextView, FollowsTheEndButStaysWhereTheUserScrolledBack)
{
    LogTextView view;
    view.resize(300, 120);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QList<LogEntry> entries = makeEntries(200);
    view.setEntries(entries, plain);
    // Gives the event loop time to lay out the lines and settle the scroll bar before its values
    // are read.
    QTest::qWait(20);
    QScrollBar* bar = view.verticalScrollBar();
    // There must be enough to scroll, or the middle used below would hardly differ from the end.
    ASSERT_GT(bar->maximum(), 50);
    EXPECT_EQ(bar->value(), bar->maximum());

    entries.append(LogEntry(Date::now(), LogLevel::info, QStringLiteral("new at end")));
    view.setEntries(entries, plain);
    QTest::qWait(20);
    EXPECT_EQ(bar->value(), bar->maximum());

    // Leaves the end as a user reading older lines would; the entry added next must then not pull
    // the view down.
    bar->setValue(bar->maximum() / 2);
    const int scrolledTo = bar->value();
    entries.append(LogEntry(Date::now(), LogLevel::info, QStringLiteral("another")));
    view.setEntries(entries, plain);
    QTest::qWait(20);
    EXPECT_EQ(bar->value(), scrolledTo);
}

TEST(LogTextView, FollowsTheApplicationLog)
{
    QTemporaryDir dir;
    LogManager log(dir.path());
    LogTextView view;
    view.follow(log);
    log.log(QStringLiteral("first"), LogLevel::success);
    // Entries may reach the view through the event loop, so it has to run before the text is read.
    QTest::qWait(10);
    // Only the end is compared, as the line may begin with a time that differs on each run.
    EXPECT_TRUE(view.toPlainText().endsWith(u"[OK] first"));
    EXPECT_FALSE(view.toPlainText().startsWith(u"\n"));
}
