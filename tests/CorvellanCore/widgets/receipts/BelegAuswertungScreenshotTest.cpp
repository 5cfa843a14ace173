// Pictures of the pivot table and the chart view under Xvfb: the preset tables, both empty
// states, the three kinds of chart with legend and hover box, the accent bars of a single series,
// turned labels, and every picker open over its view.
#include "widgets/receipts/BelegDiagrammAnsicht.h"
#include "widgets/receipts/BelegPivotAnsicht.h"
#include "widgets/receipts/DimensionenWahl.h"
#include "widgets/receipts/WerteWahl.h"

#include "AuswertungsBeispiel.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The window once the layouts have followed the latest choice (a caption that grew asks its
// row for room, which takes a few rounds of the event loop).
QString bild(QWidget* fenster, const QString& name)
{
    QTest::qWait(60);
    return Screenshot::save(fenster, name);
}

// The view with the picker's open pop-over drawn where it stands on screen.
QString mitPopover(QWidget* fenster, WahlGrundlage* wahl, const QString& name)
{
    QTest::qWait(60);
    QWidget* pop = wahl->popover();
    // Both rectangles are in screen coordinates, so they can be united even where the pop-over
    // reaches past the window. A 900x560 window at (0, 0) and a 300x600 pop-over at (20, 100) give
    // a picture of 900x700.
    const QRect f(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
    const QRect p(pop->mapToGlobal(QPoint(0, 0)), pop->size());
    const QRect alles = f.united(p);
    // The size is in device pixels, and the ratio set next lets the painter work in logical ones:
    // at a ratio of 2, 900x700 becomes 1800x1400.
    QImage bild(alles.size() * fenster->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(fenster->devicePixelRatioF());
    // A new QImage holds undefined pixels, and the union can have corners that neither the window
    // nor the pop-over covers.
    bild.fill(fenster->palette().color(QPalette::Window));
    {
        // The inner scope ends the painter before the image is saved.
        QPainter maler(&bild);
        maler.drawPixmap(f.topLeft() - alles.topLeft(), fenster->grab());
        // Drawn second so that the pop-over lies over the window.
        maler.drawPixmap(p.topLeft() - alles.topLeft(), pop->grab());
    }
    const QString datei = Screenshot::folder() + u'/' + name + QStringLiteral(".png");
    // A failed save gives an empty name. Its file size is 0, so the size check at the end of the
    // test reports it.
    return bild.save(datei) ? datei : QString();
}

// A window around the view with the margins a host screen gives it.
template <typename Ansicht>
struct Fenster {
    QWidget rahmen;
    // Owned by rahmen as its child, and gone together with it.
    Ansicht* ansicht;

    Fenster(BelegDatenbasis basis, QSize groesse)
    {
        auto* l = new QVBoxLayout(&rahmen);
        l->setContentsMargins(16, 16, 16, 16);
        ansicht = new Ansicht(std::move(basis), &rahmen);
        l->addWidget(ansicht);
        rahmen.resize(groesse);
        rahmen.show();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&rahmen));
        QTest::qWait(50);
    }
};

// Moves the pointer over the band of the key.
void schwebe(BelegDiagrammAnsicht& ansicht, const QString& key)
{
    // The position is computed from the current layout, so the choices that change the keys must
    // be made before this call.
    const auto& l = ansicht.flaeche()->layout();
    const qsizetype i = l.xSchluessel().indexOf(key);
    // A fatal assertion leaves only this helper; the calling test goes on and still takes its
    // picture, but is marked as failed.
    ASSERT_GE(i, 0) << key.toStdString();
    QTest::mouseMove(ansicht.flaeche(), QPoint(int(l.bandMitte(i)), int(l.plot().center().y())));
    QApplication::processEvents();
    ASSERT_EQ(ansicht.flaeche()->markiert(), key);
}

} // namespace

TEST(BelegAuswertungScreenshotChild, EveryViewChartKindAndPicker)
{
    // Without the variable the test is skipped, so an ordinary run of the whole suite opens none
    // of these windows.
    if (qEnvironmentVariable("QM_AUSWERTUNG_CHILD") != QLatin1String("shots"))
        GTEST_SKIP() << "runs under Xvfb as a child of BelegAuswertungScreenshots.UnderXvfb";
    const AuswertungsBeispiel::EnglischeZahlen zahlen;
    QStringList geschrieben;
    const BelegDatenbasis basis = AuswertungsBeispiel::basis();
    // An id that the basis does not know gives an empty dimension and no failure, so the ids below
    // must match the sample's columns exactly.
    auto dim = [&](const char* id) { return AuswertungsBeispiel::dimension(basis, QString::fromUtf8(id)); };

    {
        Fenster<BelegPivotAnsicht> f(basis, { 900, 560 });
        BelegPivotAnsicht& pivot = *f.ansicht;
        // Taken before any choice is made, so it shows what the view sets up by itself.
        geschrieben << bild(&f.rahmen, QStringLiteral("pivot-preset"));
        pivot.setZeilenDims({ dim("issuer.name"), dim("invoiceDate›quartal") });
        pivot.setSpaltenDims({ dim("currency") });
        pivot.setAggregat(BelegAggregat::median);
        geschrieben << bild(&f.rahmen, QStringLiteral("pivot-two-rows-by-currency-median"));
        pivot.setZeilenDims({ dim("issuer.name") });
        pivot.setSpaltenDims({ dim("invoiceDate›quartal"), dim("currency") });
        pivot.setAggregat(BelegAggregat::anzahl);
        geschrieben << bild(&f.rahmen, QStringLiteral("pivot-count-two-column-dimensions"));
        pivot.setZeilenDims({});
        geschrieben << bild(&f.rahmen, QStringLiteral("pivot-no-row-dimension"));
        // The previous picture emptied the rows; they are filled again so that the pickers open
        // over a real table.
        pivot.setZeilenDims({ dim("issuer.name") });
        pivot.zeilenWahl()->oeffnen();
        geschrieben << mitPopover(&f.rahmen, pivot.zeilenWahl(), QStringLiteral("pivot-rows-picker-open"));
        pivot.zeilenWahl()->schliessen();
        pivot.spaltenWahl()->oeffnen();
        // The order number is filled in every ninth row only, 9 of the 80, which makes it the rare
        // field of this picture.
        pivot.spaltenWahl()->suchfeld()->setText(QStringLiteral("order"));
        geschrieben << mitPopover(&f.rahmen, pivot.spaltenWahl(), QStringLiteral("pivot-columns-picker-search-rare"));
        pivot.spaltenWahl()->suchfeld()->clear();
        pivot.spaltenWahl()->schliessen();
        pivot.setAggregat(BelegAggregat::summe);
        pivot.wertWahl()->oeffnen();
        geschrieben << mitPopover(&f.rahmen, pivot.wertWahl(), QStringLiteral("pivot-value-picker-open"));
        pivot.wertWahl()->schliessen();
    }
    {
        // Columns without rows: the state before any field has been read.
        Fenster<BelegPivotAnsicht> f(BelegDatenbasis::aus({}, AuswertungsBeispiel::spalten()), { 900, 360 });
        geschrieben << bild(&f.rahmen, QStringLiteral("pivot-no-rows"));
    }
    {
        Fenster<BelegDiagrammAnsicht> f(basis, { 1000, 560 });
        BelegDiagrammAnsicht& chart = *f.ansicht;
        chart.setReihenDim(dim("currency"));
        schwebe(chart, QStringLiteral("2024-05"));
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-stacked-legend-hover"));
        chart.setArt(BelegDiagrammArt::balken);
        chart.setReihenDim(dim("issuer.name"));
        schwebe(chart, QStringLiteral("2024-11"));
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-bars-grouped-hover"));
        chart.setArt(BelegDiagrammArt::linien);
        chart.setYWerte({ "netAmount", "grossAmount" });
        // All sample dates lie in 2024 and the X axis still shows months of the always filled
        // date, so December is the last band and the hover box has to stay inside the right edge.
        schwebe(chart, QStringLiteral("2024-12"));
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-lines-two-values-hover-right-edge"));
        chart.setYWerte({ "grossAmount" });
        // One value and no series dimension leave a single unnamed series, which is what the next
        // pictures need.
        chart.setReihenDim(std::nullopt);
        schwebe(chart, QStringLiteral("2024-03"));
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-lines-single-series-hover"));
        chart.setArt(BelegDiagrammArt::gestapelt);
        chart.setXDim(dim("invoiceDate›quartal"));
        schwebe(chart, QStringLiteral("2024 Q2"));
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-single-series-accent-hover"));
        // The 80 rows fall on different days and four have no invoice date, so there are 76 days:
        // far more than the eight keys up to which labels stay level.
        chart.setXDim(dim("invoiceDate›tag"));
        chart.setAggregat(BelegAggregat::anzahl);
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-many-days-turned-labels"));
        chart.setXDim(dim("invoiceDate›monat"));
        chart.setAggregat(BelegAggregat::summe);
        // A sum without a value has nothing to draw, so the view shows its hint instead.
        chart.setYWerte({});
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-no-value"));
        // The value is set again first, so that the pickers open over a drawn chart.
        chart.setYWerte({ "grossAmount" });
        chart.xWahl()->oeffnen();
        geschrieben << mitPopover(&f.rahmen, chart.xWahl(), QStringLiteral("chart-x-picker-open"));
        chart.xWahl()->schliessen();
        chart.yWahl()->oeffnen();
        geschrieben << mitPopover(&f.rahmen, chart.yWahl(), QStringLiteral("chart-y-picker-open"));
        chart.yWahl()->schliessen();
        chart.reihenWahl()->oeffnen();
        geschrieben << mitPopover(&f.rahmen, chart.reihenWahl(), QStringLiteral("chart-series-picker-open"));
        chart.reihenWahl()->schliessen();
    }
    {
        Fenster<BelegDiagrammAnsicht> f(BelegDatenbasis::aus({}, AuswertungsBeispiel::spalten()), { 1000, 360 });
        geschrieben << bild(&f.rahmen, QStringLiteral("chart-no-rows"));
    }
    // A missing file counts as 0 bytes and fails here as well.
    for (const QString& datei : std::as_const(geschrieben))
        EXPECT_GT(QFileInfo(datei).size(), 2000) << datei.toStdString();
}

TEST(BelegAuswertungScreenshots, UnderXvfb)
{
    if (!TestEnvironment::hasProgram(QStringLiteral("xvfb-run")))
        GTEST_SKIP() << "xvfb-run (xvfb) is not installed";
    // Runs the test above in a child process with the variable set. The returned text is empty on
    // success and otherwise says what went wrong.
    const QString fehler = Screenshot::runUnderXvfb(QStringLiteral("BelegAuswertungScreenshotChild.*"), QStringLiteral("QM_AUSWERTUNG_CHILD"),
                                                    QStringLiteral("shots"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
}
