#pragma once

#include "fields/KBDocumentRow.h"
#include "foundation/Date.h"

#include <QCalendar>
#include <QChar>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Turns an extraction answer into head fields and table rows, orders the table's columns, and
// writes the rows of many documents as one CSV table in which each row carries its document's
// name, date and type. Pure computation on values; any thread.
namespace Formularzeilen {

struct Dokument {
    QString name;
    Date datum;
    std::optional<QString> art;
    QList<KBDocumentRow> zeilen;
};

struct Auslesung {
    QMap<QString, QString> kopf;
    QList<KBDocumentRow> zeilen;
};

// The members that describe the extraction's own checks and never count as head fields.
const QSet<QString>& technisch();

// Head fields (members that are neither lists nor objects) and the rows of the longest list of
// objects (the first by name on a tie).
Auslesung ausAuslesung(const QJsonObject& antwort);
// The columns of the rows: identifiers first, then totals, good and bad quantities, other
// columns, remarks last; by name within a group.
QStringList spalten(const QList<KBDocumentRow>& zeilen);
// The table of all rows. Without a separator: ";" where the locale writes a decimal comma,
// else ",". Cells that start like formulas are defused (CsvText).
QString csv(const QList<Dokument>& dokumente, const QLocale& gebiet, std::optional<QChar> trenner = std::nullopt,
            const QCalendar& kalender = QCalendar());
// One value as cell text.
QString text(const QJsonValue& wert);

} // namespace Formularzeilen
