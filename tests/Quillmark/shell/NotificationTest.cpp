#include "Quillmark/shell/NotificationManager.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/DesktopNotifier.h"
#include "support/Eventually.h"
#include "support/InterfaceLanguage.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const char* notificationServer = R"PY(
import sys, json
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
IFACE = 'org.freedesktop.Notifications'
class Server(dbus.service.Object):
    @dbus.service.method(IFACE, in_signature='susssasa{sv}i', out_signature='u')
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        print(json.dumps({'call': 'Notify', 'app': str(app), 'replaces': int(replaces), 'icon': str(icon),
                          'summary': str(summary), 'body': str(body), 'timeout': int(timeout),
                          'desktop-entry': str(hints.get('desktop-entry', ''))}), flush=True)
        return 7
    @dbus.service.method(IFACE, in_signature='', out_signature='as')
    def GetCapabilities(self):
        print(json.dumps({'call': 'GetCapabilities'}), flush=True)
        return ['body']
name = dbus.service.BusName(IFACE, bus)
Server(bus, '/org/freedesktop/Notifications')
print('ready', flush=True)
GLib.MainLoop().run()
)PY";

QJsonObject json(const QByteArray& line) { return QJsonDocument::fromJson(line).object(); }

struct Surroundings {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    LogManager log { dir.filePath(QStringLiteral("logs")) };
};

} // namespace

TEST(NotificationManager, BatchNotificationsOnAPrivateBus)
{
    if (!TestEnvironment::hasPythonModule(QStringLiteral("dbus")))
        GTEST_SKIP() << "python3-dbus is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    ASSERT_TRUE(bus.startListener(QString::fromUtf8(notificationServer)));
    Surroundings s;
    s.defaults.registerDefaults({ { SettingsKeys::notificationsEnabled, true } });
    DesktopNotifier notifier(bus.connect(QStringLiteral("notifications-test")));
    NotificationManager manager(notifier, s.log, s.defaults);

    manager.requestAuthorizationIfNeeded();
    QM_ASSERT_EVENTUALLY(bus.calls().size() == 1);
    EXPECT_EQ(json(bus.calls()[0]).value(QStringLiteral("call")).toString(), QStringLiteral("GetCapabilities"));

    struct Row { int processed, failed; const char* body; };
    const Row rows[] = {
        { 5, 0, "5 files were processed successfully." },
        { 1, 0, "1 file was processed successfully." },
        { 3, 2, "3 file(s) processed, 2 with errors. See the log for details." },
        { 0, 0, "0 files were processed successfully." },
    };
    int expected = 1;
    for (const Row& row : rows) {
        manager.notifyBatchComplete(row.processed, row.failed);
        ++expected;
        QM_ASSERT_EVENTUALLY(bus.calls().size() == expected);
        const QJsonObject call = json(bus.calls().last());
        EXPECT_EQ(call.value(QStringLiteral("call")).toString(), QStringLiteral("Notify"));
        EXPECT_EQ(call.value(QStringLiteral("summary")).toString(), QStringLiteral("Quillmark"));
        EXPECT_EQ(call.value(QStringLiteral("body")).toString(), QString::fromUtf8(row.body));
        EXPECT_EQ(call.value(QStringLiteral("icon")).toString(), QStringLiteral("com.veltane.quillmark"));
        EXPECT_EQ(call.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("com.veltane.quillmark"));
    }
    // Switched off: nothing is posted and nothing logged.
    s.defaults.setBool(SettingsKeys::notificationsEnabled, false);
    const int logged = int(s.log.entries().size());
    manager.notifyBatchComplete(2, 0);
    QTest::qWait(300);
    EXPECT_EQ(bus.calls().size(), expected);
    EXPECT_EQ(s.log.entries().size(), logged);
}

TEST(NotificationManager, WithoutABusOneWarningThenSilence)
{
    Surroundings s;
    s.defaults.registerDefaults({ { SettingsKeys::notificationsEnabled, true } });
    DesktopNotifier notifier(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus")));
    NotificationManager manager(notifier, s.log, s.defaults);
    manager.requestAuthorizationIfNeeded();
    manager.notifyBatchComplete(1, 0);
    manager.notifyBatchComplete(4, 1);
    QM_ASSERT_EVENTUALLY(s.log.entries().size() == 1);
    QTest::qWait(100);
    ASSERT_EQ(s.log.entries().size(), 1);
    EXPECT_EQ(s.log.entries()[0].level, LogLevel::warning);
    EXPECT_TRUE(s.log.entries()[0].message.startsWith(QStringLiteral("Could not request notification permission: ")));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

// Without a session bus, and on a bus without a notification server: the user's log says so in
// the interface language, never with D-Bus's English words.
TEST(NotificationManager, AMissingServiceIsReportedInTheInterfaceLanguage)
{
    const InterfaceLanguage speaking(AppLanguage::de);
    ASSERT_TRUE(speaking.installed());
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    struct Row {
        const char* name;
        QDBusConnection connection;
    };
    const Row rows[] = {
        { "no bus", QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus-de")) },
        { "no server", bus.connect(QStringLiteral("no-server")) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Surroundings s;
        DesktopNotifier notifier(row.connection);
        NotificationManager manager(notifier, s.log, s.defaults);
        manager.requestAuthorizationIfNeeded();
        QM_ASSERT_EVENTUALLY(s.log.entries().size() == 1);
        EXPECT_EQ(s.log.entries()[0].message, QStringLiteral("Die Erlaubnis für Mitteilungen konnte nicht angefragt werden: "
                                                             "Der Mitteilungsdienst des Desktops ist nicht verfügbar."));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus-de"));
}
