#pragma once

#include "fields/Feldsatz.h"
#include "fields/Belegdatensatz.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct KBDocument;

// The verdict on a document's stored receipt record against the field set now in effect.
enum class BelegPruefstatus { bereit, veraltet, andererFeldsatz, ungelesen, ohneTreffer, nichtLesbar };

namespace BelegPruefstatusWerte {
inline constexpr std::array<BelegPruefstatus, 6> alle { BelegPruefstatus::bereit, BelegPruefstatus::veraltet,
                                                        BelegPruefstatus::andererFeldsatz, BelegPruefstatus::ungelesen,
                                                        BelegPruefstatus::ohneTreffer, BelegPruefstatus::nichtLesbar };
}

QString rawValue(BelegPruefstatus status);
std::optional<BelegPruefstatus> belegPruefstatusAusRawValue(const QString& raw);
// Localized: "Ready", "Older version – read again", …
QString titel(BelegPruefstatus status);
// Whether the document should be read (again): veraltet, andererFeldsatz, ungelesen.
bool zuLesen(BelegPruefstatus status);

struct BelegPruefung {
    BelegPruefstatus status = BelegPruefstatus::ungelesen;
    QStringList zellfehler;        // keys whose value does not parse as the field's kind
    QStringList fehlendePflicht;   // required keys without a value
    bool nachDokumenttyp = false;  // read by a document type's template, judged against the set

    bool operator==(const BelegPruefung&) const = default;
};

namespace Belegfelder {

// The document's stored record while it still fits the document's content.
std::optional<Belegdatensatz> gespeichert(const KBDocument& dokument);

// The 14 texts a model writes instead of leaving a value out ("n/a", "—", "unknown", …).
const QStringList& leerWorte();

// Whether the record is usable for the field set in effect (none: the store reads by document
// type), whether the document must be read again, and which cells are faulty or missing.
BelegPruefung pruefe(const KBDocument& dokument, const std::optional<Belegdatensatz>& satz,
                     const std::optional<Feldsatz>& feldsatz, bool lesbar);

// The template identifier a new reading of a document in the knowledge store is stored under.
QString aktuelleVorlage(const std::optional<QString>& dokumenttyp, const QString& projectId);

} // namespace Belegfelder
