#pragma once

#include "content/TagRule.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Comparing the types of an imported file with the user's list, and applying the user's choice
// of which differing types to overwrite.
namespace DocumentTypeMerge {

enum class Status { neu, gleich, abweichend };
QString rawValue(Status status);                              // "neu", "gleich", "abweichend"
std::optional<Status> statusFromRawValue(const QString& raw);

// One incoming type with its counterpart in the current list (absent for neu) and the names of
// the fields that differ (only for abweichend).
struct Eintrag {
    TagRule eingehend;
    std::optional<TagRule> vorhanden;
    Status status = Status::neu;
    QStringList unterschiede;

    const QString& id() const { return eingehend.id; }
    bool operator==(const Eintrag&) const = default;
};

// The counterpart: the first type with the same id, else the first whose display name equals
// ignoring case and surrounding white space.
std::optional<TagRule> partner(const TagRule& type, const QList<TagRule>& list);

// Names of the differing fields, in this order: "displayName" (ignoring case and surrounding
// white space), "keywords" and "tags" (as sets of trimmed lower-case texts that keep
// duplicates), "extractionPrompt" (trimmed, absent as empty, case counts), "isFallback".
// Identifiers are not compared.
QStringList unterschiede(const TagRule& incoming, const TagRule& current);

// One entry per incoming type, in incoming order, each against the unchanged current list.
QList<Eintrag> vergleiche(const QList<TagRule>& eingehend, const QList<TagRule>& vorhanden);

// New types are appended; differing types whose incoming id is in the set replace their
// counterpart in place, keeping the counterpart's id; afterwards only one fallback type is left
// (the current one when it still is one).
QList<TagRule> anwenden(const QList<Eintrag>& eintraege, const QList<TagRule>& vorhanden, const QSet<QString>& ueberschreiben);

} // namespace DocumentTypeMerge
