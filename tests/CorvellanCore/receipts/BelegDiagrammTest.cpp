#include "receipts/BelegDiagramm.h"

#include "BelegTesting.h"
#include "BelegZufall.h"
#include "receipts/BelegPivot.h"

#include <gtest/gtest.h>

#include <limits>

namespace BelegDiagramm {
inline void PrintTo(const Punkt& p, std::ostream* os)
{
    *os << '(' << p.x.toStdString() << " | " << p.reihe.toStdString() << " = " << p.y << ')';
}
} // namespace BelegDiagramm

namespace {

using BelegDiagramm::Punkt;

// Months January to March 2024 and one row without a date; issuers A, B and one without; net
// and gross amounts with gaps and an unreadable one.
const BelegDatenbasis& basis()
{
    static const BelegDatenbasis b = BelegDatenbasis::aus(
        {
            zeile("1", { { "invoiceDate", "2024-02-10" }, { "issuer", "B" }, { "net", 10 }, { "gross", 12 } }),
            zeile("2", { { "invoiceDate", "2024-01-05" }, { "issuer", "A" }, { "net", 1 }, { "gross", 2 } }),
            zeile("3", { { "invoiceDate", "2024-02-20" }, { "issuer", "A" }, { "net", 3 }, { "gross", "n/a" } }),
            zeile("4", { { "issuer", "B" }, { "net", 100 }, { "gross", 119 } }),
            zeile("5", { { "invoiceDate", "2024-01-31" }, { "net", 5 } }),
            zeile("6", { { "invoiceDate", "2024-03-01" }, { "issuer", "A" }, { "net", "-" } }),
        },
        { { "invoiceDate", "Invoice Date", false, true }, { "issuer", "Issuer", false, false }, { "net", "Net", true, false },
          { "gross", "Gross", true, false } });
    return b;
}

BelegDimension dim(const QString& id)
{
    for (const BelegDimension& d : basis().dimensionen)
        if (d.id() == id)
            return d;
    ADD_FAILURE() << id.toStdString();
    return {};
}

} // namespace

TEST(BelegDiagramm, PointsPerXKeyAndSeries)
{
    const QString ohneDatum = BelegDimension::ohneDatum(), ohneAngabe = BelegDimension::ohneAngabe();
    const auto monat = dim("invoiceDate›monat");
    const auto issuer = dim("issuer");
    using A = BelegAggregat;
    struct Case {
        const char* name;
        std::optional<BelegDimension> x, reihe;
        QStringList y;
        BelegAggregat aggregat;
        QList<Punkt> erwartet;
    };
    const Case cases[] {
        { "no X dimension", std::nullopt, issuer, { "net" }, A::summe, {} },
        // Chronological, no date last although its total is the largest.
        { "one value, no series", monat, std::nullopt, { "net" }, A::summe,
          { { "2024-01", "", 6 }, { "2024-02", "", 13 }, { ohneDatum, "", 100 } } },
        // March has a row but no number: no point and no place on the axis.
        { "one value by issuer", monat, issuer, { "net" }, A::summe,
          { { "2024-01", "A", 1 }, { "2024-01", ohneAngabe, 5 }, { "2024-02", "A", 3 }, { "2024-02", "B", 10 }, { ohneDatum, "B", 100 } } },
        { "series by a date dimension", issuer, monat, { "gross" }, A::maximum,
          { { "B", "2024-02", 12 }, { "B", ohneDatum, 119 }, { "A", "2024-01", 2 } } },
        // By totals, largest first: B (110), not stated (5), A (4).
        { "plain X by totals", issuer, std::nullopt, { "net" }, A::summe,
          { { "B", "", 110 }, { ohneAngabe, "", 5 }, { "A", "", 4 } } },
        // Two values: the series are the columns by title, the series dimension is ignored.
        { "two values", monat, issuer, { "net", "gross" }, A::summe,
          { { "2024-01", "Gross", 2 }, { "2024-01", "Net", 6 }, { "2024-02", "Gross", 12 }, { "2024-02", "Net", 13 },
            { ohneDatum, "Gross", 119 }, { ohneDatum, "Net", 100 } } },
        { "two values under Count: the row counts", monat, std::nullopt, { "net", "gross" }, A::anzahl,
          { { "2024-01", "Gross", 2 }, { "2024-01", "Net", 2 }, { "2024-02", "Gross", 2 }, { "2024-02", "Net", 2 },
            { "2024-03", "Gross", 1 }, { "2024-03", "Net", 1 }, { ohneDatum, "Gross", 1 }, { ohneDatum, "Net", 1 } } },
        { "an unknown value id names its series", issuer, std::nullopt, { "net", "tip" }, A::maximum,
          { { "B", "Net", 100 }, { ohneAngabe, "Net", 5 }, { "A", "Net", 3 } } },
        { "no value under Count", monat, std::nullopt, {}, A::anzahl,
          { { "2024-01", "", 2 }, { "2024-02", "", 2 }, { "2024-03", "", 1 }, { ohneDatum, "", 1 } } },
        { "no value under Sum", monat, std::nullopt, {}, A::summe, {} },
        // Rows without an issuer have no gross amount: no point for them.
        { "average skips keys without numbers", issuer, std::nullopt, { "gross" }, A::durchschnitt,
          { { "B", "", 65.5 }, { "A", "", 2 } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BelegDiagramm::punkte(basis(), c.x, c.reihe, c.y, c.aggregat), c.erwartet) << c.name;
}

TEST(BelegDiagramm, SeriesNamesAreOrderedAsPlainTextAndPointsThatAreNotFiniteAreLeftOut)
{
    const double gross = std::numeric_limits<double>::max();
    const BelegDatenbasis b = BelegDatenbasis::aus(
        {
            zeile("1", { { "k", "x" }, { "s", "b" }, { "n", 1 } }),
            zeile("2", { { "k", "x" }, { "s", "B" }, { "n", 1 } }),
            zeile("3", { { "k", "x" }, { "s", QStringLiteral("\U0001F600") }, { "n", 1 } }),
            zeile("4", { { "k", "x" }, { "s", QStringLiteral("\uFF21") }, { "n", 1 } }),
            zeile("5", { { "k", "x" }, { "s", "big" }, { "n", gross } }),
            zeile("6", { { "k", "x" }, { "s", "big" }, { "n", gross } }),
            zeile("7", { { "k", "y" }, { "s", "big" }, { "n", gross } }),
            zeile("8", { { "k", "y" }, { "s", "big" }, { "n", gross } }),
        },
        { { "k", "K", false, false }, { "s", "S", false, false }, { "n", "N", true, false } });
    const auto p = BelegDiagramm::punkte(b, b.dimensionen[0], b.dimensionen[1], { "n" }, BelegAggregat::summe);
    // x's "big" and all of y overflow; y has no point left and no place.
    EXPECT_EQ(p, (QList<Punkt> { { "x", "B", 1 }, { "x", "b", 1 }, { "x", QStringLiteral("\uFF21"), 1 }, { "x", QStringLiteral("\U0001F600"), 1 } }));
    EXPECT_EQ(p.first().id(), QStringLiteral("x|B"));
}

// On a sheet large enough to be read in parts by several workers, the points are the pivot's cells
// (which are compared with pandas) and the X keys the pivot's rows: the same grouping, numbers and
// order, whichever part a key is first met in.
TEST(BelegDiagramm, PointsOfALargeSheetAreThePivotsCells)
{
    const Umgebung umgebung("UTC");
    const BelegDatenbasis b = BelegDatenbasis::aus(BelegZufall::zeilen(20000), BelegZufall::spalten());
    auto dim = [&](const QString& id) {
        for (const BelegDimension& d : b.dimensionen)
            if (d.id() == id)
                return d;
        return BelegDimension();
    };
    for (const char* x : { "invoiceDate›monat", "issuer.name" }) {
        SCOPED_TRACE(x);
        const BelegDimension xd = dim(QString::fromUtf8(x)), reihe = dim("currency");
        for (BelegAggregat a : { BelegAggregat(BelegAggregat::summe), BelegAggregat(BelegAggregat::median), BelegAggregat(BelegAggregat::anzahl) }) {
            const auto punkte = BelegDiagramm::punkte(b, xd, reihe, { "grossAmount" }, a);
            const BelegPivotErgebnis e = BelegPivot::berechnen(b, { xd }, { reihe }, "grossAmount", a);
            QList<Punkt> erwartet;
            for (qsizetype i = 0; i < e.zeilenTexte.size(); ++i) {
                QList<Punkt> zeile;
                for (qsizetype j = 0; j < e.spaltenTexte.size(); ++j)
                    if (const auto v = e.zelle(i, j))
                        zeile.append({ e.zeilenTexte[i], e.spaltenTexte[j], *v });
                std::stable_sort(zeile.begin(), zeile.end(), [](const Punkt& p, const Punkt& q) { return BelegOrdnung::textVor(p.reihe, q.reihe); });
                erwartet += zeile;
            }
            // The X order by totals is the pivot's only for a date dimension or under Count, where
            // both sum the same numbers; otherwise compare the points as a set.
            if (xd.zeitlich() || a == BelegAggregat::anzahl) {
                EXPECT_EQ(punkte, erwartet) << a.rohwert().toStdString();
            } else {
                auto id = [](const Punkt& p) { return p.id(); };
                QHash<QString, double> ist, soll;
                for (const Punkt& p : punkte)
                    ist.insert(id(p), p.y);
                for (const Punkt& p : erwartet)
                    soll.insert(id(p), p.y);
                EXPECT_EQ(ist, soll) << a.rohwert().toStdString();
            }
        }
    }
}
