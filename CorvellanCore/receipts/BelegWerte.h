#pragma once

#include "fields/Belegdatensatz.h"
#include "fields/Belegfelder.h"
#include "receipts/BelegBlatt.h"

#include <QList>
#include <QString>

#include <optional>

// The receipt fields' operations on the sheet: its columns over the rows' value maps, the reading
// of a document's file name, and the writing of one edited cell back into a record. Pure
// functions of their arguments and the user's column titles; any thread.
namespace Belegfelder {

// The sheet's columns over the rows' value maps: "_type", "_date", "_details" first (always),
// then every other key that holds a value in some row (keys beginning with "_" aside), by rank
// and then in the locale's order for names (case ignored, digit runs as numbers, ties by code
// points). A column is numeric when at least 80 % of its filled values read as numbers, a date
// column when at least 80 % are texts of at most 10 characters that read as dates.
QList<BelegBlatt::Spalte> spalten(const QList<BelegBlatt::Werte>& zeilen);

// Date, type and details read back out of a file name the pipeline gave ("2024-03-05 - Invoice -
// ACME.pdf"); nothing when it has no " - " or its first part is no date.
struct Dateiname {
    QString datum;                   // "yyyy-MM-dd"
    std::optional<QString> typ;
    std::optional<QString> details;
    bool operator==(const Dateiname&) const = default;
};
std::optional<Dateiname> ausDateiname(const QString& dateiname);

// Writes one edited cell into the record: the pseudo keys into type, date and details, any other
// key along its dotted path into the fields JSON (an empty value removes the field). A number
// text in plain decimal form becomes a JSON number, anything else is stored as text. A path
// component that is a whole number is a position (from 1, at most 10,000) in an array, or a
// member's name inside an object. Returns whether the record changed; a path the fields cannot
// take leaves it as it was.
bool wertSetzen(const QString& wert, const QString& schluessel, Belegdatensatz& satz);

} // namespace Belegfelder
