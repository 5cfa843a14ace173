#include "fields/Belegdatensatz.h"

#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <utility>

Belegdatensatz::Belegdatensatz(QString docId_, QString projectId_, std::optional<QString> contentHash_, QString filename_,
                               std::optional<QString> dokumenttyp_, std::optional<QString> datum_,
                               std::optional<QString> details_, QString felderJSON_, Date erfasst_,
                               std::optional<QString> modell_, std::optional<QString> vorlage_,
                               std::optional<QString> feldsatz_)
    : docId(std::move(docId_))
    , projectId(std::move(projectId_))
    , contentHash(std::move(contentHash_))
    , filename(std::move(filename_))
    , dokumenttyp(std::move(dokumenttyp_))
    , datum(std::move(datum_))
    , details(std::move(details_))
    , felderJSON(std::move(felderJSON_))
    , erfasst(erfasst_)
    , modell(std::move(modell_))
    , vorlage(std::move(vorlage_))
    , feldsatz(std::move(feldsatz_))
{
}

QString Belegdatensatz::isoZeit(Date date)
{
    // Whole seconds, cut towards the past as the ISO 8601 formatter does.
    const double seconds = std::floor(date.timeIntervalSince1970());
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<Date> Belegdatensatz::ausIsoZeit(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:(Z)|([+-])(\d{2}):?(\d{2}))\z)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), s = m.captured(6).toInt();
    if (!day.isValid() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    qint64 offset = 0;
    if (!m.captured(8).isEmpty()) {
        const int oh = m.captured(9).toInt(), om = m.captured(10).toInt();
        if (oh > 23 || om > 59)
            return std::nullopt;
        offset = (oh * 3600 + om * 60) * (m.captured(8) == u"-" ? -1 : 1);
    }
    const QDateTime utc(day, QTime(h, mi, s), Qt::UTC);
    return Date::fromTimeIntervalSince1970(double(utc.toSecsSinceEpoch() - offset));
}

QJsonObject Belegdatensatz::toJson() const
{
    QJsonObject o {
        { QStringLiteral("docId"), docId },
        { QStringLiteral("projectId"), projectId },
        { QStringLiteral("filename"), filename },
        { QStringLiteral("felderJSON"), felderJSON },
        { QStringLiteral("erfasst"), isoZeit(erfasst) },
    };
    const std::pair<const char*, const std::optional<QString>*> optional[] = {
        { "contentHash", &contentHash }, { "dokumenttyp", &dokumenttyp }, { "datum", &datum }, { "details", &details },
        { "modell", &modell },           { "vorlage", &vorlage },         { "feldsatz", &feldsatz },
    };
    for (const auto& [name, value] : optional)
        if (*value)
            o.insert(QLatin1String(name), **value);
    return o;
}

QString Belegdatensatz::json() const
{
    if (!std::isfinite(erfasst.timeIntervalSinceReferenceDate()))
        return QStringLiteral("{}");
    return QString::fromUtf8(JsonWriter::compact(toJson(), true));
}

std::optional<Belegdatensatz> Belegdatensatz::fromJson(const QJsonObject& o)
{
    Belegdatensatz r;
    const std::pair<const char*, QString*> required[] = {
        { "docId", &r.docId }, { "projectId", &r.projectId }, { "filename", &r.filename }, { "felderJSON", &r.felderJSON },
    };
    for (const auto& [name, out] : required) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (!v.isString())
            return std::nullopt;
        *out = v.toString();
    }
    const QJsonValue erfasst = o.value(QStringLiteral("erfasst"));
    if (!erfasst.isString())
        return std::nullopt;
    const auto date = ausIsoZeit(erfasst.toString());
    if (!date)
        return std::nullopt;
    r.erfasst = *date;
    const std::pair<const char*, std::optional<QString>*> optional[] = {
        { "contentHash", &r.contentHash }, { "dokumenttyp", &r.dokumenttyp }, { "datum", &r.datum }, { "details", &r.details },
        { "modell", &r.modell },           { "vorlage", &r.vorlage },         { "feldsatz", &r.feldsatz },
    };
    for (const auto& [name, out] : optional) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined() || v.isNull())
            continue;
        if (!v.isString())
            return std::nullopt;
        *out = v.toString();
    }
    return r;
}

std::optional<Belegdatensatz> Belegdatensatz::aus(const std::optional<QString>& json)
{
    if (!json || json->isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(json->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

QJsonObject Belegdatensatz::felder() const
{
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(felderJSON.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonObject();
    return document.object();
}
