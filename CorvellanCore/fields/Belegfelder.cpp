#include "fields/Belegfelder.h"

#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "foundation/Zahlenleser.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <QVariant>

#include <algorithm>

namespace Belegfelder {
namespace {

QString trimSpacesAndTabs(const QString& text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && (text[a] == u' ' || text[a] == u'\t'))
        ++a;
    while (b > a && (text[b - 1] == u' ' || text[b - 1] == u'\t'))
        --b;
    return text.mid(a, b - a);
}

std::optional<QDateTime> lokaleZeit(const QString& text)
{
    const QString t = trimSpacesAndTabs(text);
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})\z)"));
    static const QRegularExpression deutsch(QStringLiteral(R"(^(\d{2})\.(\d{2})\.(\d{4})\z)"));
    static const QRegularExpression mitZeit(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\z)"));
    auto local = [](int y, int m, int d, int h, int mi, int s) -> std::optional<QDateTime> {
        const QDate day(y, m, d);
        if (!day.isValid() || h > 23 || mi > 59 || s > 59)
            return std::nullopt;
        const QDateTime result(day, QTime(h, mi, s));
        if (!result.isValid())
            return std::nullopt;
        return result;
    };
    // The patterns only take ASCII digits, as the POSIX locale's formatter does.
    for (QChar c : t)
        if (c.isDigit() && (c < u'0' || c > u'9'))
            return std::nullopt;
    QRegularExpressionMatch m = iso.match(t);
    if (m.hasMatch())
        return local(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), 0, 0, 0);
    m = deutsch.match(t);
    if (m.hasMatch())
        return local(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), 0, 0, 0);
    m = mitZeit.match(t);
    if (m.hasMatch())
        return local(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                     m.captured(5).toInt(), m.captured(6).toInt());
    return std::nullopt;
}

QString beschreibung(const QJsonValue& value)
{
    return QString::fromUtf8(JsonWriter::compact(value));
}

} // namespace

const QList<BekannteSpalte>& bekannteSpalten()
{
    static const QList<BekannteSpalte> spalten = [] {
        const std::pair<const char*, const char*> tabelle[] = {
            { "invoiceDate", MessageFormat::catalogueKey("Invoice Date") },
            { "issuer.name", MessageFormat::catalogueKey("Issuer") },
            { "documentType", MessageFormat::catalogueKey("Document Type") },
            { "invoiceNumber", MessageFormat::catalogueKey("Invoice No.") },
            { "currency", MessageFormat::catalogueKey("Currency") },
            { "netAmount", MessageFormat::catalogueKey("Net") },
            { "vatAmount", MessageFormat::catalogueKey("VAT") },
            { "grossAmount", MessageFormat::catalogueKey("Gross") },
            { "paymentDueDate", MessageFormat::catalogueKey("Due") },
            { "customerNumber", MessageFormat::catalogueKey("Customer No.") },
            { "orderNumber", MessageFormat::catalogueKey("Order No.") },
            { "senderVatId", MessageFormat::catalogueKey("VAT ID") },
            { "recipient.name", MessageFormat::catalogueKey("Recipient") },
            { "issuer.country", MessageFormat::catalogueKey("Country") },
            { "issuer.address", MessageFormat::catalogueKey("Address") },
        };
        QList<BekannteSpalte> list;
        for (const auto& [key, title] : tabelle)
            list.append({ QString::fromLatin1(key), MessageFormat::localized(title) });
        return list;
    }();
    return spalten;
}

const QSet<QString>& nachrangig()
{
    static const QSet<QString> keys { QStringLiteral("notInOCR"), QStringLiteral("emails"), QStringLiteral("ibans"),
                                      QStringLiteral("phones"), QStringLiteral("urls") };
    return keys;
}

std::optional<Date> datum(const QString& text)
{
    const auto time = lokaleZeit(text);
    if (!time)
        return std::nullopt;
    return Date::fromQDateTime(*time);
}

std::optional<double> zahl(const QJsonValue& value)
{
    if (value.isBool())
        return std::nullopt;
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    const QString t = trimSpacesAndTabs(value.toString());
    if (t.isEmpty() || Unicode::graphemeCount(t) > 24)
        return std::nullopt;
    if (datum(t))
        return std::nullopt;
    bool ziffer = false;
    int punkte = 0, kommas = 0;
    for (char32_t c : Unicode::codePoints(t)) {
        if (QChar::isNumber(c)) {
            ziffer = true;
            continue;
        }
        switch (c) {
        case U'.': ++punkte; break;
        case U',': ++kommas; break;
        case U'-': case U'+': case U'\'': case U' ': break;
        default: return std::nullopt;
        }
    }
    if (!ziffer)
        return std::nullopt;
    if (punkte >= 2 && kommas == 0)
        return std::nullopt;
    if (t.indexOf(u'-', 1) >= 0)
        return std::nullopt;
    static const QRegularExpression plain(QStringLiteral(R"(^[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)\z)"));
    if (plain.match(t).hasMatch()) {
        bool ok = false;
        const double d = QLocale::c().toDouble(t.startsWith(u'+') ? t.mid(1) : t, &ok);
        if (ok)
            return d;
    }
    return Zahlenleser::zahl(t, QLocale());
}

std::optional<QString> einfachText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool:
    case QJsonValue::Double: return JsonWriter::numberText(value);
    case QJsonValue::Null:
    case QJsonValue::Undefined: return std::nullopt;
    default: return beschreibung(value);
    }
}

std::optional<QString> normalizedDate(const QString& text)
{
    const QString t = trimSpacesAndTabs(text);
    if (Unicode::graphemeCount(t) != 10)
        return std::nullopt;
    const auto time = lokaleZeit(t);
    if (!time)
        return std::nullopt;
    return time->date().toString(QStringLiteral("yyyy-MM-dd"));
}

int rang(const QString& schluessel)
{
    if (nachrangig().contains(schluessel))
        return 2000;
    const auto& spalten = bekannteSpalten();
    for (qsizetype i = 0; i < spalten.size(); ++i)
        if (spalten[i].schluessel == schluessel)
            return int(i);
    return 1000;
}

QString standardTitel(const QString& schluessel)
{
    if (schluessel == u"_type")
        return MessageFormat::localized("Type");
    if (schluessel == u"_date")
        return MessageFormat::localized("Date");
    if (schluessel == u"_details")
        return MessageFormat::localized("Details");
    for (const BekannteSpalte& spalte : bekannteSpalten())
        if (spalte.schluessel == schluessel)
            return spalte.titel;
    QString key = schluessel;
    key.replace(u'_', u' ');
    const QStringList zeichen = Unicode::graphemes(key);
    auto first = [](const QString& g) { return Unicode::codePoints(g).value(0); };
    QString out;
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const char32_t c = first(zeichen[i]);
        if (i > 0 && QChar::isUpper(c)) {
            const char32_t prev = first(zeichen[i - 1]);
            if (prev != U' ') {
                const bool nextLower = i + 1 < zeichen.size() && QChar::isLower(first(zeichen[i + 1]));
                if (QChar::isLower(prev) || QChar::isNumber(prev) || (QChar::isUpper(prev) && nextLower))
                    out += u' ';
            }
        }
        out += zeichen[i];
    }
    if (!zeichen.isEmpty())
        out = Unicode::uppercased(zeichen.first()) + out.mid(zeichen.first().size());
    return out;
}

QString titel(const QString& schluessel)
{
    const QString eigener = eigeneTitel().value(schluessel);
    return eigener.isEmpty() ? standardTitel(schluessel) : eigener;
}

QMap<QString, QString> eigeneTitel()
{
    return UserDefaults::standard().stringDictionary(eigeneTitelSchluessel);
}

void setEigeneTitel(const QMap<QString, QString>& titles)
{
    UserDefaults::standard().setStringDictionary(eigeneTitelSchluessel, titles);
}

QList<std::pair<QString, QJsonValue>> flach(const QJsonValue& wert, const QString& praefix)
{
    QList<std::pair<QString, QJsonValue>> paare;
    if (wert.isObject()) {
        const QJsonObject object = wert.toObject();
        for (const QString& name : JsonValues::keysInCodePointOrder(object))
            paare += flach(object.value(name), praefix.isEmpty() ? name : praefix + u'.' + name);
        return paare;
    }
    if (wert.isArray()) {
        const QJsonArray array = wert.toArray();
        for (const QJsonValue& element : array)
            if (element.isObject() || element.isArray()) {
                paare.append({ praefix, QJsonValue(qint64(array.size())) });
                return paare;
            }
        QStringList texte;
        for (const QJsonValue& element : array)
            if (const auto text = einfachText(element))
                texte.append(*text);
        paare.append({ praefix, texte.join(QStringLiteral(", ")) });
        return paare;
    }
    if (wert.isNull() || wert.isUndefined())
        return paare;
    paare.append({ praefix, wert });
    return paare;
}

QMap<QString, QJsonValue> flacheWerte(const Belegdatensatz& satz)
{
    QMap<QString, QJsonValue> werte;
    if (satz.dokumenttyp && !satz.dokumenttyp->isEmpty())
        werte.insert(QStringLiteral("_type"), *satz.dokumenttyp);
    if (satz.datum)
        werte.insert(QStringLiteral("_date"), *satz.datum);
    if (satz.details && !satz.details->isEmpty())
        werte.insert(QStringLiteral("_details"), *satz.details);
    for (const auto& [key, value] : flach(satz.felder(), QString()))
        if (!key.isEmpty())
            werte.insert(key, value);
    return werte;
}

} // namespace Belegfelder
