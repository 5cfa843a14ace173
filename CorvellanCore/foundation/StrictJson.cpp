#include "foundation/StrictJson.h"

#include "foundation/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>

namespace StrictJson {

QString Path::toString() const
{
    if (!m_parent)
        return QString();
    QString text = m_parent->toString();
    if (m_key) {
        if (!text.isEmpty())
            text.append(QLatin1Char('.'));
        text.append(QLatin1StringView(m_key));
    } else {
        text.append(QLatin1Char('[')).append(QString::number(m_index)).append(QLatin1Char(']'));
    }
    return text;
}

Error::Error(QString path, QString problem)
    : m_path(std::move(path))
    , m_problem(std::move(problem))
    , m_message(m_path.isEmpty() ? m_problem : m_path + QStringLiteral(": ") + m_problem)
    , m_what(m_message.toUtf8())
{
}

namespace detail {

void fail(const Path& at, const char* problem)
{
    throw DecodeError(at.toString(), QString::fromLatin1(problem));
}

QString text(const QJsonValue& value, const Path& at)
{
    if (!value.isString())
        fail(at, "not a string");
    return value.toString();
}

qint64 integer(const QJsonValue& value, const Path& at)
{
    if (!value.isDouble())
        fail(at, "not a number");
    // The parser keeps a number that is a whole value within 64 bits as an exact integer (5,
    // 5.0 and 5e0 alike); anything else arrives as a double, which must be whole and in range.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d))
        fail(at, "not an integer");
    if (d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        fail(at, "out of range");
    return qint64(d);
}

double number(const QJsonValue& value, const Path& at)
{
    if (!value.isDouble())
        fail(at, "not a number");
    return value.toDouble();
}

bool boolean(const QJsonValue& value, const Path& at)
{
    if (!value.isBool())
        fail(at, "not true or false");
    return value.toBool();
}

QByteArray bytes(const QJsonValue& value, const Path& at)
{
    if (!value.isString())
        fail(at, "not a string");
    const QString base64 = value.toString();
    // Standard alphabet with padding only: the decoder would also take a text without its
    // padding, so the length is checked first.
    if (base64.size() % 4 != 0)
        fail(at, "not valid Base64");
    QByteArray ascii;
    ascii.reserve(base64.size());
    for (const QChar c : base64) {
        if (c.unicode() > 0x7F)
            fail(at, "not valid Base64");
        ascii.append(char(c.unicode()));
    }
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        fail(at, "not valid Base64");
    return std::move(*decoded);
}

QJsonArray array(const QJsonValue& value, const Path& at)
{
    if (!value.isArray())
        fail(at, "not an array");
    return value.toArray();
}

QJsonObject object(const QJsonValue& value, const Path& at)
{
    if (!value.isObject())
        fail(at, "not an object");
    return value.toObject();
}

QMap<QString, QString> textMap(const QJsonValue& value, const Path& at)
{
    const QJsonObject entries = object(value, at);
    QMap<QString, QString> map;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        if (!it.value().isString()) {
            const QByteArray key = it.key().toUtf8();
            fail(at.member(key.constData()), "not a string");
        }
        map.insert(it.key(), it.value().toString());
    }
    return map;
}

} // namespace detail

QJsonValue Writer::toValue(const QMap<QString, QString>& value)
{
    QJsonObject object;
    for (auto it = value.constBegin(); it != value.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

namespace {

// Puts a key or an index in front of the path below it: "b" under "[1]" is "[1].b", "[2]" under
// "a" is "a[2]".
void prependSegment(QString& path, const QString& segment)
{
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('[')))
        path.prepend(QLatin1Char('.'));
    path.prepend(segment);
}

// Walks the value depth first; on the first number that is not finite, `path` receives its place.
bool findNonFinite(const QJsonValue& value, QString& path)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return !std::isfinite(value.toDouble());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (findNonFinite(array.at(i), path)) {
                prependSegment(path, QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
                return true;
            }
        }
        return false;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (findNonFinite(it.value(), path)) {
                prependSegment(path, it.key());
                return true;
            }
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace

std::optional<QString> nonFiniteNumberPath(const QJsonValue& value)
{
    QString path;
    if (!findNonFinite(value, path))
        return std::nullopt;
    return path;
}

QByteArray write(const QJsonObject& object)
{
    if (const auto path = nonFiniteNumberPath(object))
        throw EncodeError(*path, QStringLiteral("not a finite number"));
    return JsonWriter::compact(object);
}

QJsonObject parse(QByteArrayView json)
{
    QJsonParseError error {};
    // The parser copies what it keeps, so the bytes need not outlive the call.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size()), &error);
    if (error.error != QJsonParseError::NoError)
        throw DecodeError(QString(), QStringLiteral("not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw DecodeError(QString(), QStringLiteral("not a JSON object"));
    return document.object();
}

} // namespace StrictJson
