/*
 * Turns recognized text blocks into rows of cells, and those rows into plain text. zeilen() reads
 * the image, runs the recognition and hands the non-blank blocks to gruppiereZuZeilen(), which
 * rebuilds the rows; alsText() formats such rows. No state is kept between calls. The origin is at
 * the lower left, so a larger y lies higher in the image.
 */
#include "extraction/Formularraster.h"

#include "extraction/OCRService.h"
#include "foundation/Text.h"
#include "platform/ImageSource.h"

#include <algorithm>
#include <cmath>

namespace Formularraster {

namespace {

double upper(const Zelle& z) { return z.rechteck.y() + z.rechteck.height(); }
double lower(const Zelle& z) { return z.rechteck.y(); }

// Measured against the smaller height, so small print beside a tall cell can share its line: spans
// 0.50 to 0.54 and 0.51 to 0.60 overlap by 0.03, and 0.03 / 0.04 = 0.75 is enough. A cell without
// height matches nothing, which also rules out a division by zero.
bool sameLine(const Zelle& a, const Zelle& b)
{
    const double overlap = std::min(upper(a), upper(b)) - std::max(lower(a), lower(b));
    const double smaller = std::min(a.rechteck.height(), b.rechteck.height());
    return overlap > 0 && smaller > 0 && overlap / smaller >= overlapRatio;
}

} // namespace

QList<QList<Zelle>> gruppiereZuZeilen(const QList<Zelle>& zellen)
{
    QList<Zelle> sorted = zellen;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Zelle& a, const Zelle& b) { return upper(a) > upper(b); });
    QList<QList<Zelle>> lines;
    for (const Zelle& cell : sorted) {
        // Until the sort by x below, first() is the cell with the highest upper edge in its line.
        // Comparing with it alone stops a slanting run of cells from chaining its neighbours into
        // one line.
        if (!lines.isEmpty() && sameLine(cell, lines.last().first())) {
            lines.last().append(cell);
            continue;
        }
        auto match = std::find_if(lines.begin(), lines.end(), [&](const QList<Zelle>& line) { return sameLine(cell, line.first()); });
        if (match != lines.end())
            match->append(cell);
        else
            lines.append(QList<Zelle> { cell });
    }
    for (QList<Zelle>& line : lines)
        std::stable_sort(line.begin(), line.end(), [](const Zelle& a, const Zelle& b) { return a.rechteck.x() < b.rechteck.x(); });
    // After the sort by x, first() is the leftmost cell, so its upper edge decides the order of
    // the lines.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QList<Zelle>& a, const QList<Zelle>& b) { return upper(a.first()) > upper(b.first()); });
    return lines;
}

QList<QList<Zelle>> zeilen(const QByteArray& data, const QStringList& languages, const CancellationToken& cancel)
{
    const QImage image = ImageSource::firstImage(data);
    if (image.isNull())
        return {};
    QList<TextObservation> observations;
    try {
        observations = OCRService::recognizeText(image, languages, false, cancel);
    } catch (const CancelledError&) {
        // Cancellation must reach the caller; the next handler would stand for a failed
        // recognition, which gives an empty result.
        throw;
    } catch (const std::exception&) {
        return {};
    }
    QList<Zelle> cells;
    for (const TextObservation& o : observations) {
        if (!o.topCandidate)
            continue;
        const QString text = Unicode::trimmed(o.topCandidate->string);
        if (!text.isEmpty())
            cells.append(Zelle { text, o.boundingBox });
    }
    return gruppiereZuZeilen(cells);
}

QString alsText(const QList<QList<Zelle>>& zeilen, bool mitPositionen)
{
    QStringList lines;
    for (const QList<Zelle>& line : zeilen) {
        QStringList cells;
        for (const Zelle& cell : line) {
            QString text = cell.text;
            if (mitPositionen) {
                // x 0.2 and width 0.1 give a centre of 0.25, written as " [x=25]".
                const double centre = (cell.rechteck.x() + cell.rechteck.width() / 2.0) * 100.0;
                text += QStringLiteral(" [x=") + QString::number(qint64(std::round(centre))) + QLatin1Char(']');
            }
            cells.append(text);
        }
        lines.append(cells.join(QStringLiteral(" | ")));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Formularraster
