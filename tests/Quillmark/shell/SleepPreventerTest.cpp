#include "Quillmark/shell/SleepPreventer.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SleepInhibitor.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>

namespace {

// login1 as far as the lock goes: Inhibit hands out the write end of a pipe and reports when
// every copy of it was closed (the read end then sees the end of the file).
const char* fakeLogin1 = R"PY(
import os, sys, json
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
class Manager(dbus.service.Object):
    @dbus.service.method('org.freedesktop.login1.Manager', in_signature='ssss', out_signature='h')
    def Inhibit(self, what, who, why, mode):
        r, w = os.pipe()
        print(json.dumps({'call': 'Inhibit', 'what': str(what), 'who': str(who), 'why': str(why), 'mode': str(mode)}), flush=True)
        def released(fd, cond):
            print(json.dumps({'call': 'released'}), flush=True)
            return False
        GLib.io_add_watch(r, GLib.IO_HUP | GLib.IO_IN, released)
        fd = dbus.types.UnixFd(w)
        os.close(w)
        return fd
name = dbus.service.BusName('org.freedesktop.login1', bus)
Manager(bus, '/org/freedesktop/login1')
print('ready', flush=True)
GLib.MainLoop().run()
)PY";

QString callName(const QByteArray& line) { return QJsonDocument::fromJson(line).object().value(QStringLiteral("call")).toString(); }

struct Surroundings {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    LogManager log { dir.filePath(QStringLiteral("logs")) };
};

int countLines(const LogManager& log, const QString& start)
{
    int n = 0;
    for (const LogEntry& e : log.entries())
        n += e.message.startsWith(start);
    return n;
}

} // namespace

TEST(SleepPreventer, HoldsOneLoginLockWhileTheSettingIsOn)
{
    if (!TestEnvironment::hasPythonModule(QStringLiteral("dbus")))
        GTEST_SKIP() << "python3-dbus is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    ASSERT_TRUE(bus.startListener(QString::fromUtf8(fakeLogin1)));
    Surroundings s;
    SleepInhibitor inhibitor(bus.connect(QStringLiteral("login1-test")));
    SleepPreventer preventer(inhibitor, s.log, s.defaults);

    // Off and never on: nothing happens, nothing is logged.
    preventer.applyCurrentSetting();
    QTest::qWait(100);
    EXPECT_TRUE(bus.calls().isEmpty());
    EXPECT_TRUE(s.log.entries().isEmpty());

    s.defaults.setBool(SettingsKeys::preventSleep, true);
    preventer.applyCurrentSetting();
    EXPECT_FALSE(preventer.isActive()) << "active only once login1 answered";
    preventer.applyCurrentSetting();
    QTRY_VERIFY(preventer.isActive());
    preventer.applyCurrentSetting();
    QTest::qWait(100);
    ASSERT_EQ(bus.calls().size(), 1);
    const QJsonObject call = QJsonDocument::fromJson(bus.calls()[0]).object();
    EXPECT_EQ(call.value(QStringLiteral("what")).toString(), QStringLiteral("idle"));
    EXPECT_EQ(call.value(QStringLiteral("who")).toString(), QStringLiteral("Quillmark"));
    EXPECT_EQ(call.value(QStringLiteral("why")).toString(), QStringLiteral("Quillmark: watched folder"));
    EXPECT_EQ(call.value(QStringLiteral("mode")).toString(), QStringLiteral("block"));
    ASSERT_GE(inhibitor.descriptor(), 0);
    EXPECT_TRUE(::fcntl(inhibitor.descriptor(), F_GETFD) & FD_CLOEXEC);
    QTRY_COMPARE(countLines(s.log, QStringLiteral("Sleep prevention on")), 1);

    s.defaults.setBool(SettingsKeys::preventSleep, false);
    preventer.applyCurrentSetting();
    EXPECT_FALSE(preventer.isActive());
    QTRY_COMPARE(bus.calls().size(), 2);
    EXPECT_EQ(callName(bus.calls()[1]), QStringLiteral("released"));
    QTRY_COMPARE(countLines(s.log, QStringLiteral("Sleep prevention off")), 1);
}

TEST(SleepPreventer, WithoutLogin1AWarningAndNoLock)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    Surroundings s;
    SleepInhibitor inhibitor(bus.connect(QStringLiteral("no-login1-test")));
    SleepPreventer preventer(inhibitor, s.log, s.defaults);
    s.defaults.setBool(SettingsKeys::preventSleep, true);
    preventer.applyCurrentSetting();
    QTRY_COMPARE(countLines(s.log, QStringLiteral("Sleep prevention is not available: ")), 1);
    EXPECT_FALSE(preventer.isActive());
    EXPECT_EQ(countLines(s.log, QStringLiteral("Sleep prevention on")), 0);
}
