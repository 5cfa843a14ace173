#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>

#include <optional>

// Cuts a photographed or scanned form with many lines into two to six horizontal bands that
// overlap slightly, each a JPEG of quality 0.9, so a vision model can read the whole image as an
// overview and the bands close up. Images of up to 1.6 times the pixel budget are not cut.
// The settings "formTiling" (on unless a stored false) and "formTilingBudget" (pixels per band)
// are read at every call. Stateless; any thread.
namespace Bildkachelung {

inline const QLatin1String formTilingKey { "formTiling" };
inline const QLatin1String formTilingBudgetKey { "formTilingBudget" };
inline constexpr qint64 standardBudget = 645120;
inline constexpr double teilungsFaktor = 1.6;
inline constexpr int wenigsteBaender = 2;
inline constexpr int meisteBaender = 6;
inline constexpr double ueberlappung = 0.12;
inline constexpr int jpegQualitaet = 90;

// The effective budget: "formTilingBudget" when it is 1 or more, else 645120.
qint64 budget();

// The bands from top to bottom (at least two), or nothing when no bands are made.
std::optional<QList<QByteArray>> baender(const QByteArray& bild);

} // namespace Bildkachelung
