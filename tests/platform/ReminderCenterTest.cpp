// The reminder centre against its peers: python3-dbus fakes of the notification server and of
// the user's systemd on a private bus, systemd-analyze reading the unit files it writes, the
// delivering program run as a child, and dunst as a real notification server.
#include "foundation/Kalender.h"
#include "platform/ReminderCenter.h"
#include "support/DunstServer.h"
#include "support/Eventually.h"
#include "support/PrivateBus.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <thread>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Builds the Python source of a fake notification server. The capabilities go in as a compact JSON
// array, which is also a valid Python list, so body and actions turn into return
// ["body","actions"]. Because arg() fills in %1, the script must not contain another percent sign
// followed by a digit. Each Notify prints one JSON line holding the key call, which is what
// callsNamed(bus, "call") looks for.
QString notificationServer(const QStringList& capabilities)
{
    return QStringLiteral(R"PY(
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
                          'summary': str(summary), 'body': str(body), 'actions': [str(a) for a in actions],
                          'timeout': int(timeout), 'hints': {str(k): str(v) for k, v in hints.items()}}), flush=True)
        return 1
    @dbus.service.method(IFACE, in_signature='', out_signature='as')
    def GetCapabilities(self):
        return %1
name = dbus.service.BusName(IFACE, bus)
Server(bus, '/org/freedesktop/Notifications')
print('ready', flush=True)
GLib.MainLoop().run()
)PY").arg(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(capabilities)).toJson(QJsonDocument::Compact)));
}

// Stands in for the user's systemd manager: each method prints its name and arguments as one list
// under the key systemd, so the order of the lines is the order of the calls. The D-Bus booleans
// go through bool() first, because plain() lets only a real Python bool through and would turn the
// D-Bus type into a string, which would then not match the false and true the tests expect.
const char* const systemdFake = R"PY(
import sys, json
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
IFACE = 'org.freedesktop.systemd1.Manager'
def plain(a):
    if isinstance(a, (list, dbus.Array)):
        return [str(x) for x in a]
    return a if isinstance(a, bool) else str(a)
def show(*args):
    print(json.dumps({'systemd': [plain(a) for a in args]}), flush=True)
class Manager(dbus.service.Object):
    @dbus.service.method(IFACE, in_signature='', out_signature='')
    def Reload(self):
        show('Reload')
    @dbus.service.method(IFACE, in_signature='asbb', out_signature='ba(sss)')
    def EnableUnitFiles(self, files, runtime, force):
        show('EnableUnitFiles', files, bool(runtime), bool(force))
        return (True, [])
    @dbus.service.method(IFACE, in_signature='asb', out_signature='a(sss)')
    def DisableUnitFiles(self, files, runtime):
        show('DisableUnitFiles', files, bool(runtime))
        return []
    @dbus.service.method(IFACE, in_signature='ss', out_signature='o')
    def RestartUnit(self, name, mode):
        show('RestartUnit', name, mode)
        return dbus.ObjectPath('/org/freedesktop/systemd1/job/1')
    @dbus.service.method(IFACE, in_signature='ss', out_signature='o')
    def StopUnit(self, name, mode):
        show('StopUnit', name, mode)
        return dbus.ObjectPath('/org/freedesktop/systemd1/job/2')
name = dbus.service.BusName('org.freedesktop.systemd1', bus)
Manager(bus, '/org/freedesktop/systemd1')
print('ready', flush=True)
GLib.MainLoop().run()
)PY";

// login1 announcing the wake from a suspend, again and again until it is stopped.
const char* const wakeSignal = R"PY(
import sys
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
class Manager(dbus.service.Object):
    @dbus.service.signal('org.freedesktop.login1.Manager', signature='b')
    def PrepareForSleep(self, start):
        pass
name = dbus.service.BusName('org.freedesktop.login1', bus)
m = Manager(bus, '/org/freedesktop/login1')
def wake():
    m.PrepareForSleep(False)
    return True
GLib.timeout_add(200, wake)
print('ready', flush=True)
GLib.MainLoop().run()
)PY";

// A line that is not a JSON object, such as the word ready, gives an empty object here, so
// callsNamed() passes over it without an error.
QJsonObject json(const QByteArray& line) { return QJsonDocument::fromJson(line).object(); }

// Filters the listeners' output by the one key that marks its kind and keeps the order, which the
// tests rely on when they index the result. It starts from the first call each time, so counts add
// up over a test and later steps must allow for the earlier ones.
QList<QJsonObject> callsNamed(PrivateBus& bus, const char* key)
{
    QList<QJsonObject> found;
    for (const QByteArray& line : bus.calls())
        if (const QJsonObject o = json(line); o.contains(QLatin1String(key)))
            found << o;
    return found;
}

QString deliverer() { return TestEnvironment::binaryDir() + QStringLiteral("/Quillmark/quillmark-reminders"); }

// A user's home of the test's own: data and configuration folders as the child sees them.
struct Home {
    // The folder is deleted together with the Home, so a Home has to be declared before the
    // centres that use it; they are then destroyed first.
    QTemporaryDir dir;
    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString config() const { return dir.filePath(QStringLiteral("config")); }
    QString appLog() const { return data() + QStringLiteral("/Quillmark/app.log"); }
    // Gives a centre inside the test process its paths directly. They must name the same places
    // that a child derives from environment(), since the tests add requests here and have the
    // child read them from the same file. Two centres in one test need different names, as with
    // file and file-2.
    ReminderCenter::Options options(PrivateBus& bus, const QString& name) const
    {
        ReminderCenter::Options o;
        o.folder = data() + QStringLiteral("/Quillmark/Reminders");
        o.unitFolder = config() + QStringLiteral("/systemd/user");
        o.deliverer = deliverer();
        o.sessionBus = bus.connect(name);
        o.systemBus = bus.connect(name + QStringLiteral("-system"));
        // Keeps a centre in the test process from trying for long when nobody answers; the child
        // program gets its own limits on the command line.
        o.retryIntervalMs = 100;
        o.retryForMs = 400;
        return o;
    }
    // Starts from the real environment, so that the child still finds its libraries and programs,
    // and then overrides what would lead it to the user's own session: both bus addresses point to
    // the one private bus, and the data and configuration folders to this Home.
    QProcessEnvironment environment(PrivateBus& bus) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        return env;
    }
};

// Everything except identifier, trigger and body is fixed, so two requests built from the same
// arguments compare equal. The file test uses this to check that a stored request comes back
// whole.
ReminderRequest request(const QString& id, const ReminderRequest::Trigger& trigger, const QString& body = QStringLiteral("Buy milk"))
{
    ReminderRequest r;
    r.identifier = id;
    r.title = QStringLiteral("Due today");
    r.subtitle = QStringLiteral("Household \u00B7 Home");
    r.body = body;
    r.threadIdentifier = QStringLiteral("aufgabe");
    r.userInfo = { { "art", "aufgabe" }, { "projectId", "P" }, { "bezug", id } };
    r.trigger = trigger;
    return r;
}

// Triggers relative to the real clock: today at 00:00 (due, its day), yesterday at 23:00 (its day
// has passed), tomorrow at 09:00 (not yet due).
struct Days {
    Kalender k = Kalender::current();
    // Read once when the object is made, so all triggers taken from one Days count from the same
    // day.
    Kalender::Civil today = k.civil(Date::now());
    // Moves by calendar days from today's midnight and only then puts in the hour and minute.
    // Month ends come out right, 31 January with an offset of 1 giving 1 February, and a day of 23
    // or 25 hours does not shift the result as adding 86400 seconds would.
    ReminderRequest::Trigger at(int dayOffset, int hour, int minute = 0) const
    {
        const Date midnight = k.adding(k.date(today.year, today.month, today.day).value(), Kalender::Unit::day, dayOffset).value();
        const Kalender::Civil c = k.civil(midnight);
        return { c.year, c.month, c.day, hour, minute };
    }
};

// Runs the delivering program to its end and collects its result. This blocks the test thread,
// which is fine because the notification servers are processes of their own and can answer
// meanwhile.
TestEnvironment::ProcessResult deliver(const Home& home, PrivateBus& bus, const QStringList& extra = {})
{
    QProcess child;
    child.setProcessEnvironment(home.environment(bus));
    child.start(deliverer(), QStringList { QStringLiteral("--deliver") } + extra);
    TestEnvironment::ProcessResult result;
    if (!child.waitForFinished(60000)) {
        child.kill();
        // Waits for the killed child to be gone, so that the exit code and status below are final
        // and no running process is left when the QProcess is destroyed.
        child.waitForFinished();
        result.timedOut = true;
    }
    result.exitCode = child.exitCode();
    result.crashed = child.exitStatus() != QProcess::NormalExit;
    result.standardOutput = child.readAllStandardOutput();
    result.standardError = child.readAllStandardError();
    return result;
}

// Keeps the order of the requests, so comparing with a list checks their order as well as their
// presence.
QStringList identifiers(const QList<ReminderRequest>& requests)
{
    QStringList ids;
    for (const ReminderRequest& r : requests)
        ids << r.identifier;
    return ids;
}

// This has to be a macro: a skip or fatal failure in GoogleTest returns only from the function it
// stands in, so the checks must expand inside the test body. The do and while (0) make it a single
// statement that takes a semicolon.
#define QM_REQUIRE_DBUS_FAKES()                                                             \
    do {                                                                                    \
        QM_REQUIRE_PYTHON_MODULE("dbus");                                                   \
        QM_REQUIRE_PYTHON_MODULE("gi");                                                     \
        QM_REQUIRE_PROGRAM("dbus-daemon");                                                  \
    } while (0)

} // namespace

TEST(ReminderCenter, RequestsFileIsPrivateSurvivesTwoWritersAndADamagedOneIsSetAside)
{
    QM_REQUIRE_DBUS_FAKES();
    PrivateBus bus;
    Home home;
    ReminderCenter center(home.options(bus, QStringLiteral("file")));
    const Days days;
    ASSERT_TRUE(center.add(request("a", days.at(1, 9))));
    ASSERT_TRUE(center.add(request("b", days.at(2, 9))));
    // The identifier is the key: adding a second time replaces the first request instead of
    // standing beside it, so two requests remain, b on day 2 and then a on day 3 with the new
    // body.
    ASSERT_TRUE(center.add(request("a", days.at(3, 10), QStringLiteral("replaced"))));
    // 30 February does not exist, so add() refuses the request, and the list read next shows that
    // nothing of it was stored.
    EXPECT_FALSE(center.add(request("bad", { 2025, 2, 30, 9, 0 })));
    QList<ReminderRequest> pending = center.pendingRequests();
    ASSERT_EQ(identifiers(pending), QStringList({ "b", "a" }));
    EXPECT_EQ(pending[1], request("a", days.at(3, 10), QStringLiteral("replaced")));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(center.filePath()).constData(), &info), 0);
    // The mask strips the file type bits from st_mode; what is left must be read and write for the
    // owner and nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // An identifier that is not in the file is ignored and does not keep the others from being
    // removed.
    center.removePendingRequests({ "b", "unknown" });
    EXPECT_EQ(identifiers(center.pendingRequests()), QStringList({ "a" }));

    // Two writers at once (threads of this process and a second centre on the same file) lose nothing.
    ReminderCenter second(home.options(bus, QStringLiteral("file-2")));
    std::thread one([&] { for (int i = 0; i < 25; ++i) center.add(request(QStringLiteral("one-%1").arg(i), days.at(1, 9))); });
    std::thread two([&] { for (int i = 0; i < 25; ++i) second.add(request(QStringLiteral("two-%1").arg(i), days.at(1, 9))); });
    one.join();
    two.join();
    // The 51 are the one request left from above plus 25 from each thread, all with different
    // identifiers. If one writer read the file, and the other saved before the first wrote back,
    // requests would vanish and the number would be smaller.
    EXPECT_EQ(center.pendingRequests().size(), 51);

    // A file that does not read is kept aside and the reminders start afresh.
    ASSERT_TRUE(TestEnvironment::writeFile(center.filePath(), R"({"requests":[{"identifier":"x","content":{}}]})"));
    // The text written above is valid JSON, but its request has an empty content, so damage covers
    // missing fields as well as broken syntax. Reading is what moves the file aside, so this call
    // has to come before the two checks on the file names.
    EXPECT_TRUE(center.pendingRequests().isEmpty());
    EXPECT_TRUE(QFile::exists(center.filePath() + QStringLiteral(".damaged")));
    EXPECT_FALSE(QFile::exists(center.filePath()));
    ASSERT_TRUE(center.add(request("after", days.at(1, 9))));
    EXPECT_EQ(identifiers(center.pendingRequests()), QStringList({ "after" }));
}

TEST(ReminderCenter, TimerUnitsPassSystemdAndElapseAtTheTriggers)
{
    QM_REQUIRE_DBUS_FAKES();
    QM_REQUIRE_PROGRAM("systemd-analyze");
    // Has to stand before Kalender::current(), so that the calendar works in a zone with clock
    // changes whatever the machine is set to. The moments below include the night in March when
    // 02:30 is skipped and the one in October when it comes twice.
    const ScopedTimeZone tz("Europe/Berlin");
    PrivateBus bus;
    ASSERT_TRUE(bus.startListener(QString::fromUtf8(systemdFake)));
    Home home;
    ReminderCenter center(home.options(bus, QStringLiteral("units")));
    const Kalender k = Kalender::current();
    // The planner's triggers: wall-clock times, a skipped one already moved forward.
    const Date moments[] = { k.date(2025, 3, 30, 2.5 * 3600).value(), k.date(2025, 10, 26, 2.5 * 3600).value(),
                             k.date(2025, 6, 11, 9 * 3600).value(), k.date(2031, 1, 1, 0).value() };
    int n = 0;
    for (const Date m : moments)
        ASSERT_TRUE(center.add(request(QStringLiteral("r%1").arg(n++), ReminderCenter::trigger(m, k))));
    // The spy must be listening before scheduleDelivery() is called, because it records only
    // signals sent after it was made.
    QSignalSpy scheduled(&center, &ReminderCenter::scheduled);
    center.scheduleDelivery();
    QM_ASSERT_EVENTUALLY(scheduled.size() == 1);
    // True means that systemd took over the timer. In the test without a systemd on the bus the
    // same signal carries false.
    EXPECT_TRUE(scheduled[0][0].toBool());
    const QList<QJsonObject> calls = callsNamed(bus, "systemd");
    ASSERT_EQ(calls.size(), 3);
    // The order matters to systemd: it must reread its unit files before it can enable the new
    // timer, and a restart, unlike a start, makes a timer that is already running take up the
    // changed times. In EnableUnitFiles the false is runtime, so the enabling outlasts a reboot,
    // and the true is force, which replaces links already there.
    EXPECT_EQ(calls[0]["systemd"].toArray(), QJsonArray({ "Reload" }));
    EXPECT_EQ(calls[1]["systemd"].toArray(), QJsonArray({ "EnableUnitFiles", QJsonArray({ "quillmark-reminders.timer" }), false, true }));
    EXPECT_EQ(calls[2]["systemd"].toArray(), QJsonArray({ "RestartUnit", "quillmark-reminders.timer", "replace" }));

    const QString timer = home.config() + QStringLiteral("/systemd/user/quillmark-reminders.timer");
    const QString service = home.config() + QStringLiteral("/systemd/user/quillmark-reminders.service");
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // In user mode systemd-analyze expects a runtime folder. One of the test's own makes it
    // independent of a login session.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // A calendar expression without a zone is read in local time, so the child must use the same
    // zone as the calendar that made the triggers.
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    // Joins both output streams, since the tool writes its complaints to standard error and its
    // results to standard output.
    const auto analyze = [&](const QStringList& arguments) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("systemd-analyze"), arguments);
        p.waitForFinished(30000);
        return std::pair(p.exitCode(), p.readAllStandardOutput() + p.readAllStandardError());
    };
    for (const QString& unit : { timer, service }) {
        const auto [code, output] = analyze({ QStringLiteral("--user"), QStringLiteral("verify"), unit });
        EXPECT_EQ(code, 0) << output.toStdString();
        // Verify may print a warning and still exit with 0, so the output must be empty too.
        EXPECT_EQ(output, QByteArray()) << unit.toStdString();
    }
    // Every OnCalendar= line elapses at its request's moment.
    const QString text = QString::fromUtf8(TestEnvironment::readFile(timer));
    // Persistent makes systemd catch up on a time that passed while the timer was inactive, for
    // instance with the machine switched off. The newlines on both sides make sure that it is a
    // whole line.
    EXPECT_TRUE(text.contains(QStringLiteral("\nPersistent=true\n")));
    QStringList lines;
    // The prefix OnCalendar= is 11 characters long, so mid(11) leaves just the expression, in the
    // form calendarText() returns.
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(QStringLiteral("OnCalendar=")))
            lines << line.mid(11);
    ASSERT_EQ(lines.size(), 4);
    // Takes the time from the line that systemd-analyze adds in UTC, skipping the weekday. That
    // line appears only when the local zone is not UTC, which Berlin guarantees.
    const QRegularExpression utc(QStringLiteral(R"(\(in UTC\): \w+ (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) UTC)"));
    for (const Date m : moments) {
        const QString line = ReminderCenter::trigger(m, k).calendarText();
        ASSERT_TRUE(lines.contains(line)) << line.toStdString();
        // The tool gives the next time after its base time. Starting an hour before the moment
        // makes that the moment itself; counted from the present, a date in 2025 that has passed
        // would never elapse again.
        const auto [code, output] = analyze({ QStringLiteral("calendar"),
                                              QStringLiteral("--base-time=@%1").arg(qint64(m.timeIntervalSince1970()) - 3600), line });
        const auto match = utc.match(QString::fromUtf8(output));
        ASSERT_TRUE(match.hasMatch()) << output.toStdString();
        // Comparing in UTC shows an error of a whole hour that wall-clock text could hide.
        // Midnight on 1 January 2031 in Berlin, for example, must come out as 2030-12-31 23:00:00.
        EXPECT_EQ(match.captured(1), m.toUtcQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) << line.toStdString();
    }

    // No requests left: the timer is stopped, disabled and removed.
    center.removePendingRequests({ "r0", "r1", "r2", "r3" });
    center.scheduleDelivery();
    QM_ASSERT_EVENTUALLY(scheduled.size() == 2);
    // The first three calls belong to the scheduling above, so mid(3) leaves those made since the
    // requests were removed. The timer is stopped and disabled while its unit file is still known,
    // and the reload comes last so that systemd forgets the deleted files.
    const QList<QJsonObject> after = callsNamed(bus, "systemd").mid(3);
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0]["systemd"].toArray(), QJsonArray({ "StopUnit", "quillmark-reminders.timer", "replace" }));
    EXPECT_EQ(after[1]["systemd"].toArray(), QJsonArray({ "DisableUnitFiles", QJsonArray({ "quillmark-reminders.timer" }), false }));
    EXPECT_EQ(after[2]["systemd"].toArray(), QJsonArray({ "Reload" }));
    EXPECT_FALSE(QFile::exists(timer));
    EXPECT_FALSE(QFile::exists(service));
}

// Checks that a path survives the syntax of unit files, where an unescaped blank would split the
// command, a percent sign would start a specifier and a dollar sign a variable. Paths that cannot
// be written there, and relative ones, must give nullopt instead of a unit. No bus is needed,
// because serviceUnitText() is called without a centre.
TEST(ReminderCenter, ProgramPathsReachExecStartUnchanged)
{
    QM_REQUIRE_PROGRAM("systemd-analyze");
    QTemporaryDir dir;
    // A folder name with a blank, a specifier sign and a variable sign.
    const QString folder = dir.filePath(QStringLiteral("Quill mark 100% $HOME"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/quillmark-reminders");
    // Verify also checks that the program in ExecStart exists and can be run, so the real one is
    // copied to the awkward path; QFile::copy keeps its permissions.
    ASSERT_TRUE(QFile::copy(deliverer(), program));
    const auto text = ReminderCenter::serviceUnitText(program);
    ASSERT_TRUE(text.has_value());
    const QString unit = dir.filePath(QStringLiteral("quillmark-reminders.service"));
    ASSERT_TRUE(TestEnvironment::writeFile(unit, text->toUtf8()));
    QTemporaryDir runtime;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("systemd-analyze"), { QStringLiteral("--user"), QStringLiteral("verify"), unit });
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput() + p.readAllStandardError(), QByteArray());
    EXPECT_EQ(p.exitCode(), 0);
    // systemd refuses quotes, backslashes and control characters in a program path: no unit.
    for (const char* bad : { "/opt/a\"b/quillmark-reminders", "/opt/a\\b/quillmark-reminders", "/opt/a\nb/quillmark-reminders",
                             "relative/quillmark-reminders" })
        EXPECT_EQ(ReminderCenter::serviceUnitText(QString::fromUtf8(bad)), std::nullopt) << bad;
}

// Gives the deliverer one request for each outcome: due today is shown, due yesterday is dropped
// and logged, due tomorrow stays. The centre and the child share nothing but the file, so what the
// centre reads afterwards is what the child left.
TEST(ReminderCenter, DelivererShowsTodaysRemindersOnceAndDropsPassedDays)
{
    QM_REQUIRE_DBUS_FAKES();
    PrivateBus bus;
    ASSERT_TRUE(bus.startListener(notificationServer({ QStringLiteral("body"), QStringLiteral("actions") })));
    Home home;
    ReminderCenter center(home.options(bus, QStringLiteral("deliver")));
    const Days days;
    ASSERT_TRUE(center.add(request("due", days.at(0, 0, 0), QStringLiteral("Milk & <eggs>"))));
    ASSERT_TRUE(center.add(request("passed", days.at(-1, 23, 0))));
    ASSERT_TRUE(center.add(request("tomorrow", days.at(1, 9, 0))));

    const auto first = deliver(home, bus);
    ASSERT_TRUE(first.ok()) << first.standardError.toStdString();
    // Tomorrow's request is in neither number; only requests that leave the file are counted.
    EXPECT_EQ(first.standardOutput, QByteArray("shown 1, dropped 1\n"));
    const QList<QJsonObject> shown = callsNamed(bus, "call");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]["app"], QStringLiteral("Quillmark"));
    EXPECT_EQ(shown[0]["icon"], QStringLiteral("com.veltane.quillmark"));
    EXPECT_EQ(shown[0]["summary"], QStringLiteral("Due today"));
    // Subtitle and body travel as one text, joined by a line break, since Notify has no field for
    // a subtitle.
    EXPECT_EQ(shown[0]["body"], QStringLiteral("Household \u00B7 Home\nMilk & <eggs>"));   // no markup: as it is
    // The server offers actions, and still none are sent.
    EXPECT_EQ(shown[0]["actions"], QJsonArray());
    EXPECT_EQ(shown[0]["hints"], QJsonObject({ { "desktop-entry", "com.veltane.quillmark" } }));   // no sound capability
    EXPECT_EQ(identifiers(center.pendingRequests()), QStringList({ "tomorrow" }));
    const QString log = QString::fromUtf8(TestEnvironment::readFile(home.appLog()));
    EXPECT_TRUE(log.contains(QStringLiteral("was not shown: its day has passed."))) << log.toStdString();

    // Shown once only, also when two deliverers run at the same moment.
    ASSERT_TRUE(center.add(request("again", days.at(0, 0, 0))));
    // Both processes may find the request in the file at the same moment, but only one may show
    // it. Either can win, so the test counts the calls and does not look at what each of them
    // printed.
    QProcess a, b;
    for (QProcess* p : { &a, &b }) {
        p->setProcessEnvironment(home.environment(bus));
        p->start(deliverer(), { QStringLiteral("--deliver") });
    }
    ASSERT_TRUE(a.waitForFinished(30000) && b.waitForFinished(30000));
    // One call from the first run and one for again. A second showing by the other deliverer, or
    // by the further run below, would make it three.
    EXPECT_EQ(callsNamed(bus, "call").size(), 2);
    EXPECT_TRUE(deliver(home, bus).ok());
    EXPECT_EQ(callsNamed(bus, "call").size(), 2);
}

TEST(ReminderCenter, MarkupServerGetsAnEscapedBodyAndTheSound)
{
    QM_REQUIRE_DBUS_FAKES();
    PrivateBus bus;
    ASSERT_TRUE(bus.startListener(notificationServer({ QStringLiteral("body"), QStringLiteral("body-markup"), QStringLiteral("sound") })));
    Home home;
    ReminderCenter center(home.options(bus, QStringLiteral("markup")));
    ReminderRequest r = request("due", Days().at(0, 0, 0), QStringLiteral("Milk & <eggs> > 2"));
    // Without a subtitle the text starts directly with the body, with no empty line in front.
    r.subtitle.reset();
    ASSERT_TRUE(center.add(r));
    ASSERT_TRUE(deliver(home, bus).ok());
    const QList<QJsonObject> shown = callsNamed(bus, "call");
    ASSERT_EQ(shown.size(), 1);
    // Because this server announced body-markup, the characters &, < and > must arrive as
    // entities, or the server would take <eggs> for a tag. The server in the test before did not
    // announce it and got the same kind of text unchanged.
    EXPECT_EQ(shown[0]["body"], QStringLiteral("Milk &amp; &lt;eggs&gt; &gt; 2"));
    EXPECT_EQ(shown[0]["hints"], QJsonObject({ { "desktop-entry", "com.veltane.quillmark" }, { "sound-name", "message-new-instant" } }));
}

TEST(ReminderCenter, DelivererWaitsForANotificationServer)
{
    QM_REQUIRE_DBUS_FAKES();
    PrivateBus bus;
    Home home;
    ReminderCenter center(home.options(bus, QStringLiteral("waiting")));
    ASSERT_TRUE(center.add(request("due", Days().at(0, 0, 0))));
    // None answers within the time given: the reminder stays for the next run.
    const auto gaveUp = deliver(home, bus, { QStringLiteral("--retry-interval=0.1"), QStringLiteral("--retry-for=0.5") });
    // The exit code of 1 tells the caller that a reminder is still waiting, and the request must
    // remain in the file, or it would be lost without having been shown.
    EXPECT_EQ(gaveUp.exitCode, 1);
    EXPECT_EQ(identifiers(center.pendingRequests()), QStringList({ "due" }));
    // One that comes up while the deliverer waits gets it.
    QProcess child;
    child.setProcessEnvironment(home.environment(bus));
    child.start(deliverer(), { QStringLiteral("--deliver"), QStringLiteral("--retry-interval=0.2"), QStringLiteral("--retry-for=60") });
    // Long enough for several tries to fail, so the check that follows shows the child waiting and
    // not ending at the first one.
    QTest::qWait(600);
    EXPECT_EQ(child.state(), QProcess::Running);
    ASSERT_TRUE(bus.startListener(notificationServer({ QStringLiteral("body") })));
    // The limit of 30 seconds is shorter than the 60 the child may go on trying, so finishing in
    // time means that it reached the server and did not simply give up.
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(callsNamed(bus, "call").size(), 1);
    EXPECT_TRUE(center.pendingRequests().isEmpty());
}

TEST(ReminderCenter, WithoutSystemdTheRunningApplicationDelivers)
{
    QM_REQUIRE_DBUS_FAKES();
    PrivateBus bus;
    // Only a notification server is on the bus and nothing answers for systemd, which is what
    // makes the centre deliver by itself.
    ASSERT_TRUE(bus.startListener(notificationServer({ QStringLiteral("body") })));
    Home home;
    ReminderCenter center(home.options(bus, QStringLiteral("in-process")));
    const Kalender k = Kalender::current();
    const ReminderRequest::Trigger later = ReminderCenter::trigger(Date::now().addingTimeInterval(7200), k);
    // Worked out from the trigger and not from the original time, so the clock is later set around
    // exactly the moment the centre uses, even if the trigger has dropped the seconds.
    const Date laterMoment = ReminderCenter::moment(later, k).value();
    ASSERT_TRUE(center.add(request("fell-due", Days().at(0, 0, 0))));
    ASSERT_TRUE(center.add(request("later", later)));
    QSignalSpy delivered(&center, &ReminderCenter::delivered);

    // At start: what fell due while the application was not running.
    center.startInProcessDelivery();
    QM_ASSERT_EVENTUALLY(delivered.size() == 1);
    // Besides showing what was due, the start must leave a timer set for the request that is still
    // to come.
    EXPECT_TRUE(center.inProcessDeliveryArmed());
    EXPECT_EQ(delivered[0][0].value<ReminderCenter::Delivery>().shown, 1);
    EXPECT_EQ(identifiers(center.pendingRequests()), QStringList({ "later" }));

    // The timer is armed for the next request and fires at its moment.
    std::optional<Date::ScopedNow> now;
    // Puts the clock 0.3 seconds before the moment, so that the timer set by scheduleDelivery()
    // has only that long to run and not two hours.
    now.emplace(laterMoment.addingTimeInterval(-0.3));
    QSignalSpy scheduled(&center, &ReminderCenter::scheduled);
    center.scheduleDelivery();
    QM_ASSERT_EVENTUALLY(scheduled.size() == 1);
    EXPECT_FALSE(scheduled[0][0].toBool());
    now.reset();
    // The timer runs in real time while Date::now() is set by hand, so the clock has to be moved
    // past the moment for the request to count as due when the timer fires.
    now.emplace(laterMoment.addingTimeInterval(1));
    QM_ASSERT_EVENTUALLY(delivered.size() == 2);
    EXPECT_EQ(delivered[1][0].value<ReminderCenter::Delivery>().shown, 1);
    EXPECT_EQ(callsNamed(bus, "call").size(), 2);

    // A wake from suspend makes it look again at once.
    ASSERT_TRUE(center.add(request("after-wake", later)));
    // The script sends PrepareForSleep(false), login1's sign that the machine is awake again,
    // every 200 milliseconds, so one sent before the centre is listening does no harm.
    ASSERT_TRUE(bus.startListener(QString::fromUtf8(wakeSignal)));
    QM_ASSERT_EVENTUALLY(callsNamed(bus, "call").size() == 3);
    EXPECT_TRUE(center.pendingRequests().isEmpty());
}

// The deliverer's notification as a real server shows it: dunst on a private session bus,
// drawing on its own Xvfb screen, printing what it receives.
TEST(ReminderCenter, DunstShowsADeliveredReminder)
{
    QM_REQUIRE_DBUS_FAKES();
    QM_REQUIRE_PROGRAM("dunst");
    QM_REQUIRE_PROGRAM("Xvfb");
    PrivateBus bus;
    // Here dunst takes the place of the Python server on the private bus, so no notification
    // listener is started in this test.
    DunstServer dunst(bus);
    ASSERT_TRUE(dunst.isRunning()) << dunst.error().toStdString();

    Home home;
    ReminderCenter center(home.options(bus, QStringLiteral("dunst")));
    ReminderRequest r = request("due", Days().at(0, 0, 0), QStringLiteral("Cancel the gym & pool"));
    r.title = QStringLiteral("Last day to cancel");
    r.subtitle = QStringLiteral("Gym contract \u00B7 Home");
    ASSERT_TRUE(center.add(r));
    const auto result = deliver(home, bus);
    ASSERT_TRUE(result.ok()) << result.standardError.toStdString();
    EXPECT_EQ(result.standardOutput, QByteArray("shown 1, dropped 0\n"));

    // The deliverer may have ended before dunst has printed the notification, so the test waits
    // for the body to appear before it reads the text.
    QM_ASSERT_EVENTUALLY(dunst.printed().contains("body:"));
    const QString text = QString::fromUtf8(dunst.printed());
    EXPECT_TRUE(text.contains(QStringLiteral("summary: 'Last day to cancel'"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("appname: 'Quillmark'"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("desktop_entry: 'com.veltane.quillmark'"))) << text.toStdString();
    // dunst reads bodies as markup: the escaped text it got reads back as the plain one.
    EXPECT_TRUE(text.contains(QStringLiteral("body: 'Gym contract \u00B7 Home\nCancel the gym & pool'"))) << text.toStdString();
}
