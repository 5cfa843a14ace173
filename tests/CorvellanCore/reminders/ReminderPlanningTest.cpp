/*
 * Runs the whole planning of reminders against a real store, settings and reminder centre in
 * temporary folders. planAll() reads the to-dos and deadlines of the projects, turns them into
 * requests and replaces the pending ones, while reminders of a locked vault are carried over
 * because their source cannot be read. The test first fills the centre with requests of three
 * kinds, then compares identifiers, trigger times and texts. At the end plane() is called directly
 * with an empty list to show what is removed.
 */
#include "CorvellanCore/knowledge/KnowledgeBaseTestSupport.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/ReminderCenter.h"
#include "reminders/Erinnerungsplaner.h"
#include "reminders/ReminderPlanning.h"
#include "support/ScopedTimeZone.h"

#include <QLocale>
#include <QTemporaryDir>

using Probe = KnowledgeBaseStoreProbe;

namespace {

// A centre on the test's own folder, without a bus (delivery would stay in this process).
struct Centre {
    // Must stay declared before the centre: members are initialised in this order, and the options
    // below already ask for its path.
    QTemporaryDir dir;
    ReminderCenter center { [this] {
        ReminderCenter::Options o;
        o.folder = dir.filePath(QStringLiteral("Reminders"));
        o.unitFolder = dir.filePath(QStringLiteral("units"));
        return o;
    }() };
    QStringList ids()
    {
        QStringList list;
        for (const ReminderRequest& r : center.pendingRequests())
            list << r.identifier;
        // Sorted, so the comparisons do not depend on the order in which the centre lists its
        // requests.
        list.sort();
        return list;
    }
};

// Stands for a reminder from an earlier planning. The projectId in userInfo is what ties it to a
// vault, and the body "kept" shows later that it was carried over and not written anew.
ReminderRequest pending(const QString& id, const QString& projectId, const ReminderRequest::Trigger& trigger)
{
    ReminderRequest r;
    r.identifier = id;
    r.title = QStringLiteral("Due today");
    r.body = QStringLiteral("kept");
    r.threadIdentifier = QStringLiteral("aufgabe");
    r.userInfo = { { "art", "aufgabe" }, { "projectId", projectId }, { "bezug", "t" } };
    r.trigger = trigger;
    return r;
}

} // namespace

TEST(ReminderPlanning, PlansEveryProjectAndKeepsWhatALockedVaultHasPending)
{
    const ScopedTimeZone tz("Europe/Berlin");
    // Fixes the language of dates, since the expected body contains "Aug 1, 2025".
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const Kalender k = Kalender::current();
    const auto at = [&](int y, int m, int d, double h = 0) { return k.date(y, m, d, h * 3600).value(); };
    const Date jetzt = at(2025, 6, 10, 10);

    KnowledgeBaseTest::StoreFolder folder;
    KnowledgeBaseStore store(folder.path());
    store.createProject(QStringLiteral("P"), QStringLiteral("Home"));
    store.createProject(QStringLiteral("V"), QStringLiteral("Safe"));
    Probe::markVault(store, QStringLiteral("V"));   // a vault whose file is not open: locked
    store.upsertTodoList(KBTodoList { "L1", "P", "Household", 0, jetzt });
    KBTodo t;
    t.id = QStringLiteral("T1");
    t.listId = QStringLiteral("L1");
    t.projectId = QStringLiteral("P");
    t.title = QStringLiteral("Descale the kettle");
    // Due at 18:00, yet the reminder is expected at the set time of day on that date.
    t.dueAt = at(2025, 6, 12, 18);
    t.createdAt = t.modifiedAt = jetzt;
    store.upsertTodo(t);
    store.addDocument(QStringLiteral("D1"), QStringLiteral("P"), QStringLiteral("Gym contract.pdf"), KBSourceType::document, 10,
                      QStringLiteral("embed"), std::nullopt, std::nullopt, jetzt);
    store.insertChunks(QStringLiteral("D1"), QStringLiteral("P"), {}, {});
    // The term ends on 1 August 2025 with 30 days' notice, so the last day to cancel is 2 July,
    // the day the reminder is expected.
    store.setDeadline(KBDeadline { "D1", KBDeadline::Kind::event, at(2025, 8, 1), 0, {}, {},
                                   KBRecurrence::make(KBRhythm::monthly, 1, at(2024, 8, 1), at(2025, 8, 1), {}, 39.9, QStringLiteral("EUR"),
                                                      {}, 30, KBNoticeTarget::termEnd) });

    Centre c;
    const ReminderRequest::Trigger friday { 2025, 6, 13, 9, 0 };
    ASSERT_TRUE(c.center.add(pending("erinnerung-aufgabe-VT", "V", friday)));      // the locked vault's
    ASSERT_TRUE(c.center.add(pending("erinnerung-aufgabe-gone", "P", friday)));    // no longer a to-do
    ASSERT_TRUE(c.center.add(pending("batch-finished", "", friday)));              // not a reminder
    QTemporaryDir home;
    UserDefaults defaults(home.filePath(QStringLiteral("defaults.json")));
    // Minutes since midnight: 600 is 10:00, different from the 09:00 of the requests already
    // pending.
    defaults.setInteger(SettingsKeys::erinnerungsMinuten, 600);

    // The three are the to-do, the cancellation and the carried-over vault reminder. The foreign
    // request stays pending but is not counted.
    EXPECT_EQ(ReminderPlanning::planAll(store, defaults, c.center, jetzt), 3);
    EXPECT_EQ(c.ids(), QStringList({ "batch-finished", "erinnerung-aufgabe-T1", "erinnerung-aufgabe-VT", "erinnerung-kuendigung-D1" }));
    for (const ReminderRequest& r : c.center.pendingRequests()) {
        if (r.identifier == u"erinnerung-aufgabe-T1") {
            EXPECT_EQ(r.trigger, (ReminderRequest::Trigger { 2025, 6, 12, 10, 0 }));
            EXPECT_EQ(r.subtitle, QStringLiteral("Household \u00B7 Home"));
            EXPECT_EQ(r.body, QStringLiteral("Descale the kettle"));
            EXPECT_EQ(r.threadIdentifier, QStringLiteral("aufgabe"));
            EXPECT_EQ(r.userInfo, (QMap<QString, QString> { { "art", "aufgabe" }, { "projectId", "P" }, { "bezug", "T1" } }));
        } else if (r.identifier == u"erinnerung-kuendigung-D1") {
            EXPECT_EQ(r.trigger, (ReminderRequest::Trigger { 2025, 7, 2, 10, 0 }));
            EXPECT_EQ(r.title, QStringLiteral("Last day to cancel"));
            EXPECT_EQ(r.subtitle, QStringLiteral("Gym contract \u00B7 Home"));
            EXPECT_EQ(r.body, QStringLiteral("Otherwise it continues until Aug 1, 2025"));
        } else if (r.identifier == u"erinnerung-aufgabe-VT") {
            // Carried over at the time of day now set.
            EXPECT_EQ(r.trigger, (ReminderRequest::Trigger { 2025, 6, 13, 10, 0 }));
            EXPECT_EQ(r.body, QStringLiteral("kept"));
        }
    }

    // An empty planning removes every reminder and leaves other requests alone.
    EXPECT_EQ(Erinnerungsplaner::plane({}, 540, jetzt, k, c.center), 0);
    EXPECT_EQ(c.ids(), QStringList({ "batch-finished" }));
    // The default locale belongs to the whole process and would otherwise reach the tests that run
    // afterwards.
    QLocale::setDefault(QLocale::c());
}
