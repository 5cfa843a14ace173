/*
 * Checks the to-do rules with tables whose rows pair inputs with an expected outcome and a name
 * that is printed when a check fails. Two helpers build items with fixed list and project ids and
 * reduce a list to its ids, so a row can state an order as plain strings. The sorting test pins
 * the default locale and the overdue test sets the time zone before the rules run. The merge test
 * builds versions of one item whose content time and done-change time vary independently, which
 * shows that the two parts are decided separately.
 */
#include "knowledge/TodoRules.h"
#include "support/ScopedTimeZone.h"

#include <QLocale>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// List and project are the same for all items made here, so two items differ just in what a test
// passes or sets later. With the defaults they tie on position 0 and on an empty title.
KBTodo todo(const char* id, const char* title = "", qint64 position = 0)
{
    KBTodo t;
    t.id = QString::fromUtf8(id);
    t.listId = QStringLiteral("L");
    t.projectId = QStringLiteral("P");
    t.title = QString::fromUtf8(title);
    t.position = position;
    return t;
}

QStringList ids(const QList<KBTodo>& todos)
{
    QStringList result;
    for (const KBTodo& t : todos)
        result << t.id;
    return result;
}

} // namespace

// Open items compare by position, then due time, then title; done items follow them, latest
// completion first. A row named after a later key leaves the earlier keys tied, so that the named
// key decides.
TEST(TodoRules, DisplayOrderAndOpenCount)
{
    // A default-constructed QLocale copies the current default, so it has to be made before
    // setDefault for the last line to restore the right one.
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const Date day(772000000);
    const Date nextWeek = day.addingTimeInterval(7 * 86400);

    auto at = [](KBTodo t, std::optional<Date> due) { t.dueAt = due; return t; };
    auto done = [](KBTodo t, std::optional<Date> doneAt, Date modified) {
        t.done = true;
        t.doneAt = doneAt;
        t.modifiedAt = modified;
        return t;
    };
    struct Row {
        const char* name;
        QList<KBTodo> input;
        QStringList order;
    };
    // Inputs are listed against the expected order where an order must change. By character code
    // "Banana" would precede "apple" ('B' is 66, 'a' is 97). The item "yesterday" has the same
    // modifiedAt as "today", so it comes second just because its own doneAt, a day earlier, takes
    // precedence over modifiedAt.
    const Row rows[] = {
        { "empty", {}, {} },
        { "position first, whatever due time and title", { at(todo("b", "a", 2), day), at(todo("a", "z", 1), nextWeek) }, { "a", "b" } },
        { "a due time before none", { todo("none", "a"), at(todo("due", "z"), nextWeek) }, { "due", "none" } },
        { "the earlier due time first", { at(todo("later"), nextWeek), at(todo("sooner"), day) }, { "sooner", "later" } },
        { "titles ignore case", { todo("B", "Banana"), todo("a", "apple") }, { "a", "B" } },
        { "equal titles keep their order", { todo("1", "Task"), todo("2", "task") }, { "1", "2" } },
        { "done never before open", { done(todo("d", "a", 0), day, day), at(todo("o", "z", 9), nextWeek) }, { "o", "d" } },
        { "latest completion first, modifiedAt standing in", { done(todo("yesterday"), day.addingTimeInterval(-86400), day),
                                                                done(todo("today"), {}, day) }, { "today", "yesterday" } },
        { "done ones ignore position", { done(todo("p0", "", 0), day, day), done(todo("p9", "", 9), nextWeek, day) },
          { "p9", "p0" } },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ids(TodoRules::sorted(row.input)), row.order) << row.name;
        EXPECT_EQ(TodoRules::openCount(row.input), std::count_if(row.input.begin(), row.input.end(), [](const KBTodo& t) { return !t.done; }));
    }
    EXPECT_EQ(TodoRules::openCount({ todo("a"), done(todo("b"), {}, day), todo("c") }), 2);
    QLocale::setDefault(previous);
}

// Overdue compares calendar days in the calendar's own zone: the same moments give another
// answer in a zone where they fall on other days.
TEST(TodoRules, OverdueByCalendarDayInTwoZones)
{
    struct Row {
        const char* zone;
        const char* name;
        double due;   // seconds since 1970
        double now;
        bool overdue;
    };
    // 2025-06-10 22:30 UTC is 00:30 on 11 June in Berlin and 18:30 on 10 June in New York.
    const double late = 1749594600;
    // The first row is 22 hours 55 minutes past due and still not overdue, as both moments fall on
    // 10 June in Berlin; the second is 2 minutes past due and overdue, as midnight lies between.
    // Rows three and four share their moments: 21:00 and 22:30 UTC are two days in Berlin but
    // 17:00 and 18:30 of one day in New York.
    const Row rows[] = {
        { "Europe/Berlin", "due today 00:05, now today 23:00", 1749506700, 1749589200, false },
        { "Europe/Berlin", "due yesterday 23:59, now today 00:01", 1749506340, 1749506460, true },
        { "Europe/Berlin", "due 10 June 23:00 local, now 00:30 on 11 June", late - 5400, late, true },
        { "America/New_York", "the same moments fall on one day", late - 5400, late, false },
        { "America/New_York", "due yesterday 23:59, now today 00:01", 1749527940, 1749528060, true },
    };
    for (const Row& row : rows) {
        // Has to exist before Kalender::current() is called below, and ends with the iteration, so
        // the next row starts from the zone that was set before the loop.
        const ScopedTimeZone tz(row.zone);
        KBTodo t = todo("t");
        t.dueAt = Date::fromTimeIntervalSince1970(row.due);
        EXPECT_EQ(TodoRules::isOverdue(t, Date::fromTimeIntervalSince1970(row.now), Kalender::current()), row.overdue)
            << row.zone << ": " << row.name;
    }
    // Being done outranks a due date long past; an item without a due date is not overdue at any
    // time.
    KBTodo doneLastYear = todo("d");
    doneLastYear.dueAt = Date(0);
    doneLastYear.done = true;
    EXPECT_FALSE(TodoRules::isOverdue(doneLastYear, Date(772000000), Kalender(QTimeZone::utc())));
    EXPECT_FALSE(TodoRules::isOverdue(todo("none"), Date(772000000), Kalender(QTimeZone::utc())));
}

// The version with the later modifiedAt is the base and gives the content, the local one on a tie.
// The done fields come from the other version if its doneChangedAt is later.
TEST(TodoRules, MergeTakesContentAndDoneStateFromTheirLaterChanges)
{
    const Date t0(1000), t1(2000), t2(3000);
    // An empty name stands for no doneBy, and doneAt is filled just for done versions, so that the
    // done fields agree with each other.
    auto version = [](const char* title, Date modified, bool isDone, std::optional<Date> changed, const char* by) {
        KBTodo t = todo("same", title);
        t.modifiedAt = modified;
        t.done = isDone;
        t.doneChangedAt = changed;
        t.doneAt = isDone ? std::optional<Date>(modified) : std::nullopt;
        t.doneBy = by[0] ? std::optional<QString>(QString::fromUtf8(by)) : std::nullopt;
        return t;
    };
    struct Row {
        const char* name;
        KBTodo local, remote;
        const char* title;
        bool done;
        std::optional<QString> doneBy;
    };
    const Row rows[] = {
        { "equal times, no change times: local content, done wins", version("local", t1, false, {}, ""),
          version("remote", t1, true, {}, "Ann"), "local", true, QStringLiteral("Ann") },
        { "later remote content, local done with a later change", version("local", t0, true, t2, "Bo"),
          version("remote", t1, false, t1, ""), "remote", true, QStringLiteral("Bo") },
        { "both done without change times: the base's done fields stay", version("local", t1, true, {}, "Bo"),
          version("remote", t2, true, {}, "Ann"), "remote", true, QStringLiteral("Ann") },
        { "only the base has a change time: its state stays", version("local", t2, false, t1, ""),
          version("remote", t0, true, {}, "Ann"), "local", false, std::nullopt },
        { "the other's change time is earlier", version("local", t0, true, t0, "Bo"),
          version("remote", t2, false, t1, ""), "remote", false, std::nullopt },
        { "reopening travels with the later change", version("local", t2, true, t0, "Bo"),
          version("remote", t1, false, t2, ""), "local", false, std::nullopt },
    };
    for (const Row& row : rows) {
        const KBTodo merged = TodoRules::merge(row.local, row.remote);
        EXPECT_EQ(merged.title, QString::fromUtf8(row.title)) << row.name;
        EXPECT_EQ(merged.done, row.done) << row.name;
        EXPECT_EQ(merged.doneBy, row.doneBy) << row.name;
        // A later done change does not raise modifiedAt: in the second row the local change at
        // 3000 supplies the done state, yet the merged time is 2000, the later of 1000 and 2000.
        EXPECT_EQ(merged.modifiedAt, std::max(row.local.modifiedAt, row.remote.modifiedAt)) << row.name;
    }
    // The two items differ in id alone, so it is the id that merge refuses.
    EXPECT_THROW(TodoRules::merge(todo("a"), todo("b")), std::invalid_argument);
}
