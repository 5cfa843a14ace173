#include "pipeline/FolderBookmark.h"

#include "foundation/JsonValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace FolderBookmark {

namespace {

bool isFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

QString number(std::uint64_t value) { return QString::number(value); }

} // namespace

QString standardized(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

std::optional<QByteArray> create(const QString& path)
{
    const QString folder = standardized(path);
    if (!QDir::isAbsolutePath(folder) || !isFolder(folder))
        return std::nullopt;
    const std::optional<FileId> id = FileId::of(folder, true);
    if (!id)
        return std::nullopt;
    QJsonObject object {
        { QStringLiteral("path"), folder },
        { QStringLiteral("device"), number(id->device) },
        { QStringLiteral("inode"), number(id->inode) },
    };
    if (id->hasBirthTime)
        object.insert(QStringLiteral("birth"),
                      QString::number(id->birthSeconds) + QLatin1Char('.') + QString::number(id->birthNanoseconds));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Resolved> resolve(const QByteArray& data)
{
    QJsonParseError error {};
    const QJsonDocument document = JsonValues::read(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QString path = object.value(QStringLiteral("path")).toString();
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !isFolder(path))
        return std::nullopt;

    FileId saved;
    bool okDevice = false, okInode = false;
    saved.device = object.value(QStringLiteral("device")).toString().toULongLong(&okDevice);
    saved.inode = object.value(QStringLiteral("inode")).toString().toULongLong(&okInode);
    const QString birth = object.value(QStringLiteral("birth")).toString();
    if (!birth.isEmpty()) {
        const qsizetype dot = birth.indexOf(QLatin1Char('.'));
        bool okSeconds = false, okNanos = false;
        saved.birthSeconds = birth.left(dot).toLongLong(&okSeconds);
        saved.birthNanoseconds = dot < 0 ? 0 : birth.mid(dot + 1).toUInt(&okNanos);
        saved.hasBirthTime = okSeconds && (dot < 0 || okNanos);
    }
    const std::optional<FileId> now = FileId::of(path, true);
    Resolved resolved { standardized(path), false };
    resolved.stale = !okDevice || !okInode || !now || *now != saved;
    return resolved;
}

bool canList(const QString& folder)
{
    return isFolder(folder) && ::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0;
}

bool canWrite(const QString& folder)
{
    return isFolder(folder) && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace FolderBookmark
