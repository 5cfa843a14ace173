#include "receipts/BelegDatenbasis.h"

#include "fields/Belegfelder.h"
#include "fields/FieldFormat.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "receipts/BelegGruppen.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Appends the number with at least `breite` digits, zero-padded after any sign ("%04d").
void ziffern(QString& out, int zahl, int breite)
{
    char puffer[16];
    const bool negativ = zahl < 0;
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, negativ ? -qint64(zahl) : qint64(zahl));
    Q_UNUSED(fehler);
    if (negativ)
        out.append(u'-');
    for (int n = int(ende - puffer) + (negativ ? 1 : 0); n < breite; ++n)
        out.append(u'0');
    out.append(QLatin1String(puffer, ende - puffer));
}

// The calendar day of a date text: a day without a time names itself; a moment with a time is
// read in the process time zone and gives the day it falls on there.
std::optional<QDate> tagDesDatums(const QString& text)
{
    if (const auto tag = Belegfelder::tagAus(text))
        return tag;
    if (const auto moment = Belegfelder::datum(text))
        return FieldFormat::localDay(*moment);
    return std::nullopt;
}

// UTF-16 units in code-point order: the units of supplementary characters (surrogates) go above
// every unit of the basic plane.
inline char32_t gewicht(char16_t c)
{
    if (c >= 0xD800 && c < 0xE000)
        return char32_t(c) + 0x2000;
    if (c >= 0xE000)
        return char32_t(c) - 0x800;
    return c;
}

} // namespace

bool BelegOrdnung::codepunkteVor(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x != y)
            return gewicht(x) < gewicht(y);
    }
    return a.size() < b.size();
}

// ---- BelegKoernung ----

std::optional<BelegKoernung> BelegKoernung::aus(QStringView rohwert)
{
    for (BelegKoernung k : alle())
        if (rohwert == k.rohwert())
            return k;
    return std::nullopt;
}

const QList<BelegKoernung>& BelegKoernung::alle()
{
    static const QList<BelegKoernung> faelle { tag, monat, quartal, jahr };
    return faelle;
}

QString BelegKoernung::rohwert() const
{
    switch (m_fall) {
    case tag: return QStringLiteral("tag");
    case monat: return QStringLiteral("monat");
    case quartal: return QStringLiteral("quartal");
    case jahr: return QStringLiteral("jahr");
    }
    return QString();
}

QString BelegKoernung::titel() const
{
    switch (m_fall) {
    case tag: return MessageFormat::localized("Day");
    case monat: return MessageFormat::localized("Month");
    case quartal: return MessageFormat::localized("Quarter");
    case jahr: return MessageFormat::localized("Year");
    }
    return QString();
}

// ---- BelegDimension ----

QString BelegDimension::id() const
{
    if (!koernung)
        return spalte;
    return spalte + QChar(0x203A) + koernung->rohwert();
}

QString BelegDimension::titel() const
{
    if (!koernung)
        return spaltenTitel;
    return spaltenTitel + QStringLiteral(" \u203A ") + koernung->titel();
}

const QString& BelegDimension::ohneDatum()
{
    static const QString text = MessageFormat::localized("no date");
    return text;
}

const QString& BelegDimension::ohneAngabe()
{
    static const QString text = MessageFormat::localized("not stated");
    return text;
}

QString BelegDimension::schluessel(const BelegBlatt::Werte& zeile) const
{
    const auto it = zeile.constFind(spalte);
    return schluesselVon(it == zeile.cend() ? QJsonValue(QJsonValue::Undefined) : *it);
}

QString BelegDimension::schluesselVon(const QJsonValue& wert) const
{
    if (!koernung) {
        QString text;
        if (!wert.isUndefined())
            text = Belegfelder::einfachText(wert).value_or(QString());
        text = Unicode::trimmedWhitespace(text); // Unicode space separators and tabs; line breaks stay
        return text.isEmpty() ? ohneAngabe() : text;
    }
    if (!wert.isString())
        return ohneDatum();
    const auto tag = tagDesDatums(wert.toString());
    if (!tag)
        return ohneDatum();
    QString key;
    key.reserve(10);
    ziffern(key, tag->year(), 4);
    switch (*koernung) {
    case Koernung::tag:
        key.append(u'-');
        ziffern(key, tag->month(), 2);
        key.append(u'-');
        ziffern(key, tag->day(), 2);
        break;
    case Koernung::monat:
        key.append(u'-');
        ziffern(key, tag->month(), 2);
        break;
    case Koernung::quartal:
        key.append(QLatin1String(" Q"));
        ziffern(key, (tag->month() - 1) / 3 + 1, 1);
        break;
    case Koernung::jahr:
        break;
    }
    return key;
}

size_t qHash(const BelegDimension& dimension, size_t seed)
{
    return qHashMulti(seed, dimension.spalte, dimension.spaltenTitel, dimension.koernung ? int(*dimension.koernung) : -1,
                      dimension.haeufig);
}

// ---- BelegAggregat ----

std::optional<BelegAggregat> BelegAggregat::aus(QStringView rohwert)
{
    for (BelegAggregat a : alle())
        if (rohwert == a.rohwert())
            return a;
    return std::nullopt;
}

const QList<BelegAggregat>& BelegAggregat::alle()
{
    static const QList<BelegAggregat> faelle { summe, durchschnitt, median, minimum, maximum, anzahl };
    return faelle;
}

QString BelegAggregat::rohwert() const
{
    switch (m_fall) {
    case summe: return QStringLiteral("summe");
    case durchschnitt: return QStringLiteral("durchschnitt");
    case median: return QStringLiteral("median");
    case minimum: return QStringLiteral("minimum");
    case maximum: return QStringLiteral("maximum");
    case anzahl: return QStringLiteral("anzahl");
    }
    return QString();
}

QString BelegAggregat::titel() const
{
    switch (m_fall) {
    case summe: return MessageFormat::localized("Sum");
    case durchschnitt: return MessageFormat::localized("Average");
    case median: return MessageFormat::localized("Median");
    case minimum: return MessageFormat::localized("Minimum");
    case maximum: return MessageFormat::localized("Maximum");
    case anzahl: return MessageFormat::localized("Count");
    }
    return QString();
}

std::optional<double> BelegAggregat::wert(const QList<double>& zahlen, qint64 anzahlZeilen) const
{
    if (m_fall == anzahl)
        return double(anzahlZeilen);
    if (zahlen.isEmpty())
        return std::nullopt;
    switch (m_fall) {
    case summe:
    case durchschnitt: {
        double s = 0;
        for (double z : zahlen)
            s += z;
        return m_fall == summe ? s : s / double(zahlen.size());
    }
    case median: {
        // The middle entries of the ascending order, found by selection rather than a full sort.
        // NaN cannot be ordered; it never comes from a field value, and counting it above every
        // number keeps the order well defined should one be passed in.
        QList<double> werte = zahlen;
        const auto vor = [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); };
        const qsizetype n = werte.size();
        const auto mitte = werte.begin() + n / 2;
        std::nth_element(werte.begin(), mitte, werte.end(), vor);
        if (n % 2)
            return *mitte;
        const double a = *std::max_element(werte.begin(), mitte, vor), b = *mitte;
        // Halving the sum is exact; only where the sum itself leaves the double range are the
        // halves added instead, so two huge middle entries give their mean, not infinity.
        const double summe = a + b;
        return std::isfinite(summe) ? summe * 0.5 : a * 0.5 + b * 0.5;
    }
    case minimum: {
        double m = zahlen.first();
        for (double z : zahlen)
            if (z < m)
                m = z;
        return m;
    }
    case maximum: {
        double m = zahlen.first();
        for (double z : zahlen)
            if (z > m)
                m = z;
        return m;
    }
    case anzahl:
        break;
    }
    return std::nullopt;
}

// ---- BelegDatenbasis ----

BelegDatenbasis BelegDatenbasis::aus(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& spalten,
                                     const QSet<QString>& immerHaeufig)
{
    BelegDatenbasis basis;
    const qsizetype n = zeilen.size();

    // The fill counts, in parts of consecutive rows on several threads for large sheets (a row's
    // map is read key by key, and every map lies apart in memory). The rows of an index share
    // their key texts, so a key is found by where its text lies before it is hashed; the rows
    // stay alive through the walk, so no text moves.
    QHash<QString, qsizetype> spalteZu;
    for (const BelegBlatt::Spalte& s : spalten)
        if (!spalteZu.contains(s.id))
            spalteZu.insert(s.id, spalteZu.size());
    constexpr qsizetype teilGroesse = 4096;
    const qsizetype teile = (n + teilGroesse - 1) / teilGroesse;
    QList<QList<qsizetype>> gefuelltJeTeil(teile, QList<qsizetype>(spalteZu.size(), 0));
    basis.zeilen.resize(n);
    BelegBlatt::Werte* ziel = basis.zeilen.data();
    BelegGruppen::inTeilen(teile, [&](qsizetype t) {
        QHash<std::pair<const QChar*, qsizetype>, qsizetype> bekannt;
        QList<qsizetype>& gefuellt = gefuelltJeTeil[t];
        for (qsizetype z = t * teilGroesse; z < std::min(n, (t + 1) * teilGroesse); ++z) {
            const BelegBlatt::Werte& w = zeilen[z].werte;
            ziel[z] = w;
            for (auto it = w.keyBegin(); it != w.keyEnd(); ++it) {
                const auto ort = std::make_pair(it->constData(), it->size());
                auto b = bekannt.constFind(ort);
                if (b == bekannt.cend())
                    b = bekannt.insert(ort, spalteZu.value(*it, -1));
                if (*b >= 0)
                    ++gefuellt[*b];
            }
        }
    });
    QList<qsizetype> gefuellt(spalteZu.size(), 0);
    for (const QList<qsizetype>& teil : std::as_const(gefuelltJeTeil))
        for (qsizetype i = 0; i < teil.size(); ++i)
            gefuellt[i] += teil[i];

    const double grenze = double(std::max<qsizetype>(n, 1)) * haeufigAb;
    for (const BelegBlatt::Spalte& spalte : spalten) {
        if (!spalte.id.startsWith(u'_') && !immerHaeufig.contains(spalte.id) && double(gefuellt[spalteZu.value(spalte.id)]) < grenze)
            basis.selten.insert(spalte.id);
    }
    for (const BelegBlatt::Spalte& spalte : spalten) {
        const bool haeufig = !basis.selten.contains(spalte.id);
        if (spalte.istDatum) {
            for (BelegKoernung k : BelegKoernung::alle())
                basis.dimensionen.append({ spalte.id, spalte.titel, k, haeufig });
        } else if (!spalte.numerisch) {
            basis.dimensionen.append({ spalte.id, spalte.titel, std::nullopt, haeufig });
        }
        if (spalte.numerisch)
            basis.zahlenSpalten.append(spalte);
    }
    return basis;
}

std::optional<BelegDimension> BelegDatenbasis::vorgabeDimension() const
{
    auto monat = [](const BelegDimension& d) { return d.koernung && *d.koernung == BelegKoernung::monat; };
    for (const BelegDimension& d : dimensionen)
        if (monat(d) && (d.spalte == u"invoiceDate" || d.spalte == u"_date"))
            return d;
    for (const BelegDimension& d : dimensionen)
        if (monat(d))
            return d;
    for (const BelegDimension& d : dimensionen)
        if (d.haeufig)
            return d;
    if (!dimensionen.isEmpty())
        return dimensionen.first();
    return std::nullopt;
}

QString BelegDatenbasis::vorgabeWertSpalte() const
{
    for (const BelegBlatt::Spalte& s : zahlenSpalten)
        if (s.id == u"grossAmount")
            return s.id;
    for (const BelegBlatt::Spalte& s : zahlenSpalten)
        if (!selten.contains(s.id))
            return s.id;
    return zahlenSpalten.isEmpty() ? QString() : zahlenSpalten.first().id;
}

QList<double> BelegDatenbasis::zahlen(const QList<BelegBlatt::Werte>& zeilen, const QString& spalte)
{
    QList<double> out;
    for (const BelegBlatt::Werte& zeile : zeilen) {
        const auto it = zeile.constFind(spalte);
        if (it == zeile.cend())
            continue;
        if (const auto z = Belegfelder::zahl(*it))
            out.append(*z);
    }
    return out;
}

// ---- texts and order ----

QString zahlText(std::optional<double> wert, bool ganz)
{
    if (!wert)
        return QStringLiteral("\u2013");
    const double v = *wert;
    if (!ganz)
        return FieldFormat::decimalTwoPlaces(v);
    if (std::isnan(v))
        return QStringLiteral("\u2013");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("\u221E") : QStringLiteral("-\u221E");
    const double gerundet = std::round(v); // halves away from zero
    if (gerundet == 0)
        return QStringLiteral("0"); // also for -0.4, which rounds to -0
    char puffer[400];
    std::to_chars_result r;
    if (std::fabs(gerundet) < 9.2e18)
        r = std::to_chars(puffer, puffer + sizeof puffer, qint64(gerundet));
    else
        r = std::to_chars(puffer, puffer + sizeof puffer, gerundet, std::chars_format::fixed);
    return QString::fromLatin1(puffer, r.ptr - puffer);
}

namespace BelegOrdnung {

bool textVor(const QString& a, const QString& b)
{
    return codepunkteVor(Unicode::nfc(a), Unicode::nfc(b));
}

QList<qsizetype> reihenfolge(const QStringList& texte, bool zeitlich, const QList<double>& summen)
{
    QList<qsizetype> folge(texte.size());
    for (qsizetype i = 0; i < folge.size(); ++i)
        folge[i] = i;
    if (zeitlich) {
        QStringList formen;
        formen.reserve(texte.size());
        for (const QString& t : texte)
            formen.append(Unicode::nfc(t));
        const QString& ohne = BelegDimension::ohneDatum();
        std::stable_sort(folge.begin(), folge.end(), [&](qsizetype a, qsizetype b) {
            const bool aOhne = texte[a] == ohne, bOhne = texte[b] == ohne;
            if (aOhne != bOhne)
                return bOhne;
            return codepunkteVor(formen[a], formen[b]);
        });
    } else {
        // Descending; a total that is no number goes after every other, so the order stays a
        // strict weak one.
        auto rang = [&](qsizetype i) {
            const double s = i < summen.size() ? summen[i] : 0.0;
            return std::isnan(s) ? -std::numeric_limits<double>::infinity() : s;
        };
        auto istNaN = [&](qsizetype i) { return i < summen.size() && std::isnan(summen[i]); };
        std::stable_sort(folge.begin(), folge.end(), [&](qsizetype a, qsizetype b) {
            const bool aNaN = istNaN(a), bNaN = istNaN(b);
            if (aNaN != bNaN)
                return bNaN;
            return rang(a) > rang(b);
        });
    }
    return folge;
}

} // namespace BelegOrdnung

QStringList sortiert(const QStringList& schluessel, bool zeitlich, const std::function<double(const QString&)>& summe)
{
    QList<double> summen;
    if (!zeitlich) {
        summen.reserve(schluessel.size());
        for (const QString& s : schluessel)
            summen.append(summe ? summe(s) : 0.0);
    }
    QStringList out;
    out.reserve(schluessel.size());
    for (qsizetype i : BelegOrdnung::reihenfolge(schluessel, zeitlich, summen))
        out.append(schluessel[i]);
    return out;
}
