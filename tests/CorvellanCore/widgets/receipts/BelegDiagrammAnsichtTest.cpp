// The chart: its layout measured without painting, offscreen renders checked by pixel, hover
// under QTest, and the view's preset, empty states and bound pickers.
#include "widgets/receipts/BelegDiagrammAnsicht.h"
#include "widgets/receipts/WerteWahl.h"
#include "widgets/Darstellung.h"

#include "AuswertungsBeispiel.h"
#include "WahlTesting.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Punkt = BelegDiagramm::Punkt;

// One point per key with the values 1 to n: for n = 3 the keys are 2024-001, 2024-002 and
// 2024-003. The number is padded to three digits so that the order as text is also the order by
// number.
QList<Punkt> schluessel(int n, const QString& reihe = QString())
{
    QList<Punkt> out;
    for (int i = 0; i < n; ++i)
        out.append({ QStringLiteral("2024-%1").arg(i + 1, 3, 10, QLatin1Char('0')), reihe, double(i + 1) });
    return out;
}

// Input for a layout that needs no widget. Only points, kind and size vary; fonts, titles and
// accent are fixed, so that two layouts differ by nothing else.
BelegDiagrammLayout::Eingabe eingabe(QList<Punkt> punkte, BelegDiagrammArt art = BelegDiagrammArt::gestapelt, QSizeF groesse = { 800, 400 })
{
    BelegDiagrammLayout::Eingabe e;
    e.punkte = std::move(punkte);
    e.art = art;
    e.groesse = groesse;
    e.beschriftung = QApplication::font();
    e.titel = QApplication::font();
    e.kasten = QApplication::font();
    e.xTitel = QStringLiteral("X");
    e.yTitel = QStringLiteral("Sum Gross");
    e.akzent = QColor(0x20, 0x60, 0xD0);
    return e;
}

// The chart drawn offscreen into an image of its size.
QImage gemalt(BelegDiagrammFlaeche& flaeche)
{
    // One image pixel per logical pixel and no alpha channel, so layout coordinates can be used
    // directly to read back exact colours.
    QImage bild(flaeche.size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    flaeche.malen(maler);
    return bild;
}

QColor pixel(const QImage& bild, QPointF p)
{
    return bild.pixelColor(p.toPoint());
}

} // namespace

// Up to 8 keys the labels stay level, beyond that they are turned. The step is the number of keys
// divided by 24 and rounded up, so at most 24 labels are drawn: 25 keys give step 2, 49 keys give
// step 3.
TEST(BelegDiagramm, XLabelsAreThinnedAndTurnedByTheNumberOfKeys)
{
    struct Case {
        int n;
        int schritt;
        bool gedreht;
    };
    // The pairs 8 and 9, 24 and 25, 48 and 49 sit on both sides of each limit.
    const Case cases[] { { 1, 1, false }, { 8, 1, false }, { 9, 1, true }, { 24, 1, true }, { 25, 2, true }, { 30, 2, true }, { 48, 2, true }, { 49, 3, true } };
    for (const Case& c : cases) {
        const BelegDiagrammLayout l(eingabe(schluessel(c.n), BelegDiagrammArt::gestapelt, { 1200, 400 }));
        EXPECT_EQ(l.schritt(), c.schritt) << c.n;
        EXPECT_EQ(l.gedreht(), c.gedreht) << c.n;
        QList<qsizetype> indizes, erwartet;
        for (const auto& m : l.xMarken())
            indizes << m.index;
        // The first key is always labelled: 49 keys with step 3 give 0, 3, … 48, which is 17
        // labels.
        for (qsizetype i = 0; i < c.n; i += c.schritt)
            erwartet << i;
        EXPECT_EQ(indizes, erwartet) << c.n;
        for (const auto& m : l.xMarken()) {
            EXPECT_DOUBLE_EQ(m.anker.x(), l.bandMitte(m.index));
            // A turned label runs down to the left at 45 degrees and ends at its anchor, so a text
            // 100 px wide reaches about 71 px to the left. For level labels only the anchor itself
            // is checked.
            EXPECT_GE(m.anker.x() - (c.gedreht ? QFontMetricsF(QApplication::font()).horizontalAdvance(m.text) * std::sqrt(0.5) : 0), 0)
                << "a label reaches out of the chart";
        }
    }
    // 30 keys: 15 labels at 0, 2, …, 28.
    EXPECT_EQ(BelegDiagrammLayout(eingabe(schluessel(30))).xMarken().size(), 15);

    // Turned labels are cut to 120 px with "…"; short ones stay whole.
    QList<Punkt> lang = schluessel(9);
    // Nine keys are the fewest that turn the labels. The long text replaces the first key, and the
    // second shows that its neighbour is left whole.
    lang[0].x = QStringLiteral("Krankenversicherungsbeitragsrückerstattungsbescheid vom Amt");
    const BelegDiagrammLayout l(eingabe(lang));
    const QFontMetricsF fm(QApplication::font());
    EXPECT_TRUE(l.xMarken()[0].text.endsWith(QStringLiteral("…")));
    EXPECT_LE(fm.horizontalAdvance(l.xMarken()[0].text), 120);
    EXPECT_EQ(l.xMarken()[1].text, lang[1].x);
}

// The legend is left out when there is no series or only the unnamed one. A single series with a
// name does get a legend, since its name is shown nowhere else in the plot.
TEST(BelegDiagramm, LegendFlagAndSeriesColoursInNameOrder)
{
    struct Case {
        const char* name;
        QList<Punkt> punkte;
        bool legende;
    };
    const Case cases[] {
        { "no points", {}, false },
        { "the unnamed series", { { "a", "", 1 }, { "b", "", 2 } }, false },
        { "one named series", { { "a", "EUR", 1 } }, true },
        { "two series", { { "a", "EUR", 1 }, { "a", "USD", 2 } }, true },
        { "unnamed first, then a named one", { { "a", "", 1 }, { "b", "x", 2 } }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BelegDiagrammLayout(eingabe(c.punkte)).legende(), c.legende) << c.name;

    // Colours follow the names' order, not the order of first appearance; the ninth series takes
    // the first colour again.
    QList<Punkt> neun;
    // Handed over in reverse, so that an order by first appearance would give i the first colour
    // and fail.
    for (const char* name : { "i", "h", "g", "f", "e", "d", "c", "b", "a" })
        neun.append({ "k", QString::fromUtf8(name), 1 });
    const BelegDiagrammLayout l(eingabe(neun));
    EXPECT_EQ(l.reihen(), (QStringList { "a", "b", "c", "d", "e", "f", "g", "h", "i" }));
    // Index 8, the series i, wraps round to colour 0.
    for (qsizetype i = 0; i < 9; ++i)
        EXPECT_EQ(l.farbe(i), BelegDiagrammLayout::palette()[i % 8]);
    EXPECT_EQ(BelegDiagrammLayout::palette().size(), 8);
    EXPECT_EQ(l.legendenEintraege().size(), 9);
    for (const auto& e : l.legendenEintraege())
        EXPECT_GT(e.feld.top(), l.plot().bottom()) << "the legend sits below the plot";
}

TEST(BelegDiagramm, YTicksAreRoundAndIncludeZero)
{
    // Covers an empty range, ranges wholly above and wholly below zero, and sizes from 1e-9 to
    // almost 1e13.
    const std::pair<double, double> bereiche[] { { 0, 0 }, { 0, 1 }, { 0, 7 }, { 0, 2683.4 }, { -120, 35 }, { -0.003, 0 },
                                                 { 0, 9.9e12 }, { 12, 13 }, { -5, -4 }, { 0, 1e-9 } };
    for (const auto& [lo, hi] : bereiche) {
        const QList<double> t = BelegDiagrammLayout::yWerte(lo, hi);
        const std::string name = std::to_string(lo) + " .. " + std::to_string(hi);
        // Fatal, because the step below is read from the first two ticks.
        ASSERT_GE(t.size(), 4) << name;
        EXPECT_LE(t.size(), 8) << name;
        // Compared exactly: the tick at zero must be 0.0 itself and not a rounding remainder such
        // as 1e-17.
        EXPECT_TRUE(t.contains(0.0)) << name;
        // Zero widens the range where needed: 12 to 13 has to start at 0 or below, and -5 to -4
        // has to end at 0 or above.
        EXPECT_LE(t.first(), std::min(lo, 0.0)) << name;
        EXPECT_GE(t.last(), std::max(hi, 0.0)) << name;
        const double schritt = t[1] - t[0];
        // The step without its power of ten: 500 / 10^2 = 5. Only 1, 2 and 5 count as round, with
        // a small tolerance for floating point.
        const double mantisse = schritt / std::pow(10.0, std::floor(std::log10(schritt)));
        EXPECT_TRUE(std::fabs(mantisse - 1) < 1e-6 || std::fabs(mantisse - 2) < 1e-6 || std::fabs(mantisse - 5) < 1e-6)
            << name << ": step " << schritt;
    }
}

TEST(BelegDiagramm, HoverBoxStandsRightOfItsLineAndInsideTheRightEdge)
{
    QList<Punkt> punkte { { "a", "EUR", 1 }, { "a", "USD", 2.5 }, { "b", "EUR", 4 }, { "c", "USD", 1234.5 } };
    // Seven more keys make ten bands and put k6 last. In a chart 800 px wide its middle is at most
    // 40 px from the right edge, so a box centred 70 px further right would leave the plot.
    for (int i = 0; i < 7; ++i)
        punkte.append({ QStringLiteral("k%1").arg(i), "EUR", 1 });
    // Set before the hover texts are made, because their number format follows the default locale.
    const AuswertungsBeispiel::EnglischeZahlen zahlen;
    const BelegDiagrammLayout l(eingabe(punkte));
    const QRectF plot = l.plot();

    const auto a = l.markierung("a");
    ASSERT_TRUE(a);
    // The key comes first, then one line for each series that has a value there; k6 below has no
    // USD and so no line for it.
    EXPECT_EQ(a->zeilen, (QStringList { "a", "EUR: 1.00", "USD: 2.50" }));
    EXPECT_DOUBLE_EQ(a->linie.center().x(), l.bandMitte(0));
    EXPECT_DOUBLE_EQ(a->linie.height(), plot.height());
    EXPECT_DOUBLE_EQ(a->kasten.center().x(), l.bandMitte(0) + 70);
    EXPECT_DOUBLE_EQ(a->kasten.center().y(), plot.top() + 30);

    const auto letzte = l.markierung("k6");
    ASSERT_TRUE(letzte);
    // Near the edge the box no longer follows its line: its centre stops 70 px before the end of
    // the plot.
    EXPECT_DOUBLE_EQ(letzte->kasten.center().x(), plot.right() - 70);
    EXPECT_EQ(letzte->zeilen, (QStringList { "k6", "EUR: 1.00" }));
    // An unknown key gives no mark, so a key that has vanished from the data can be asked for
    // without a check beforehand.
    EXPECT_FALSE(l.markierung("gone"));

    // The key under the pointer: the band, none beside the plot.
    EXPECT_EQ(l.schluesselBei(l.bandMitte(2)), QStringLiteral("c"));
    EXPECT_EQ(l.schluesselBei(plot.left() + 0.1), QStringLiteral("a"));
    EXPECT_FALSE(l.schluesselBei(plot.left() - 1));
    // The right edge itself no longer belongs to the last band.
    EXPECT_FALSE(l.schluesselBei(plot.right()));

    // Counts are whole; the unnamed series shows the value alone.
    BelegDiagrammLayout::Eingabe e = eingabe({ { "a", "", 3 }, { "b", "", 1234.5 } });
    // Whole numbers are rounded and written without a group separator, so 1234.5 becomes 1235;
    // otherwise it is 1,234.50.
    e.ganz = true;
    EXPECT_EQ(BelegDiagrammLayout(e).markierung("b")->zeilen, (QStringList { "b", "1235" }));
    e.ganz = false;
    EXPECT_EQ(BelegDiagrammLayout(e).markierung("b")->zeilen, (QStringList { "b", "1,234.50" }));
}

TEST(BelegDiagramm, RendersAccentBarsSeriesColoursStacksAndGroups)
{
    // Never shown: the size set here and the direct call of malen are enough for a picture.
    BelegDiagrammFlaeche flaeche;
    flaeche.resize(600, 320);

    // One unnamed series: bars in the accent colour, no legend.
    flaeche.setInhalt({ { { "a", "", 4 }, { "b", "", 2 } }, BelegDiagrammArt::gestapelt, "X", "Sum", false });
    QImage bild = gemalt(flaeche);
    // The layout is fetched anew after each setInhalt, and the earlier reference is not used past
    // that point.
    const auto& l1 = flaeche.layout();
    ASSERT_FALSE(l1.legende());
    const QColor akzent = Darstellung::akzent(flaeche.palette());
    // yPixel turns a value into a height on screen. The bar of a reaches from 0 to 4, so the point
    // at 2 lies in its middle.
    EXPECT_EQ(pixel(bild, { l1.bandMitte(0), l1.yPixel(2) }), akzent);
    EXPECT_EQ(pixel(bild, { l1.bandMitte(1), l1.yPixel(1) }), akzent);
    EXPECT_NE(pixel(bild, { l1.bandMitte(1), l1.yPixel(3) }), akzent) << "b's bar is only 2 high";

    // Stacked: A (2) from zero, B (3) on top of it, C (-1) below zero; each in its own colour.
    const QList<QColor>& farben = BelegDiagrammLayout::palette();
    flaeche.setInhalt({ { { "k", "A", 2 }, { "k", "B", 3 }, { "k", "C", -1 }, { "m", "A", 1 } }, BelegDiagrammArt::gestapelt, "X", "Sum", false });
    bild = gemalt(flaeche);
    const auto& l2 = flaeche.layout();
    const double x = l2.bandMitte(0);
    // Each sample lies in the middle of its piece: A covers 0 to 2, B covers 2 to 5 and C covers 0
    // to -1. The point at 5.4 is just above the stack.
    EXPECT_EQ(pixel(bild, { x, l2.yPixel(1) }), farben[0]);
    EXPECT_EQ(pixel(bild, { x, l2.yPixel(3.5) }), farben[1]);
    EXPECT_EQ(pixel(bild, { x, l2.yPixel(-0.5) }), farben[2]);
    EXPECT_NE(pixel(bild, { x, l2.yPixel(5.4) }), farben[1]) << "the stack ends at 5";
    EXPECT_EQ(pixel(bild, { l2.bandMitte(1), l2.yPixel(0.5) }), farben[0]);
    // The stack fills 80 % of its band.
    const auto& balken = l2.balken();
    ASSERT_EQ(balken.size(), 4);
    EXPECT_NEAR(balken[0].rechteck.width(), l2.bandBreite() * 0.8, 1e-9);
    // Screen coordinates grow downwards, so the bottom of B meets the top of A.
    EXPECT_NEAR(balken[1].rechteck.bottom(), balken[0].rechteck.top(), 1e-9);

    // Grouped: side by side, sharing the 80 %.
    flaeche.setInhalt({ { { "k", "A", 2 }, { "k", "B", 3 }, { "m", "B", 1 } }, BelegDiagrammArt::balken, "X", "Sum", false });
    bild = gemalt(flaeche);
    const auto& l3 = flaeche.layout();
    const auto& g = l3.balken();
    // Three points, three bars: the missing value of A at m gets no bar of height zero.
    ASSERT_EQ(g.size(), 3);
    // Two series share the 80 %, which leaves 40 % of the band for each.
    EXPECT_NEAR(g[0].rechteck.width(), l3.bandBreite() * 0.4, 1e-9);
    EXPECT_NEAR(g[0].rechteck.right(), g[1].rechteck.left(), 1e-9);
    // Unlike in the stack, both bars stand on the zero line.
    EXPECT_NEAR(g[0].rechteck.bottom(), g[1].rechteck.bottom(), 1e-9);
    EXPECT_EQ(pixel(bild, g[0].rechteck.center()), farben[0]);
    EXPECT_EQ(pixel(bild, g[1].rechteck.center()), farben[1]);
    // B keeps its place in the group where A has no bar.
    EXPECT_NEAR(g[2].rechteck.left() - (l3.bandMitte(1) - l3.bandBreite() * 0.4), l3.bandBreite() * 0.4, 1e-9);

    // Lines: a 6 px point per value in the series' colour.
    flaeche.setInhalt({ { { "k", "A", 2 }, { "m", "A", 3 }, { "k", "B", 1 } }, BelegDiagrammArt::linien, "X", "Sum", false });
    bild = gemalt(flaeche);
    const auto& l4 = flaeche.layout();
    ASSERT_EQ(l4.linien().size(), 2);
    EXPECT_EQ(l4.linien()[0].punkte.size(), 2);
    // The points of a line are stored as pixel positions, so they can be sampled as they are; the
    // second one of A is its value at m.
    EXPECT_EQ(pixel(bild, l4.linien()[0].punkte[1]), farben[0]);
    // B has a value at k only. A line of a single point is still visible through its dot.
    EXPECT_EQ(pixel(bild, l4.linien()[1].punkte[0]), farben[1]);
    EXPECT_TRUE(l4.balken().isEmpty());
}

TEST(BelegDiagramm, HoverMarksTheBandUnderThePointerUntilItLeaves)
{
    BelegDiagrammAnsicht ansicht(AuswertungsBeispiel::basis());
    ansicht.resize(900, 500);
    ansicht.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ansicht));
    ASSERT_TRUE(ansicht.zeigtDiagramm());
    BelegDiagrammFlaeche& flaeche = *ansicht.flaeche();
    const auto& l = flaeche.layout();
    // Fatal, because the third band is used from here on.
    ASSERT_GE(l.xSchluessel().size(), 3);
    // The unmarked state, to be compared with the picture taken while hovering.
    const QImage vorher = gemalt(flaeche);

    const int x = int(l.bandMitte(2));
    // Just above the bottom of the plot, to show that the band reacts over its full height and not
    // only on its bar.
    QTest::mouseMove(&flaeche, QPoint(x, int(l.plot().bottom()) - 2));
    ASSERT_EQ(flaeche.markiert(), l.xSchluessel()[2]);
    const QImage nachher = gemalt(flaeche);
    // Counts the changed pixels in the column under the pointer. Asking for more than ten leaves
    // room for a line that does not change every pixel.
    int geaendert = 0;
    for (int y = int(l.plot().top()); y < int(l.plot().bottom()); ++y)
        geaendert += vorher.pixel(x, y) != nachher.pixel(x, y);
    EXPECT_GT(geaendert, 10) << "no line drawn at the hovered band";
    const auto box = l.markierung(*flaeche.markiert());
    ASSERT_TRUE(box);
    // Sampled 3 px inside the right edge at half height, in the box's margin, where the background
    // shows and not the text.
    EXPECT_EQ(pixel(nachher, box->kasten.center() + QPointF(box->kasten.width() / 2 - 3, 0)), flaeche.palette().color(QPalette::ToolTipBase));

    // A choice that keeps the key keeps the mark; moving beside the plot clears it, as does leaving.
    ansicht.setAggregat(BelegAggregat::maximum);
    // The new aggregate moves the values but not the months, so the third key is still there and
    // stays marked.
    EXPECT_EQ(flaeche.markiert(), flaeche.layout().xSchluessel()[2]);
    // Left of the plot, where no band begins yet.
    QTest::mouseMove(&flaeche, QPoint(1, 20));
    EXPECT_FALSE(flaeche.markiert());
    QTest::mouseMove(&flaeche, QPoint(x, 20));
    ASSERT_TRUE(flaeche.markiert());
    // Sent by hand, so the result does not depend on where the real pointer stands.
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(&flaeche, &verlassen);
    EXPECT_FALSE(flaeche.markiert());
}

TEST(BelegDiagramm, PresetEmptyStatesAndBoundPickers)
{
    // Without rows there is nothing to choose a preset from: the view stays not set up and shows
    // its hint.
    BelegDiagrammAnsicht ansicht(BelegDatenbasis::aus({}, AuswertungsBeispiel::spalten()));
    ansicht.show();
    EXPECT_FALSE(ansicht.eingerichtet());
    EXPECT_EQ(ansicht.hinweis()->text(), QStringLiteral("No fields read yet – click “Read Fields” first."));
    ansicht.hide();
    // The rows arrive while the view is hidden. When it is shown again the preset has to be in
    // place, so an empty start does not block it for good.
    ansicht.setBasis(AuswertungsBeispiel::basis());
    ansicht.show();
    ASSERT_TRUE(ansicht.eingerichtet());
    ASSERT_TRUE(ansicht.xDim());
    EXPECT_EQ(ansicht.xDim()->id(), QStringLiteral("_date›monat"));
    EXPECT_EQ(ansicht.yWerte(), (QStringList { "grossAmount" }));
    EXPECT_FALSE(ansicht.reihenDim());
    EXPECT_EQ(ansicht.art(), BelegDiagrammArt::gestapelt);
    EXPECT_TRUE(ansicht.zeigtDiagramm());
    EXPECT_EQ(ansicht.xWahl()->beschriftung(), QStringLiteral("Date › Month"));
    EXPECT_EQ(ansicht.reihenWahl()->beschriftung(), QStringLiteral("None"));

    // No value under Sum asks for one; Count draws the row counts with the title of Count and a blank.
    ansicht.setYWerte({});
    EXPECT_FALSE(ansicht.zeigtDiagramm());
    EXPECT_EQ(ansicht.hinweis()->text(), QStringLiteral("Choose an X axis and at least one value for the Y axis."));
    ansicht.aggregatWahl()->setCurrentIndex(5);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit ansicht.aggregatWahl()->activated(5);
    ASSERT_TRUE(ansicht.zeigtDiagramm());
    EXPECT_EQ(ansicht.flaeche()->layout().eingabe().yTitel, QStringLiteral("Count "));
    // Every sample row has a date in the X column, so the counts over all months must add up to
    // the 80 rows; unreadable amounts do not matter here.
    double zeilen = 0;
    for (const auto& p : ansicht.punkte())
        zeilen += p.y;
    EXPECT_EQ(zeilen, 80);

    // Two values: the series picker is greyed and keeps its choice; the series are the columns.
    ansicht.setAggregat(BelegAggregat::summe);
    // Chosen while no value is set, so that the clicks below can show what two values do to it.
    ansicht.setReihenDim(AuswertungsBeispiel::dimension(ansicht.basis(), "currency"));
    WerteWahl& y = *ansicht.yWahl();
    y.oeffnen();
    // The values were emptied above, so the two clicks add to an empty list and their order
    // becomes the order of the values.
    WahlTesting::klicke(y, QStringLiteral("Net Amount"));
    WahlTesting::klicke(y, QStringLiteral("Gross Amount"));
    EXPECT_EQ(ansicht.yWerte(), (QStringList { "netAmount", "grossAmount" }));
    EXPECT_FALSE(ansicht.reihenWahl()->isEnabled());
    // The choice is only out of effect, not deleted; this is what lets it return further down.
    EXPECT_TRUE(ansicht.reihenDim());
    QSet<QString> reihen;
    for (const auto& p : ansicht.punkte())
        reihen.insert(p.reihe);
    // With two values each series is named after a column title and no longer after a currency.
    EXPECT_EQ(reihen, (QSet<QString> { "Net Amount", "Gross Amount" }));
    EXPECT_EQ(ansicht.yTitel(), QStringLiteral("Net Amount, Gross Amount"));
    y.schliessen();

    // Back to one value: the series dimension takes effect again.
    ansicht.setYWerte({ "grossAmount" });
    EXPECT_TRUE(ansicht.reihenWahl()->isEnabled());
    reihen.clear();
    for (const auto& p : ansicht.punkte())
        reihen.insert(p.reihe);
    EXPECT_EQ(reihen, (QSet<QString> { "EUR", "CHF" }));

    // The kind picker and the X picker write back.
    emit ansicht.artWahl()->activated(2);
    EXPECT_EQ(ansicht.art(), BelegDiagrammArt::linien);
    EinzelWahl& x = *ansicht.xWahl();
    x.oeffnen();
    // Both date columns offer a quarter, so the search leaves more than one entry and the click
    // names the full title.
    x.suchfeld()->setText(QStringLiteral("quarter"));
    WahlTesting::klicke(x, QStringLiteral("Invoice Date › Quarter"));
    EXPECT_EQ(ansicht.xDim()->id(), QStringLiteral("invoiceDate›quartal"));
    // Rows without an invoice date are kept under a key of their own, which comes after the
    // quarters.
    EXPECT_EQ(ansicht.flaeche()->layout().xSchluessel(), (QStringList { "2024 Q1", "2024 Q2", "2024 Q3", "2024 Q4", "no date" }));

    // A new basis keeps every choice.
    ansicht.setBasis(AuswertungsBeispiel::basis(30));
    EXPECT_EQ(ansicht.xDim()->id(), QStringLiteral("invoiceDate›quartal"));
    EXPECT_EQ(ansicht.art(), BelegDiagrammArt::linien);
    EXPECT_EQ(ansicht.yWerte(), (QStringList { "grossAmount" }));
}
