#include "platform/LoginItem.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// desktop-file-validate's verdict on an entry (an empty text when it finds nothing).
QString validate(const QByteArray& entry)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/quillmark.desktop");
    TestEnvironment::writeFile(path, entry);
    const TestEnvironment::ProcessResult result = TestEnvironment::run(QStringLiteral("desktop-file-validate"), { path });
    return result.ok() && result.standardOutput.trimmed().isEmpty() ? QString()
                                                                     : QString::fromUtf8(result.standardOutput + result.standardError);
}

// The program of the entry as GLib reads it: its key-file parser (string escapes) and its
// argument parser (the quoting desktop entries share with the shell).
QString programGLibReads(const QByteArray& entry)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/quillmark.desktop");
    TestEnvironment::writeFile(path, entry);
    const TestEnvironment::ProcessResult result = TestEnvironment::runPython(QStringLiteral(R"(
import sys, gi
from gi.repository import GLib
keys = GLib.KeyFile()
keys.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)
ok, argv = GLib.shell_parse_argv(keys.get_string('Desktop Entry', 'Exec').replace('%%', '%'))
sys.stdout.buffer.write(argv[0].encode('utf-8'))
)"), { path });
    return result.ok() ? QString::fromUtf8(result.standardOutput) : QStringLiteral("(failed) ") + QString::fromUtf8(result.standardError);
}

QByteArray execLine(const QByteArray& entry)
{
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith("Exec="))
            return line.mid(5);
    return QByteArray();
}

TEST(LoginItem, EntryQuotesThePathAsDesktopEntriesRequire)
{
    QM_REQUIRE_PROGRAM("desktop-file-validate");
    struct Case {
        QString path;
        QByteArray exec;
    };
    const QList<Case> cases {
        { QStringLiteral("/usr/bin/quillmark"), "/usr/bin/quillmark" },
        { QStringLiteral("/opt/My Apps/quillmark"), "\"/opt/My Apps/quillmark\"" },
        { QStringLiteral("/opt/a\"b$c/q"), "\"/opt/a\\\\\"b\\\\$c/q\"" },
        { QStringLiteral("/opt/back\\slash/q"), "\"/opt/back\\\\\\\\slash/q\"" },
        { QStringLiteral("/opt/100%/q"), "/opt/100%%/q" },
        { QStringLiteral("/opt/Bücher/q"), "/opt/Bücher/q" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray entry = LoginItem::desktopEntry(c.path);
        EXPECT_EQ(execLine(entry), c.exec);
        EXPECT_EQ(validate(entry), QString());
        if (TestEnvironment::hasPythonModule(QStringLiteral("gi"))) {
            EXPECT_EQ(programGLibReads(entry), c.path);
        }
    }
    EXPECT_TRUE(LoginItem::desktopEntry(QStringLiteral("/opt/line\nbreak/q")).isEmpty());
}

TEST(LoginItem, ChangedOnlyWhenAskedAndReadWithoutWriting)
{
    const QString path = LoginItem::filePath();
    QFile::remove(path);
    EXPECT_FALSE(LoginItem::isEnabled());
    EXPECT_FALSE(QFileInfo::exists(path)); // reading never writes

    EXPECT_EQ(LoginItem::setEnabled(true), QString());
    EXPECT_TRUE(LoginItem::isEnabled());
    if (TestEnvironment::hasProgram(QStringLiteral("desktop-file-validate"))) {
        EXPECT_EQ(validate(TestEnvironment::readFile(path)), QString());
    }

    // An entry the desktop's own settings switched off counts as off.
    TestEnvironment::writeFile(path, TestEnvironment::readFile(path) + "Hidden=true\n");
    EXPECT_FALSE(LoginItem::isEnabled());

    EXPECT_EQ(LoginItem::setEnabled(false), QString());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(LoginItem::setEnabled(false), QString()); // nothing to remove is no failure

    // A folder where the entry belongs: both changes fail with a reason and leave it alone.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(LoginItem::setEnabled(true).isEmpty());
    EXPECT_FALSE(LoginItem::setEnabled(false).isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    QDir(path).removeRecursively();
}

} // namespace
