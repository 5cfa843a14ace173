// The three pickers under QTest: the search, the rare section, the limit and its numbers, the
// "None" row, choosing by a click, and choices that are not offered.
#include "widgets/receipts/DimensionenWahl.h"
#include "widgets/receipts/EinzelWahl.h"
#include "widgets/receipts/WerteWahl.h"

#include "WahlTesting.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QList<BelegDimension>& dimensionen()
{
    static const QList<BelegDimension> d = [] {
        QList<BelegDimension> out { { "issuer.name", "Issuer", std::nullopt, true } };
        for (BelegKoernung k : BelegKoernung::alle())
            out.append({ "invoiceDate", "Invoice Date", k, true });
        out.append({ "orderNumber", "Order No", std::nullopt, false });
        out.append({ "ibans", "IBAN", std::nullopt, false });
        return out;
    }();
    return d;
}

const QList<BelegBlatt::Spalte>& werteSpalten()
{
    static const QList<BelegBlatt::Spalte> s {
        { "grossAmount", "Gross", true, false }, { "netAmount", "Net", true, false }, { "tip", "Tip", true, false },
    };
    return s;
}

} // namespace

TEST(BelegWahl, SearchFindsTitlesAndKeysIgnoringCase)
{
    DimensionenWahl wahl(QStringLiteral("Rows"), 3);
    wahl.setAlle(dimensionen());
    wahl.show();
    wahl.oeffnen();
    const QString gruppe1 = QStringLiteral("▸ Rarely used fields (1)"), gruppe2 = QStringLiteral("▸ Rarely used fields (2)");
    const QString offen1 = QStringLiteral("▾ Rarely used fields (1)");
    struct Case {
        const char* suche;
        QStringList zeilen;
    };
    const Case cases[] {
        { "", { "Issuer", "Invoice Date › Day", "Invoice Date › Month", "Invoice Date › Quarter", "Invoice Date › Year", gruppe2 } },
        // The granularity is part of the title; case is ignored.
        { "MONTH", { "Invoice Date › Month" } },
        // "invoicedate" is only in the key (the title has a blank).
        { "invoicedate", { "Invoice Date › Day", "Invoice Date › Month", "Invoice Date › Quarter", "Invoice Date › Year" } },
        { "ISSUER.NAME", { "Issuer" } },
        // Only a rare entry matches: the section is open although the user never opened it.
        { "order", { offen1, "Order No" } },
        // A single blank is a search for a blank.
        { " ", { "Invoice Date › Day", "Invoice Date › Month", "Invoice Date › Quarter", "Invoice Date › Year", offen1, "Order No" } },
        { "zzz", { "No matching field." } },
        // Diacritics are not folded.
        { "íssuer", { "No matching field." } },
    };
    for (const Case& c : cases) {
        wahl.suchfeld()->setText(QString::fromUtf8(c.suche));
        EXPECT_EQ(WahlTesting::texte(wahl), c.zeilen) << '"' << c.suche << '"';
    }

    // The value picker searches title and id, and shows nothing where nothing matches.
    WerteWahl werte(QStringLiteral("Y axis"));
    werte.setAlle(werteSpalten(), { "tip" });
    werte.suchfeld()->setText(QStringLiteral("AMOUNT"));
    EXPECT_EQ(WahlTesting::texte(werte), (QStringList { "Gross", "Net" }));
    werte.suchfeld()->setText(QStringLiteral("xyz"));
    EXPECT_EQ(WahlTesting::texte(werte), QStringList());

    // The single-choice picker looks at the names only.
    EinzelWahl einzel(QStringLiteral("Value"), false);
    einzel.setAlle({ { "grossAmount", "Gross", true }, { "netAmount", "Net", true } });
    einzel.suchfeld()->setText(QStringLiteral("amount"));
    EXPECT_EQ(WahlTesting::texte(einzel), (QStringList { "No matching field." }));
    einzel.suchfeld()->setText(QStringLiteral("gro"));
    EXPECT_EQ(WahlTesting::texte(einzel), (QStringList { "Gross" }));
}

TEST(BelegWahl, RareSectionCountsItsMatchesAndOpensByTheUserOrBySearching)
{
    WerteWahl wahl(QStringLiteral("Y axis"));
    wahl.setAlle(werteSpalten(), { "netAmount", "tip" });
    wahl.show();
    wahl.oeffnen();
    ASSERT_TRUE(wahl.offen());
    EXPECT_EQ(WahlTesting::texte(wahl), (QStringList { "Gross", "▸ Rarely used fields (2)" }));
    ASSERT_NE(wahl.seltenKnopf(), nullptr);
    EXPECT_EQ(wahl.seltenKnopf()->arrowType(), Qt::RightArrow);

    // The user opens it; the state is kept across closing and opening.
    QTest::mouseClick(wahl.seltenKnopf(), Qt::LeftButton);
    EXPECT_TRUE(wahl.seltenOffen());
    EXPECT_EQ(WahlTesting::texte(wahl), (QStringList { "Gross", "▾ Rarely used fields (2)", "Net", "Tip" }));
    EXPECT_EQ(wahl.seltenKnopf()->arrowType(), Qt::DownArrow);
    wahl.schliessen();
    wahl.oeffnen();
    EXPECT_EQ(WahlTesting::texte(wahl), (QStringList { "Gross", "▾ Rarely used fields (2)", "Net", "Tip" }));

    // Collapsed by the user, then a search: open with the count of its matches. A collapse during
    // the search keeps it open and takes effect once the search is cleared.
    QTest::mouseClick(wahl.seltenKnopf(), Qt::LeftButton);
    EXPECT_FALSE(wahl.seltenOffen());
    // "t" is in the ids of all three ("grossAmount").
    wahl.suchfeld()->setText(QStringLiteral("t"));
    EXPECT_EQ(WahlTesting::texte(wahl), (QStringList { "Gross", "▾ Rarely used fields (2)", "Net", "Tip" }));
    wahl.suchfeld()->setText(QStringLiteral("ti"));
    EXPECT_EQ(WahlTesting::texte(wahl), (QStringList { "▾ Rarely used fields (1)", "Tip" }));
    QTest::mouseClick(wahl.seltenKnopf(), Qt::LeftButton);
    EXPECT_FALSE(wahl.seltenOffen());
    EXPECT_EQ(WahlTesting::texte(wahl), (QStringList { "▾ Rarely used fields (1)", "Tip" }));
    wahl.schliessen();
    wahl.oeffnen();
    EXPECT_EQ(wahl.suche(), QStringLiteral("ti"));
    wahl.suchfeld()->clear();
    EXPECT_EQ(WahlTesting::texte(wahl), (QStringList { "Gross", "▸ Rarely used fields (2)" }));

    // No rare columns: no section.
    WerteWahl ohne(QStringLiteral("Y axis"));
    ohne.setAlle(werteSpalten(), {});
    EXPECT_EQ(WahlTesting::texte(ohne), (QStringList { "Gross", "Net", "Tip" }));
    EXPECT_EQ(ohne.seltenKnopf(), nullptr);

    // Only rare elements in a single-choice picker with "None": the None row, then the section.
    EinzelWahl einzel(QStringLiteral("Series"), true);
    einzel.setAlle({ { "a", "Alpha", false }, { "b", "Beta", false } });
    EXPECT_EQ(WahlTesting::texte(einzel), (QStringList { "✓ None", "▸ Rarely used fields (2)" }));
}

TEST(BelegWahl, TheLimitGreysUncheckedRowsAndPositionsAreRenumbered)
{
    DimensionenWahl wahl(QStringLiteral("Columns"), 2);
    wahl.setAlle(dimensionen());
    QSignalSpy geaendert(&wahl, &DimensionenWahl::gewaehltGeaendert);
    wahl.show();
    wahl.oeffnen();
    EXPECT_EQ(wahl.beschriftung(), QStringLiteral("None"));

    WahlTesting::klicke(wahl, QStringLiteral("Issuer"));
    WahlTesting::klicke(wahl, QStringLiteral("Invoice Date › Month"));
    EXPECT_EQ(geaendert.count(), 2);
    EXPECT_EQ(wahl.beschriftung(), QStringLiteral("Issuer × Invoice Date › Month"));
    EXPECT_EQ(WahlTesting::zustaende(wahl),
              (QStringList { "[x] Issuer 1", "[ ] Invoice Date › Day (off)", "[x] Invoice Date › Month 2", "[ ] Invoice Date › Quarter (off)",
                             "[ ] Invoice Date › Year (off)", "▸ Rarely used fields (2)" }));
    // A greyed row does nothing.
    WahlTesting::klicke(wahl, QStringLiteral("Invoice Date › Year"));
    EXPECT_EQ(geaendert.count(), 2);
    EXPECT_EQ(wahl.gewaehlt().size(), 2);

    // Unchecking the first moves the second up and frees the other rows.
    WahlTesting::klicke(wahl, QStringLiteral("Issuer"));
    EXPECT_EQ(wahl.gewaehlt(), (QList<BelegDimension> { dimensionen()[2] }));
    EXPECT_EQ(WahlTesting::zustaende(wahl).mid(0, 3),
              (QStringList { "[ ] Issuer", "[ ] Invoice Date › Day", "[x] Invoice Date › Month 1" }));
    // The pop-over stays open for further clicks.
    EXPECT_TRUE(wahl.offen());

    // A limit of 0: nothing can be chosen, but what is chosen shows checked and can be unchecked.
    DimensionenWahl null(QStringLiteral("Rows"), 0);
    null.setAlle(dimensionen());
    null.setGewaehlt({ dimensionen()[0] });
    null.show();
    null.oeffnen();
    EXPECT_EQ(WahlTesting::zustaende(null).mid(0, 2), (QStringList { "[x] Issuer 1", "[ ] Invoice Date › Day (off)" }));
    WahlTesting::klicke(null, QStringLiteral("Issuer"));
    EXPECT_TRUE(null.gewaehlt().isEmpty());
    EXPECT_EQ(WahlTesting::zustaende(null).mid(0, 1), (QStringList { "[ ] Issuer (off)" }));

    // A chosen dimension that differs from the offered one in its frequency alone is another one:
    // unchecked, and checking the offered one adds it.
    BelegDimension anders = dimensionen()[0];
    anders.haeufig = false;
    DimensionenWahl drei(QStringLiteral("Rows"), 3);
    drei.setAlle(dimensionen());
    drei.setGewaehlt({ anders });
    drei.show();
    drei.oeffnen();
    EXPECT_EQ(WahlTesting::zustaende(drei).mid(0, 1), (QStringList { "[ ] Issuer" }));
    WahlTesting::klicke(drei, QStringLiteral("Issuer"));
    EXPECT_EQ(drei.gewaehlt(), (QList<BelegDimension> { anders, dimensionen()[0] }));
    EXPECT_EQ(drei.beschriftung(), QStringLiteral("Issuer × Issuer"));
}

TEST(BelegWahl, SingleChoiceChoosesByOneClickAndCloses)
{
    EinzelWahlVon<BelegDimension> wahl(
        QStringLiteral("Series"), [](const BelegDimension& d) { return d.titel(); }, [](const BelegDimension& d) { return d.haeufig; },
        [](const BelegDimension& d) { return d.id(); }, true);
    QList<std::optional<BelegDimension>> gehoert;
    wahl.beiAenderung([&](const std::optional<BelegDimension>& d) { gehoert.append(d); });
    wahl.setAlle(dimensionen());
    EinzelWahl& w = *wahl.widget();
    w.show();
    EXPECT_EQ(w.beschriftung(), QStringLiteral("None"));
    EXPECT_EQ(w.knopf()->accessibleName(), QStringLiteral("Series: None"));

    QTest::mouseClick(w.knopf(), Qt::LeftButton);
    ASSERT_TRUE(w.offen());
    EXPECT_EQ(WahlTesting::texte(w).mid(0, 3), (QStringList { "✓ None", "Issuer", "Invoice Date › Day" }));
    w.suchfeld()->setText(QStringLiteral("quar"));
    WahlTesting::klicke(w, QStringLiteral("Invoice Date › Quarter"));
    EXPECT_FALSE(w.offen());
    ASSERT_EQ(gehoert.size(), 1);
    EXPECT_EQ(gehoert[0], dimensionen()[3]);
    EXPECT_EQ(wahl.gewaehlt(), dimensionen()[3]);
    EXPECT_EQ(w.beschriftung(), QStringLiteral("Invoice Date › Quarter"));

    // Opened again: the same search, the checkmark on the new choice.
    QTest::mouseClick(w.knopf(), Qt::LeftButton);
    ASSERT_TRUE(w.offen());
    EXPECT_EQ(w.suche(), QStringLiteral("quar"));
    EXPECT_EQ(WahlTesting::texte(w), (QStringList { "None", "✓ Invoice Date › Quarter" }));
    // A click on the button while open only closes.
    QTest::mouseClick(w.knopf(), Qt::LeftButton);
    EXPECT_FALSE(w.offen());

    // "None" chooses nothing and closes; it stays above "No matching field.".
    w.oeffnen();
    w.suchfeld()->setText(QStringLiteral("zzz"));
    EXPECT_EQ(WahlTesting::texte(w), (QStringList { "None", "No matching field." }));
    WahlTesting::klicke(w, QStringLiteral("None"));
    EXPECT_FALSE(w.offen());
    ASSERT_EQ(gehoert.size(), 2);
    EXPECT_FALSE(gehoert[1]);
    EXPECT_EQ(w.beschriftung(), QStringLiteral("None"));

    // A choice that is not offered stays: the button shows its name, no row is marked.
    BelegDimension fremd { "vat", "VAT", std::nullopt, true };
    wahl.setGewaehlt(fremd);
    w.suchfeld()->clear();
    EXPECT_EQ(w.beschriftung(), QStringLiteral("VAT"));
    for (const QString& t : WahlTesting::texte(w))
        EXPECT_FALSE(t.startsWith(u'✓')) << t.toStdString();

    // Without "None": nothing is marked while nothing is chosen.
    EinzelWahl ohne(QStringLiteral("X axis"), false);
    ohne.setAlle({ { "a", "Alpha", true } });
    EXPECT_EQ(WahlTesting::texte(ohne), (QStringList { "Alpha" }));
    EXPECT_EQ(ohne.beschriftung(), QStringLiteral("None"));
}

TEST(BelegWahl, ValueIdsThatNoColumnHasStayInTheCaption)
{
    WerteWahl wahl(QStringLiteral("Y axis"));
    wahl.setAlle(werteSpalten(), {});
    wahl.setGewaehlt({ "vatAmount", "netAmount" });
    QSignalSpy geaendert(&wahl, &WerteWahl::gewaehltGeaendert);
    wahl.show();
    wahl.oeffnen();
    EXPECT_EQ(wahl.beschriftung(), QStringLiteral("vatAmount, Net"));
    EXPECT_EQ(WahlTesting::zustaende(wahl), (QStringList { "[ ] Gross", "[x] Net", "[ ] Tip" }));
    WahlTesting::klicke(wahl, QStringLiteral("Gross"));
    WahlTesting::klicke(wahl, QStringLiteral("Net"));
    EXPECT_EQ(wahl.gewaehlt(), (QStringList { "vatAmount", "grossAmount" }));
    EXPECT_EQ(wahl.beschriftung(), QStringLiteral("vatAmount, Gross"));
    EXPECT_EQ(geaendert.count(), 2);
    wahl.setGewaehlt({});
    EXPECT_EQ(wahl.beschriftung(), QStringLiteral("None"));
}

TEST(BelegWahl, TheKeyboardChoosesToo)
{
    EinzelWahl wahl(QStringLiteral("X axis"), false);
    wahl.setAlle({ { "a", "Alpha", true }, { "b", "Beta", true } });
    QSignalSpy geaendert(&wahl, &EinzelWahl::gewaehltGeaendert);
    wahl.show();
    wahl.oeffnen();
    ASSERT_TRUE(wahl.offen());
    QTest::keyClicks(wahl.suchfeld(), QStringLiteral("b"));
    // Return in the search field does nothing; Down goes to the first row, Return chooses it.
    QTest::keyClick(wahl.suchfeld(), Qt::Key_Return);
    EXPECT_EQ(geaendert.count(), 0);
    QTest::keyClick(wahl.suchfeld(), Qt::Key_Down);
    ASSERT_TRUE(wahl.liste()->hasFocus());
    QTest::keyClick(wahl.liste(), Qt::Key_Return);
    ASSERT_EQ(geaendert.count(), 1);
    EXPECT_EQ(geaendert[0][0].value<qsizetype>(), 1);
    EXPECT_FALSE(wahl.offen());

    // Space toggles a checkbox row.
    WerteWahl werte(QStringLiteral("Y axis"));
    werte.setAlle({ { "a", "Alpha", true, false }, { "b", "Beta", true, false } }, {});
    werte.show();
    werte.oeffnen();
    QTest::keyClick(werte.suchfeld(), Qt::Key_Down);
    QTest::keyClick(werte.liste(), Qt::Key_Down);
    QTest::keyClick(werte.liste(), Qt::Key_Space);
    EXPECT_EQ(werte.gewaehlt(), (QStringList { "b" }));
    QTest::keyClick(werte.liste(), Qt::Key_Space);
    EXPECT_TRUE(werte.gewaehlt().isEmpty());
}
