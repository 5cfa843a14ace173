#pragma once

#include "receipts/BelegBlatt.h"

#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// The data basis of the receipt evaluation: the sheet rows' value maps, the dimensions they can be
// grouped by (a text column by its value, a date column by day, month, quarter or year), the
// numeric columns whose values are aggregated and the columns filled too rarely to be offered
// first. Around it the pieces the pivot table and the chart share: a row's group key under a
// dimension, the six aggregates, the text of a number on screen and the order of group keys.
// Plain values; any thread, apart from the translations of the titles, which follow the
// application's current catalogue.

// The date granularity of a dimension. Converts to its case, so it works in a switch.
class BelegKoernung {
public:
    enum Fall : quint8 { tag, monat, quartal, jahr };

    constexpr BelegKoernung(Fall fall) : m_fall(fall) { }
    constexpr operator Fall() const { return m_fall; }

    // Exactly "tag", "monat", "quartal" and "jahr"; nothing for any other text.
    static std::optional<BelegKoernung> aus(QStringView rohwert);
    // Day, month, quarter, year.
    static const QList<BelegKoernung>& alle();
    QString rohwert() const;
    // "Day", "Month", "Quarter", "Year" in the current language, looked up on every call.
    QString titel() const;

private:
    Fall m_fall;
};

// One grouping dimension: a sheet column, grouped by its value's text or, with a granularity, by
// the calendar period of its date.
struct BelegDimension {
    using Koernung = BelegKoernung;

    QString spalte;                    // the sheet column's id
    QString spaltenTitel;
    std::optional<Koernung> koernung;  // none: grouped by the value's text
    bool haeufig = true;               // false for a rarely filled column

    // The column id, or the id, "›" and the granularity's raw value ("invoiceDate›monat").
    QString id() const;
    // The column title, or the title, " › " and the granularity's title ("Invoice Date › Month").
    QString titel() const;
    bool zeitlich() const { return koernung.has_value(); }

    // The row's group key. A plain dimension gives the value's text without spaces and tabs at
    // its ends (line breaks stay), or ohneAngabe() when that is empty; a date dimension gives the
    // period of the date a text value reads as ("2024-03-07", "2024-03", "2024 Q1", "2024"), or
    // ohneDatum() when the value is missing, no text or no date.
    QString schluessel(const BelegBlatt::Werte& zeile) const;
    // The same for the value a row holds under spalte; an undefined value stands for none.
    QString schluesselVon(const QJsonValue& wert) const;

    // The keys of rows without a usable date and without a value: "no date" and "not stated" in
    // the language of their first use, then kept for the process.
    static const QString& ohneDatum();
    static const QString& ohneAngabe();

    bool operator==(const BelegDimension&) const = default;
};

size_t qHash(const BelegDimension& dimension, size_t seed = 0);

// How the numbers of one group are condensed.
class BelegAggregat {
public:
    enum Fall : quint8 { summe, durchschnitt, median, minimum, maximum, anzahl };

    constexpr BelegAggregat(Fall fall = summe) : m_fall(fall) { }
    constexpr operator Fall() const { return m_fall; }

    // Exactly the six raw values; nothing for any other text.
    static std::optional<BelegAggregat> aus(QStringView rohwert);
    // Sum, average, median, minimum, maximum, count.
    static const QList<BelegAggregat>& alle();
    QString rohwert() const;
    QString id() const { return rohwert(); }
    // "Sum", "Average", "Median", "Minimum", "Maximum", "Count" in the current language.
    QString titel() const;

    // The aggregate of a group's numbers (in row order) and its row count. Every aggregate but
    // Count is absent over no numbers; Count is the row count whatever the numbers.
    std::optional<double> wert(const QList<double>& zahlen, qint64 anzahlZeilen) const;

private:
    Fall m_fall;
};

struct BelegDatenbasis {
    QList<BelegBlatt::Werte> zeilen;              // the rows' value maps, in row order
    QList<BelegDimension> dimensionen;            // in column order
    QList<BelegBlatt::Spalte> zahlenSpalten;      // the numeric columns, in column order
    QSet<QString> selten;                         // ids of the rarely filled columns

    // The share of rows a column must be filled in to count as frequent.
    static constexpr double haeufigAb = 0.25;

    // The basis of a sheet. A column is rare when its id does not begin with "_", it is not in
    // immerHaeufig and fewer than a quarter of the rows (at least one row counted) hold its key.
    // A date column gives four dimensions (day, month, quarter, year), any other column that is
    // not numeric one plain dimension; numeric columns are the value columns.
    static BelegDatenbasis aus(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& spalten,
                               const QSet<QString>& immerHaeufig = {});

    // What the views group by and aggregate first: the invoice date (or the document's date)
    // by month, else any date by month, else the first frequently filled dimension, else the
    // first of all; the gross amount, else the first frequently filled number column, else the
    // first of all (empty without number columns).
    std::optional<BelegDimension> vorgabeDimension() const;
    QString vorgabeWertSpalte() const;

    // The numbers the rows hold under the column (Belegfelder::zahl), in row order; rows without
    // one add nothing.
    static QList<double> zahlen(const QList<BelegBlatt::Werte>& zeilen, const QString& spalte);
};

// The text of a number on screen: "–" for none; with ganz the value rounded half away from zero
// as plain digits ("-3", never "-0"; "∞" and "-∞" for infinities, "–" for not-a-number, all
// digits beyond the 64-bit range); otherwise the current locale's decimal form with two
// fraction digits, ties to even (1234.5 → "1,234.50", 0.125 → "0.12").
QString zahlText(std::optional<double> wert, bool ganz);

// The order group keys are listed in. zeitlich: ascending by the code points of their NFC forms,
// a key that is ohneDatum() as a whole last. Otherwise descending by total, stable; a total that
// is not a number counts below every other.
QStringList sortiert(const QStringList& schluessel, bool zeitlich, const std::function<double(const QString&)>& summe);

namespace BelegOrdnung {
// The same order as positions into texts: summen[i] is the total of texte[i]. A tie keeps the
// incoming order.
QList<qsizetype> reihenfolge(const QStringList& texte, bool zeitlich, const QList<double>& summen);
// Ascending code points of the NFC forms ("plain text order").
bool textVor(const QString& a, const QString& b);
// Ascending code points of the texts as they are (for texts already in NFC).
bool codepunkteVor(QStringView a, QStringView b);
} // namespace BelegOrdnung
