#pragma once

#include <QChar>
#include <QJsonValue>
#include <QString>
#include <QStringView>

// Cells of the CSV files the system writes. A spreadsheet that opens such a file runs a cell
// that begins with "=", "+", "-", "@", a tab or a carriage return as a formula, so a text read
// from a document or a model answer could run code on the user's machine. Every CSV writer
// passes its cells through guarded() before quoting: such a cell gets a leading apostrophe, which
// spreadsheets show as text. Plain numbers ("-12.5", "+3", "-1,5") stay as they are.
namespace CsvText {

// Optional sign, digits with at most one decimal point or comma, optional exponent.
bool isPlainNumber(QStringView cell);
bool startsLikeFormula(QStringView cell);
// The cell with a leading "'" when it starts like a formula and is not a plain number.
QString guarded(QStringView cell);

// guarded(), then enclosed in double quotes (inner quotes doubled) when it contains the
// separator, a double quote, a line feed or a carriage return.
QString cell(QStringView text, QChar separator = u',');

// The text of a JSON value in a cell: null empty, Booleans "true"/"false", numbers in plain
// decimals (12.5, 3), texts as they are, lists and objects as compact JSON with sorted keys.
QString wert(const QJsonValue& value, bool escapeSlashes = false);

} // namespace CsvText
