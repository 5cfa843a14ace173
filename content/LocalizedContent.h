#pragma once

#include "content/AppLanguage.h"
#include "content/LocalizedDefaultsTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The marker in a naming or extraction prompt that is replaced by the document's text.
inline constexpr QStringView documentTextPlaceholderToken = u"{{DOKUMENTTEXT}}";

// The one way in to the localized texts: callers ask for AppLanguage::current() and then for
// the table of that language at the moment they build a request.
namespace LocalizedContent {

// The table of a language (a copy; the texts are shared, so copying is cheap). A language whose
// table is not part of the content yet gets the English table.
LocalizedDefaultsTable table(AppLanguage language);
// Whether the language has its own table.
bool hasOwnTable(AppLanguage language);

// The no-information answer sentence of every language that has its own table, trimmed, in the
// order of AppLanguage::allCases(); built once.
const QStringList& alleKeineAuskunftSaetze();
// Whether a model answer contains one of those sentences (exact, case-sensitive substring).
bool istKeineAuskunft(QStringView answer);

} // namespace LocalizedContent
