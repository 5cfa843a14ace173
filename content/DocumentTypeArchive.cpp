/*
 * Writes document types to a JSON file and reads them back with a reason for each refusal. Export
 * goes from the constructor through toJson() and encoded() to write(). Import runs in two stages
 * under read(): decode() tests only the structure and stops at the first part it cannot read, then
 * check() judges whether the content is a document-type export that this version can use. A file
 * can therefore decode well and still be refused.
 */
#include "content/DocumentTypeArchive.h"

#include "foundation/JsonWriter.h"
#include "foundation/MessageFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>

namespace {

// toJson() and decode() share these keys, so a change here alters the file format on both sides at
// once, and files exported earlier no longer match.
const QLatin1String kApp("app");
const QLatin1String kFormat("format");
const QLatin1String kKind("kind");
const QLatin1String kAppVersion("appVersion");
const QLatin1String kPlatform("platform");
const QLatin1String kExportedAt("exportedAt");
const QLatin1String kTypes("types");

// Returns false in every case, so that a caller can store the message and leave in one statement.
// A null error pointer is allowed and simply drops the message.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// A key that is present with the value null is reported as "not a text", not as missing, because
// only an absent key is undefined.
bool requiredText(const QJsonObject& object, QLatin1String key, QString& out, QString* error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fail(error, QStringLiteral("The key \"%1\" is missing.").arg(key));
    if (!value.isString())
        return fail(error, QStringLiteral("The value of \"%1\" is not a text.").arg(key));
    out = value.toString();
    return true;
}

// Absent and null both count as success and leave out as it was. False is returned only for a
// value of another type, such as a number.
bool optionalText(const QJsonObject& object, QLatin1String key, std::optional<QString>& out, QString* error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return fail(error, QStringLiteral("The value of \"%1\" is not a text.").arg(key));
    out = value.toString();
    return true;
}

} // namespace

QString DocumentTypeExchangeError::description() const
{
    switch (m_kind) {
    case unsupportedFormat:
        return MessageFormat::localizedFormat("This file uses document-type format %d, which this version cannot read.", m_format);
    case notADocumentTypeFile:
        return MessageFormat::localized("This file is not a Corvellan document-type export.");
    case empty:
        return MessageFormat::localized("The file contains no document types.");
    }
    return QString();
}

// The parameters have the same names as the members. In the initialiser list the name inside the
// parentheses means the parameter, so exportedAt is formatted from the Date that was passed in.
DocumentTypeArchive::DocumentTypeArchive(QList<TagRule> types, std::optional<QString> appVersion, std::optional<QString> platform,
                                         Date exportedAt)
    : app(appMarker)
    , format(currentFormat)
    , kind(kindDocumentTypes)
    , appVersion(std::move(appVersion))
    , platform(std::move(platform))
    , exportedAt(internetDateTime(exportedAt))
    , types(std::move(types))
{
}

// Fractions of a second are dropped by rounding down, also before 1970: 1.9 becomes
// 1970-01-01T00:00:01Z and -0.5 becomes 1969-12-31T23:59:59Z. The Z is literal text and is right
// only because the time was converted as UTC.
QString DocumentTypeArchive::internetDateTime(Date date)
{
    const double seconds = std::floor(date.timeIntervalSince1970());
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QJsonObject DocumentTypeArchive::toJson() const
{
    QJsonObject object;
    object.insert(kApp, app);
    object.insert(kFormat, format);
    object.insert(kKind, kind);
    // An absent value is left out of the object instead of being written as null. optionalText()
    // reads the missing key back as absent.
    if (appVersion)
        object.insert(kAppVersion, *appVersion);
    if (platform)
        object.insert(kPlatform, *platform);
    object.insert(kExportedAt, exportedAt);
    object.insert(kTypes, TagRule::listToJson(types));
    return object;
}

QByteArray DocumentTypeArchive::encoded() const
{
    return JsonWriter::pretty(toJson());
}

bool DocumentTypeArchive::write(const QString& path, QString* error) const
{
    const QByteArray bytes = encoded();
    // QSaveFile writes to a temporary file and puts it in place only in commit(). If opening,
    // writing or committing fails, a file already at this path keeps its old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(error, file.errorString());
    return true;
}

std::optional<DocumentTypeArchive> DocumentTypeArchive::decode(const QByteArray& bytes, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        fail(error, QStringLiteral("The file does not hold a JSON object."));
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    DocumentTypeArchive archive;
    if (!requiredText(object, kApp, archive.app, error))
        return std::nullopt;
    const QJsonValue format = object.value(kFormat);
    if (format.isUndefined()) {
        fail(error, QStringLiteral("The key \"format\" is missing."));
        return std::nullopt;
    }
    // JSON numbers arrive as doubles, so 1.0 is accepted as 1 while 1.5 is refused. The limit
    // keeps the conversion to int below within range, since a larger value such as 3000000000
    // would not fit.
    const double number = format.toDouble(std::nan(""));
    if (!format.isDouble() || number != std::trunc(number) || std::fabs(number) > 2147483647.0) {
        fail(error, QStringLiteral("The value of \"format\" is not a whole number."));
        return std::nullopt;
    }
    archive.format = int(number);
    if (!requiredText(object, kKind, archive.kind, error) || !optionalText(object, kAppVersion, archive.appVersion, error)
        || !optionalText(object, kPlatform, archive.platform, error) || !requiredText(object, kExportedAt, archive.exportedAt, error))
        return std::nullopt;
    const QJsonValue types = object.value(kTypes);
    if (!types.isArray()) {
        fail(error, types.isUndefined() ? QStringLiteral("The key \"types\" is missing.") : QStringLiteral("The value of \"types\" is not a list."));
        return std::nullopt;
    }
    // One unreadable type refuses the whole file, so an import does not silently lose entries.
    std::optional<QList<TagRule>> list = TagRule::listFromJson(types);
    if (!list) {
        fail(error, QStringLiteral("A document type in \"types\" cannot be read."));
        return std::nullopt;
    }
    archive.types = std::move(*list);
    return archive;
}

std::optional<DocumentTypeExchangeError> DocumentTypeArchive::check() const
{
    // The order decides which reason the user sees. The markers come first, because the format
    // number means nothing in a file of another kind, and a newer format is reported before an
    // empty list.
    if (app != appMarker || kind != kindDocumentTypes)
        return DocumentTypeExchangeError::notDocumentTypes();
    if (format > currentFormat)
        return DocumentTypeExchangeError::unsupported(format);
    if (types.isEmpty())
        return DocumentTypeExchangeError::noTypes();
    return std::nullopt;
}

std::variant<DocumentTypeArchive, DocumentTypeArchive::ReadFailure> DocumentTypeArchive::read(const QByteArray& bytes)
{
    QString message;
    std::optional<DocumentTypeArchive> archive = decode(bytes, &message);
    // A failure to decode carries only the message, with no exchange error. A refusal by check()
    // carries both, so callers can tell the two stages apart.
    if (!archive)
        return ReadFailure { std::nullopt, message };
    if (std::optional<DocumentTypeExchangeError> error = archive->check())
        return ReadFailure { error, error->description() };
    return std::move(*archive);
}
