#include "Quillmark/shell/ReminderScheduling.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "knowledge/KnowledgeBaseStore.h"
#include "platform/ReminderCenter.h"
#include "support/Eventually.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ReminderCenter::Options centreIn(const QTemporaryDir& dir)
{
    ReminderCenter::Options o;
    o.folder = dir.filePath(QStringLiteral("Reminders"));
    o.unitFolder = dir.filePath(QStringLiteral("units"));
    return o;
}

} // namespace

TEST(ReminderScheduling, PlansAfterStartAndWhenTheTimeOfDayChanges)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    ReminderCenter center(centreIn(dir));

    // No knowledge base yet: nothing is planned, and none is created.
    {
        KnowledgeBaseStore empty(dir.filePath(QStringLiteral("none")));
        ReminderScheduling scheduling(empty, defaults, center);
        QSignalSpy planned(&scheduling, &ReminderScheduling::planned);
        scheduling.start();
        QTest::qWait(200);
        EXPECT_EQ(planned.size(), 0);
        EXPECT_FALSE(QFileInfo::exists(empty.mainDatabasePath()));
    }

    KnowledgeBaseStore store(dir.filePath(QStringLiteral("kb")));
    store.createProject(QStringLiteral("P"), QStringLiteral("Home"));
    store.upsertTodoList(KBTodoList { "L", "P", "Household", 0, Date::now() });
    const Kalender k = Kalender::current();
    KBTodo t;
    t.id = QStringLiteral("T");
    t.listId = QStringLiteral("L");
    t.projectId = QStringLiteral("P");
    t.title = QStringLiteral("Descale the kettle");
    t.dueAt = k.adding(k.startOfDay(Date::now()), Kalender::Unit::day, 2).value();
    store.upsertTodo(t);

    ReminderScheduling scheduling(store, defaults, center);
    QSignalSpy planned(&scheduling, &ReminderScheduling::planned);
    scheduling.start();
    QM_ASSERT_EVENTUALLY(planned.size() == 1);
    EXPECT_EQ(planned[0][0].toInt(), 1);
    ASSERT_EQ(center.pendingRequests().size(), 1);
    EXPECT_EQ(center.pendingRequests()[0].identifier, QStringLiteral("erinnerung-aufgabe-T"));
    EXPECT_EQ(center.pendingRequests()[0].trigger.hour, 9);

    defaults.setInteger(SettingsKeys::erinnerungsMinuten, 615);
    QM_ASSERT_EVENTUALLY(planned.size() == 2);
    ASSERT_EQ(center.pendingRequests().size(), 1);
    EXPECT_EQ(center.pendingRequests()[0].trigger.hour, 10);
    EXPECT_EQ(center.pendingRequests()[0].trigger.minute, 15);
    // A time written as text by hand reads as its number.
    defaults.setString(SettingsKeys::erinnerungsMinuten, QStringLiteral("630"));
    QM_ASSERT_EVENTUALLY(planned.size() == 3);
    ASSERT_EQ(center.pendingRequests().size(), 1);
    EXPECT_EQ(center.pendingRequests()[0].trigger.hour, 10);
    EXPECT_EQ(center.pendingRequests()[0].trigger.minute, 30);
    // Another setting plans nothing.
    defaults.setBool(SettingsKeys::menuBarIconEnabled, true);
    QTest::qWait(200);
    EXPECT_EQ(planned.size(), 3);
}
