#pragma once

#include "foundation/Date.h"
#include "fields/Belegdatensatz.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// The receipt fields: how a field value is read as a date or a number, how a column key gets
// its title and its place among the columns, the user's own column titles, the fingerprint of
// the template a receipt record was read with, and the flat value map of a record (whether a
// stored record still belongs to its document is receipts/Belegpruefung.h's). Pure functions of
// their arguments, the user defaults and the document-type and field-set stores; any thread.
namespace Belegfelder {

struct BekannteSpalte {
    QString schluessel;
    QString titel;
};

// The 15 invoice columns with their titles (localized once, at first use).
const QList<BekannteSpalte>& bekannteSpalten();
// "notInOCR", "emails", "ibans", "phones", "urls": placed after every other column.
const QSet<QString>& nachrangig();

inline const QLatin1String eigeneTitelSchluessel { "belegSpaltenTitel" };

// The text without spaces and tabs at both ends (line breaks and other blanks stay).
QString ohneRandLeerzeichen(QStringView text);

// "yyyy-MM-dd", "dd.MM.yyyy", "yyyy-MM-dd'T'HH:mm:ss" in local time; spaces and tabs trimmed.
std::optional<Date> datum(const QString& text);
// Whether datum() reads the text; a text without a time is answered without asking the time zone.
bool istDatum(QStringView text);
// The calendar day of a date text without a time ("yyyy-MM-dd", "dd.MM.yyyy"), read as datum()
// reads it; nothing for other texts. Asks no time zone.
std::optional<QDate> tagAus(QStringView text);
// A number (not a Boolean), or a text that reads as one and is no date.
std::optional<double> zahl(const QJsonValue& value);
// A text itself, a number's standard text (Booleans 1 and 0), nothing for null.
std::optional<QString> einfachText(const QJsonValue& value);
// "yyyy-MM-dd" of a 10-character date text.
std::optional<QString> normalizedDate(const QString& text);

// 2000 for a secondary key, the place (0 to 14) of a known column, else 1000.
int rang(const QString& schluessel);
// "_type", "_date", "_details", the known columns, else a title made from the key.
QString standardTitel(const QString& schluessel);
// The user's title when one is set and not empty, else the default.
QString titel(const QString& schluessel);
QMap<QString, QString> eigeneTitel();
void setEigeneTitel(const QMap<QString, QString>& titel);

// The fingerprint of the matching document type's extraction prompt, or "allgemein".
QString aktuelleVorlage(const std::optional<QString>& dokumenttyp);
// Whether the record was read with another template than the current one.
bool veraltet(const Belegdatensatz& satz);

// Flattening: nested members under dotted keys, arrays as a count (when they hold containers)
// or as their elements joined with ", ", nulls left out.
QList<std::pair<QString, QJsonValue>> flach(const QJsonValue& wert, const QString& praefix);
// The record's flat value map, with the pseudo keys "_type", "_date" and "_details".
QMap<QString, QJsonValue> flacheWerte(const Belegdatensatz& satz);

} // namespace Belegfelder
