#include "fields/SidecarWriter.h"

#include "foundation/CsvText.h"
#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/NoOverwriteWrite.h"
#include "foundation/Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMetaObject>
#include <QSet>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <utility>

namespace SidecarWriter {

Payload::Payload(QString filename_, std::optional<QString> documentType_, QStringList tags_,
                 QList<BarcodeHit> barcodes_, std::optional<QJsonObject> extraction_,
                 QJsonObject imageMetadata_, std::optional<QString> text_)
    : filename(std::move(filename_))
    , documentType(std::move(documentType_))
    , tags(std::move(tags_))
    , barcodes(std::move(barcodes_))
    , extraction(std::move(extraction_))
    , imageMetadata(std::move(imageMetadata_))
    , text(std::move(text_))
{
}

EncodingError::EncodingError(QString path)
    : m_path(std::move(path))
{
    m_what = description().toUtf8();
}

QString EncodingError::description() const
{
    return QStringLiteral("The value at %1 cannot be written as JSON (a number that is not finite).").arg(m_path);
}

namespace {

void requireFinite(const QJsonValue& value, const QString& path)
{
    if (value.isDouble()) {
        if (!std::isfinite(value.toDouble()))
            throw EncodingError(path);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            requireFinite(array.at(i), path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            requireFinite(it.value(), path + QLatin1Char('.') + it.key());
    }
}

QString folderOf(const QString& documentPath)
{
    return QFileInfo(documentPath).absolutePath();
}

QString baseNameOf(const QString& documentPath)
{
    const QString name = QFileInfo(documentPath).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot names a hidden file, not an extension.
    return dot > 0 ? name.left(dot) : name;
}

bool itemExists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The text with each surrogate that has no partner as U+FFFD, which UTF-8 can hold
// (QString::toUtf8() would write "?").
QString withReplacementCharacters(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : Unicode::codePoints(text))
        out.append(QChar::fromUcs4(c >= 0xD800 && c < 0xE000 ? 0xFFFD : c));
    return out;
}

// One pair per member, the keys in code-point order. A key with a lone surrogate is named with
// U+FFFD in its place, and with " (1)", " (2)" … after that name where another member of the
// object has it: keys that differ only in such a unit keep their columns apart.
void appendMembers(QList<std::pair<QString, QString>>& pairs, const QJsonObject& object)
{
    const QList<JsonValues::Member> members = JsonValues::membersInCodePointOrder(object);
    QSet<QString> taken;
    for (const auto& [key, value] : members)
        taken.insert(key);
    for (const auto& [key, value] : members) {
        QString name = withReplacementCharacters(key);
        if (name != key) {
            const QString written = name;
            for (qint64 n = 1; taken.contains(name); ++n)
                name = written + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
            taken.insert(name);
        }
        pairs.append({ name, CsvText::wert(value, true) });
    }
}

bool askForWriteAccess(const QString& folder)
{
    const auto request = writeAccessRequest.get();
    if (!request)
        return false;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return (*request)(folder);
    bool granted = false;
    QMetaObject::invokeMethod(app, [&] { granted = (*request)(folder); }, Qt::BlockingQueuedConnection);
    return granted;
}

} // namespace

QByteArray encodeJSON(const Payload& payload)
{
    QJsonObject object;
    object.insert(QStringLiteral("filename"), payload.filename);
    if (payload.documentType && !payload.documentType->isEmpty())
        object.insert(QStringLiteral("documentType"), *payload.documentType);
    if (!payload.tags.isEmpty())
        object.insert(QStringLiteral("tags"), QJsonArray::fromStringList(payload.tags));
    if (!payload.barcodes.isEmpty()) {
        QJsonArray barcodes;
        for (const BarcodeHit& hit : payload.barcodes)
            barcodes.append(QJsonObject { { QStringLiteral("page"), hit.page },
                                          { QStringLiteral("type"), hit.symbology },
                                          { QStringLiteral("text"), hit.text } });
        object.insert(QStringLiteral("barcodes"), barcodes);
    }
    if (payload.extraction && !payload.extraction->isEmpty()) {
        requireFinite(*payload.extraction, QStringLiteral("extraction"));
        object.insert(QStringLiteral("extraction"), *payload.extraction);
    }
    if (!payload.imageMetadata.isEmpty()) {
        requireFinite(payload.imageMetadata, QStringLiteral("imageMetadata"));
        object.insert(QStringLiteral("imageMetadata"), payload.imageMetadata);
    }
    if (payload.text && !payload.text->isEmpty())
        object.insert(QStringLiteral("text"), *payload.text);
    return JsonWriter::pretty(object, true);
}

QByteArray encodeCSV(const Payload& payload)
{
    QList<std::pair<QString, QString>> pairs;
    pairs.append({ QStringLiteral("filename"), payload.filename });
    if (payload.documentType && !payload.documentType->isEmpty())
        pairs.append({ QStringLiteral("documentType"), *payload.documentType });
    if (!payload.tags.isEmpty())
        pairs.append({ QStringLiteral("tags"), payload.tags.join(QStringLiteral(", ")) });
    if (payload.extraction)
        appendMembers(pairs, *payload.extraction);
    if (!payload.barcodes.isEmpty()) {
        QStringList codes;
        for (const BarcodeHit& hit : payload.barcodes)
            codes.append(QLatin1Char('[') + hit.symbology + QStringLiteral(", ") + QString::number(hit.page)
                         + QStringLiteral("] ") + hit.text);
        pairs.append({ QStringLiteral("barcodes"), codes.join(QStringLiteral(" | ")) });
    }
    appendMembers(pairs, payload.imageMetadata);
    if (payload.text && !payload.text->isEmpty())
        pairs.append({ QStringLiteral("text"), *payload.text });

    QStringList header;
    QStringList values;
    for (const auto& [name, value] : std::as_const(pairs)) {
        header.append(CsvText::cell(name));
        values.append(CsvText::cell(value));
    }
    return withReplacementCharacters(header.join(u',') + QStringLiteral("\r\n") + values.join(u',') + QStringLiteral("\r\n")).toUtf8();
}

QString candidatePath(const QString& documentPath, SidecarFormat format)
{
    const QString folder = folderOf(documentPath);
    const QString base = baseNameOf(documentPath);
    const QString extension = rawValue(format);
    QString candidate = folder + QLatin1Char('/') + base + QLatin1Char('.') + extension;
    for (qint64 n = 1; itemExists(candidate); ++n)
        candidate = folder + QLatin1Char('/') + base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").")
            + extension;
    return candidate;
}

std::optional<QString> write(const Payload& payload, const QString& documentPath, SidecarFormat format)
{
    if (format == SidecarFormat::none)
        return std::nullopt;
    const QByteArray bytes = format == SidecarFormat::json ? encodeJSON(payload) : encodeCSV(payload);
    const QString target = candidatePath(documentPath, format);
    try {
        NoOverwriteWrite::write(target, bytes);
        return target;
    } catch (const FileWriteError& first) {
        // Only a missing permission can be mended by access to the folder; any other failure
        // (a name taken meanwhile, a full disk) ends the call without a second try.
        if (!first.isPermissionError() || !askForWriteAccess(folderOf(documentPath)))
            throw;
    }
    NoOverwriteWrite::write(target, bytes);
    return target;
}

} // namespace SidecarWriter
