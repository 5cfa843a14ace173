#include "pipeline/FileKinds.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

namespace FileKinds {

const QSet<QString>& packageExtensions()
{
    static const QSet<QString> set { QStringLiteral("pages"), QStringLiteral("numbers"), QStringLiteral("key") };
    return set;
}

const QSet<QString>& extractableExtensions()
{
    static const QSet<QString> set {
        QStringLiteral("docx"), QStringLiteral("odt"),   QStringLiteral("xlsx"),  QStringLiteral("pptx"),
        QStringLiteral("rtf"),  QStringLiteral("html"),  QStringLiteral("htm"),   QStringLiteral("eml"),
        QStringLiteral("pages"), QStringLiteral("numbers"), QStringLiteral("key"),
    };
    return set;
}

Kind kindOfExtension(const QString& lowerExtension)
{
    static const QHash<QString, Kind> table = [] {
        QHash<QString, Kind> t;
        t.insert(QStringLiteral("pdf"), Kind::pdf);
        for (const char* e : { "jpg", "jpeg", "jpe", "png", "gif", "tif", "tiff", "bmp", "heic", "heif", "avif",
                               "webp", "jp2", "ico" })
            t.insert(QString::fromLatin1(e), Kind::image);
        // Plain text and the formats that are plain text underneath (source code, tables as text).
        for (const char* e : { "txt", "text", "md", "markdown", "csv", "tsv", "log", "ini", "conf", "cfg", "yaml",
                               "yml", "tex", "c", "h", "cc", "cpp", "hpp", "py", "js", "ts", "sh", "java", "rs",
                               "go", "rb", "pl", "swift", "sql" })
            t.insert(QString::fromLatin1(e), Kind::plainText);
        return t;
    }();
    return table.value(lowerExtension, Kind::none);
}

QString lowerExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    return name.mid(dot + 1).toLower();
}

bool isSupported(const QString& path)
{
    const QString extension = lowerExtension(path);
    if (extension.isEmpty())
        return false;
    return extractableExtensions().contains(extension) || kindOfExtension(extension) != Kind::none;
}

QString typeIdentifier(const QString& path)
{
    if (lowerExtension(path).isEmpty())
        return {};
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name() : QStringLiteral("application/octet-stream");
}

} // namespace FileKinds
