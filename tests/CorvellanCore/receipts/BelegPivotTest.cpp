#include "receipts/BelegPivot.h"

#include "BelegTesting.h"
#include "BelegZufall.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

BelegDimension dim(const BelegDatenbasis& basis, const QString& id)
{
    for (const BelegDimension& d : basis.dimensionen)
        if (d.id() == id)
            return d;
    ADD_FAILURE() << "no dimension " << id.toStdString();
    return {};
}

QStringList strings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& x : v.toArray())
        out << x.toString();
    return out;
}

bool nahe(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

void vergleiche(const char* was, std::optional<double> unser, std::optional<double> pandas)
{
    if (!pandas) {
        EXPECT_FALSE(unser) << was << ": ours " << *unser << ", pandas none";
    } else if (!unser) {
        ADD_FAILURE() << was << ": ours none, pandas " << *pandas;
    } else {
        EXPECT_TRUE(nahe(*unser, *pandas)) << was << ": ours " << *unser << ", pandas " << *pandas;
    }
}

using Schluesselwerte = QHash<QStringList, double>;

Schluesselwerte werteVon(const QJsonArray& eintraege)
{
    Schluesselwerte out;
    for (const QJsonValue& e : eintraege)
        out.insert(strings(e.toArray()[0]), e.toArray()[1].toDouble());
    return out;
}

std::optional<double> suche(const Schluesselwerte& werte, const QStringList& key)
{
    const auto it = werte.constFind(key);
    return it == werte.cend() ? std::nullopt : std::optional<double>(*it);
}

struct Kombination {
    QStringList zeilen, spalten;
};

// The rows pivoted each way under all six aggregates, every cell and total compared with pandas;
// the order of rows and columns checked against pandas' sums of the numbers.
void mitPandasVergleichen(const QList<BelegBlatt::Zeile>& zeilen, const QList<Kombination>& kombinationen)
{
    const BelegDatenbasis basis = BelegDatenbasis::aus(zeilen, BelegZufall::spalten());

    QJsonArray rows, combos;
    for (const BelegBlatt::Zeile& z : zeilen) {
        QJsonObject o;
        for (auto it = z.werte.cbegin(); it != z.werte.cend(); ++it)
            o.insert(it.key(), *it);
        rows.append(o);
    }
    for (const Kombination& k : kombinationen)
        combos.append(QJsonObject { { "rows", QJsonArray::fromStringList(k.zeilen) }, { "cols", QJsonArray::fromStringList(k.spalten) } });
    const QJsonObject auftrag { { "rows", rows }, { "combos", combos }, { "ohneDatum", BelegDimension::ohneDatum() },
                             { "ohneAngabe", BelegDimension::ohneAngabe() } };
    const auto py = TestEnvironment::run(TestEnvironment::pythonProgram(), { QStringLiteral(QM_TEST_DIR "/pandas_pivot.py") },
                                         QJsonDocument(auftrag).toJson(QJsonDocument::Compact), 120000);
    ASSERT_TRUE(py.ok()) << py.standardError.constData();
    const QJsonArray antwort = QJsonDocument::fromJson(py.standardOutput).array();
    ASSERT_EQ(antwort.size(), kombinationen.size());

    for (qsizetype k = 0; k < kombinationen.size(); ++k) {
        QList<BelegDimension> zDims, sDims;
        for (const QString& id : kombinationen[k].zeilen)
            zDims << dim(basis, id);
        for (const QString& id : kombinationen[k].spalten)
            sDims << dim(basis, id);
        const QJsonObject erwartet = antwort[k].toObject();
        for (BelegAggregat aggregat : BelegAggregat::alle()) {
            SCOPED_TRACE(kombinationen[k].zeilen.join(u',').toStdString() + " by " + kombinationen[k].spalten.join(u',').toStdString() + ", "
                         + aggregat.rohwert().toStdString());
            const BelegPivotErgebnis e = BelegPivot::berechnen(basis, zDims, sDims, QStringLiteral("grossAmount"), aggregat);
            const QJsonObject p = erwartet[aggregat.rohwert()].toObject();

            QHash<std::pair<QStringList, QStringList>, double> zellen;
            for (const QJsonValue& c : p["cells"].toArray())
                zellen.insert({ strings(c.toArray()[0]), strings(c.toArray()[1]) }, c.toArray()[2].toDouble());
            const Schluesselwerte zeilenWerte = werteVon(p["rows"].toArray()), spaltenWerte = werteVon(p["cols"].toArray());

            // The same groups: every row pandas counts is a row here, and no other.
            const Schluesselwerte groessen = werteVon(erwartet["anzahl"].toObject()["rows"].toArray());
            ASSERT_EQ(e.zeilenSchluessel.size(), groessen.size());
            ASSERT_EQ(e.spaltenSchluessel.size(), sDims.isEmpty() ? 1 : erwartet["anzahl"].toObject()["cols"].toArray().size());
            qsizetype gefunden = 0;
            for (qsizetype i = 0; i < e.zeilenSchluessel.size(); ++i) {
                ASSERT_TRUE(groessen.contains(e.zeilenSchluessel[i])) << e.zeilenTexte[i].toStdString();
                EXPECT_EQ(e.zeilenTexte[i], e.zeilenSchluessel[i].join(QStringLiteral(" · ")));
                for (qsizetype j = 0; j < e.spaltenSchluessel.size(); ++j) {
                    const auto it = zellen.constFind({ e.zeilenSchluessel[i], e.spaltenSchluessel[j] });
                    gefunden += it != zellen.cend();
                    vergleiche("cell", e.zelle(i, j), it == zellen.cend() ? std::nullopt : std::optional<double>(*it));
                }
                vergleiche("row total", e.zeilenWerte[i], suche(zeilenWerte, e.zeilenSchluessel[i]));
            }
            EXPECT_EQ(gefunden, zellen.size()) << "pandas has cells that are not here";
            if (!sDims.isEmpty())
                for (qsizetype j = 0; j < e.spaltenSchluessel.size(); ++j)
                    vergleiche("column total", e.spaltenWerte[j], suche(spaltenWerte, e.spaltenSchluessel[j]));
            else
                vergleiche("column total", e.spaltenWerte[0], p["grand"].isNull() ? std::nullopt : std::optional<double>(p["grand"].toDouble()));
            vergleiche("grand total", e.gesamt, p["grand"].isNull() ? std::nullopt : std::optional<double>(p["grand"].toDouble()));

            // Order: chronological for a date dimension first, else by the sums of the numbers
            // (row counts under Count), largest first.
            auto pruefeOrdnung = [&](const QList<QStringList>& keys, const QStringList& texte, const QList<BelegDimension>& dims,
                                     const Schluesselwerte& summen, const Schluesselwerte& zahlen) {
                if (dims.isEmpty())
                    return;
                for (qsizetype i = 1; i < keys.size(); ++i) {
                    if (dims.first().zeitlich()) {
                        if (texte[i - 1] == BelegDimension::ohneDatum()) {
                            ADD_FAILURE() << "no date is not last";
                        } else if (texte[i] != BelegDimension::ohneDatum()) {
                            EXPECT_TRUE(BelegOrdnung::textVor(texte[i - 1], texte[i])) << texte[i - 1].toStdString() << " / " << texte[i].toStdString();
                        }
                    } else {
                        const Schluesselwerte& w = aggregat == BelegAggregat::anzahl ? zahlen : summen;
                        EXPECT_GE(w.value(keys[i - 1]) + 1e-6, w.value(keys[i])) << texte[i - 1].toStdString() << " / " << texte[i].toStdString();
                    }
                }
            };
            pruefeOrdnung(e.zeilenSchluessel, e.zeilenTexte, zDims, werteVon(erwartet["rowSums"].toArray()), groessen);
            pruefeOrdnung(e.spaltenSchluessel, e.spaltenTexte, sDims, werteVon(erwartet["colSums"].toArray()),
                          werteVon(erwartet["anzahl"].toObject()["cols"].toArray()));
        }
    }
}

} // namespace

TEST(BelegPivot, EveryCellAndTotalMatchesPandas)
{
    QM_REQUIRE_PYTHON_MODULE("pandas");
    const Umgebung umgebung("UTC");
    mitPandasVergleichen(BelegZufall::zeilen(2000), {
                                                 { { "invoiceDate›monat" }, {} },
                                                 { { "issuer.name" }, { "currency" } },
                                                 { { "issuer.name", "invoiceDate›jahr" }, { "currency", "invoiceDate›quartal" } },
                                                 { { "invoiceDate›tag", "currency", "issuer.name" }, { "invoiceDate›jahr" } },
                                             });
}

// Enough rows to be read in parts by several workers: keys first met in later parts, and numbers
// added across part boundaries in row order.
TEST(BelegPivot, ALargeSheetReadInPartsMatchesPandas)
{
    QM_REQUIRE_PYTHON_MODULE("pandas");
    const Umgebung umgebung("UTC");
    mitPandasVergleichen(BelegZufall::zeilen(20000), {
                                                  { { "issuer.name", "invoiceDate›monat" }, { "currency" } },
                                                  { { "invoiceDate›tag" }, {} },
                                              });
}

TEST(BelegPivot, GroupsAreTheTuplesOfKeysNotTheirJoinedText)
{
    const QList<BelegBlatt::Spalte> s { { "a", "A", false, false }, { "b", "B", false, false }, { "n", "N", true, false } };
    const BelegDatenbasis basis = BelegDatenbasis::aus(
        { zeile("1", { { "a", "A · B" }, { "b", "C" }, { "n", 1 } }), zeile("2", { { "a", "A" }, { "b", "B · C" }, { "n", 2 } }),
          zeile("3", { { "a", "A" }, { "b", "B · C" }, { "n", 4 } }) },
        s);
    const BelegPivotErgebnis e = BelegPivot::berechnen(basis, { basis.dimensionen[0], basis.dimensionen[1] }, {}, "n", BelegAggregat::summe);
    EXPECT_EQ(e.zeilenSchluessel, (QList<QStringList> { { "A", "B · C" }, { "A · B", "C" } }));
    EXPECT_EQ(e.zeilenTexte, (QStringList { "A · B · C", "A · B · C" }));
    EXPECT_EQ(e.zeilenWerte, (QList<std::optional<double>> { 6, 1 }));
    EXPECT_EQ(e.gesamt, 7);
}

TEST(BelegPivot, CellsTotalsAndTheirGaps)
{
    const double gross = std::numeric_limits<double>::max();
    const QList<BelegBlatt::Spalte> s { { "k", "Kind", false, false }, { "c", "Cur", false, false }, { "n", "N", true, false } };
    const BelegDatenbasis basis = BelegDatenbasis::aus(
        {
            zeile("1", { { "k", "x" }, { "c", "EUR" }, { "n", 1 } }),
            zeile("2", { { "k", "x" }, { "c", "EUR" }, { "n", 9 } }),
            zeile("3", { { "k", "x" }, { "c", "USD" }, { "n", 2 } }),
            zeile("4", { { "k", "y" }, { "c", "USD" }, { "n", "n/a" } }),
            zeile("5", { { "k", "z" }, { "c", "EUR" }, { "n", gross } }),
            zeile("6", { { "k", "z" }, { "c", "EUR" }, { "n", gross } }),
        },
        s);
    const BelegDimension k = basis.dimensionen[0], c = basis.dimensionen[1];
    using O = std::optional<double>;
    const O leer;
    struct Case {
        BelegAggregat aggregat;
        QStringList zeilenTexte;
        QList<O> zellen;  // row-major, × EUR, USD
        QList<O> zeilen, spalten;
        O gesamt;
    };
    const Case cases[] {
        // z's sum goes past the double range: not finite, so empty; the order still puts it first.
        { BelegAggregat::summe, { "z", "x", "y" }, { leer, leer, 10, 2, leer, leer }, { leer, 12, leer }, { leer, 2 }, leer },
        // Totals are the median of the numbers underneath (x: 1, 9, 2), not of the cells' medians
        // (5 and 2); the median of two largest doubles is that double, not an overflow.
        { BelegAggregat::median, { "z", "x", "y" }, { gross, leer, 5, 2, leer, leer }, { gross, 2, leer }, { gross * 0.5, 2 }, 9 },
        { BelegAggregat::maximum, { "z", "x", "y" }, { gross, leer, 9, 2, leer, leer }, { gross, 9, leer }, { gross, 2 }, gross },
        // Ordered by row counts; a pair without rows is empty under Count too, and a row without a
        // number still counts.
        { BelegAggregat::anzahl, { "x", "z", "y" }, { 2, 1, 2, leer, leer, 1 }, { 3, 2, 1 }, { 4, 2 }, 6 },
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.aggregat.rohwert().toStdString());
        const BelegPivotErgebnis e = BelegPivot::berechnen(basis, { k }, { c }, "n", t.aggregat);
        EXPECT_EQ(e.zeilenTexte, t.zeilenTexte);
        EXPECT_EQ(e.spaltenTexte, (QStringList { "EUR", "USD" }));
        EXPECT_EQ(e.zellen, t.zellen);
        EXPECT_EQ(e.zeilenWerte, t.zeilen);
        EXPECT_EQ(e.spaltenWerte, t.spalten);
        EXPECT_EQ(e.gesamt, t.gesamt);
    }
    // A value column no row holds: nothing but counts.
    const BelegPivotErgebnis ohne = BelegPivot::berechnen(basis, { k }, {}, QString(), BelegAggregat::durchschnitt);
    EXPECT_EQ(ohne.zeilenWerte, (QList<O> { leer, leer, leer }));
    EXPECT_EQ(ohne.gesamt, leer);
    EXPECT_EQ(BelegPivot::berechnen(basis, { k }, {}, QString(), BelegAggregat::anzahl).gesamt, 6);
    // Without column dimensions there is one column without keys.
    EXPECT_EQ(ohne.spaltenSchluessel, (QList<QStringList> { {} }));
    EXPECT_EQ(ohne.spaltenTexte, (QStringList { QString() }));
}
