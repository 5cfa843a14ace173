#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// Writes an Office Open XML workbook (.xlsx, transitional) with one sheet: a bold header row of
// column titles, one row per record and an optional bold totals row. Cells are inline texts,
// numbers, dates or empty. The six package parts are fixed XML texts with the variable pieces
// filled in, built as UTF-8 and packed uncompressed by Zip. Pure apart from reading the process
// time zone for dates; any thread.
namespace XLSXSchreiber {

struct Zelle {
    enum class Art { text, zahl, datum, leer };
    Art art = Art::leer;
    QString text;
    double zahl = 0;
    Date datum;

    static Zelle Text(QString text) { return { Art::text, std::move(text), 0, Date() }; }
    static Zelle Zahl(double value) { return { Art::zahl, QString(), value, Date() }; }
    static Zelle Datum(Date date) { return { Art::datum, QString(), 0, date }; }
    static Zelle Leer() { return {}; }

    bool operator==(const Zelle&) const = default;
};

struct Spalte {
    QString titel;
    std::optional<double> breite;   // in the spreadsheet's character units; estimated when absent

    Spalte(QString titel_, std::optional<double> breite_ = std::nullopt) : titel(std::move(titel_)), breite(breite_) {}
};

// The format's limits: columns and rows of a sheet (header and totals rows count), the length of a
// cell text in UTF-16 units, and the length of a sheet name.
inline constexpr qsizetype maxSpalten = 16384;
inline constexpr qint64 maxZeilen = 1048576;
inline constexpr qsizetype maxTextlaenge = 32767;
inline constexpr qsizetype maxBlattnamenlaenge = 31;

// Data rows handed out one at a time: the cells of row k (from 0), valid until the next call.
// It is asked for the first rows twice (once for the width estimate), so it must give the same
// cells for the same row.
using Zeilenquelle = std::function<const QList<Zelle>&(qsizetype zeile)>;

// The bytes of the .xlsx file. A row's cells go to the columns by position; cells past the last
// column are dropped and missing ones stay empty. Texts longer than the format allows are cut at a
// character boundary. Nothing when the sheet has more columns or rows than the format holds, or
// the archive does not fit the ZIP fields: the caller then writes no file.
std::optional<QByteArray> daten(const QString& blattname, const QList<Spalte>& spalten,
                                const QList<QList<Zelle>>& zeilen, const std::optional<QList<Zelle>>& summen);
std::optional<QByteArray> daten(const QString& blattname, const QList<Spalte>& spalten, qsizetype zeilenzahl,
                                const Zeilenquelle& zeile, const std::optional<QList<Zelle>>& summen);

// XML text escaped: the quote, ampersand and angle brackets as entities, tab, line feed and
// carriage return as they are, characters XML cannot hold (other control characters, U+FFFE,
// U+FFFF, unpaired surrogates) dropped.
QString xml(QStringView text);
// The A1 reference of a column (from 0) and a row (from 1): 0 is A, 25 Z, 26 AA, 702 AAA.
QString ref(qsizetype spalte, qint64 zeile);
// The spreadsheet's day number of the moment's calendar day in the process time zone (days since
// 1899-12-30, no fraction): 2025-01-01 gives 45658.
double serientag(Date zeitpunkt);
// The sheet name as spreadsheets accept it: ": \ / ? * [ ]" become "_", control characters go,
// apostrophes at either end go, at most 31 UTF-16 units cut at a character boundary; "Sheet1"
// when nothing is left.
QString blattname(QStringView name);

} // namespace XLSXSchreiber
