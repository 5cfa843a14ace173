/*
 * Drives a BelegdatenIndex through loading, filing, forgetting and title changes, and checks after
 * each step both what it holds and how often its signals came. Records are built by satz and put
 * by gespeichert into a document as stored text beside a content hash; whether the two hashes
 * agree decides if laden keeps or drops an entry. Signale counts emissions between two looks,
 * which shows that one call writes entries, values and columns at most once each. Custom titles
 * live in the shared UserDefaults, so the tests that set them remove the key again at their end.
 */
#include "receipts/BelegdatenIndex.h"

#include "BelegTesting.h"
#include "foundation/UserDefaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>

namespace {

// The default hash is the same "h1" that gespeichert gives the document, so a pair built with
// defaults matches. The capture time is a constant: two records made from the same arguments do
// not differ by the moment of the call.
Belegdatensatz satz(const QString& docId, const QString& felder, const std::optional<QString>& hash = QStringLiteral("h1"))
{
    Belegdatensatz s;
    s.docId = docId;
    s.projectId = QStringLiteral("p");
    s.filename = docId + QStringLiteral(".pdf");
    s.contentHash = hash;
    s.felderJSON = felder;
    s.erfasst = Date(7.0e8);
    return s;
}

// The hash is that of the document, not of the record inside its text. Passing another value than
// the record's own stands for content that changed after the record was read.
KBDocument gespeichert(const Belegdatensatz& s, const std::optional<QString>& hash = QStringLiteral("h1"))
{
    KBDocument d = dokument(s.docId);
    d.belegJSON = s.json();
    d.contentHash = hash;
    return d;
}

// How often each of the four signals came since the last look.
class Signale {
public:
    explicit Signale(BelegdatenIndex& index)
        : m_spies { std::make_unique<QSignalSpy>(&index, &BelegdatenIndex::saetzeChanged),
                    std::make_unique<QSignalSpy>(&index, &BelegdatenIndex::werteChanged),
                    std::make_unique<QSignalSpy>(&index, &BelegdatenIndex::spaltenChanged),
                    std::make_unique<QSignalSpy>(&index, &BelegdatenIndex::standChanged) }
    {
    }
    // saetze, werte, spalten, stand
    std::array<int, 4> seither()
    {
        // Reading also resets: each spy is cleared once counted, so the next call starts from
        // zero. A call whose result is ignored therefore discards everything that came before it.
        std::array<int, 4> counts {};
        for (size_t i = 0; i < m_spies.size(); ++i) {
            counts[i] = int(m_spies[i]->count());
            m_spies[i]->clear();
        }
        return counts;
    }

private:
    // The order is that of the constructor and of every expected Zahlen: { 1, 1, 1, 0 } means
    // entries, values and columns were each written once and the stand not at all.
    std::array<std::unique_ptr<QSignalSpy>, 4> m_spies;
};

using Zahlen = std::array<int, 4>;

// Reduces columns to their ids, so that an expectation on their order does not depend on titles.
QStringList ids(const QList<BelegBlatt::Spalte>& spalten)
{
    QStringList out;
    for (const auto& s : spalten)
        out.append(s.id);
    return out;
}

} // namespace

TEST(BelegdatenIndex, LoadingFillsEntriesAndColumnsAndAnUnchangedListDoesNothing)
{
    const Umgebung umgebung;
    BelegdatenIndex index;
    Signale signale(index);
    index.laden({});
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 0, 0 })) << "an empty list";

    const Belegdatensatz a = satz("a", R"({"grossAmount": 12.5, "issuer": {"name": "ACME"}})");
    const Belegdatensatz b = satz("b", R"({"grossAmount": "7,00"})");
    KBDocument ohne = dokument(QStringLiteral("c"));
    // Document c has no stored record and a comes twice, so four documents give two entries and
    // still one emission per signal.
    const QList<KBDocument> docs { gespeichert(a), gespeichert(b), ohne, gespeichert(a) };
    index.laden(docs);
    EXPECT_EQ(signale.seither(), (Zahlen { 1, 1, 1, 0 })) << "one write of each, however many documents";
    EXPECT_EQ(index.saetze().keys(), (QStringList { "a", "b" }));
    EXPECT_EQ(index.saetze().value("a"), a);
    EXPECT_EQ(index.werte().value("a"), Belegfelder::flacheWerte(a));
    // The three fixed columns come first. issuer.name precedes grossAmount although the JSON names
    // the amount first, so the order does not follow the text of the records.
    EXPECT_EQ(ids(index.spalten()), (QStringList { "_type", "_date", "_details", "issuer.name", "grossAmount" }));
    EXPECT_EQ(index.spalten(), Belegfelder::spalten(index.werte().values()));

    // The second call finds every check key unchanged: nothing is decoded, so nothing is written,
    // not even the columns whose titles would now read differently.
    Belegfelder::setEigeneTitel({ { "grossAmount", "Total" } });
    index.laden(docs);
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 0, 0 }));
    // The new title was set after the columns were built. Seeing the old one proves that laden
    // left them alone; titelGeaendert is the call that picks up a new title.
    EXPECT_EQ(index.spalten().last().titel, QStringLiteral("Gross"));

    // Loading a part of the knowledge base keeps the others' entries.
    index.laden({ gespeichert(b) });
    EXPECT_EQ(index.saetze().keys(), (QStringList { "a", "b" }));
    // Without this the title "Total" would stay in the UserDefaults and could change the columns
    // of tests that run later.
    UserDefaults::standard().remove(Belegfelder::eigeneTitelSchluessel);
}

TEST(BelegdatenIndex, ALargeListGivesWhatItsDocumentsGiveOneByOne)
{
    // Large lists are compared on workers before they are read; the outcome is that of loading
    // their documents one after another, also where an id comes twice in one list.
    const Umgebung umgebung;
    constexpr int anzahl = 30000;
    // The version shifts the amount only: text(13, 0) holds amount 13 and issuer I0, text(13, 1)
    // holds amount 14 and the same issuer.
    const auto text = [](int i, int fassung) { return QStringLiteral(R"({"grossAmount": %1, "issuer": {"name": "I%2"}})").arg(i + fassung).arg(i % 13); };
    QList<KBDocument> erste;
    for (int i = 0; i < anzahl; ++i)
        erste.append(gespeichert(satz(QStringLiteral("d%1").arg(i), text(i, 0))));
    QList<KBDocument> zweite = erste;
    zweite[7] = gespeichert(satz(QStringLiteral("d7"), text(7, 1)));                             // changed
    // The record inside still carries "h1", so this document no longer matches its record and the
    // entry has to go.
    zweite[20000] = gespeichert(satz(QStringLiteral("d20000"), text(20000, 0)), QStringLiteral("h2"));   // content changed
    // This overwrites the place of d3, so d3 is missing from the second list while d11 stands at 3
    // and at 11. The entry of d3 stays, and the later, unchanged d11 has to win.
    zweite[3] = gespeichert(satz(QStringLiteral("d11"), text(11, 1)));                            // changed, then as before
    // The opposite order for d13: the known version stands at 13 and the changed one at 29000, so
    // the change has to win.
    zweite[29000] = gespeichert(satz(QStringLiteral("d13"), text(13, 1)));                        // as before, then changed
    zweite.append(gespeichert(satz(QStringLiteral("neu"), text(1, 5))));
    // Inserted before the copy appended above, so the list holds version 4 first and version 5
    // last. The insertion comes after the assignments by position, which it would otherwise shift
    // from 25000 on.
    zweite.insert(25000, gespeichert(satz(QStringLiteral("neu"), text(1, 4))));

    BelegdatenIndex ganz, einzeln;
    ganz.laden(erste);
    einzeln.laden(erste);
    EXPECT_EQ(ganz.saetze().size(), anzahl);
    Signale signale(ganz);
    ganz.laden(erste);
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 0, 0 })) << "an unchanged large list";
    ganz.laden(zweite);
    EXPECT_EQ(signale.seither(), (Zahlen { 1, 1, 1, 0 }));
    // The second index gets the same documents in the same order, one call each. It is the
    // reference for what the single large call must give.
    for (const KBDocument& d : std::as_const(zweite))
        einzeln.laden({ d });
    // Comparing inside EXPECT_TRUE makes a failure print a plain false rather than two maps of
    // some 30,000 entries.
    EXPECT_TRUE(ganz.saetze() == einzeln.saetze());
    EXPECT_TRUE(ganz.werte() == einzeln.werte());
    EXPECT_EQ(ganz.spalten(), einzeln.spalten());
    // For an id that comes twice the last document in the list decides: d11 is back at version 0,
    // d13 ends at version 1 and neu at version 5.
    EXPECT_EQ(ganz.saetze().value("d11").felderJSON, text(11, 0));
    EXPECT_EQ(ganz.saetze().value("d13").felderJSON, text(13, 1));
    EXPECT_EQ(ganz.saetze().value("neu").felderJSON, text(1, 5));
    EXPECT_EQ(ganz.saetze().value("d7").felderJSON, text(7, 1));
    EXPECT_FALSE(ganz.saetze().contains("d20000"));
}

TEST(BelegdatenIndex, ARecordNoLongerMatchingItsDocumentIsDropped)
{
    const Umgebung umgebung;
    BelegdatenIndex index;
    const Belegdatensatz a = satz("a", R"({"grossAmount": 1})");
    const Belegdatensatz b = satz("b", R"({"vatAmount": 2})");
    index.laden({ gespeichert(a), gespeichert(b) });
    Signale signale(index);
    // Only a is passed. Its record says "h1" and the document "h2", so the entry is dropped, while
    // b stays because absence from the list means nothing.
    index.laden({ gespeichert(a, QStringLiteral("h2")) });
    EXPECT_EQ(signale.seither(), (Zahlen { 1, 1, 1, 0 }));
    EXPECT_EQ(index.saetze().keys(), (QStringList { "b" }));
    EXPECT_EQ(index.werte().keys(), (QStringList { "b" }));
    // Only a had an amount, so the column disappears with it: columns are built from the values
    // still held.
    EXPECT_FALSE(ids(index.spalten()).contains("grossAmount"));
    // A document that had no entry loses none: nothing is written.
    index.laden({ gespeichert(a, QStringLiteral("h3")) });
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 0, 0 }));
    // A missing hash on either side is no mismatch.
    index.laden({ gespeichert(a, std::nullopt) });
    EXPECT_TRUE(index.saetze().contains("a"));
}

TEST(BelegdatenIndex, UndecodableTextIsLookedAtAgainOnlyWhenItsKeyChangesOrItIsForgotten)
{
    const Umgebung umgebung;
    BelegdatenIndex index;
    Signale signale(index);
    KBDocument kaputt = dokument(QStringLiteral("a"));
    kaputt.belegJSON = QStringLiteral("{broken");
    // The four texts are not JSON, an object without a record's data, a null string and no text at
    // all. None may give an entry or a signal.
    for (const std::optional<QString>& text : { std::optional<QString>(QStringLiteral("{broken")), std::optional<QString>(QStringLiteral("{}")),
                                                std::optional<QString>(QString()), std::optional<QString>() }) {
        kaputt.belegJSON = text;
        index.laden({ kaputt });
        EXPECT_TRUE(index.saetze().isEmpty());
    }
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 0, 0 }));

    // Forgetting a document forgets its check key: the same stored text is read anew afterwards.
    const Belegdatensatz a = satz("a", R"({"n": 1})");
    index.laden({ gespeichert(a) });
    index.entferne(QStringLiteral("a"));
    EXPECT_TRUE(index.saetze().isEmpty() && index.werte().isEmpty());
    EXPECT_EQ(ids(index.spalten()), (QStringList { "_type", "_date", "_details" }));
    // Two of each: one round from loading the record and one from forgetting it.
    EXPECT_EQ(signale.seither(), (Zahlen { 2, 2, 2, 0 }));
    index.laden({ gespeichert(a) });
    // Had the check key outlived entferne, the unchanged text would be skipped here and the entry
    // would stay missing.
    EXPECT_TRUE(index.saetze().contains("a"));
    // Forgetting what is not there writes only the columns.
    signale.seither();
    index.entferne(QStringLiteral("never"));
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 1, 0 }));
}

TEST(BelegdatenIndex, AFreshRecordIsFiledAndItsDocumentThenSkipped)
{
    const Umgebung umgebung;
    BelegdatenIndex index;
    Signale signale(index);
    const Belegdatensatz a = satz("a", R"({"netAmount": 10})");
    index.aktualisiere(a);
    EXPECT_EQ(signale.seither(), (Zahlen { 1, 1, 1, 0 }));
    EXPECT_EQ(index.saetze().value("a"), a);
    // The document's text is the json() of the very record just filed. That works only because
    // aktualisiere leaves behind a check key that laden recognises.
    index.laden({ gespeichert(a) });
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 0, 0 })) << "stored text and hash are those of the filed record";

    // A record read from content that has changed since is filed all the same; the next look at
    // its document, whose stored text it is, finds the hashes apart and drops it.
    const Belegdatensatz b = satz("b", R"({"netAmount": 20})", QStringLiteral("old"));
    index.aktualisiere(b);
    EXPECT_TRUE(index.saetze().contains("b"));
    index.laden({ gespeichert(b, QStringLiteral("new")) });
    EXPECT_FALSE(index.saetze().contains("b"));
    // One round from filing b and one from dropping it; the counts of a were already cleared by
    // the look before.
    EXPECT_EQ(signale.seither(), (Zahlen { 2, 2, 2, 0 }));
}

TEST(BelegdatenIndex, TitleChangesRebuildTheColumnsAndCountInStand)
{
    const Umgebung umgebung;
    BelegdatenIndex index;
    // Filed before the spies exist, so its signals do not appear in the counts below.
    index.aktualisiere(satz("a", R"({"grossAmount": 1})"));
    Signale signale(index);
    Belegfelder::setEigeneTitel({ { "grossAmount", "Total" } });
    index.titelGeaendert();
    EXPECT_EQ(signale.seither(), (Zahlen { 0, 0, 1, 1 }));
    EXPECT_EQ(index.stand(), 1);
    EXPECT_EQ(index.spalten().last(), (BelegBlatt::Spalte { "grossAmount", "Total", true, false }));
    index.laden({ gespeichert(satz("b", R"({"x": 1})")) });
    index.aktualisiere(satz("c", R"({"y": 1})"));
    index.entferne(QStringLiteral("a"));
    // Loading, filing and forgetting have all changed the columns since, yet the stand is still 1.
    EXPECT_EQ(index.stand(), 1) << "only title changes count";
    index.setStand(41);
    // Only the last count is compared, since the other three still hold the emissions of the load,
    // the filing and the removal above.
    EXPECT_EQ(signale.seither()[3], 1);
    index.titelGeaendert();
    // Counting goes on from the value set: 41 becomes 42.
    EXPECT_EQ(index.stand(), 42);
    UserDefaults::standard().remove(Belegfelder::eigeneTitelSchluessel);
}

TEST(BelegdatenIndex, RowsOfDocuments)
{
    const Umgebung umgebung;
    BelegdatenIndex index;
    const Belegdatensatz a = satz("a", R"({"invoiceDate": "2024-03-05"})");
    index.laden({ gespeichert(a) });
    const BelegBlatt::Zeile row = index.zeile(gespeichert(a));
    EXPECT_EQ(row.id, QStringLiteral("a"));
    EXPECT_EQ(row.satz, a);
    EXPECT_EQ(row.werte, Belegfelder::flacheWerte(a));
    EXPECT_EQ(row.datum(), lokal(2024, 3, 5));
    // A document the index has never seen still gives a usable row with its id and the document
    // itself, but without record, error or values.
    const BelegBlatt::Zeile fremd = index.zeile(dokument(QStringLiteral("never loaded")));
    EXPECT_EQ(fremd.id, QStringLiteral("never loaded"));
    EXPECT_EQ(fremd.dokument.filename, QStringLiteral("never loaded.pdf"));
    EXPECT_FALSE(fremd.satz || fremd.fehler);
    EXPECT_TRUE(fremd.werte.isEmpty());
    // Compares addresses: both calls must return the same object.
    EXPECT_EQ(&BelegdatenIndex::shared(), &BelegdatenIndex::shared());
}
