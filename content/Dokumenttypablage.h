#pragma once

#include "content/TagRule.h"

#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>

// The document types shared by the maker's applications: one JSON file, "dokumenttypen.json" in
// the folder "Dokumenttypen" of the app-group container. Activation switches the document-type
// store from the user defaults to that file, merges this application's own types into it the
// first time, and from then on announces every write to the other applications (a D-Bus signal
// on the session bus carrying the writer's application id) and reports their writes, seen through
// that signal or a watch on the folder, as TagRulesStore::events().geaendert(). Everything here
// runs on the GUI thread.
namespace Dokumenttypablage {

inline const QLatin1String gruppe { "Q4K7M2ZP9X.group.com.veltane.aimodels" };
inline const QLatin1String verteilt { "com.veltane.dokumenttypen.verteilt" };
// The signal behind "verteilt": object path, interface and member.
inline const QLatin1String signalPath { "/com/veltane/dokumenttypen" };
inline const QLatin1String signalInterface { "com.veltane.dokumenttypen" };
inline const QLatin1String signalMember { "verteilt" };
// The user-defaults flag: the own types are in the shared file.
inline const QLatin1String mergedKey { "documentTagRulesSharedMerged" };

// The shared file; nothing when the container cannot be had.
std::optional<QString> dateiURL();

// Called once at start-up, before any document is processed.
void aktivieren();

// The shared list with the own types added: an own type is skipped when the list already has its
// id, or its display name ignoring case and blanks or tabs at both ends; it loses the fallback
// flag when the shared list as read has a fallback type; it is placed before the first "other",
// else at the end.
QList<TagRule> zusammenfuehren(const QList<TagRule>& container, const QList<TagRule>& eigene);

// After an own write (the store's hook): remembers the file's stamp and posts the signal.
void melden();
// After a signal from another application or a folder event: reports a change of the file's
// stamp once.
void uebernehmen();

} // namespace Dokumenttypablage
