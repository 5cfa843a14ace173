#pragma once

#include <QLocale>
#include <QStringView>

#include <optional>

// Reads a number as a model answer or a document writes it: thousands separators of either
// convention, a decimal comma or point, currency signs and words around it, a leading or trailing
// minus, accounting parentheses, and Arabic-Indic, Extended Arabic-Indic, Devanagari and fullwidth
// digits. Pure; any thread.
namespace Zahlenleser {

// The number in the text, or nothing when it holds no readable number. The locale decides only
// one ambiguous shape: a single "." or "," with one to three digits before it (not "0") and
// exactly three after it is a decimal separator only when the locale's decimal separator is that
// character; otherwise it groups thousands. A number too large for a double is no readable number.
std::optional<double> zahl(QStringView text, const std::optional<QLocale>& gebiet = std::nullopt);

} // namespace Zahlenleser
