#include "platform/LoginItem.h"

#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace LoginItem {

namespace {

// One argument of an Exec line: quoted when it holds a reserved character, with '"', '`', '$'
// and '\' escaped inside the quotes; then, as the whole value is a string, every backslash is
// doubled and '%' (a field code) doubled.
QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        quote = quote || reserved.contains(c);
    QString arg;
    if (quote) {
        arg = QStringLiteral("\"");
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                arg += QLatin1Char('\\');
            arg += c;
        }
        arg += QLatin1Char('"');
    } else {
        arg = argument;
    }
    arg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return arg;
}

bool switchedOff(const QByteArray& entry)
{
    for (const QByteArray& raw : entry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            return true;
    }
    return false;
}

} // namespace

QString filePath()
{
    return Paths::configHome() + QStringLiteral("/autostart/quillmark.desktop");
}

QByteArray desktopEntry(const QString& executable)
{
    for (const QChar c : executable)
        if (c.category() == QChar::Other_Control)
            return QByteArray();
    QByteArray entry;
    entry += "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Name=Quillmark\n";
    entry += "Comment=Names documents with a language model\n";
    entry += "Exec=" + execArgument(executable).toUtf8() + "\n";
    entry += "Icon=com.veltane.quillmark\n";
    entry += "Terminal=false\n";
    entry += "X-GNOME-Autostart-enabled=true\n";
    return entry;
}

bool isEnabled()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return !switchedOff(file.read(64 * 1024));
}

QString setEnabled(bool enabled)
{
    const QString path = filePath();
    if (!enabled) {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return QString();
        QFile file(path);
        return file.remove() ? QString() : file.errorString();
    }
    const QByteArray entry = desktopEntry(QCoreApplication::applicationFilePath());
    if (entry.isEmpty())
        return MessageFormat::localized("The program's path cannot be written into an autostart entry.");
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return MessageFormat::localized("The folder %1 cannot be created.").arg(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit())
        return file.errorString();
    return QString();
}

} // namespace LoginItem
