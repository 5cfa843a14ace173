/*
 * Pins down how a field set derives its keys, JSON skeleton, prompt and fingerprint from its field
 * list, and how sets and their assignments are stored. The TEST cases work on values built in
 * memory. The TEST_F cases go through FeldsatzStore, which keeps sets and assignments as two
 * separate values in the shared UserDefaults, so a fixture clears both around each test. The
 * prompt and the digest input are spelled out literally here, so a change of wording or line
 * format has to be made in both places.
 */
#include "fields/Feldsatz.h"
#include "fields/FeldsatzStore.h"

#include "content/LocalizedContent.h"
#include "foundation/UserDefaults.h"
#include "platform/Crypto.h"
#include "fields/Belegfelder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Art = Feldsatzfeld::Art;

namespace {

// No field is marked as required, which pflichtSchluessel() treats as a special case further down.
// The fixed id "t" matters too: the store test saves, assigns and deletes under it.
Feldsatz satzMit(const QStringList& keys, const QString& zweck = QStringLiteral("test"))
{
    QList<Feldsatzfeld> felder;
    for (const QString& key : keys)
        felder.append(Feldsatzfeld(key, QString(), Art::text, QString(), false));
    return Feldsatz(QStringLiteral("t"), QStringLiteral("Test"), zweck, felder, false);
}

// Clears before the test as well as after it, so values left behind by an earlier run cannot
// change the result.
class FeldsatzStoreTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        // Removing a value differs from saving an empty list: load() answers a missing value with
        // the built-in sets but returns a stored empty list as empty.
        UserDefaults::standard().remove(FeldsatzStore::feldsaetzeSchluessel);
        UserDefaults::standard().remove(FeldsatzStore::zuordnungSchluessel);
    }
};

} // namespace

TEST(Feldsatz, KeysFromTitles)
{
    struct Case { const char* title; const char* key; };
    // Separators vanish and the letter after them is capitalised, while dots stay because they
    // nest keys. Just the first letter is lowered, so "VAT ID" becomes "vATID". Umlauts expand
    // before that step: "ÄÖÜ" turns into "AeOeUe" and then "aeOeUe". A finished key such as
    // "invoiceDate" maps to itself, and a title without letters or digits gives an empty key.
    const Case cases[] = {
        { "Invoice date", "invoiceDate" }, { "Straße / Nr.", "strasseNr." }, { "Größe (cm)", "groesseCm" },
        { "VAT ID", "vATID" },             { "Absender.Name", "absender.Name" }, { "  Betrag (€)  ", "betrag" },
        { "ÄÖÜ", "aeOeUe" },               { "Invoice_Date", "invoiceDate" }, { "invoiceDate", "invoiceDate" },
        { "Café crème", "cafeCreme" },     { "-- / --", "" },               { "Due date", "dueDate" },
        { "due-date", "dueDate" },         { "2nd line", "2ndLine" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Feldsatzfeld::schluesselAus(QString::fromUtf8(c.title)), QString::fromUtf8(c.key)) << c.title;
}

TEST(Feldsatz, SkeletonOfDottedKeys)
{
    // Keys with the same prefix share one object, placed where the prefix first occurs:
    // "issuer.country" joins "issuer" ahead of "grossAmount" although it is listed after it.
    EXPECT_EQ(satzMit({ "invoiceDate", "issuer.name", "grossAmount", "issuer.country" }).geruest(),
              QStringLiteral("{\n  \"invoiceDate\": null,\n  \"issuer\": {\n    \"name\": null,\n    \"country\": null\n  },\n"
                             "  \"grossAmount\": null\n}"));
    EXPECT_EQ(satzMit({}).geruest(), QStringLiteral("{\n\n}"));
    // A key cannot be both a value and an object. When "a.b" arrives, the plain "a" gives way and
    // the object is placed at the end, after "x".
    EXPECT_EQ(satzMit({ "a", "x", "a.b" }).geruest(), QStringLiteral("{\n  \"x\": null,\n  \"a\": {\n    \"b\": null\n  }\n}"));
    // In the opposite order the object is already there and the later plain "a" is ignored.
    EXPECT_EQ(satzMit({ "a.b", "a" }).geruest(), QStringLiteral("{\n  \"a\": {\n    \"b\": null\n  }\n}"));
    // Empty segments are dropped, so "a..b" reads as "a.b" and ".a.c." as "a.c". "..." has no
    // segment left and yields nothing, and a repeated key appears once.
    EXPECT_EQ(satzMit({ "a..b", ".a.c.", "...", "dup", "dup" }).geruest(),
              QStringLiteral("{\n  \"a\": {\n    \"b\": null,\n    \"c\": null\n  },\n  \"dup\": null\n}"));
}

TEST(Feldsatz, PromptLayout)
{
    const LocalizedDefaultsTable en = LocalizedContent::table(AppLanguage::en);
    // The blank purpose makes the prompt fall back to the name as the subject of the table. The
    // key "when" occurs twice with different kinds to show how the prompt and feld() treat
    // duplicates.
    Feldsatz satz(QStringLiteral("x"), QStringLiteral("Name"), QStringLiteral("  \n"),
                  { Feldsatzfeld("when", "Date", Art::datum, "  the date \n", true),
                    Feldsatzfeld("amount", "", Art::zahl, "", false),
                    Feldsatzfeld("paid", "", Art::janein, "paid?", false),
                    Feldsatzfeld("when", "", Art::text, "again", false) },
                  false);
    // The field list keeps both "when" entries, but the shape holds the key once, since a JSON
    // object needs unique keys. Titles and the required flag leave no trace in the text, hints are
    // trimmed, and a field without a hint ends after its kind. The document placeholder stays
    // unfilled at the end.
    const QString expected = QStringLiteral(
        "You fill one row of a table from this document. The table is about: Name. Read the fields listed below from the "
        "document. Respond exclusively with one JSON object in exactly the shape given – exactly these keys, nothing added, "
        "no explanation and no Markdown fence. A value the document does not state is null – never a guess and never a "
        "computed number.\n\nFields (key (kind): meaning):\n- when (date): the date\n- amount (number)\n- paid (yes/no): paid?\n"
        "- when (text): again\n\nShape of the answer:\n{\n  \"when\": null,\n  \"amount\": null,\n  \"paid\": null\n}\n\n")
        + en.feldsatzPromptRules + QStringLiteral("\n\n{{DOKUMENTTEXT}}");
    EXPECT_EQ(satz.prompt(en), expected);
    // Lookup returns the first of the two "when" fields, with its hint as stored; trimming happens
    // while the prompt is built. Key comparison is case-sensitive.
    EXPECT_EQ(satz.feld(QStringLiteral("when"))->hinweis, QStringLiteral("  the date \n"));
    EXPECT_FALSE(satz.feld(QStringLiteral("When")));
    EXPECT_TRUE(Feldsatz::belege().prompt(LocalizedContent::table(AppLanguage::de)).startsWith(QStringLiteral("Du füllst eine Zeile")));
}

TEST(Feldsatz, FingerprintTable)
{
    const Feldsatz base(QStringLiteral("id"), QStringLiteral("Name"), QStringLiteral("receipts"),
                        { Feldsatzfeld("date", "Date", Art::datum, "the date", true), Feldsatzfeld("sum", "", Art::zahl, "total", false) },
                        false);
    // The digest of the lines as written here, computed independently of the code under test.
    const QByteArray lines = "v2\nreceipts\ndate|datum|the date\nsum|zahl|total";
    // 24 hex digits are the first 12 bytes of the SHA-256 digest.
    const QString expected = QString::fromLatin1(Crypto::sha256(lines).toHex().left(24));
    EXPECT_EQ(base.fingerabdruck(), expected);
    EXPECT_EQ(base.vorlage(), QStringLiteral("fs:") + expected);

    struct Case { const char* change; std::function<void(Feldsatz&)> apply; bool same; };
    // The cases with true change things the digest lines leave out (name, id, origin, title,
    // required flag) or add padding that is trimmed first. The others alter a digest line or the
    // order of the lines.
    const QList<Case> cases {
        { "name", [](Feldsatz& s) { s.name = "Other"; }, true },
        { "id", [](Feldsatz& s) { s.id = "other"; }, true },
        { "built in", [](Feldsatz& s) { s.eingebaut = true; }, true },
        { "title", [](Feldsatz& s) { s.felder[0].titel = "When"; }, true },
        { "required", [](Feldsatz& s) { s.felder[1].pflicht = true; }, true },
        { "purpose padded", [](Feldsatz& s) { s.zweck = " receipts\n"; }, true },
        { "hint padded", [](Feldsatz& s) { s.felder[0].hinweis = "\tthe date  "; }, true },
        { "purpose", [](Feldsatz& s) { s.zweck = "bills"; }, false },
        { "key", [](Feldsatz& s) { s.felder[0].schluessel = "day"; }, false },
        { "kind", [](Feldsatz& s) { s.felder[1].art = Art::text; }, false },
        { "hint", [](Feldsatz& s) { s.felder[1].hinweis = "gross total"; }, false },
        { "order", [](Feldsatz& s) { std::swap(s.felder[0], s.felder[1]); }, false },
        { "field added", [](Feldsatz& s) { s.felder.append(Feldsatzfeld("x", "", Art::text, "", false)); }, false },
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so one change cannot hide or cancel another.
        Feldsatz changed = base;
        c.apply(changed);
        EXPECT_EQ(changed.fingerabdruck() == base.fingerabdruck(), c.same) << c.change;
    }
    const QString fp = Feldsatz::belege().fingerabdruck();
    EXPECT_EQ(fp.size(), 24);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{24}$")).match(fp).hasMatch());
}

TEST(Feldsatz, RequiredKeysDisplayTitlesAndBuiltInSets)
{
    EXPECT_EQ(Feldsatz::belege().pflichtSchluessel(), (QStringList { "invoiceDate", "issuer.name", "grossAmount" }));
    // If no field is required, the method returns the keys of all fields instead of an empty list.
    EXPECT_EQ(satzMit({ "a", "b" }).pflichtSchluessel(), (QStringList { "a", "b" }));
    EXPECT_TRUE(satzMit({}).pflichtSchluessel().isEmpty());
    const QList<Feldsatz> builtIn = Feldsatz::eingebaute();
    // Stops the test here on a wrong count, because the indexing below would otherwise run past
    // the list.
    ASSERT_EQ(builtIn.size(), 3);
    EXPECT_EQ(builtIn[0].id, QStringLiteral("belege"));
    EXPECT_EQ(builtIn[1].felder.size(), 9);
    EXPECT_EQ(builtIn[2].felder[3].schluessel, QStringLiteral("documentKind"));
    for (const Feldsatz& satz : builtIn)
        EXPECT_TRUE(satz.eingebaut);

    // An empty title is replaced by a known name for the key: "Gross", not the "Gross Amount" that
    // splitting the key would give. A name set through Belegfelder goes before that, and the
    // field's own title before both.
    Feldsatzfeld gross("grossAmount", "", Art::zahl, "", false);
    EXPECT_EQ(gross.anzeigetitel(), QStringLiteral("Gross"));
    Belegfelder::setEigeneTitel({ { "grossAmount", "Brutto" } });
    EXPECT_EQ(gross.anzeigetitel(), QStringLiteral("Brutto"));
    // The leading spaces go, but the space after "Total" stays because the line break behind it
    // ends the trimming.
    gross.titel = QStringLiteral("  Total \n");
    EXPECT_EQ(gross.anzeigetitel(), QStringLiteral("Total \n")) << "spaces trimmed, line breaks kept";
    // The custom titles are shared state outside the store fixture, so they are reset by hand
    // before the next check and later tests.
    Belegfelder::setEigeneTitel({});
    EXPECT_EQ(Feldsatzfeld("paymentTerms", "", Art::text, "", false).anzeigetitel(), QStringLiteral("Payment Terms"));
}

TEST(Feldsatz, StoredJsonForm)
{
    const Feldsatz satz = Feldsatz::fahrzeug();
    EXPECT_EQ(Feldsatz::fromJson(satz.toJson()), satz);
    // Purpose, title, kind, hint and the flags may be absent; they become empty, text and false.
    const QJsonObject minimal = QJsonDocument::fromJson(R"({"id": "m", "name": "M", "felder": [{"schluessel": "k"}]})").object();
    const auto read = Feldsatz::fromJson(minimal);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Feldsatz("m", "M", "", { Feldsatzfeld("k", "", Art::text, "", false) }, false));
    // One unusable field rejects the whole set: an unknown kind is not downgraded to text, and a
    // field without "schluessel" is not skipped.
    for (const char* bad : { R"({"name": "M"})", R"({"id": "m", "name": "M", "felder": [{"schluessel": "k", "art": "money"}]})",
                             R"({"id": "m", "name": "M", "felder": [{"titel": "k"}]})", R"({"id": 3, "name": "M"})" })
        EXPECT_FALSE(Feldsatz::fromJson(QJsonDocument::fromJson(bad).object())) << bad;
}

TEST_F(FeldsatzStoreTest, LoadSaveAndAssignments)
{
    // The spy must exist before the first write, since the count checked below covers the whole
    // sequence.
    QSignalSpy changed(&FeldsatzStore::events(), &FeldsatzStoreEvents::geaendert);
    EXPECT_EQ(FeldsatzStore::load(), Feldsatz::eingebaute());

    Feldsatz own = satzMit({ "a" });
    FeldsatzStore::speichern(own);
    QList<Feldsatz> stored = FeldsatzStore::load();
    ASSERT_EQ(stored.size(), 4) << "the first save stores the built-in sets with the new one";
    EXPECT_EQ(stored.last(), own);
    own.name = QStringLiteral("Renamed");
    // The id decides between replacing and adding: "t" is already stored, so the list stays at
    // four.
    FeldsatzStore::speichern(own);
    EXPECT_EQ(FeldsatzStore::load().size(), 4);
    EXPECT_EQ(FeldsatzStore::feldsatz(QStringLiteral("t"))->name, QStringLiteral("Renamed"));
    EXPECT_FALSE(FeldsatzStore::feldsatz(std::nullopt));

    FeldsatzStore::setzeZuordnung(QStringLiteral("t"), QStringLiteral("p1"));
    FeldsatzStore::setzeZuordnung(QStringLiteral("t"), QStringLiteral("p2"));
    FeldsatzStore::setzeZuordnung(QStringLiteral("belege"), QStringLiteral("p3"));
    // Writing an assignment does not check that the set exists; fuer() finds out when it looks the
    // id up.
    FeldsatzStore::setzeZuordnung(QStringLiteral("gone"), QStringLiteral("p4"));
    EXPECT_EQ(FeldsatzStore::fuer(QStringLiteral("p1"))->name, QStringLiteral("Renamed"));
    EXPECT_FALSE(FeldsatzStore::fuer(QStringLiteral("p4"))) << "an assigned id that no set has";
    QStringList both = FeldsatzStore::speicher(QStringLiteral("t"));
    both.sort();
    EXPECT_EQ(both, (QStringList { "p1", "p2" }));

    // Deleting a set also drops the assignments that point to it, while "p3" keeps its link to
    // "belege".
    FeldsatzStore::loeschen(QStringLiteral("t"));
    EXPECT_TRUE(FeldsatzStore::speicher(QStringLiteral("t")).isEmpty());
    EXPECT_EQ(FeldsatzStore::zugeordnet(QStringLiteral("p3")), QStringLiteral("belege"));
    EXPECT_EQ(FeldsatzStore::load().size(), 3);
    FeldsatzStore::setzeZuordnung(std::nullopt, QStringLiteral("p3"));
    EXPECT_FALSE(FeldsatzStore::zugeordnet(QStringLiteral("p3")));
    // Two saves, four assignments and one cleared assignment make seven. The deletion adds two,
    // because it writes both the sets and the assignments.
    EXPECT_EQ(changed.count(), 9) << "every write of either value announces itself";

    FeldsatzStore::save({});
    EXPECT_TRUE(FeldsatzStore::load().isEmpty()) << "an empty stored list stays empty";
}

TEST_F(FeldsatzStoreTest, UnreadableStoredValuesFallBack)
{
    UserDefaults::standard().setData(FeldsatzStore::feldsaetzeSchluessel, "garbage");
    EXPECT_EQ(FeldsatzStore::load(), Feldsatz::eingebaute());
    // This is valid JSON with one unknown kind. The stored list is then given up as a whole in
    // favour of the built-in sets.
    UserDefaults::standard().setData(FeldsatzStore::feldsaetzeSchluessel,
                                     R"([{"id": "a", "name": "A", "felder": [{"schluessel": "k", "art": "money"}]}])");
    EXPECT_EQ(FeldsatzStore::load(), Feldsatz::eingebaute());
    // An assignment whose value is not a string counts as no assignment.
    UserDefaults::standard().setValue(FeldsatzStore::zuordnungSchluessel, QVariantMap { { "p", 5 } });
    EXPECT_FALSE(FeldsatzStore::zugeordnet(QStringLiteral("p")));
    UserDefaults::standard().setValue(FeldsatzStore::zuordnungSchluessel, QStringLiteral("not a dictionary"));
    EXPECT_FALSE(FeldsatzStore::zugeordnet(QStringLiteral("p")));
}
