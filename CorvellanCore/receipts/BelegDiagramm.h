#pragma once

#include "receipts/BelegDatenbasis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The points of a receipt chart: the rows grouped by the X dimension's key and a series, each
// group aggregated, in X order and then by series name.
namespace BelegDiagramm {

struct Punkt {
    QString x;      // the X key
    QString reihe;  // the series name; empty for the one unnamed series
    double y = 0;

    // x, "|" and reihe.
    QString id() const { return x + u'|' + reihe; }
    bool operator==(const Punkt&) const = default;
};

// With fewer than two value columns the series are the keys of reihenDim (one unnamed series
// without it) and the value column is the first of yWerte; with two or more every row counts once
// per value column and the series are the columns, named by their titles (or their ids). A group
// whose aggregate is absent or not finite gives no point, and an X key without points takes no
// place. X keys are ordered by sortiert() (chronologically for a date dimension, else by the sum
// of their points' values), the points of one key by series name in plain text order. No X
// dimension gives no points.
QList<Punkt> punkte(const BelegDatenbasis& basis, const std::optional<BelegDimension>& xDim,
                    const std::optional<BelegDimension>& reihenDim, const QStringList& yWerte, BelegAggregat aggregat);

} // namespace BelegDiagramm
