#pragma once

#include "knowledge/KBDocTemplate.h"

#include <QList>
#include <QString>

// Five ready-made templates of letters that private households write: a cancellation, an
// objection, a defect report to a landlord, a note excusing a child from school and an
// application, at positions 5 to 9; and the whole built-in catalogue offered to a knowledge store.
// Their checklist points are all for the model to decide. Every call builds fresh values for the
// project (new identifiers, created now) in the current locale's wording. Cannot fail.
namespace HouseholdTemplates {

// Cancellation, objection, defect report, note for school, application.
QList<KBDocTemplate> alle(const QString& projectId);
// The five starter templates followed by the five household ones (positions 0 to 9).
QList<KBDocTemplate> angebot(const QString& projectId);

KBDocTemplate kuendigung(const QString& projectId);
KBDocTemplate widerspruch(const QString& projectId);
KBDocTemplate maengelanzeige(const QString& projectId);
KBDocTemplate schulentschuldigung(const QString& projectId);
KBDocTemplate antrag(const QString& projectId);

} // namespace HouseholdTemplates
