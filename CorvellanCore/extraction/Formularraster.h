#pragma once

#include "foundation/CancellationToken.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Rebuilds the rows of forms, tables and receipts from recognized text blocks: blocks become
// cells, cells that overlap vertically by at least half the smaller height form one line, lines
// run top to bottom and cells left to right.
namespace Formularraster {

struct Zelle {
    QString text;     // trimmed, never empty
    QRectF rechteck;  // normalized to the image, origin lower left (y() lower edge)
    bool operator==(const Zelle&) const = default;
};

inline constexpr double overlapRatio = 0.5;

// Recognizes the first image of the bytes at the accurate level and returns its lines; an
// unreadable image or a failed recognition gives no lines.
QList<QList<Zelle>> zeilen(const QByteArray& data, const QStringList& languages,
                           const CancellationToken& cancel = CancellationToken::none());

// Cells joined by " | ", lines by "\n"; with positions each cell is followed by " [x=NN]", NN the
// rounded percentage of its horizontal centre.
QString alsText(const QList<QList<Zelle>>& zeilen, bool mitPositionen);

// The grouping that zeilen() applies to its cells.
QList<QList<Zelle>> gruppiereZuZeilen(const QList<Zelle>& zellen);

} // namespace Formularraster
