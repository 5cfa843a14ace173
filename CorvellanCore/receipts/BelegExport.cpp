#include "receipts/BelegExport.h"

#include "fields/FieldFormat.h"
#include "foundation/CsvText.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "fields/Belegfelder.h"
#include "receipts/Teilarbeit.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace BelegExport {
namespace {

using XLSXSchreiber::Zelle;

QString dezimaltrenner()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QStringLiteral(".") : point;
}

QString summenLabel()
{
    return MessageFormat::localized("Totals");
}

// yyyy-MM-dd of the moment's calendar day in the process time zone.
QString tagTextVon(Date date)
{
    const QDate day = FieldFormat::localDay(date);
    char buffer[32];
    char* p = buffer;
    auto zwei = [&p](int v) {
        *p++ = char('0' + v / 10);
        *p++ = char('0' + v % 10);
    };
    int year = day.year();
    if (year < 0) {
        *p++ = '-';
        year = -year;
    }
    if (year < 1000)
        for (int d = year < 10 ? 3 : year < 100 ? 2 : 1; d > 0; --d)
            *p++ = '0';
    p = std::to_chars(p, buffer + 16, year).ptr;
    *p++ = '-';
    zwei(day.month());
    *p++ = '-';
    zwei(day.day());
    return QString::fromLatin1(buffer, p - buffer);
}

// The cell of a value (none: the row has no value under the column), with the reading of date
// texts given. The file column holds the row's "_file" text or else the document's file name.
template <typename Datumleser>
Zelle zelleAus(const BelegBlatt::Zeile& zeile, const BelegBlatt::Spalte& spalte, const QJsonValue* wert, Datumleser&& datum)
{
    if (spalte.id == dateiSpalte) {
        if (wert && wert->isString())
            return Zelle::Text(wert->toString());
        return Zelle::Text(zeile.dokument.filename);
    }
    if (!wert)
        return Zelle::Leer();
    if (wert->isString()) {
        QString text = wert->toString();
        // A date text is 10 characters at most, so only texts of at most 10 UTF-16 units can be one.
        if (text.size() <= 10) {
            if (const auto tag = datum(text))
                return Zelle::Datum(*tag);
        }
        if (spalte.numerisch) {
            if (const auto n = Belegfelder::zahl(*wert))
                return Zelle::Zahl(*n);
        }
        return Zelle::Text(std::move(text));
    }
    if (spalte.numerisch) {
        if (const auto n = Belegfelder::zahl(*wert))
            return Zelle::Zahl(*n);
    }
    return Zelle::Text(Belegfelder::einfachText(*wert).value_or(QString()));
}

const QJsonValue* wertVon(const BelegBlatt::Zeile& zeile, const QString& id)
{
    const auto found = zeile.werte.constFind(id);
    return found != zeile.werte.cend() ? &found.value() : nullptr;
}

// Reads the rows of one export. A row's values are found in one walk over its map, each key
// sent to its columns; the columns of a key are looked up by where its characters lie, since the
// index gives all its rows the same key texts, and by the text only for keys not seen before.
// Date texts are read once per export, since a sheet holds the same few hundred days again and
// again and each reading asks the time zone (taken to stay the same for one export).
class Leser {
public:
    explicit Leser(const QList<BelegBlatt::Spalte>& spalten) : m_spalten(spalten), m_naechste(spalten.size(), -1)
    {
        // Columns of one id are chained, so that each of them gets the value.
        for (qsizetype i = spalten.size() - 1; i >= 0; --i) {
            const auto found = m_spalteVon.constFind(spalten[i].id);
            if (found != m_spalteVon.cend())
                m_naechste[i] = *found;
            m_spalteVon.insert(spalten[i].id, i);
        }
        m_werte.resize(spalten.size());
    }

    // The cells of a row, one per column, into `zellen`.
    void zeile(const BelegBlatt::Zeile& zeile, QList<Zelle>& zellen)
    {
        std::fill(m_werte.begin(), m_werte.end(), nullptr);
        for (auto it = zeile.werte.cbegin(), end = zeile.werte.cend(); it != end; ++it)
            for (qsizetype s = spalteVon(it.key()); s >= 0; s = m_naechste[s])
                m_werte[s] = &it.value();
        zellen.clear();
        const auto datum = [this](const QString& text) { return this->datum(text); };
        for (qsizetype i = 0; i < m_spalten.size(); ++i)
            zellen.append(zelleAus(zeile, m_spalten[i], m_werte[i], datum));
    }

    const QString& tagText(Date date)
    {
        const double key = date.timeIntervalSinceReferenceDate();
        const auto found = m_texte.constFind(key);
        if (found != m_texte.cend())
            return *found;
        return *m_texte.insert(key, tagTextVon(date));
    }

private:
    // The first column of a key (the rest follow m_naechste), -1 for none.
    qsizetype spalteVon(const QString& key)
    {
        // Open addressing over the keys' character addresses. The rows stay unchanged while
        // they are read, so an address with its length names one text throughout. The table
        // stops taking keys when it is three-quarters full: rows made one by one, each with
        // keys of its own, are then looked up by their texts.
        const auto adresse = reinterpret_cast<quintptr>(key.constData());
        const qsizetype laenge = key.size();
        std::size_t platz = std::size_t((adresse >> 3) * 0x9E3779B97F4A7C15ull >> 57);
        for (;; platz = (platz + 1) % std::size(m_schnell)) {
            Schnell& s = m_schnell[platz];
            if (s.adresse == adresse && s.laenge == laenge)
                return s.spalte;
            if (!s.adresse)
                break;
        }
        const qsizetype spalte = m_spalteVon.value(key, -1);
        if (adresse && m_schnellBelegt < std::size(m_schnell) * 3 / 4) {
            m_schnell[platz] = { adresse, laenge, spalte };
            ++m_schnellBelegt;
        }
        return spalte;
    }

    std::optional<Date> datum(const QString& text)
    {
        // A date text of at most 10 characters has no time: its moment is the start of its day.
        const auto tag = Belegfelder::tagAus(text);
        if (!tag)
            return std::nullopt;
        const auto found = m_daten.constFind(tag->toJulianDay());
        if (found != m_daten.cend())
            return *found;
        return *m_daten.insert(tag->toJulianDay(), Belegfelder::datum(text));
    }

    struct Schnell {
        quintptr adresse = 0;
        qsizetype laenge = 0;
        qsizetype spalte = -1;
    };

    const QList<BelegBlatt::Spalte>& m_spalten;
    QHash<QString, qsizetype> m_spalteVon;    // first column of each id
    QList<qsizetype> m_naechste;              // next column of the same id, -1 at the end
    Schnell m_schnell[128];
    std::size_t m_schnellBelegt = 0;
    QVarLengthArray<const QJsonValue*, 32> m_werte;
    QHash<qint64, std::optional<Date>> m_daten;   // by the day's Julian day number
    QHash<double, QString> m_texte;
};

// CSV fields appended to one growing text.
class CsvSchreiber {
public:
    CsvSchreiber(QString& out, QChar trenner, const QString& dezimal)
        : m_out(out)
        , m_trenner(trenner)
        , m_dezimal(dezimal)
        , m_dezimalZeichen(dezimal.size() == 1 && dezimal[0].unicode() < 0x80 ? char(dezimal[0].unicode()) : 0)
        // Number and date texts hold digits, "-", "." and the decimal separator only.
        , m_trennerInZahlen(trenner.isDigit() || trenner == u'-' || trenner == u'.' || dezimal.contains(trenner))
    {
    }

    void trenner() { m_out += m_trenner; }
    void ende() { m_out += QLatin1String("\r\n"); }

    // A text field: guarded against formulas and quoted where needed (CsvText::cell), appended
    // as it is when neither applies.
    void text(const QString& text)
    {
        if (!CsvText::startsLikeFormula(text) && !braucheQuotes(text))
            m_out += text;
        else
            m_out += CsvText::cell(text, m_trenner);
    }

    // A number with two decimals ("%.2f" without the C library's locale) and the locale's decimal
    // separator; nothing for a value no spreadsheet can hold. Its text stays as written, quoted
    // when it holds the separator.
    void zahl(double value)
    {
        if (!std::isfinite(value))
            return;
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
        const qsizetype n = result.ptr - buffer;
        if (m_dezimalZeichen) {
            if (m_dezimalZeichen != '.')
                std::replace(buffer, result.ptr, '.', m_dezimalZeichen);
            ungeschuetzt(QLatin1StringView(buffer, n));
            return;
        }
        QString text = QString::fromLatin1(buffer, n);
        text.replace(u'.', m_dezimal);
        ungeschuetzt(QStringView(text));
    }

    // A date or number text: no guard, quoted when it holds the separator.
    template <typename Text>
    void ungeschuetzt(Text text)
    {
        if (m_trennerInZahlen && text.contains(m_trenner)) {
            m_out += u'"';
            m_out += text;
            m_out += u'"';
        } else {
            m_out += text;
        }
    }

private:
    bool braucheQuotes(QStringView text) const
    {
        for (QChar c : text)
            if (c == m_trenner || c == u'"' || c == u'\n' || c == u'\r')
                return true;
        return false;
    }

    QString& m_out;
    QChar m_trenner;
    QString m_dezimal;
    char m_dezimalZeichen;
    bool m_trennerInZahlen;
};

} // namespace

QList<BelegBlatt::Spalte> exportSpalten(const QList<BelegBlatt::Spalte>& spalten)
{
    QList<BelegBlatt::Spalte> out;
    out.reserve(spalten.size() + 1);
    out.append({ dateiSpalte, MessageFormat::localized("File"), false, false });
    out.append(spalten);
    return out;
}

Zelle zelle(const BelegBlatt::Zeile& zeile, const BelegBlatt::Spalte& spalte)
{
    return zelleAus(zeile, spalte, wertVon(zeile, spalte.id), [](const QString& text) { return Belegfelder::datum(text); });
}

std::optional<double> summe(const QList<BelegBlatt::Zeile>& zeilen, const BelegBlatt::Spalte& spalte)
{
    if (!spalte.numerisch)
        return std::nullopt;
    bool gefunden = false;
    double total = 0;
    for (const BelegBlatt::Zeile& zeile : zeilen) {
        if (const QJsonValue* wert = wertVon(zeile, spalte.id)) {
            if (const auto n = Belegfelder::zahl(*wert)) {
                total += *n;
                gefunden = true;
            }
        }
    }
    if (!gefunden || !std::isfinite(total))
        return std::nullopt;
    return total;
}

QString summenText(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& spalten)
{
    QStringList teile;
    for (const BelegBlatt::Spalte& spalte : spalten) {
        if (const auto s = summe(zeilen, spalte))
            teile.append(spalte.titel + u' ' + FieldFormat::decimalTwoPlaces(*s));
    }
    return teile.join(QStringLiteral(" \u00B7 "));
}

QString csvText(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& gegeben, QChar trenner)
{
    const QList<BelegBlatt::Spalte> spalten = exportSpalten(gegeben);
    const QString dezimal = dezimaltrenner();

    // Large sheets are written in parts of 2,000 rows, each part's lines into a text of its own,
    // joined in row order afterwards. Up to eight workers (the caller among them) take the next
    // part as they finish one, so a worker the machine holds back delays only its own part. Each
    // part keeps the numbers of its number cells, so that the sums are added in row order, as
    // summe() adds them.
    struct Teil {
        qsizetype von = 0, bis = 0;
        QString text;
        QList<QList<double>> zahlen;   // per column
    };
    constexpr qsizetype teilGroesse = 2000;
    const qsizetype n = zeilen.size();
    QList<Teil> teile((n + teilGroesse - 1) / teilGroesse);
    for (qsizetype t = 0; t < teile.size(); ++t) {
        teile[t].von = t * teilGroesse;
        teile[t].bis = std::min(n, (t + 1) * teilGroesse);
    }
    const auto schreibe = [&](Teil& teil, Leser& leser) {
        CsvSchreiber csv(teil.text, trenner, dezimal);
        teil.zahlen.resize(spalten.size());
        teil.text.reserve((teil.bis - teil.von) * 64 * spalten.size() / 8);
        QList<Zelle> zellen;
        zellen.reserve(spalten.size());
        for (qsizetype k = teil.von; k < teil.bis; ++k) {
            leser.zeile(zeilen[k], zellen);
            for (qsizetype i = 0; i < zellen.size(); ++i) {
                if (i > 0)
                    csv.trenner();
                const Zelle& z = zellen[i];
                switch (z.art) {
                case Zelle::Art::text: csv.text(z.text); break;
                case Zelle::Art::zahl:
                    csv.zahl(z.zahl);
                    // A number cell of a numeric column is exactly a value Belegfelder::zahl reads.
                    teil.zahlen[i].append(z.zahl);
                    break;
                case Zelle::Art::datum: csv.ungeschuetzt(QStringView(leser.tagText(z.datum))); break;
                case Zelle::Art::leer: break;
                }
            }
            csv.ende();
        }
    };
    // Each worker keeps its own reader, with the dates it has read so far.
    Teilarbeit::verteilen(teile.size(), n >= 10 * teilGroesse, [&] {
        return [&, leser = Leser(spalten)](qsizetype t) mutable { schreibe(teile[t], leser); };
    });

    QString out;
    qsizetype laenge = 0;
    for (const Teil& teil : teile)
        laenge += teil.text.size();
    out.reserve(laenge + 4096);
    CsvSchreiber csv(out, trenner, dezimal);
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        if (i > 0)
            csv.trenner();
        csv.text(spalten[i].titel);
    }
    csv.ende();
    for (Teil& teil : teile) {
        out += teil.text;
        teil.text = QString();
    }

    // The totals line, written only when some column has a sum.
    QList<std::optional<double>> summen(spalten.size());
    bool mitSumme = false;
    for (qsizetype i = 1; i < spalten.size(); ++i) {
        double total = 0;
        bool gefunden = false;
        for (const Teil& teil : teile)
            for (double v : teil.zahlen[i]) {
                total += v;
                gefunden = true;
            }
        if (gefunden && std::isfinite(total)) {
            summen[i] = total;
            mitSumme = true;
        }
    }
    if (mitSumme) {
        csv.text(summenLabel());
        for (qsizetype i = 1; i < spalten.size(); ++i) {
            csv.trenner();
            if (summen[i])
                csv.zahl(*summen[i]);
        }
        csv.ende();
    }
    return out;
}

std::optional<QByteArray> xlsx(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& gegeben,
                               const QString& blattname)
{
    const QList<BelegBlatt::Spalte> spalten = exportSpalten(gegeben);
    QList<XLSXSchreiber::Spalte> kopf;
    kopf.reserve(spalten.size());
    for (const BelegBlatt::Spalte& spalte : spalten)
        kopf.append({ spalte.titel, std::nullopt });

    QList<Zelle> summen { Zelle::Text(summenLabel()) };
    bool mitSumme = false;
    for (qsizetype i = 1; i < spalten.size(); ++i) {
        const auto s = summe(zeilen, spalten[i]);
        summen.append(s ? Zelle::Zahl(*s) : Zelle::Leer());
        mitSumme = mitSumme || s.has_value();
    }

    // Rows are made one at a time as the writer asks for them, so the cells of the whole sheet
    // never sit in memory next to its text.
    Leser leser(spalten);
    QList<Zelle> puffer;
    puffer.reserve(spalten.size());
    const XLSXSchreiber::Zeilenquelle quelle = [&](qsizetype k) -> const QList<Zelle>& {
        leser.zeile(zeilen[k], puffer);
        return puffer;
    };
    return XLSXSchreiber::daten(Unicode::graphemePrefix(blattname, XLSXSchreiber::maxBlattnamenlaenge), kopf,
                                zeilen.size(), quelle, mitSumme ? std::optional(summen) : std::nullopt);
}

QChar trenner(Form form)
{
    switch (form) {
    case Form::zwischenablage: return u'\t';
    case Form::csv:
    case Form::excel: break;
    }
    return dezimaltrenner() == u"," ? u';' : u',';
}

QString dateiendung(Form form)
{
    switch (form) {
    case Form::csv: return QStringLiteral(".csv");
    case Form::excel: return QStringLiteral(".xlsx");
    case Form::zwischenablage: break;
    }
    return QString();
}

std::optional<QByteArray> inhalt(Form form, const QList<BelegBlatt::Zeile>& zeilen,
                                 const QList<BelegBlatt::Spalte>& spalten, const QString& blattname)
{
    switch (form) {
    case Form::excel: return xlsx(zeilen, spalten, blattname);
    case Form::csv: return QByteArray("\xEF\xBB\xBF") + csvText(zeilen, spalten, trenner(form)).toUtf8();
    case Form::zwischenablage: break;
    }
    return csvText(zeilen, spalten, trenner(form)).toUtf8();
}

} // namespace BelegExport
