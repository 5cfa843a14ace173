// The pivot table view: its preset, its empty states, the grid it shows for its choices, and the
// pickers bound to those choices.
#include "widgets/receipts/BelegPivotAnsicht.h"
#include "widgets/receipts/DimensionenWahl.h"

#include "AuswertungsBeispiel.h"
#include "WahlTesting.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using AuswertungsBeispiel::EnglischeZahlen;

// The grid as rows of cell texts.
QList<QStringList> gitter(const BelegPivotAnsicht& ansicht)
{
    QList<QStringList> out;
    const QAbstractItemModel* m = ansicht.tabelle()->model();
    for (int z = 0; z < m->rowCount(); ++z) {
        QStringList zeile;
        for (int s = 0; s < m->columnCount(); ++s)
            zeile << m->index(z, s).data().toString();
        out << zeile;
    }
    return out;
}

BelegDatenbasis kleineBasis()
{
    return BelegDatenbasis::aus(
        {
            BelegBlatt::Zeile("1", {}, std::nullopt, { { "invoiceDate", "2024-02-10" }, { "issuer", "B" }, { "cur", "EUR" }, { "grossAmount", 10.5 } }),
            BelegBlatt::Zeile("2", {}, std::nullopt, { { "invoiceDate", "2024-01-05" }, { "issuer", "A" }, { "cur", "USD" }, { "grossAmount", 2 } }),
            BelegBlatt::Zeile("3", {}, std::nullopt, { { "invoiceDate", "2024-02-20" }, { "issuer", "A" }, { "cur", "EUR" }, { "grossAmount", "n/a" } }),
            BelegBlatt::Zeile("4", {}, std::nullopt, { { "issuer", "B" }, { "cur", "EUR" }, { "grossAmount", 1000 } }),
        },
        { { "invoiceDate", "Invoice Date", false, true }, { "issuer", "Issuer", false, false }, { "cur", "Currency", false, false },
          { "grossAmount", "Gross", true, false }, { "netAmount", "Net", true, false } });
}

} // namespace

TEST(BelegPivot, PresetRunsOnceWhenFirstShownWithRows)
{
    const EnglischeZahlen zahlen;
    BelegPivotAnsicht ansicht(BelegDatenbasis::aus({}, AuswertungsBeispiel::spalten()));
    const auto& basis = ansicht.basis();
    // Chosen while there are no rows: the message stays, and the preset does not run.
    ansicht.setZeilenDims({ AuswertungsBeispiel::dimension(AuswertungsBeispiel::basis(), "issuer.name") });
    ansicht.show();
    EXPECT_FALSE(ansicht.eingerichtet());
    EXPECT_FALSE(ansicht.zeigtTabelle());
    EXPECT_EQ(ansicht.hinweis()->text(), QStringLiteral("No fields read yet – click “Read Fields” first."));
    ASSERT_EQ(basis.zeilen.size(), 0);

    // Rows arrive while it is on screen: nothing is preset until it comes on screen again.
    ansicht.setBasis(AuswertungsBeispiel::basis());
    EXPECT_FALSE(ansicht.eingerichtet());
    EXPECT_TRUE(ansicht.zeigtTabelle());
    ansicht.hide();
    ansicht.show();
    EXPECT_TRUE(ansicht.eingerichtet());
    // "_date" comes before "invoiceDate" among the columns; its month is taken.
    ASSERT_EQ(ansicht.zeilenDims().size(), 1);
    EXPECT_EQ(ansicht.zeilenDims()[0].id(), QStringLiteral("_date›monat"));
    EXPECT_EQ(ansicht.wertSpalte(), QStringLiteral("grossAmount"));
    EXPECT_TRUE(ansicht.spaltenDims().isEmpty());
    EXPECT_EQ(ansicht.aggregat(), BelegAggregat::summe);
    EXPECT_EQ(ansicht.zeilenWahl()->beschriftung(), QStringLiteral("Date › Month"));
    EXPECT_EQ(ansicht.wertWahl()->beschriftung(), QStringLiteral("Gross Amount"));

    // Later choices stay, across showing again and a new basis.
    ansicht.setWertSpalte(QStringLiteral("netAmount"));
    ansicht.hide();
    ansicht.setBasis(AuswertungsBeispiel::basis(40));
    ansicht.show();
    EXPECT_EQ(ansicht.wertSpalte(), QStringLiteral("netAmount"));
    EXPECT_EQ(ansicht.zeilenDims()[0].id(), QStringLiteral("_date›monat"));
    const auto netto = BelegAggregat(BelegAggregat::summe).wert(BelegDatenbasis::zahlen(ansicht.basis().zeilen, "netAmount"), 40);
    ASSERT_TRUE(netto && ansicht.ergebnis().gesamt);
    EXPECT_NEAR(*ansicht.ergebnis().gesamt, *netto, 1e-9);

    // Rows but no dimensions: the row message; the value column is still preset.
    BelegPivotAnsicht ohne(BelegDatenbasis::aus({ BelegBlatt::Zeile("1", {}, std::nullopt, { { "grossAmount", 3 } }) },
                                                { { "grossAmount", "Gross", true, false } }));
    ohne.show();
    EXPECT_TRUE(ohne.zeilenDims().isEmpty());
    EXPECT_EQ(ohne.wertSpalte(), QStringLiteral("grossAmount"));
    EXPECT_EQ(ohne.hinweis()->text(), QStringLiteral("Choose at least one row dimension."));
    EXPECT_FALSE(ohne.zeigtTabelle());
}

TEST(BelegPivot, GridShowsKeysCellsAndTotals)
{
    const EnglischeZahlen zahlen;
    BelegPivotAnsicht ansicht(kleineBasis());
    ansicht.show();
    const auto& b = ansicht.basis();
    const BelegDimension monat = AuswertungsBeispiel::dimension(b, "invoiceDate›monat");
    const BelegDimension issuer = AuswertungsBeispiel::dimension(b, "issuer");
    const BelegDimension cur = AuswertungsBeispiel::dimension(b, "cur");
    ASSERT_EQ(ansicht.zeilenDims(), (QList<BelegDimension> { monat }));

    // No column dimension: the row key and "Total"; chronological with "no date" last.
    EXPECT_EQ(gitter(ansicht), (QList<QStringList> { { "Invoice Date › Month", "Total" }, { "2024-01", "2.00" }, { "2024-02", "10.50" },
                                                     { "no date", "1,000.00" }, { "Total", "1,012.50" } }));
    const QAbstractItemModel* m = ansicht.tabelle()->model();
    EXPECT_EQ(m->index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(m->index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_LT(m->index(1, 1).data(Qt::FontRole).value<QFont>().weight(), QFont::DemiBold);  // row totals regular without columns
    EXPECT_GE(m->index(4, 1).data(Qt::FontRole).value<QFont>().weight(), QFont::DemiBold);
    EXPECT_GE(m->index(0, 0).data(Qt::FontRole).value<QFont>().weight(), QFont::DemiBold);

    // Two row dimensions by a column dimension, under Average: joined keys and titles, a pair
    // without rows and a cell without numbers empty, totals over the numbers underneath.
    ansicht.setZeilenDims({ issuer, monat });
    ansicht.setSpaltenDims({ cur });
    ansicht.setAggregat(BelegAggregat::durchschnitt);
    EXPECT_EQ(gitter(ansicht), (QList<QStringList> {
                                   { "Issuer × Invoice Date › Month", "EUR", "USD", "Total" },
                                   { "B · no date", "1,000.00", "–", "1,000.00" },
                                   { "B · 2024-02", "10.50", "–", "10.50" },
                                   { "A · 2024-01", "–", "2.00", "2.00" },
                                   { "A · 2024-02", "–", "–", "–" },
                                   { "Total", "505.25", "2.00", "337.50" },
                               }));
    EXPECT_GE(m->index(1, 3).data(Qt::FontRole).value<QFont>().weight(), QFont::DemiBold);  // row totals semibold with columns

    // Count: whole numbers, ordered by row counts, the value picker greyed but keeping its column.
    ASSERT_TRUE(ansicht.wertWahl()->isEnabled());
    ansicht.aggregatWahl()->setCurrentIndex(5);
    emit ansicht.aggregatWahl()->activated(5);
    EXPECT_EQ(ansicht.aggregat(), BelegAggregat::anzahl);
    EXPECT_FALSE(ansicht.wertWahl()->isEnabled());
    EXPECT_EQ(ansicht.wertSpalte(), QStringLiteral("grossAmount"));
    ansicht.setZeilenDims({ issuer });
    EXPECT_EQ(gitter(ansicht), (QList<QStringList> { { "Issuer", "EUR", "USD", "Total" }, { "B", "2", "–", "2" }, { "A", "1", "1", "2" },
                                                     { "Total", "3", "1", "4" } }));

    // Sum and then Maximum keep the order of the sums (B 1010.5 before A 2).
    ansicht.setAggregat(BelegAggregat::maximum);
    EXPECT_EQ(ansicht.ergebnis().zeilenTexte, (QStringList { "B", "A" }));
    EXPECT_EQ(gitter(ansicht).last(), (QStringList { "Total", "1,000.00", "2.00", "1,000.00" }));
}

TEST(BelegPivot, PickersWriteTheChoicesBackAndTheGridFollows)
{
    const EnglischeZahlen zahlen;
    BelegPivotAnsicht ansicht(kleineBasis());
    ansicht.show();
    DimensionenWahl& zeilen = *ansicht.zeilenWahl();
    zeilen.oeffnen();
    WahlTesting::klicke(zeilen, QStringLiteral("Issuer"));
    ASSERT_EQ(ansicht.zeilenDims().size(), 2);
    EXPECT_EQ(ansicht.ergebnis().zeilenTexte.first(), QStringLiteral("2024-01 · A"));
    WahlTesting::klicke(zeilen, QStringLiteral("Invoice Date › Month"));
    EXPECT_EQ(ansicht.ergebnis().zeilenTexte, (QStringList { "B", "A" }));
    EXPECT_EQ(zeilen.beschriftung(), QStringLiteral("Issuer"));
    // Unchecking the last row dimension leaves the row message.
    WahlTesting::klicke(zeilen, QStringLiteral("Issuer"));
    EXPECT_FALSE(ansicht.zeigtTabelle());
    EXPECT_EQ(ansicht.hinweis()->text(), QStringLiteral("Choose at least one row dimension."));
    zeilen.schliessen();

    ansicht.setZeilenDims({ AuswertungsBeispiel::dimension(ansicht.basis(), "issuer") });
    EinzelWahl& wert = *ansicht.wertWahl();
    wert.oeffnen();
    // No row holds a net amount, so it is among the rarely used fields.
    ASSERT_NE(wert.seltenKnopf(), nullptr);
    QTest::mouseClick(wert.seltenKnopf(), Qt::LeftButton);
    WahlTesting::klicke(wert, QStringLiteral("Net"));
    EXPECT_EQ(ansicht.wertSpalte(), QStringLiteral("netAmount"));
    EXPECT_FALSE(wert.offen());
    // Every value is empty.
    EXPECT_EQ(gitter(ansicht).last(), (QStringList { "Total", "–" }));
}
