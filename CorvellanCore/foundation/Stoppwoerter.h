#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

// The stop words of every content language in one set: function words plus the vocabulary of
// letters and invoices (date, page, amount, salutations, closings). Each language's list is a data
// file "stoppwoerter/<language>.txt" of lower-case words separated by spaces, compiled in as a
// resource; adding a language is adding its file to Stoppwoerter.qrc.
namespace Stoppwoerter {

// Exact comparison: callers pass lower-case words.
bool ist(QStringView wort);

// The union of all lists (built once, on first use).
const QSet<QString>& alle();

// The words of one language's list in their order, duplicates kept; empty for a language
// without a list.
QStringList liste(const QString& sprache);

} // namespace Stoppwoerter
