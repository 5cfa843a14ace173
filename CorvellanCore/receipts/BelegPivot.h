#pragma once

#include "receipts/BelegDatenbasis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pivot of a data basis: rows grouped by up to three row dimensions and up to two column
// dimensions, one value column aggregated per cell, per row, per column and over all rows.
struct BelegPivotErgebnis {
    // The group keys in display order: one key per dimension, and the keys joined by " · " as
    // the row's or column's text. Groups are told apart by the keys, not by the joined text, so
    // ("A · B", "C") and ("A", "B · C") stay two rows. Without column dimensions there is one
    // column with no keys and the empty text.
    QList<QStringList> zeilenSchluessel;
    QList<QStringList> spaltenSchluessel;
    QStringList zeilenTexte;
    QStringList spaltenTexte;

    // The values, absent where the aggregate has none; an aggregate that is not finite (a sum
    // beyond the range of doubles) is absent too. zellen is row-major, zeilenTexte.size() ×
    // spaltenTexte.size(); a cell no row fell into is absent under every aggregate.
    QList<std::optional<double>> zellen;
    QList<std::optional<double>> zeilenWerte;   // per row, over all its cells
    QList<std::optional<double>> spaltenWerte;  // per column, over all its cells
    std::optional<double> gesamt;               // over every cell

    std::optional<double> zelle(qsizetype zeile, qsizetype spalte) const
    {
        return zellen.value(zeile * spaltenTexte.size() + spalte);
    }
};

namespace BelegPivot {

// The keys of a row for a list of dimensions, and their display text.
QStringList schluessel(const BelegBlatt::Werte& zeile, const QList<BelegDimension>& dimensionen);
QString text(const QStringList& schluessel);

// One pass over the basis's rows. Every row counts in its cell; a row whose value under
// wertSpalte reads as a number adds it. Totals aggregate the underlying numbers and row counts,
// not the cells' results. Rows are ordered by sortiert() over their texts, chronologically when
// the first row dimension is a date dimension, else by the sum of their numbers (row counts under
// Count); columns the same way by the first column dimension.
BelegPivotErgebnis berechnen(const BelegDatenbasis& basis, const QList<BelegDimension>& zeilenDims,
                             const QList<BelegDimension>& spaltenDims, const QString& wertSpalte, BelegAggregat aggregat);

} // namespace BelegPivot
