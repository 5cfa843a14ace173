#pragma once

#include "foundation/Date.h"
#include "knowledge/KBRecords.h"
#include "fields/Belegdatensatz.h"

#include <QJsonValue>
#include <QMap>
#include <QString>

#include <optional>

// The receipt sheet: one row per knowledge-base document, one column per field key. A cell is the
// value a row's map holds under a column's id; a row without that key has an empty cell. Rows and
// columns are plain values, made anew whenever they are needed.
namespace BelegBlatt {

// A row's cells: the record's flat value map (Belegfelder::flacheWerte), texts and numbers.
using Werte = QMap<QString, QJsonValue>;

struct Zeile {
    QString id;                          // the document's id
    KBDocument dokument;
    std::optional<Belegdatensatz> satz;  // the accepted record, none without one
    Werte werte;
    std::optional<QString> fehler;       // an error text a host attaches; the index sets none

    Zeile(QString id, KBDocument dokument, std::optional<Belegdatensatz> satz = std::nullopt, Werte werte = {},
          std::optional<QString> fehler = std::nullopt);

    // The text under "invoiceDate" when it reads as a date, else the text under "_date" read as
    // one; values that are no texts are not read. Computed on every call.
    std::optional<Date> datum() const;
};

struct Spalte {
    QString id;               // the key under which rows hold the column's values
    QString titel;
    bool numerisch = false;   // totalled and written as numbers by the export
    bool istDatum = false;    // grouped by day, month, quarter and year by the pivot

    bool operator==(const Spalte&) const = default;
};

size_t qHash(const Spalte& spalte, size_t seed = 0);

} // namespace BelegBlatt
