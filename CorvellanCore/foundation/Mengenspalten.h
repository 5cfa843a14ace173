#pragma once

#include <QSet>
#include <QString>
#include <QStringView>
#include <QVariantMap>

#include <optional>

// Column names of tables of quantities in many languages: total, good and bad counts, identifier
// and remark columns. Keywords are lower case and compared with the lower-cased column name; the
// dotted forms ("i.o.", "n.i.o.") are keywords of their own.
namespace Mengenspalten {

const QSet<QString>& gesamt();
const QSet<QString>& gut();
const QSet<QString>& schlecht();

// The order value of a column: identifiers 0, total 1, good 2, bad 3, remarks 5, any other 4.
int rang(QStringView spaltenname);

// A key of the record whose lower-cased form is in the set, as written in the record; nothing
// when none matches. With several matches the record's iteration order decides.
std::optional<QString> schluessel(const QVariantMap& datensatz, const QSet<QString>& aus);

} // namespace Mengenspalten
