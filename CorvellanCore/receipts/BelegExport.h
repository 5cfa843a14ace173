#pragma once

#include "receipts/BelegBlatt.h"
#include "receipts/XLSXSchreiber.h"

#include <QByteArray>
#include <QChar>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>

// The receipt sheet in exportable forms: CSV text with a chosen separator, an XLSX workbook, and
// one line of column totals. Both table forms put a file column first and end with a totals line
// or row over the numeric columns. Pure apart from the locale and time zone they read: a host may
// run a large export on a worker thread. Writing files and the clipboard is the host's.
namespace BelegExport {

// A CSV file, an XLSX workbook, or text for the clipboard.
enum class Form { csv, excel, zwischenablage };

// The export's own first column, titled "File".
inline const QLatin1String dateiSpalte { "_file" };

// The columns with the file column in front.
QList<BelegBlatt::Spalte> exportSpalten(const QList<BelegBlatt::Spalte>& spalten);
// The cell of a row in a column: a short text that reads as a date is a date in every column, a
// value that reads as a number is a number in a numeric column, anything else is text; no value
// is an empty cell. The file column holds the row's "_file" text or the document's file name.
XLSXSchreiber::Zelle zelle(const BelegBlatt::Zeile& zeile, const BelegBlatt::Spalte& spalte);
// The sum of a numeric column's numbers in row order; none for a column that is not numeric, has
// no number, or whose sum runs past the range of a double.
std::optional<double> summe(const QList<BelegBlatt::Zeile>& zeilen, const BelegBlatt::Spalte& spalte);
// "Amount 1,234.50 · Tax 234.00": title and sum of each column that has one, in the locale's
// decimal style with two fraction digits.
QString summenText(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& spalten);

// Header, one line per row and a totals line when a column has a sum, each ended by CR LF.
// Numbers with two decimals and the locale's decimal separator, dates as yyyy-MM-dd. Every text
// that a spreadsheet would run as a formula gets a leading "'"; fields holding the separator, a
// quote or a line break are quoted. A sheet of 20,000 rows or more is written in parts by up to
// eight threads while the caller waits; the text is the same.
QString csvText(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& spalten, QChar trenner);
// The workbook's bytes; nothing when the sheet is larger than the format holds.
std::optional<QByteArray> xlsx(const QList<BelegBlatt::Zeile>& zeilen, const QList<BelegBlatt::Spalte>& spalten,
                               const QString& blattname);

// The field separator of a form: for a CSV file ";" where the locale writes decimals with a
// comma, else ","; a tab for the clipboard.
QChar trenner(Form form);
// ".csv", ".xlsx", or nothing for the clipboard.
QString dateiendung(Form form);
// What a host writes: the CSV file as UTF-8 with a byte-order mark, the workbook, or the
// clipboard's text as UTF-8 without a mark. Nothing when the workbook cannot be written.
std::optional<QByteArray> inhalt(Form form, const QList<BelegBlatt::Zeile>& zeilen,
                                 const QList<BelegBlatt::Spalte>& spalten, const QString& blattname);

} // namespace BelegExport
