/*
 * Turns chart points, a size and fonts into rectangles, lines and label positions, and turns
 * pointer positions back into X keys. The constructor collects the X keys and series, derives the
 * value range and its ticks, then calls anordnen up to three times with a growing left margin.
 * anordnen fixes the plot rectangle and band width first, because bandMitte and yPixel read them
 * to place the labels, bars and lines. Afterwards schluesselBei, markierung and farbe read the
 * finished geometry without changing it. The kind of chart and its texts come from a small enum
 * wrapper at the top.
 */
#include "widgets/receipts/BelegDiagrammLayout.h"

#include "foundation/MessageFormat.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

// ---- BelegDiagrammArt ----

std::optional<BelegDiagrammArt> BelegDiagrammArt::aus(QStringView rohwert)
{
    for (BelegDiagrammArt a : alle())
        if (rohwert == a.rohwert())
            return a;
    return std::nullopt;
}

const QList<BelegDiagrammArt>& BelegDiagrammArt::alle()
{
    // aus searches this list, so a new kind that is missing here could not be read back from its
    // raw text. The switches in rohwert and titel need a case for it too, or they return an empty
    // string.
    static const QList<BelegDiagrammArt> faelle { balken, gestapelt, linien };
    return faelle;
}

QString BelegDiagrammArt::rohwert() const
{
    switch (m_fall) {
    case balken: return QStringLiteral("balken");
    case gestapelt: return QStringLiteral("gestapelt");
    case linien: return QStringLiteral("linien");
    }
    return QString();
}

QString BelegDiagrammArt::titel() const
{
    switch (m_fall) {
    case balken: return MessageFormat::localized("Bars");
    case gestapelt: return MessageFormat::localized("Stacked Bars");
    case linien: return MessageFormat::localized("Lines");
    }
    return QString();
}

// ---- BelegDiagrammLayout ----

namespace {

constexpr double tick = 4;            // tick length below the plot
constexpr double abstand = 6;         // between labels, titles and the plot
constexpr double feldGroesse = 10;    // legend swatch
constexpr double legendenAbstand = 14;
const double wurzelHalb = std::sqrt(0.5);

// The digits after the point that a tick step needs (0.25 needs two, 5 none).
int nachkommastellen(double schritt)
{
    for (int stellen = 0; stellen < 12; ++stellen) {
        const double skaliert = schritt * std::pow(10.0, stellen);
        // The tolerance absorbs binary rounding, as the step is a difference of two ticks and may
        // be slightly off 0.2. It grows with the scaled value, since the rounding error does too.
        // For 0.25 the loop tests 0.25, 2.5 and 25 and returns 2.
        if (std::fabs(skaliert - std::round(skaliert)) < 1e-9 * std::max(1.0, skaliert))
            return stellen;
    }
    return 12;
}

} // namespace

const QList<QColor>& BelegDiagrammLayout::palette()
{
    // Okabe and Ito's colours, told apart also with the common colour-vision deficiencies.
    static const QList<QColor> farben { QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9), QColor(0x00, 0x9E, 0x73),
                                        QColor(0xF0, 0xE4, 0x42), QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                        QColor(0xCC, 0x79, 0xA7), QColor(0x00, 0x00, 0x00) };
    return farben;
}

QList<double> BelegDiagrammLayout::yWerte(double lo, double hi)
{
    // Zero is pulled into the range because bars start there.
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    // An infinite or NaN bound has no usable logarithm, so a fixed scale from 0 to 1 stands in.
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return { 0.0, 0.25, 0.5, 0.75, 1.0 };
    // With zero in the range, both bounds can be equal only when both are 0. The range then
    // becomes 0 to 1, which gives ticks 0.2 apart.
    if (!(hi > lo))
        hi = lo + 1;
    // Starts from a power of ten no larger than an eighth of the range; the loop takes the first,
    // and so finest, step that needs at most 8 ticks. For 0 to 100 the base is 10: step 10 would
    // need 11 ticks, step 20 needs 6, so the ticks run 0, 20, up to 100.
    const double basis = std::pow(10.0, std::floor(std::log10((hi - lo) / 8)));
    for (double faktor : { 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0 }) {
        const double schritt = basis * faktor;
        const double a = std::floor(lo / schritt), b = std::ceil(hi / schritt);
        if (b - a + 1 > 8)
            continue;
        QList<double> werte;
        // Counting in whole steps avoids the error that repeated addition would build up. Index
        // zero is written as 0.0 so that a negative zero cannot appear in a label.
        for (double i = a; i <= b; ++i)
            werte.append(i == 0 ? 0.0 : i * schritt);
        return werte;
    }
    return { lo, hi };
}

BelegDiagrammLayout::BelegDiagrammLayout(const Eingabe& eingabe)
    : m_e(eingabe)
{
    const auto& punkte = m_e.punkte;
    QSet<QString> reihen;
    // Keys keep the order of their first appearance, which becomes the band order; repeated keys
    // share one band.
    for (const BelegDiagramm::Punkt& p : punkte) {
        if (!m_x.contains(p.x))
            m_x.append(p.x);
        reihen.insert(p.reihe);
    }
    // With fewer than two series, all points carry the same name, so looking at the first point is
    // enough.
    m_legende = reihen.size() >= 2 || (!punkte.isEmpty() && !punkte.first().reihe.isEmpty());
    m_reihen = QStringList(reihen.cbegin(), reihen.cend());
    // The set has no dependable order. Sorting fixes each series' index, and with it its colour,
    // its legend place and its slot in grouped bars.
    std::sort(m_reihen.begin(), m_reihen.end(), BelegOrdnung::textVor);
    QHash<QString, qsizetype> rang;
    for (qsizetype i = 0; i < m_reihen.size(); ++i)
        rang.insert(m_reihen[i], i);
    // Runs parallel to the points: entry i holds the series index of point i, which anordnen
    // relies on.
    for (const BelegDiagramm::Punkt& p : punkte)
        m_reiheDesPunkts.append(rang.value(p.reihe));

    // The value range: stacked bars reach the sums of their positive and of their negative parts.
    double lo = 0, hi = 0;
    // Must agree with the choice of branch in anordnen, where a stacked chart without a legend is
    // drawn as plain bars from zero.
    const bool stapeln = m_e.art == BelegDiagrammArt::gestapelt && m_legende;
    QHash<QString, std::pair<double, double>> stapel;
    for (const BelegDiagramm::Punkt& p : punkte) {
        if (stapeln) {
            // Values of 30, 20 and -10 under one key give the sums 50 and -10, so the range must
            // reach from -10 to 50.
            auto& [plus, minus] = stapel[p.x];
            (p.y >= 0 ? plus : minus) += p.y;
            lo = std::min(lo, minus);
            hi = std::max(hi, plus);
        } else {
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
    }
    const QList<double> ticks = yWerte(lo, hi);
    // The axis ends at the outer ticks, not at the data, so the highest and lowest tick lie on the
    // plot's edges.
    m_yMin = ticks.first();
    m_yMax = ticks.last();
    // One digit count for all ticks keeps the labels uniform: a step of 0.2 gives one decimal for
    // 0 and 1 as well. A single tick has no step to measure.
    const int stellen = ticks.size() > 1 ? nachkommastellen(ticks[1] - ticks[0]) : 0;
    const QLocale locale;
    for (double t : ticks)
        m_yMarken.append({ t, 0, locale.toString(t, 'f', stellen) });

    const QFontMetricsF fmL(m_e.beschriftung), fmT(m_e.titel);
    double yBeschriftung = 0;
    for (const YMarke& m : std::as_const(m_yMarken))
        yBeschriftung = std::max(yBeschriftung, fmL.horizontalAdvance(m.text));
    // The Y title is turned by 90 degrees, so its text height is what it takes from the width.
    double links = 2 + (m_e.yTitel.isEmpty() ? 0 : fmT.height() + abstand) + yBeschriftung + abstand;
    // Turned labels reach left of their key; widen the margin until the first one fits.
    for (int durchgang = 0; durchgang < 3; ++durchgang) {
        anordnen(links);
        // The largest distance by which a label passes the left edge. A turned label 100 px wide
        // reaches about 70.7 px left of its anchor; with the anchor at 60 it sticks out 10.7 px
        // and the margin grows by 11.7. A wider margin narrows the bands and moves the anchors,
        // hence another pass.
        double ueber = 0;
        for (const XMarke& m : std::as_const(m_xMarken))
            ueber = std::max(ueber, -(m.anker.x() - (m_gedreht ? fmL.horizontalAdvance(m.text) * wurzelHalb : fmL.horizontalAdvance(m.text) / 2)));
        if (ueber <= 0.5)
            break;
        links += ueber + 1;
    }
}

// Rebuilds everything that depends on the left margin. It may run several times, so each result
// list is cleared before it is filled.
void BelegDiagrammLayout::anordnen(double links)
{
    const QFontMetricsF fmL(m_e.beschriftung), fmT(m_e.titel);
    const double breite = m_e.groesse.width(), hoehe = m_e.groesse.height();
    const qsizetype n = m_x.size();
    // Division rounded up: 50 keys give a step of 3 and 17 labels, 24 keys a step of 1. The lower
    // bound keeps the step at 1 when there are no keys.
    m_schritt = std::max<int>(1, int((n + hoechstensMarken - 1) / hoechstensMarken));
    m_gedreht = n >= 9;
    const double rechts = 8;
    // At least one pixel remains, so a very small widget does not yield a negative width.
    const double plotBreite = std::max(1.0, breite - links - rechts);
    m_band = n > 0 ? plotBreite / double(n) : plotBreite;

    // X labels and the height they take.
    m_xMarken.clear();
    double beschriftungsHoehe = fmL.height();
    for (qsizetype i = 0; i < n; i += m_schritt) {
        // A flat label may fill its band less 4 px, so neighbours do not touch; a band of 60 px
        // leaves 56.
        const double platz = m_gedreht ? gedrehtBreite : std::max(0.0, m_band * m_schritt - 4);
        const QString text = fmL.elidedText(m_x[i], Qt::ElideRight, platz);
        // The anchor stays empty for now, because the plot's bottom depends on the label height
        // still being measured.
        m_xMarken.append({ i, text, QPointF() });
        // A box turned by 45 degrees is as high as its width plus its height, times the root of
        // one half: 100 by 14 px takes about 80.6 px.
        if (m_gedreht)
            beschriftungsHoehe = std::max(beschriftungsHoehe, (fmL.horizontalAdvance(text) + fmL.height()) * wurzelHalb);
    }

    // The legend flows in rows below the axis title.
    QList<std::pair<double, double>> legendenPlatz;  // x and row of each entry
    double legendenHoehe = 0;
    if (m_legende) {
        double x = 0;
        int zeile = 0;
        for (const QString& reihe : std::as_const(m_reihen)) {
            const double w = feldGroesse + 4 + fmT.horizontalAdvance(reihe);
            // An entry at the start of a row never wraps, so one wider than the row does not leave
            // an empty row before it.
            if (x > 0 && x + w > breite - links) {
                x = 0;
                ++zeile;
            }
            legendenPlatz.append({ x, zeile });
            x += w + legendenAbstand;
        }
        legendenHoehe = (zeile + 1) * (fmT.height() + 4);
    }
    const double xTitelHoehe = m_e.xTitel.isEmpty() ? 0 : fmT.height() + abstand;
    const double oben = fmL.height() / 2 + 2;
    // Adds up the same distances that place the X title and legend further down; a change to one
    // must be made in the other, or they overlap or leave the widget.
    const double unten = tick + 2 + beschriftungsHoehe + xTitelHoehe + (m_legende ? abstand + legendenHoehe : 0) + 2;
    m_plot = QRectF(links, oben, plotBreite, std::max(1.0, hoehe - oben - unten));

    for (XMarke& m : m_xMarken)
        m.anker = QPointF(bandMitte(m.index), m_plot.bottom() + tick);
    for (YMarke& m : m_yMarken)
        m.y = yPixel(m.wert);

    const double unterBeschriftung = m_plot.bottom() + tick + 2 + beschriftungsHoehe;
    m_xTitelFeld = m_e.xTitel.isEmpty() ? QRectF() : QRectF(m_plot.left(), unterBeschriftung + abstand, m_plot.width(), fmT.height());
    // Laid out flat with the plot's height as its width, and centred in the left margin. Turned
    // about its centre it fills the strip beside the plot; before that its left edge may be
    // negative.
    m_yTitelFeld = m_e.yTitel.isEmpty() ? QRectF()
                                        : QRectF(2 + fmT.height() / 2 - m_plot.height() / 2, m_plot.center().y() - fmT.height() / 2,
                                                 m_plot.height(), fmT.height());
    m_legendenEintraege.clear();
    const double legendeOben = unterBeschriftung + xTitelHoehe + abstand;
    for (qsizetype r = 0; r < legendenPlatz.size(); ++r) {
        const auto [x, zeile] = legendenPlatz[r];
        const double y = legendeOben + zeile * (fmT.height() + 4);
        const QRectF feld(links + x, y + (fmT.height() - feldGroesse) / 2, feldGroesse, feldGroesse);
        m_legendenEintraege.append({ r, feld, QRectF(feld.right() + 4, y, fmT.horizontalAdvance(m_reihen[r]) + 1, fmT.height()) });
    }

    // Marks.
    m_balken.clear();
    m_linien.clear();
    const auto& punkte = m_e.punkte;
    // Pixels grow downwards, so the smaller position is the top. This makes the height
    // non-negative for negative values too.
    auto senkrecht = [&](double von, double bis) {
        const double a = yPixel(von), b = yPixel(bis);
        return std::make_pair(std::min(a, b), std::fabs(a - b));
    };
    QHash<QString, qsizetype> xIndex;
    for (qsizetype i = 0; i < n; ++i)
        xIndex.insert(m_x[i], i);
    if (m_e.art == BelegDiagrammArt::linien) {
        m_linien.resize(m_reihen.size());
        for (qsizetype r = 0; r < m_reihen.size(); ++r)
            m_linien[r].reihe = r;
        // Points join in their given order. A key without a point in a series is skipped, and the
        // line runs straight on to that series' next point.
        for (qsizetype i = 0; i < punkte.size(); ++i)
            m_linien[m_reiheDesPunkts[i]].punkte.append(QPointF(bandMitte(xIndex.value(punkte[i].x)), yPixel(punkte[i].y)));
        return;
    }
    const double voll = m_band * balkenAnteil;
    // Tested before the stacked kind, in step with the value range computed in the constructor.
    if (!m_legende) {
        for (qsizetype i = 0; i < punkte.size(); ++i) {
            const auto [top, h] = senkrecht(0, punkte[i].y);
            m_balken.append({ QRectF(bandMitte(xIndex.value(punkte[i].x)) - voll / 2, top, voll, h), -1, i });
        }
    } else if (m_e.art == BelegDiagrammArt::gestapelt) {
        QHash<qsizetype, std::pair<double, double>> stapel;
        for (qsizetype i = 0; i < punkte.size(); ++i) {
            const qsizetype x = xIndex.value(punkte[i].x);
            auto& [plus, minus] = stapel[x];
            // Positive and negative parts grow away from zero separately. Values 30, 20 and -10
            // become bars from 0 to 30, 30 to 50 and 0 to -10. The base may be advanced only after
            // the bar has been measured from it.
            double& basis = punkte[i].y >= 0 ? plus : minus;
            const auto [top, h] = senkrecht(basis, basis + punkte[i].y);
            basis += punkte[i].y;
            m_balken.append({ QRectF(bandMitte(x) - voll / 2, top, voll, h), m_reiheDesPunkts[i], i });
        }
    } else {
        // Every series has a fixed slot, left empty where it has no point. With a band of 100 px
        // and 4 series each bar is 20 px wide, and series 2 starts at the band's centre.
        const double fach = voll / double(std::max<qsizetype>(1, m_reihen.size()));
        for (qsizetype i = 0; i < punkte.size(); ++i) {
            const qsizetype x = xIndex.value(punkte[i].x);
            const auto [top, h] = senkrecht(0, punkte[i].y);
            m_balken.append({ QRectF(bandMitte(x) - voll / 2 + fach * double(m_reiheDesPunkts[i]), top, fach, h), m_reiheDesPunkts[i], i });
        }
    }
}

double BelegDiagrammLayout::bandMitte(qsizetype index) const
{
    return m_plot.left() + (double(index) + 0.5) * m_band;
}

double BelegDiagrammLayout::yPixel(double wert) const
{
    const double spanne = m_yMax - m_yMin;
    // Avoids a division by zero when the axis has no extent.
    if (!(spanne > 0))
        return m_plot.bottom();
    return m_plot.bottom() - (wert - m_yMin) / spanne * m_plot.height();
}

QColor BelegDiagrammLayout::farbe(qsizetype reihe) const
{
    if (reihe < 0)
        return m_e.akzent;
    // Colours repeat after the palette's end: series 8 gets the colour of series 0.
    return palette()[reihe % palette().size()];
}

std::optional<QString> BelegDiagrammLayout::schluesselBei(double x) const
{
    if (m_x.isEmpty() || x < m_plot.left() || x >= m_plot.right() || !(m_band > 0))
        return std::nullopt;
    // The clamp catches a quotient that rounding lifts to the number of keys just before the right
    // edge.
    const qsizetype i = std::clamp<qsizetype>(qsizetype((x - m_plot.left()) / m_band), 0, m_x.size() - 1);
    return m_x[i];
}

std::optional<BelegDiagrammLayout::Markierung> BelegDiagrammLayout::markierung(const QString& schluessel) const
{
    const qsizetype i = m_x.indexOf(schluessel);
    if (i < 0)
        return std::nullopt;
    Markierung m;
    const double p = bandMitte(i) - m_plot.left();
    // Half a pixel to the left centres the 1 px line on the band.
    m.linie = QRectF(m_plot.left() + p - 0.5, m_plot.top(), 1, m_plot.height());
    m.zeilen.append(schluessel);
    for (const BelegDiagramm::Punkt& punkt : m_e.punkte) {
        if (punkt.x != schluessel)
            continue;
        const QString wert = zahlText(punkt.y, m_e.ganz);
        m.zeilen.append(m_legende ? punkt.reihe + QStringLiteral(": ") + wert : wert);
    }
    const QFontMetricsF fm(m_e.kasten);
    double breite = 0;
    for (const QString& z : std::as_const(m.zeilen))
        breite = std::max(breite, fm.horizontalAdvance(z));
    // Leaves 6 px around the text on each side.
    const QSizeF groesse(breite + 12, fm.lineSpacing() * double(m.zeilen.size()) + 12);
    // This is the box's centre, not its left edge. With a plot from 50 to 450, a line at 200 puts
    // it at 270, and a line at 420 puts it at 380 instead of 490. The right limit is applied last
    // and so wins in a narrow plot.
    const double mitteX = std::min(std::max(m_plot.left() + p + kastenAbstand, m_plot.left() + kastenAbstand), m_plot.right() - kastenAbstand);
    const double mitteY = m_plot.top() + 30;
    m.kasten = QRectF(QPointF(mitteX - groesse.width() / 2, mitteY - groesse.height() / 2), groesse);
    return m;
}
