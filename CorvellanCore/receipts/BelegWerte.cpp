// The sheet's columns derived from the rows' value maps, the reading of a document's file name,
// and the writing of one edited cell back into a receipt record.

#include "receipts/BelegWerte.h"

#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/Text.h"

#include <QCollator>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Belegfelder {
namespace {

struct Zaehler {
    qint64 gefuellt = 0;
    qint64 zahlen = 0;
    qint64 daten = 0;
};

BelegBlatt::Spalte spalte(const QString& schluessel, const Zaehler& z)
{
    const double gefuellt = double(z.gefuellt);
    return { schluessel, titel(schluessel), double(z.zahlen) >= 0.8 * gefuellt, double(z.daten) >= 0.8 * gefuellt };
}

// A whole number as a path component: optional sign, decimal digits only.
std::optional<qint64> ganzzahl(const QString& text)
{
    // Characters outside Latin-1 become "?", which no digit test passes.
    const QByteArray ascii = text.toLatin1();
    const char* p = ascii.constData();
    const char* end = p + ascii.size();
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    if (p == end)
        return std::nullopt;
    for (const char* q = p; q != end; ++q)
        if (*q < '0' || *q > '9')
            return std::nullopt;
    // Past the 64-bit range the position is out of range all the same.
    qint64 value = 0;
    const auto result = std::from_chars(p, end, value);
    if (result.ec == std::errc::result_out_of_range)
        return ascii.startsWith('-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return ascii.startsWith('-') ? -value : value;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The leaf of an edit: none for the empty text; a number for a decimal that C's strtod reads
// whole (an optional sign, digits with a point before, between or after them, an optional
// exponent) when the double keeps what was typed: at most 15 significant digits, no leading zero
// before another digit (007 is a code, not seven), and a value that neither overflows nor falls
// below the normal range. Everything else stays the text as typed, also what strtod reads but no
// receipt means as a number: hexadecimal, "inf" and "nan".
std::optional<QJsonValue> endwert(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Characters outside Latin-1 become "?", which no digit test passes.
    const QByteArray ascii = text.toLatin1();
    const char* p = ascii.constData();
    const char* end = p + ascii.size();
    const char* q = p;
    if (q != end && (*q == '+' || *q == '-'))
        ++q;
    const char* ganz = q;
    while (q != end && ziffer(*q))
        ++q;
    const char* ganzEnde = q;
    const char* bruch = q;
    if (q != end && *q == '.') {
        bruch = ++q;
        while (q != end && ziffer(*q))
            ++q;
    }
    const char* mantisseEnde = q;
    const bool ziffern = ganzEnde != ganz || mantisseEnde != bruch;
    bool dezimal = ziffern && !(ganzEnde - ganz > 1 && *ganz == '0');
    if (dezimal && q != end && (*q == 'e' || *q == 'E')) {
        ++q;
        if (q != end && (*q == '+' || *q == '-'))
            ++q;
        const char* exponent = q;
        while (q != end && ziffer(*q))
            ++q;
        dezimal = q != exponent;
    }
    if (!dezimal || q != end)
        return QJsonValue(text);

    int signifikant = 0;
    bool fuehrend = true;
    for (const char* c = ganz; c != mantisseEnde; ++c) {
        if (*c == '.' || (fuehrend && *c == '0'))
            continue;
        fuehrend = false;
        ++signifikant;
    }
    double value = 0;
    // from_chars reads strtod's decimal forms, without a leading "+".
    const auto result = std::from_chars(*p == '+' ? p + 1 : p, end, value);
    if (signifikant > 15 || result.ec != std::errc() || result.ptr != end)
        return QJsonValue(text);
    if (value == 0 ? signifikant != 0 : !std::isnormal(value))
        return QJsonValue(text);   // below the normal range: the double is not what was typed
    return QJsonValue(value);
}

bool istLeer(const QJsonValue* node)
{
    return !node || node->isNull() || node->isUndefined();
}

// Sets the leaf along the path from component `index` on below `node` (none when missing) and
// gives the node's new value in `out` (none: remove it). False when the path cannot be taken: a
// position out of range, or a position below a value that is neither an array nor missing.
bool setze(const QJsonValue* node, const QStringList& pfad, qsizetype index, const std::optional<QJsonValue>& leaf,
           std::optional<QJsonValue>& out)
{
    if (index >= pfad.size()) {
        out = leaf;
        return true;
    }
    const QString& teil = pfad[index];
    const auto position = ganzzahl(teil);
    if (position && !(node && node->isObject())) {
        if (!istLeer(node) && !node->isArray())
            return false;
        if (*position < 1 || *position > 10000)
            return false;
        const qsizetype n = qsizetype(*position);
        QJsonArray array = node && node->isArray() ? node->toArray() : QJsonArray();
        while (array.size() < n)
            array.append(QJsonValue::Null);
        const QJsonValue element = array.at(n - 1);
        std::optional<QJsonValue> neu;
        if (!setze(&element, pfad, index + 1, leaf, neu))
            return false;
        array.replace(n - 1, neu ? *neu : QJsonValue(QJsonValue::Null));
        out = array;
        return true;
    }
    // The member is found and rewritten through the iteration (see JsonValues): Qt's lookup by
    // key misses some keys of a parsed object, and its insert would add a second member.
    QJsonObject object = node && node->isObject() ? node->toObject() : QJsonObject();
    const QJsonValue member = JsonValues::member(object, teil);
    std::optional<QJsonValue> neu;
    if (!setze(member.isUndefined() ? nullptr : &member, pfad, index + 1, leaf, neu))
        return false;
    if (neu)
        JsonValues::setMember(object, teil, *neu);
    else
        JsonValues::removeMember(object, teil);
    out = object;
    return true;
}

bool setzeText(std::optional<QString>& feld, const std::optional<QString>& neu)
{
    if (feld == neu)
        return false;
    feld = neu;
    return true;
}

} // namespace

QList<BelegBlatt::Spalte> spalten(const QList<BelegBlatt::Werte>& zeilen)
{
    QHash<QString, Zaehler> zaehler;
    for (const BelegBlatt::Werte& werte : zeilen) {
        for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
            if (it.key().startsWith(u'_'))
                continue;
            const QJsonValue& wert = it.value();
            QString text;
            if (wert.isString()) {
                text = wert.toString();
                if (ohneRandLeerzeichen(text).isEmpty())
                    continue;
            }
            Zaehler& z = zaehler[it.key()];
            ++z.gefuellt;
            if (zahl(wert))
                ++z.zahlen;
            // A date text is 10 ASCII characters after the spaces and tabs around it are gone, so
            // a text of at most 10 characters that reads as a date is at most 10 UTF-16 units.
            if (wert.isString() && text.size() <= 10 && istDatum(text))
                ++z.daten;
        }
    }
    QStringList schluessel = zaehler.keys();
    QCollator collator { QLocale() };
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(schluessel.begin(), schluessel.end(), [&collator](const QString& a, const QString& b) {
        const int ra = rang(a), rb = rang(b);
        if (ra != rb)
            return ra < rb;
        const int c = collator.compare(a, b);
        if (c != 0)
            return c < 0;
        return JsonValues::codePointLess(a, b);
    });
    QList<BelegBlatt::Spalte> result {
        { QStringLiteral("_type"), titel(QStringLiteral("_type")), false, false },
        { QStringLiteral("_date"), titel(QStringLiteral("_date")), false, true },
        { QStringLiteral("_details"), titel(QStringLiteral("_details")), false, false },
    };
    result.reserve(3 + schluessel.size());
    for (const QString& key : schluessel)
        result.append(spalte(key, zaehler.value(key)));
    return result;
}

std::optional<Dateiname> ausDateiname(const QString& dateiname)
{
    QString name = dateiname;
    // The extension is what follows the last "."; a name that starts with its only "." has none.
    const qsizetype punkt = name.lastIndexOf(u'.');
    if (punkt > 0)
        name.truncate(punkt);
    const QStringList teile = name.split(QStringLiteral(" - "));
    if (teile.size() < 2)
        return std::nullopt;
    const auto tag = normalizedDate(teile.first());
    if (!tag)
        return std::nullopt;
    Dateiname result { *tag, std::nullopt, std::nullopt };
    const QString typ = ohneRandLeerzeichen(teile[1]);
    if (!typ.isEmpty())
        result.typ = typ;
    if (teile.size() > 2)
        result.details = teile.mid(2).join(QStringLiteral(" - "));
    return result;
}

bool wertSetzen(const QString& wert, const QString& schluessel, Belegdatensatz& satz)
{
    const QString text = Unicode::trimmed(wert);
    const std::optional<QString> oderNichts = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    if (schluessel == u"_type")
        return setzeText(satz.dokumenttyp, oderNichts);
    if (schluessel == u"_details")
        return setzeText(satz.details, oderNichts);
    if (schluessel == u"_date") {
        if (!oderNichts)
            return setzeText(satz.datum, std::nullopt);
        const auto tag = normalizedDate(text);
        return setzeText(satz.datum, tag ? *tag : text);
    }

    const QJsonDocument gelesen = JsonValues::read(satz.felderJSON.toUtf8());
    const bool warObjekt = gelesen.isObject();
    const QJsonObject alt = warObjekt ? gelesen.object() : QJsonObject();
    const QStringList pfad = schluessel.split(u'.', Qt::SkipEmptyParts);
    if (pfad.size() == 1) {
        const QJsonValue member = JsonValues::member(alt, pfad.first());
        if (member.isArray()) {
            const QJsonArray array = member.toArray();
            if (std::any_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isObject(); }))
                return false;   // a count of rows in the sheet, not an editable value
        }
    }
    const QJsonValue oben(alt);
    std::optional<QJsonValue> neu;
    if (!setze(&oben, pfad, 0, endwert(text), neu) || !neu || !neu->isObject())
        return false;
    const QJsonObject objekt = neu->toObject();
    if (warObjekt && objekt == alt)
        return false;
    const QString geschrieben = QString::fromUtf8(JsonWriter::compact(objekt, true));
    if (geschrieben == satz.felderJSON)
        return false;
    satz.felderJSON = geschrieben;
    return true;
}

} // namespace Belegfelder
