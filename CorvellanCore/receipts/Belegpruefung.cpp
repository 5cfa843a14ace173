/*
 * Judges a document's stored receipt record against the field set in effect and turns the verdict
 * into keys, titles and the decision to read again. gespeichert() yields the record while its
 * content hash still fits; pruefe() takes such an optional record and treats a missing one as
 * unread. pruefe() goes from the broad exclusions to the single cells and stops at the first
 * status that applies, so faulty and missing cells are listed for bereit alone.
 */
#include "receipts/Belegpruefung.h"

#include "fields/FeldsatzStore.h"
#include "foundation/JsonWriter.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "knowledge/KBRecords.h"
#include "fields/Belegfelder.h"

#include <QJsonValue>
#include <QVariant>

// There is no default branch, so a compiler can warn when a status is added without a key; a value
// outside the enum gives a null string.
QString rawValue(BelegPruefstatus status)
{
    switch (status) {
    case BelegPruefstatus::bereit: return QStringLiteral("bereit");
    case BelegPruefstatus::veraltet: return QStringLiteral("veraltet");
    case BelegPruefstatus::andererFeldsatz: return QStringLiteral("andererFeldsatz");
    case BelegPruefstatus::ungelesen: return QStringLiteral("ungelesen");
    case BelegPruefstatus::ohneTreffer: return QStringLiteral("ohneTreffer");
    case BelegPruefstatus::nichtLesbar: return QStringLiteral("nichtLesbar");
    }
    return QString();
}

std::optional<BelegPruefstatus> belegPruefstatusAusRawValue(const QString& raw)
{
    // Searching with rawValue() keeps the spelling in one place, but a status left out of alle
    // would not be found. The match is exact: "Bereit" gives nothing.
    for (BelegPruefstatus status : BelegPruefstatusWerte::alle)
        if (rawValue(status) == raw)
            return status;
    return std::nullopt;
}

QString titel(BelegPruefstatus status)
{
    switch (status) {
    case BelegPruefstatus::bereit: return MessageFormat::localized("Ready");
    case BelegPruefstatus::veraltet: return MessageFormat::localized("Older version – read again");
    case BelegPruefstatus::andererFeldsatz: return MessageFormat::localized("Different fields – read again");
    case BelegPruefstatus::ungelesen: return MessageFormat::localized("Not read yet");
    case BelegPruefstatus::ohneTreffer: return MessageFormat::localized("No match");
    case BelegPruefstatus::nichtLesbar: return MessageFormat::localized("No text");
    }
    return QString();
}

// ohneTreffer stays out: that record already belongs to the set in effect and merely holds no
// required value.
bool zuLesen(BelegPruefstatus status)
{
    return status == BelegPruefstatus::veraltet || status == BelegPruefstatus::andererFeldsatz
        || status == BelegPruefstatus::ungelesen;
}

namespace Belegfelder {

std::optional<Belegdatensatz> gespeichert(const KBDocument& dokument)
{
    if (!dokument.belegJSON || dokument.belegJSON->isEmpty())
        return std::nullopt;
    auto satz = Belegdatensatz::aus(dokument.belegJSON);
    if (!satz)
        return std::nullopt;
    // Only two known hashes that differ rule the record out; if either is absent there is nothing
    // to compare and the record is kept.
    if (dokument.contentHash && satz->contentHash && *dokument.contentHash != *satz->contentHash)
        return std::nullopt;
    return satz;
}

namespace {

bool hatInhalt(const QMap<QString, QJsonValue>& werte, const QString& key)
{
    const auto it = werte.find(key);
    if (it == werte.end() || it->isNull() || it->isUndefined())
        return false;
    // A number, a boolean, a list or an object counts as content whatever its value, so 0 and
    // false are filled cells.
    if (!it->isString())
        return true;
    // The whole text is compared: " N/A " is empty, "unknown supplier" is not.
    const QString text = Unicode::lowercased(Unicode::trimmed(it->toString()));
    return !text.isEmpty() && !leerWorte().contains(text);
}

// A value's text for the date reading: a text unchanged, a number in decimal, anything else
// described.
QString datumsText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble() || value.isBool())
        return JsonWriter::numberText(value);
    return QString::fromUtf8(JsonWriter::compact(value));
}

BelegPruefung nur(BelegPruefstatus status, bool nachDokumenttyp = false)
{
    return BelegPruefung { status, {}, {}, nachDokumenttyp };
}

} // namespace

const QStringList& leerWorte()
{
    // Entries must be trimmed and lower case, because hatInhalt() brings the value into that form
    // before looking it up.
    static const QStringList worte { "null", "none", "nil", "n/a", "na", "-", QStringLiteral("–"), QStringLiteral("—"),
                                     "keine", "kein", "nicht angegeben", "not stated", "unknown", "unbekannt" };
    return worte;
}

BelegPruefung pruefe(const KBDocument&, const std::optional<Belegdatensatz>& satz, const std::optional<Feldsatz>& feldsatz,
                     bool lesbar)
{
    // Readability comes first: a document without text is nichtLesbar even if a record exists for
    // it.
    if (!lesbar)
        return nur(BelegPruefstatus::nichtLesbar);
    if (!satz)
        return nur(BelegPruefstatus::ungelesen);
    if (!feldsatz)
        return nur(veraltet(*satz) ? BelegPruefstatus::veraltet : BelegPruefstatus::bereit);
    const QMap<QString, QJsonValue> werte = flacheWerte(*satz);
    const QStringList pflicht = feldsatz->pflichtSchluessel();
    bool nachDokumenttyp = false;
    if (satz->feldsatz) {
        if (*satz->feldsatz != feldsatz->id)
            return nur(BelegPruefstatus::andererFeldsatz);
        // The set is the same but its template has changed, or the record does not say which one
        // it was read with.
        if (!satz->vorlage || *satz->vorlage != feldsatz->vorlage())
            return nur(BelegPruefstatus::veraltet);
    } else {
        // The record names no field set. It is accepted if one required key occurs in it, even
        // with a null value; whether a value is there is asked further down. With "datum": "n/a"
        // as the only required key found, it passes here and ends as ohneTreffer.
        bool vorhanden = false;
        for (const QString& key : pflicht)
            vorhanden = vorhanden || werte.contains(key);
        if (!vorhanden)
            return nur(BelegPruefstatus::andererFeldsatz);
        nachDokumenttyp = true;
    }
    bool irgendeiner = false;
    for (const QString& key : pflicht)
        irgendeiner = irgendeiner || hatInhalt(werte, key);
    if (!irgendeiner)
        return nur(BelegPruefstatus::ohneTreffer, nachDokumenttyp);
    BelegPruefung pruefung { BelegPruefstatus::bereit, {}, {}, nachDokumenttyp };
    // All fields are checked, not just the required ones. Empty cells are skipped, so a key never
    // stands in both zellfehler and fehlendePflicht, and neither list changes the status bereit.
    for (const Feldsatzfeld& feld : feldsatz->felder) {
        if (!hatInhalt(werte, feld.schluessel))
            continue;
        const QJsonValue wert = werte.value(feld.schluessel);
        const bool fehler = (feld.art == Feldsatzfeld::Art::zahl && !zahl(wert))
            || (feld.art == Feldsatzfeld::Art::datum && !datum(datumsText(wert)));
        if (fehler)
            pruefung.zellfehler.append(feld.schluessel);
    }
    for (const QString& key : pflicht)
        if (!hatInhalt(werte, key))
            pruefung.fehlendePflicht.append(key);
    return pruefung;
}

QString aktuelleVorlage(const std::optional<QString>& dokumenttyp, const QString& projectId)
{
    // The project's own field set takes precedence over the document type; pruefe() later compares
    // this same identifier with the one in the record.
    if (const auto satz = FeldsatzStore::fuer(projectId))
        return satz->vorlage();
    return aktuelleVorlage(dokumenttyp);
}

} // namespace Belegfelder
