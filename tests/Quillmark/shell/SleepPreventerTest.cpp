#include "Quillmark/shell/SleepPreventer.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/SleepInhibitor.h"
#include "support/Eventually.h"
#include "support/PrivateBus.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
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

// The desktop portal's Inhibit: every call exports a request object whose Close ends the lock;
// only the caller that asked may close it.
const char* fakePortal = R"PY(
import sys, json
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
count = 0
class Request(dbus.service.Object):
    def __init__(self, path, owner):
        dbus.service.Object.__init__(self, bus, path)
        self.path, self.owner = path, owner
    @dbus.service.method('org.freedesktop.portal.Request', in_signature='', out_signature='', sender_keyword='sender')
    def Close(self, sender=None):
        print(json.dumps({'call': 'Close', 'handle': self.path, 'sameCaller': sender == self.owner}), flush=True)
        self.remove_from_connection()
class Portal(dbus.service.Object):
    @dbus.service.method('org.freedesktop.portal.Inhibit', in_signature='sua{sv}', out_signature='o', sender_keyword='sender')
    def Inhibit(self, window, flags, options, sender=None):
        global count
        count += 1
        path = '/org/freedesktop/portal/desktop/request/%s/quillmark%d' % (sender[1:].replace('.', '_'), count)
        Request(path, sender)
        print(json.dumps({'call': 'PortalInhibit', 'window': str(window), 'flags': int(flags),
                          'reason': str(options.get('reason', '')), 'options': sorted(str(k) for k in options.keys()),
                          'handle': path}), flush=True)
        return dbus.ObjectPath(path)
name = dbus.service.BusName('org.freedesktop.portal.Desktop', bus)
Portal(bus, '/org/freedesktop/portal/desktop')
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

// The calls of one kind the listeners reported, in the order each listener printed them.
QList<QJsonObject> callsNamed(PrivateBus& bus, const QString& name)
{
    QList<QJsonObject> out;
    for (const QByteArray& line : bus.calls())
        if (callName(line) == name)
            out << QJsonDocument::fromJson(line).object();
    return out;
}

// A private bus whose system and session sides are one connection, with the preventer on it.
struct Rig {
    PrivateBus bus;
    Surroundings s;
    QDBusConnection connection;
    SleepInhibitor inhibitor;
    SleepPreventer preventer;
    explicit Rig(const QString& name)
        : connection(bus.connect(name))
        , inhibitor(connection, connection)
        , preventer(inhibitor, s.log, s.defaults)
    {
    }
    void turn(bool on)
    {
        s.defaults.setBool(SettingsKeys::preventSleep, on);
        preventer.applyCurrentSetting();
    }
    // Log entries reach the list through a queued call; deliver those first so a line logged
    // just before is counted.
    int lines(const char* start) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return countLines(s.log, QString::fromUtf8(start));
    }
};

} // namespace

TEST(SleepPreventer, HoldsOneLoginLockWhileTheSettingIsOn)
{
    if (!TestEnvironment::hasPythonModule(QStringLiteral("dbus")))
        GTEST_SKIP() << "python3-dbus is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    ASSERT_TRUE(bus.startListener(QString::fromUtf8(fakeLogin1)));
    Surroundings s;
    // The session side has no portal: the login1 lock alone, and no word about the portal.
    const QDBusConnection connection = bus.connect(QStringLiteral("login1-test"));
    SleepInhibitor inhibitor(connection, connection);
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
    QM_ASSERT_EVENTUALLY(preventer.isActive());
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
    QM_ASSERT_EVENTUALLY(countLines(s.log, QStringLiteral("Sleep prevention on")) == 1);
    EXPECT_TRUE(inhibitor.portalRequest().isEmpty());
    EXPECT_EQ(countLines(s.log, QStringLiteral("Sleep prevention is not available")), 0);

    s.defaults.setBool(SettingsKeys::preventSleep, false);
    preventer.applyCurrentSetting();
    EXPECT_FALSE(preventer.isActive());
    QM_ASSERT_EVENTUALLY(bus.calls().size() == 2);
    EXPECT_EQ(callName(bus.calls()[1]), QStringLiteral("released"));
    QM_ASSERT_EVENTUALLY(countLines(s.log, QStringLiteral("Sleep prevention off")) == 1);
}

TEST(SleepPreventer, HoldsThePortalLockBesideTheLoginLock)
{
    QM_REQUIRE_PYTHON_MODULE("dbus");
    Rig r(QStringLiteral("portal-test"));
    ASSERT_TRUE(r.bus.isRunning());
    ASSERT_TRUE(r.bus.startListener(QString::fromUtf8(fakeLogin1)));
    ASSERT_TRUE(r.bus.startListener(QString::fromUtf8(fakePortal)));

    r.turn(true);
    r.preventer.applyCurrentSetting();
    QM_ASSERT_EVENTUALLY(r.inhibitor.descriptor() >= 0 && !r.inhibitor.portalRequest().isEmpty());
    EXPECT_TRUE(r.preventer.isActive());
    r.preventer.applyCurrentSetting();
    QTest::qWait(100);
    EXPECT_EQ(callsNamed(r.bus, QStringLiteral("Inhibit")).size(), 1);
    const QList<QJsonObject> asked = callsNamed(r.bus, QStringLiteral("PortalInhibit"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].value(QStringLiteral("window")).toString(), QString());
    EXPECT_EQ(asked[0].value(QStringLiteral("flags")).toInt(), 4) << "suspend";
    EXPECT_EQ(asked[0].value(QStringLiteral("reason")).toString(), QStringLiteral("Quillmark: watched folder"));
    EXPECT_EQ(asked[0].value(QStringLiteral("handle")).toString(), r.inhibitor.portalRequest());
    // Two locks arriving are still one "on".
    EXPECT_EQ(r.lines("Sleep prevention on"), 1);

    r.turn(false);
    EXPECT_FALSE(r.preventer.isActive());
    EXPECT_TRUE(r.inhibitor.portalRequest().isEmpty());
    QM_ASSERT_EVENTUALLY(callsNamed(r.bus, QStringLiteral("Close")).size() == 1);
    const QJsonObject closed = callsNamed(r.bus, QStringLiteral("Close"))[0];
    EXPECT_EQ(closed.value(QStringLiteral("handle")).toString(), asked[0].value(QStringLiteral("handle")).toString());
    EXPECT_TRUE(closed.value(QStringLiteral("sameCaller")).toBool());
    QM_ASSERT_EVENTUALLY(callsNamed(r.bus, QStringLiteral("released")).size() == 1);
    EXPECT_EQ(r.lines("Sleep prevention off"), 1);

    // Turned off while both locks are still being asked for: each is given back once it arrives.
    r.turn(true);
    r.turn(false);
    QM_ASSERT_EVENTUALLY(callsNamed(r.bus, QStringLiteral("Close")).size() == 2);
    QM_ASSERT_EVENTUALLY(callsNamed(r.bus, QStringLiteral("released")).size() == 2);
    EXPECT_EQ(callsNamed(r.bus, QStringLiteral("Close"))[1].value(QStringLiteral("handle")).toString(),
              callsNamed(r.bus, QStringLiteral("PortalInhibit"))[1].value(QStringLiteral("handle")).toString());
    EXPECT_FALSE(r.preventer.isActive());
    EXPECT_FALSE(r.inhibitor.held());
    EXPECT_EQ(r.lines("Sleep prevention on"), 1);
}

TEST(SleepPreventer, ThePortalAloneKeepsTheComputerAwakeWithoutLogin1)
{
    QM_REQUIRE_PYTHON_MODULE("dbus");
    Rig r(QStringLiteral("portal-only-test"));
    ASSERT_TRUE(r.bus.isRunning());
    ASSERT_TRUE(r.bus.startListener(QString::fromUtf8(fakePortal)));
    r.turn(true);
    QM_ASSERT_EVENTUALLY(r.preventer.isActive());
    EXPECT_LT(r.inhibitor.descriptor(), 0);
    QTest::qWait(100);
    EXPECT_EQ(r.lines("Sleep prevention is not available"), 0);
    EXPECT_EQ(r.lines("Sleep prevention on"), 1);
    r.turn(false);
    QM_ASSERT_EVENTUALLY(callsNamed(r.bus, QStringLiteral("Close")).size() == 1);
    EXPECT_EQ(r.lines("Sleep prevention off"), 1);
}

TEST(SleepPreventer, WithoutLogin1AWarningAndNoLock)
{
    Rig r(QStringLiteral("no-login1-test"));
    ASSERT_TRUE(r.bus.isRunning());
    r.turn(true);
    QM_ASSERT_EVENTUALLY(r.lines("Sleep prevention is not available: ") == 1);
    QTest::qWait(100);
    EXPECT_EQ(r.lines("Sleep prevention is not available: "), 1) << "one warning for both locks";
    EXPECT_FALSE(r.preventer.isActive());
    EXPECT_EQ(r.lines("Sleep prevention on"), 0);
}
