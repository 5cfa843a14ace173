/*
 * Grabs widgets into PNG files and reruns the test program in a child process with a virtual X
 * screen. An empty text means failure from save() but success from runUnderXvfb().
 */
#include "support/Screenshot.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QProcess>
#include <QWidget>

namespace Screenshot {

QString folder()
{
    const QString path = TestEnvironment::binaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(path);
    return path;
}

QString save(QWidget* widget, const QString& name)
{
    // Lets pending layout and paint events run before the widget is grabbed.
    QCoreApplication::processEvents();
    const QString file = folder() + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget->grab().save(file) ? file : QString();
}

QString runUnderXvfb(const QString& filter, const QString& variable, const QString& value)
{
    return runUnderXvfb(filter, { { variable, value } });
}

QString runUnderXvfb(const QString& filter, const QList<std::pair<QString, QString>>& variables)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [variable, value] : variables) {
        if (value.isEmpty())
            env.remove(variable);
        else
            env.insert(variable, value);
    }
    // Set after the loop, so the caller's variables cannot change the platform.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("xvfb-run"), { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"),
                                              QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + filter });
    if (!child.waitForFinished(120000))
        return QStringLiteral("the child did not finish: ") + QString::fromLocal8Bit(child.readAll());
    const QByteArray out = child.readAll();
    // The exit code alone is not enough, as a filter that matches nothing also exits with 0. The
    // text demands exactly one passed test, so a filter matching two ("2 tests") or a skipped test
    // counts as not passed.
    if (child.exitCode() != 0 || !out.contains("[  PASSED  ] 1 test"))
        return QString::fromLocal8Bit(out);
    return QString();
}

} // namespace Screenshot
