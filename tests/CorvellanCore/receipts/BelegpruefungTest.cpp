/*
 * Checks how a stored receipt record is judged: ready, stale, read with another field set, unread,
 * without hits or not readable. The status table hands record, field set and readability straight
 * to pruefe, while the later tests go through TagRulesStore and FeldsatzStore to find the template
 * that applies at present. Staleness rests on comparing the template kept in the record with that
 * current one.
 */
#include "receipts/Belegpruefung.h"
#include "fields/FeldsatzStore.h"

#include "content/TagRulesStore.h"
#include "foundation/UserDefaults.h"
#include "knowledge/KBRecords.h"
#include "platform/Crypto.h"
#include "fields/Belegfelder.h"

#include <gtest/gtest.h>

using Art = Feldsatzfeld::Art;
using S = BelegPruefstatus;

namespace {

class ReceiptCheck : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The stores write to UserDefaults, which all tests of the process share, so a rule or
        // field set left behind would change later results. GoogleTest runs TearDown even after a
        // failed ASSERT, which clearing at the end of a test body would not survive.
        for (const QString& key : { QString(FeldsatzStore::feldsaetzeSchluessel), QString(FeldsatzStore::zuordnungSchluessel),
                                    QString(TagRulesStore::rulesKey), QString(TagRulesStore::versionKey) })
            UserDefaults::standard().remove(key);
    }
};

// Returns the built-in set by value, so a test can alter its copy without touching the others.
Feldsatz belege()
{
    return Feldsatz::belege();
}

// The document type stays unset. A record without feldsatz stands for one read by document type
// rather than with a field set.
Belegdatensatz satz(const QString& felder, std::optional<QString> feldsatz, std::optional<QString> vorlage)
{
    Belegdatensatz r;
    r.docId = QStringLiteral("d");
    r.projectId = QStringLiteral("p");
    r.filename = QStringLiteral("f.pdf");
    r.felderJSON = felder;
    r.feldsatz = std::move(feldsatz);
    r.vorlage = std::move(vorlage);
    return r;
}

// The template is taken from the unaltered set, so the record is current exactly as long as the
// set it is compared with gives the same vorlage().
Belegdatensatz gelesenMitBelege(const QString& felder)
{
    return satz(felder, QStringLiteral("belege"), belege().vorlage());
}

} // namespace

TEST_F(ReceiptCheck, StatusTable)
{
    const KBDocument doc;
    Feldsatz other = belege();
    // Differs from the built-in set by its id alone, which is enough for andererFeldsatz.
    other.id = QStringLiteral("other");
    Feldsatz changedHint = belege();
    // Rewording a single hint changes the set's template, so records read before count as stale.
    changedHint.felder[0].hinweis = QStringLiteral("the date printed on top");
    struct Case {
        const char* name;
        std::optional<Belegdatensatz> record;
        std::optional<Feldsatz> set;
        bool readable;
        // Reads as status, cells with an unusable value, missing cells, and whether the record was
        // read by document type and judged by its keys.
        BelegPruefung expected;
    };
    const QString full = QStringLiteral(R"({"invoiceDate": "2024-03-05", "issuer": {"name": "ACME"}, "grossAmount": 12.5})");
    // A record naming the set must match its template. One naming none is accepted if at least one
    // key of the set is present: {"invoiceDate", "total"} is ready with issuer and gross amount
    // missing, {"sender"} is andererFeldsatz. In the case of faulty cells "about twelve" is no
    // amount and the number 20240305 no date, but a number as category passes. The issuer "—"
    // counts as missing, while the absent netAmount is not reported.
    const QList<Case> cases {
        { "not readable", std::nullopt, belege(), false, { S::nichtLesbar, {}, {}, false } },
        { "no record", std::nullopt, belege(), true, { S::ungelesen, {}, {}, false } },
        { "fits", gelesenMitBelege(full), belege(), true, { S::bereit, {}, {}, false } },
        { "hint changed since", gelesenMitBelege(full), changedHint, true, { S::veraltet, {}, {}, false } },
        { "read with another set", satz(full, QStringLiteral("other"), other.vorlage()), belege(), true, { S::andererFeldsatz, {}, {}, false } },
        { "no template stored", satz(full, QStringLiteral("belege"), std::nullopt), belege(), true, { S::veraltet, {}, {}, false } },
        { "by document type", satz(R"({"invoiceDate": "31.12.2024", "total": 1})", std::nullopt, QStringLiteral("allgemein")), belege(), true,
          { S::bereit, {}, { "issuer.name", "grossAmount" }, true } },
        { "by document type, an empty value counts as present", satz(R"({"grossAmount": ""})", std::nullopt, std::nullopt), belege(), true,
          { S::ohneTreffer, {}, {}, true } },
        { "by document type, null is left out by the flattening", satz(R"({"grossAmount": null})", std::nullopt, std::nullopt), belege(), true,
          { S::andererFeldsatz, {}, {}, false } },
        { "by document type, other keys", satz(R"({"sender": "ACME"})", std::nullopt, std::nullopt), belege(), true,
          { S::andererFeldsatz, {}, {}, false } },
        { "empty words", gelesenMitBelege(R"({"invoiceDate": "n/a", "issuer": {"name": " Unknown "}, "grossAmount": "—", "netAmount": 3})"),
          belege(), true, { S::ohneTreffer, {}, {}, false } },
        { "missing and faulty cells", gelesenMitBelege(R"({"invoiceDate": "next week", "issuer": {"name": "—"}, "grossAmount": "about twelve",
            "vatAmount": true, "paymentDueDate": 20240305, "category": 5})"),
          belege(), true, { S::bereit, { "invoiceDate", "vatAmount", "grossAmount", "paymentDueDate" }, { "issuer.name" }, false } },
        { "fields that do not parse", satz(QStringLiteral("not json"), QStringLiteral("belege"), belege().vorlage()), belege(), true,
          { S::ohneTreffer, {}, {}, false } },
        { "fields that do not parse, no set named", satz(QStringLiteral("not json"), std::nullopt, std::nullopt), belege(), true,
          { S::andererFeldsatz, {}, {}, false } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Belegfelder::pruefe(doc, c.record, c.set, c.readable), c.expected) << c.name;
}

TEST_F(ReceiptCheck, WithoutFieldSetTheTemplateDecides)
{
    // The first rule has a prompt with white space around it, the second is the fallback with
    // nothing but spaces. Everything below depends on these rules, hence ASSERT.
    ASSERT_TRUE(TagRulesStore::save({ TagRule("inv", "Invoice", { "invoice" }, {}, QStringLiteral("\n Fields: {{DOKUMENTTEXT}} \n"), false),
                                      TagRule("other", "Other", {}, {}, QStringLiteral("   "), true) }));
    // The fingerprint is the start of the SHA-256 of the trimmed prompt: 24 hex digits, that is 12
    // bytes. Changing white space around a prompt thus makes no record stale.
    const QString fingerprint = QString::fromLatin1(Crypto::sha256("Fields: {{DOKUMENTTEXT}}").toHex().left(24));
    EXPECT_EQ(Belegfelder::aktuelleVorlage(QStringLiteral("Invoice 2024")), fingerprint);
    EXPECT_EQ(Belegfelder::aktuelleVorlage(QStringLiteral("letter")), QStringLiteral("allgemein")) << "the fallback has a blank prompt";
    EXPECT_EQ(Belegfelder::aktuelleVorlage(std::nullopt), QStringLiteral("allgemein"));

    const KBDocument doc;
    // The fields are an empty object, yet the status is bereit: without a field set no cells are
    // judged, only the template.
    Belegdatensatz record = satz(QStringLiteral("{}"), std::nullopt, fingerprint);
    record.dokumenttyp = QStringLiteral("Invoice");
    EXPECT_EQ(Belegfelder::pruefe(doc, record, std::nullopt, true).status, S::bereit);
    // The rule for "Invoice" has a prompt of its own, so a record read with the general template
    // is stale.
    record.vorlage = QStringLiteral("allgemein");
    EXPECT_EQ(Belegfelder::pruefe(doc, record, std::nullopt, true).status, S::veraltet);
    // This differs from a record naming a field set, where a missing template means veraltet.
    record.vorlage.reset();
    EXPECT_EQ(Belegfelder::pruefe(doc, record, std::nullopt, true).status, S::bereit) << "no template: never stale";
    record.dokumenttyp = QStringLiteral("letter");
    record.vorlage = QStringLiteral("allgemein");
    EXPECT_FALSE(Belegfelder::veraltet(record));
}

TEST_F(ReceiptCheck, StalenessOfRecordsReadWithAFieldSet)
{
    Belegdatensatz record = gelesenMitBelege(QStringLiteral("{}"));
    EXPECT_FALSE(Belegfelder::veraltet(record)) << "the built-in set as it is";
    Feldsatz changed = belege();
    // The purpose is part of the template just as the hints are.
    changed.zweck = QStringLiteral("only shop receipts");
    // The copy keeps the id "belege", so from here on the record is compared with the stored
    // version instead of the built-in one.
    FeldsatzStore::speichern(changed);
    EXPECT_TRUE(Belegfelder::veraltet(record));
    FeldsatzStore::loeschen(QStringLiteral("belege"));
    EXPECT_FALSE(Belegfelder::veraltet(record)) << "a set that no longer exists";

    FeldsatzStore::speichern(changed);
    FeldsatzStore::setzeZuordnung(QStringLiteral("belege"), QStringLiteral("p1"));
    // The set assigned to the project goes before the document type: "Invoice" plays no part here.
    EXPECT_EQ(Belegfelder::aktuelleVorlage(QStringLiteral("Invoice"), QStringLiteral("p1")), changed.vorlage());
    // Project p2 has no assignment, so the result is the same as without a project.
    EXPECT_EQ(Belegfelder::aktuelleVorlage(std::nullopt, QStringLiteral("p2")), Belegfelder::aktuelleVorlage(std::nullopt));
}

TEST_F(ReceiptCheck, StatusNamesAndFlags)
{
    QStringList raw;
    QStringList toRead;
    for (S s : BelegPruefstatusWerte::alle) {
        raw.append(rawValue(s));
        // Each status must survive the way to its raw name and back.
        EXPECT_EQ(belegPruefstatusAusRawValue(rawValue(s)), s);
        if (zuLesen(s))
            toRead.append(rawValue(s));
    }
    EXPECT_EQ(raw, (QStringList { "bereit", "veraltet", "andererFeldsatz", "ungelesen", "ohneTreffer", "nichtLesbar" }));
    // ohneTreffer is not among them: a record that was read and yielded nothing is not read again
    // by itself.
    EXPECT_EQ(toRead, (QStringList { "veraltet", "andererFeldsatz", "ungelesen" }));
    EXPECT_EQ(titel(S::veraltet), QStringLiteral("Older version – read again"));
    EXPECT_EQ(Belegfelder::leerWorte().size(), 14);
}
