// The batch notification as a real notification server receives it: dunst on a private session
// bus, drawing on its own Xvfb screen, printing every notification it gets.
#include "Quillmark/shell/NotificationManager.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/DesktopNotifier.h"
#include "support/DunstServer.h"
#include "support/Eventually.h"
#include "support/PrivateBus.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDBusConnectionInterface>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fields of the last notification block dunst printed ("\tkey: 'value'" lines between braces).
QMap<QString, QString> lastPrinted(const QByteArray& output)
{
    const QString text = QString::fromUtf8(output);
    // Starts at the newest block, so fields of earlier notifications are not mixed in. Without any
    // block the map stays empty, which lets the caller poll before dunst has printed.
    const qsizetype open = text.lastIndexOf(QStringLiteral("{\n"));
    QMap<QString, QString> fields;
    if (open < 0)
        return fields;
    // With the multiline option ^ and $ match at each line. The greedy middle part runs to the
    // last quote of the line, so a quote inside the text is kept. Lines whose value is not quoted
    // are skipped.
    static const QRegularExpression line(QStringLiteral("^\\s*(\\w+): '(.*)'$"), QRegularExpression::MultilineOption);
    auto it = line.globalMatch(text.mid(open));
    while (it.hasNext()) {
        const auto m = it.next();
        fields.insert(m.captured(1), m.captured(2));
    }
    return fields;
}

} // namespace

TEST(NotificationManager, ReachesDunstUnderXvfb)
{
    QM_REQUIRE_PROGRAM("dunst");
    QM_REQUIRE_PROGRAM("Xvfb");
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    DunstServer dunst(bus);
    ASSERT_TRUE(dunst.isRunning()) << dunst.error().toStdString();
    // The notifier talks over this private bus, so the message goes to the dunst started here.
    QDBusConnection connection = bus.connect(QStringLiteral("dunst-test"));

    // Declared before the defaults and the log, so the directory is deleted only after both are
    // gone.
    QTemporaryDir home;
    UserDefaults defaults(home.filePath(QStringLiteral("defaults.json")));
    LogManager log(home.filePath(QStringLiteral("logs")));
    // Turns notifications on as a registered default, without storing a value.
    defaults.registerDefaults({ { SettingsKeys::notificationsEnabled, true } });
    DesktopNotifier notifier(connection);
    NotificationManager manager(notifier, log, defaults);
    manager.requestAuthorizationIfNeeded();
    manager.notifyBatchComplete(3, 2);

    // dunst is another process and prints with a delay, so the output is polled until a body
    // appears.
    QM_ASSERT_EVENTUALLY(lastPrinted(dunst.printed()).contains(QStringLiteral("body")));
    const QMap<QString, QString> shown = lastPrinted(dunst.printed());
    EXPECT_EQ(shown.value(QStringLiteral("appname")), QStringLiteral("Quillmark"));
    EXPECT_EQ(shown.value(QStringLiteral("summary")), QStringLiteral("Quillmark"));
    // The counts are the two arguments above: 3 processed, 2 with errors.
    EXPECT_EQ(shown.value(QStringLiteral("body")), QStringLiteral("3 file(s) processed, 2 with errors. See the log for details."));
    EXPECT_EQ(shown.value(QStringLiteral("icon")), QStringLiteral("com.veltane.quillmark"));
    EXPECT_EQ(shown.value(QStringLiteral("desktop_entry")), QStringLiteral("com.veltane.quillmark"));
    // dunst answered the capability question and took the notification: no warning.
    QTest::qWait(50);
    // Each entry becomes its own failure with its text, so the report shows what was logged.
    for (const LogEntry& entry : log.entries())
        ADD_FAILURE() << "unexpected log line: " << entry.message.toStdString();
}
