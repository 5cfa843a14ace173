#pragma once

#include <QStringList>
#include <QStringView>

// Splits a typed list of items ("Rechnung, Beleg; Quittung") into the items.
namespace Aufzaehlung {

// Splits at commas and semicolons (ASCII, fullwidth, ideographic and Arabic commas, ASCII and
// fullwidth semicolons), trims white space and line breaks from each item and drops empty ones.
// Case, duplicates and line breaks inside an item are kept.
QStringList teile(QStringView text);

} // namespace Aufzaehlung
