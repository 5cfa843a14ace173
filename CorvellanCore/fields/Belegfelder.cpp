/*
 * Reads the raw text and JSON values of a receipt record as dates, numbers and plain text, and
 * gives columns their titles, places and flat keys. The date readers share zerlegt(), which checks
 * the form and the calendar without a time zone; datum() and istDatum() bring in local time
 * afterwards, and zahl() uses the same splitter to refuse dates. One column table, built at first
 * use, feeds both standardTitel() and rang(), while the user's own titles are fetched from the
 * user defaults at every call. flacheWerte() runs a record through the recursive flach() and adds
 * its pseudo keys.
 */
#include "fields/Belegfelder.h"

#include "fields/FieldFormat.h"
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
#include <QTime>
#include <QVariant>

#include <algorithm>

namespace Belegfelder {
namespace {

QString trimSpacesAndTabs(QStringView text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && (text[a] == u' ' || text[a] == u'\t'))
        ++a;
    while (b > a && (text[b - 1] == u' ' || text[b - 1] == u'\t'))
        --b;
    return text.mid(a, b - a).toString();
}

// A date text split into its fields: "yyyy-MM-dd", "dd.MM.yyyy" or "yyyy-MM-dd'T'HH:mm:ss", read
// whole after spaces and tabs around it, ASCII digits only (as the POSIX locale's formatter reads
// them), a real calendar day and clock time. No time zone is consulted.
struct Zeitteile {
    QDate tag;
    QTime zeit;
    bool mitZeit = false;
};

std::optional<Zeitteile> zerlegt(QStringView text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && (text[a] == u' ' || text[a] == u'\t'))
        ++a;
    while (b > a && (text[b - 1] == u' ' || text[b - 1] == u'\t'))
        --b;
    const QStringView t = text.mid(a, b - a);
    // Digits at the positions a pattern's mask marks with "d", the mask's own character elsewhere.
    auto passt = [&t](const char* maske) {
        // The loop runs over the text and indexes the mask with the same position, so the lengths
        // must agree first. That is why the callers below test t.size() before passt(); a new
        // pattern needs the same guard.
        for (qsizetype i = 0; i < t.size(); ++i) {
            const char16_t c = t[i].unicode();
            if (maske[i] == 'd' ? (c < u'0' || c > u'9') : c != char16_t(maske[i]))
                return false;
        }
        return true;
    };
    auto zahl = [&t](qsizetype from, qsizetype n) {
        int v = 0;
        // No character is checked here: passt() must already have proved that these positions hold
        // ASCII digits.
        for (qsizetype i = from; i < from + n; ++i)
            v = v * 10 + (t[i].unicode() - u'0');
        return v;
    };
    Zeitteile teile;
    if (t.size() == 10 && passt("dddd-dd-dd")) {
        teile.tag = QDate(zahl(0, 4), zahl(5, 2), zahl(8, 2));
    } else if (t.size() == 10 && passt("dd.dd.dddd")) {
        teile.tag = QDate(zahl(6, 4), zahl(3, 2), zahl(0, 2));
    } else if (t.size() == 19 && passt("dddd-dd-ddTdd:dd:dd")) {
        teile.tag = QDate(zahl(0, 4), zahl(5, 2), zahl(8, 2));
        const int h = zahl(11, 2), mi = zahl(14, 2), sec = zahl(17, 2);
        // QDateTime takes midnight when it is given a valid day with an invalid time, so
        // "25:00:00" would pass as 00:00 without this test. 24:00:00 and a leap second such as
        // 23:59:60 are refused too.
        if (h > 23 || mi > 59 || sec > 59)
            return std::nullopt;
        teile.zeit = QTime(h, mi, sec);
        teile.mitZeit = true;
    } else {
        return std::nullopt;
    }
    // The masks only prove digits, so "31.02.2024" gets this far; QDate makes it an invalid day,
    // as it does with month 13 or year 0.
    if (!teile.tag.isValid())
        return std::nullopt;
    return teile;
}

// A plain number in C notation: an optional sign, digits with at most one point, nothing else.
bool schlichteZahl(QStringView t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype ziffern = 0;
    bool punkt = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9')
            ++ziffern;
        else if (c == u'.' && !punkt)
            punkt = true;
        else
            return false;
    }
    // Counting digits refuses "", "+" and ".", while "5." and ".5" still pass.
    return ziffern > 0;
}

QString beschreibung(const QJsonValue& value)
{
    return QString::fromUtf8(JsonWriter::compact(value));
}

} // namespace

QString ohneRandLeerzeichen(QStringView text)
{
    return trimSpacesAndTabs(text);
}

const QList<BekannteSpalte>& bekannteSpalten()
{
    static const QList<BekannteSpalte> spalten = [] {
        // The order of the rows is the column order: rang() returns the index, so inserting or
        // moving a row shifts the rank of those after it. The keys are read as Latin-1, and the
        // dotted ones match the paths flach() builds for nested members.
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
    const auto teile = zerlegt(text);
    if (!teile)
        return std::nullopt;
    // A day without time is its start in the process time zone: midnight, or the first moment
    // of the day where a clock change skips midnight.
    if (!teile->mitZeit)
        return FieldFormat::startOfDay(teile->tag);
    // Without a zone argument QDateTime takes the clock time as local time, so the same text can
    // name different instants under different system time zones.
    const QDateTime local(teile->tag, teile->zeit);
    if (!local.isValid())
        return std::nullopt;
    return Date::fromQDateTime(local);
}

std::optional<QDate> tagAus(QStringView text)
{
    const auto teile = zerlegt(text);
    if (!teile || teile->mitZeit)
        return std::nullopt;
    return teile->tag;
}

// The test for a text with a time repeats the one in datum(); whoever changes one must change the
// other, or the two will disagree about the same text.
bool istDatum(QStringView text)
{
    const auto teile = zerlegt(text);
    if (!teile)
        return false;
    // Every day has a start; a time of day may fall into a clock change's gap.
    return !teile->mitZeit || QDateTime(teile->tag, teile->zeit).isValid();
}

// Refuses by type, length, date form and character set first and parses last. A plain C number is
// then read the same way under every locale, and only what is left goes to the locale-dependent
// reader.
std::optional<double> zahl(const QJsonValue& value)
{
    if (value.isBool())
        return std::nullopt;
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    const QString t = trimSpacesAndTabs(value.toString());
    // Up to 24 UTF-16 units are at most 24 characters; only longer texts need counting.
    if (t.isEmpty() || (t.size() > 24 && Unicode::graphemeCount(t) > 24))
        return std::nullopt;
    // Whether the text is a date needs no clock: a date-only text names a day that always has a
    // start, and a text with a time holds letters that make it no number anyway.
    if (zerlegt(t))
        return std::nullopt;
    bool ziffer = false;
    int punkte = 0, kommas = 0;
    for (char32_t c : Unicode::codePoints(t)) {
        // isNumber() also accepts digits of other scripts and signs such as "½". They pass this
        // filter but not schlichteZahl(), so Zahlenleser decides about them.
        if (QChar::isNumber(c)) {
            ziffer = true;
            continue;
        }
        switch (c) {
        case U'.': ++punkte; break;
        case U',': ++kommas; break;
        // These signs may occur in a written number, as in "1'234" or "-5". Letters and currency
        // signs end in the default branch, so "12 €" is no number.
        case U'-': case U'+': case U'\'': case U' ': break;
        default: return std::nullopt;
        }
    }
    if (!ziffer)
        return std::nullopt;
    if (punkte >= 2 && kommas == 0)
        return std::nullopt;
    // The search starts at index 1 so that a leading minus is allowed: "-5" passes, "5-" and
    // "2024-17" do not.
    if (t.indexOf(u'-', 1) >= 0)
        return std::nullopt;
    if (schlichteZahl(t)) {
        bool ok = false;
        // The C locale fixes the point as the decimal sign. "1.234" therefore becomes 1.234 here,
        // even where the user's locale groups thousands with points.
        const double d = QLocale::c().toDouble(t.startsWith(u'+') ? t.mid(1) : t, &ok);
        if (ok)
            return d;
    }
    // Texts with a comma, an apostrophe or an inner space arrive here, for example "1.234,56".
    // What they mean depends on the application's default locale.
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
    // Arrays and objects come out as compact JSON. flach() does not get here with them, since it
    // turns an array that holds containers into a count first.
    default: return beschreibung(value);
    }
}

std::optional<QString> normalizedDate(const QString& text)
{
    const QString t = trimSpacesAndTabs(text);
    // The length test keeps out the 19-character form, so no time of day is dropped silently.
    // "24.12.2024" gives "2024-12-24", and as only a QDate is involved, no time zone can shift the
    // day.
    if (Unicode::graphemeCount(t) != 10)
        return std::nullopt;
    const auto teile = zerlegt(t);
    if (!teile)
        return std::nullopt;
    return teile->tag.toString(QStringLiteral("yyyy-MM-dd"));
}

int rang(const QString& schluessel)
{
    if (nachrangig().contains(schluessel))
        return 2000;
    // The place in the table is the rank, so "grossAmount" gives 7. Unknown keys all tie at 1000,
    // and a caller needs a second criterion to order them among themselves.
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
    // Unknown keys are split into words at underscores and case changes. "customerVATNumber"
    // becomes "Customer VAT Number": a space goes before V because a small letter precedes it,
    // none before A and T, and one before N because a small letter follows it.
    QString key = schluessel;
    key.replace(u'_', u' ');
    const QStringList zeichen = Unicode::graphemes(key);
    auto first = [](const QString& g) { return Unicode::codePoints(g).value(0); };
    QString out;
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const char32_t c = first(zeichen[i]);
        if (i > 0 && QChar::isUpper(c)) {
            const char32_t prev = first(zeichen[i - 1]);
            // An underscore has already become a space, so "order_No" must not get a second one.
            if (prev != U' ') {
                const bool nextLower = i + 1 < zeichen.size() && QChar::isLower(first(zeichen[i + 1]));
                if (QChar::isLower(prev) || QChar::isNumber(prev) || (QChar::isUpper(prev) && nextLower))
                    out += u' ';
            }
        }
        out += zeichen[i];
    }
    // The rest is cut off by the length of the original first character, because its upper case
    // may be longer, as with "ß" and "SS". No space can precede it in out, since the loop adds
    // none at index 0.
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

// Walks the value depth first. {"issuer":{"name":"A"},"tags":["x",null,"y"]} gives "issuer.name" =
// "A" and "tags" = "x, y". An empty object adds no pair.
QList<std::pair<QString, QJsonValue>> flach(const QJsonValue& wert, const QString& praefix)
{
    QList<std::pair<QString, QJsonValue>> paare;
    if (wert.isObject()) {
        for (const auto& [name, member] : JsonValues::membersInCodePointOrder(wert.toObject()))
            paare += flach(member, praefix.isEmpty() ? name : praefix + u'.' + name);
        return paare;
    }
    if (wert.isArray()) {
        const QJsonArray array = wert.toArray();
        // A single container among the elements is enough to make the whole array a count, and
        // that count includes its plain elements: [1, {}, 2] gives 3.
        for (const QJsonValue& element : array)
            if (element.isObject() || element.isArray()) {
                paare.append({ praefix, QJsonValue(qint64(array.size())) });
                return paare;
            }
        QStringList texte;
        for (const QJsonValue& element : array)
            if (const auto text = einfachText(element))
                texte.append(*text);
        // An empty array, or one holding only nulls, still gets its pair, with an empty text,
        // whereas a null member gets none.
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
    // The record's fields are inserted last, so a field that is itself called "_date" replaces the
    // pseudo value. When a dotted name and a nested path give the same key, the later pair wins.
    for (const auto& [key, value] : flach(satz.felder(), QString()))
        if (!key.isEmpty())
            werte.insert(key, value);
    return werte;
}

} // namespace Belegfelder
