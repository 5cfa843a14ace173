/*
 * Checks where the list of document types comes from, how old lists are upgraded, how a text is
 * matched to a type and what saving writes. The list lives in the user defaults or, once a file
 * path is set, in a JSON file; load() reads the active place and gives the language's defaults if
 * nothing usable is there. Older versions pass through upgrade steps up to version 5, while newer
 * ones keep their number and unknown keys. File path, save hook and user defaults are shared by
 * the whole process, so the fixture clears them around each test.
 */
#include "content/LocalizedContent.h"
#include "content/PhotoTypeDefaults.h"
#include "content/TagRulesStore.h"
#include "content/WeitereAuslesePrompts.h"
#include "foundation/JsonWriter.h"
#include "foundation/UserDefaults.h"

#include "support/DocumentTypeLists.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

using DocumentTypeLists::ids;
using DocumentTypeLists::fallbacks;

// Builds a rule without tags; none of the tests using this helper depend on them.
TagRule rule(const char* id, const char* name, QStringList keywords = {}, bool fallback = false,
             std::optional<QString> prompt = std::nullopt)
{
    return TagRule(QString::fromUtf8(id), QString::fromUtf8(name), std::move(keywords), {}, std::move(prompt), fallback);
}

// Returns the first rule with this id, or null. The pointer leads into the list passed in, so it
// must not be used after that list is gone; with a temporary list that means within the same
// expression.
const TagRule* find(const QList<TagRule>& rules, const QString& id)
{
    for (const TagRule& r : rules) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

class TagRulesStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default types and their prompts depend on the language, so it is fixed before
        // anything is loaded.
        AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
        reset();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        reset();
        AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
    }
    // Runs before and after each test, and also between the rows of the upgrade test. Removing
    // both keys matters: a version left behind without its list would decide which steps the next
    // stored list goes through.
    static void reset()
    {
        TagRulesStore::setDateiURL(std::nullopt);
        TagRulesStore::setNachSichern({});
        UserDefaults::standard().remove(TagRulesStore::rulesKey);
        UserDefaults::standard().remove(TagRulesStore::versionKey);
    }
    // The subfolder doesn't exist at first. Saving creates it, but tests that write the file
    // directly have to make it themselves.
    QString filePath() const { return m_dir.path() + QStringLiteral("/Dokumenttypen/dokumenttypen.json"); }
    // Without a version the key stays absent, which is how a list from before versioning looks.
    void storeSettings(const QByteArray& json, std::optional<int> version)
    {
        ASSERT_TRUE(UserDefaults::standard().setData(TagRulesStore::rulesKey, json));
        if (version) {
            ASSERT_TRUE(UserDefaults::standard().setInteger(TagRulesStore::versionKey, *version));
        }
    }
    // Reads the raw setting without going through the store, so a test sees what was really
    // written. A missing or undecodable setting gives an empty list.
    QList<TagRule> storedSettings() const
    {
        const std::optional<QByteArray> data = UserDefaults::standard().data(TagRulesStore::rulesKey);
        if (!data)
            return {};
        return TagRule::listFromJson(QJsonDocument::fromJson(*data).array()).value_or(QList<TagRule>());
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(TagRulesStoreTest, DefaultsAreTheLanguagesTypesWithThePhotoBeforeOtherAndTheFurtherPrompts)
{
    const QList<TagRule> rules = TagRulesStore::defaultRules();
    EXPECT_EQ(ids(rules), (QStringList { "invoice", "deliveryNote", "bankStatement", "insurancePolicy", "quote", "contract",
                                         "reminder", "termination", "manual", "enrollment", "schoolEnrollment", "photo", "other" }));
    for (const TagRule& r : rules) {
        // Every default type except these two comes with a prompt.
        const bool expectPrompt = r.id != QLatin1String("manual") && r.id != QLatin1String("other");
        EXPECT_EQ(r.extractionPrompt.has_value(), expectPrompt) << r.id.toStdString();
        EXPECT_TRUE(r.tags.isEmpty());
        EXPECT_FALSE(r.isFallback);
    }
    EXPECT_EQ(*find(rules, QStringLiteral("photo")), PhotoTypeDefaults::rule(AppLanguage::en));

    // Nothing stored: load gives the same defaults and writes nothing.
    EXPECT_EQ(TagRulesStore::load(), rules);
    EXPECT_FALSE(TagRulesStore::hatEigeneVorgaben());
    // Loading defaults must not leave a version behind, or a list without one that was stored
    // later would skip its upgrade.
    EXPECT_FALSE(UserDefaults::standard().hasStoredValue(TagRulesStore::versionKey));

    // The regional variant has no entry of its own to match here; it is expected to give the
    // German names.
    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("de-AT") });
    EXPECT_EQ(TagRulesStore::load().first().displayName, QStringLiteral("Rechnung"));
    EXPECT_EQ(find(TagRulesStore::load(), QStringLiteral("photo"))->displayName, QStringLiteral("Foto"));
}

// One stored list per schema version, read from the user defaults: which steps of the upgrade run.
TEST_F(TagRulesStoreTest, UpgradesStoredListsByVersion)
{
    // Taken from the German table although the interface is English: the upgrade compares old
    // entries with the German defaults regardless of the current language.
    const QString germanInvoicePrompt = *LocalizedDefaultsTable::de().defaultTagRules.first().extractionPrompt;
    const QString englishQuotePrompt = *WeitereAuslesePrompts::prompt(QStringLiteral("quote"), AppLanguage::en);
    // The list mixes old German ids with one English id, and none has a prompt, so each upgrade
    // step leaves its own trace: changed ids, a prompt on the first rule, a prompt on the third,
    // or an added photo type.
    const QList<TagRule> stored { rule("rechnung", "Rechnung", { "rechnung" }), rule("angebot", "Angebot", { "angebot" }),
                                  rule("quote", "Quote", { "quote" }), rule("sonstiges", "Sonstiges", {}, true) };
    struct Row {
        // No value stands for a list stored without a version.
        std::optional<int> version;
        QStringList ids;
        bool invoiceGetsGermanPrompt;
        bool quoteFilled;
        bool changed;
    };
    // Read downwards, the rows show where each step ends: the German prompts are filled in below
    // version 2, ids renamed below 3, the photo type added below 4 and the further prompts filled
    // in below 5. Renaming doesn't merge, so "angebot" becomes a second "quote" beside the
    // existing one. Version 5 is current and 6 is newer, and both pass through untouched.
    const Row rows[] = {
        // No version at all counts as 0: every step, and the old German identifiers are renamed
        // before the German defaults are compared, so the renamed invoice gets its prompt.
        { std::nullopt, { "invoice", "quote", "quote", "photo", "other" }, true, true, true },
        { 1, { "invoice", "quote", "quote", "photo", "other" }, true, true, true },
        { 2, { "invoice", "quote", "quote", "photo", "other" }, false, true, true },
        // Without the renaming there is no "other" for the photo type to stand before.
        { 3, { "rechnung", "angebot", "quote", "sonstiges", "photo" }, false, true, true },
        { 4, { "rechnung", "angebot", "quote", "sonstiges" }, false, true, true },
        { 5, { "rechnung", "angebot", "quote", "sonstiges" }, false, false, false },
        { 6, { "rechnung", "angebot", "quote", "sonstiges" }, false, false, false },
    };
    for (const Row& row : rows) {
        // -1 marks the row without a version in a failure message.
        SCOPED_TRACE(row.version ? row.version.value() : -1);
        reset();
        storeSettings(JsonWriter::compact(TagRule::listToJson(stored)), row.version);
        const QList<TagRule> loaded = TagRulesStore::ladeVorgaben();
        EXPECT_EQ(ids(loaded), row.ids);
        EXPECT_EQ(loaded[0].extractionPrompt == germanInvoicePrompt, row.invoiceGetsGermanPrompt);
        // Index 2 is the rule stored as "quote" in every row, since the photo type is only ever
        // inserted behind it.
        EXPECT_EQ(loaded[2].extractionPrompt == englishQuotePrompt, row.quoteFilled);
        // The fallback follows its renamed id: "other" where the renaming ran, "sonstiges" where
        // it didn't.
        EXPECT_EQ(TagRulesStore::fallbackRule(loaded)->id, row.ids.contains(QStringLiteral("other")) ? QStringLiteral("other") : QStringLiteral("sonstiges"));
        // An upgraded list is stored together with the new version; a current one is left alone.
        EXPECT_EQ(storedSettings(), row.changed ? loaded : stored);
        // Version 6 stays 6; all the other rows end at 5.
        EXPECT_EQ(UserDefaults::standard().integer(TagRulesStore::versionKey), row.version && *row.version > 5 ? *row.version : 5);
        // Reading again changes nothing more.
        EXPECT_EQ(TagRulesStore::ladeVorgaben(), loaded);
    }
}

TEST_F(TagRulesStoreTest, TheOldTagMapGivesTheDefaultsWithTheirTags)
{
    // The oldest form is an object from type id to tags, not an array of rules. Tags of known
    // types are carried over to the defaults, and an id without a matching type is dropped.
    storeSettings(R"({"invoice":["Red"],"unknownType":["Blue"]})", std::nullopt);
    const QList<TagRule> loaded = TagRulesStore::ladeVorgaben();
    QList<TagRule> expected = TagRulesStore::defaultRules();
    // The invoice is the first default type, as the test of the defaults establishes.
    expected.first().tags = QStringList { QStringLiteral("Red") };
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(UserDefaults::standard().integer(TagRulesStore::versionKey), 5);
    EXPECT_EQ(storedSettings(), expected);
}

TEST_F(TagRulesStoreTest, UndecodableSettingsGiveTheDefaultsAndAreKeptBeforeTheyAreReplaced)
{
    // The record has no name, so the whole list is undecodable. Version 5 rules out an upgrade as
    // the cause of any change.
    storeSettings("[{\"id\":\"x\"}]", 5);
    EXPECT_TRUE(TagRulesStore::hatEigeneVorgaben());
    EXPECT_EQ(TagRulesStore::load(), TagRulesStore::defaultRules());
    // Loading only falls back; the unreadable bytes must still be there for the backup that the
    // save makes.
    EXPECT_EQ(UserDefaults::standard().data(TagRulesStore::rulesKey), QByteArray("[{\"id\":\"x\"}]"));

    ASSERT_TRUE(TagRulesStore::save({ rule("a", "A") }));
    const QString backup = QFileInfo(UserDefaults::standard().filePath()).absolutePath() + QStringLiteral("/documentTagRules.bak");
    EXPECT_EQ(TestEnvironment::readFile(backup), QByteArray("[{\"id\":\"x\"}]"));
    EXPECT_EQ(ids(TagRulesStore::load()), QStringList { "a" });
    // The backup lies beside the settings file and outside the temporary folder, so it isn't
    // removed with the fixture.
    QFile::remove(backup);
}

TEST_F(TagRulesStoreTest, ANewerVersionIsNotAdvancedWhenTheUpgradeCannotBeStoredHere)
{
    // With the file switched on, an upgraded settings list is returned but not stored; its
    // version stays, so the next read upgrades it again.
    storeSettings(JsonWriter::compact(TagRule::listToJson({ rule("rechnung", "Rechnung") })), 2);
    TagRulesStore::setDateiURL(filePath());
    // "rechnung" is renamed and the photo type added; with no "other" in the list, the photo goes
    // to the end.
    EXPECT_EQ(ids(TagRulesStore::ladeVorgaben()), (QStringList { "invoice", "photo" }));
    // Raising the version without storing the upgraded list would make later reads skip the steps
    // this list still needs.
    EXPECT_EQ(UserDefaults::standard().integer(TagRulesStore::versionKey), 2);
    EXPECT_FALSE(QFileInfo::exists(filePath()));
}

TEST_F(TagRulesStoreTest, MatchesTheFirstTypeWhoseKeywordOccurs)
{
    // The order matters. The empty keyword must be ignored, or the first type would match every
    // text, and "voice" overlaps with "invoice". The blank keyword comes after "cafe", so a text
    // with a space can still reach that type first. Two fallbacks show that the first one wins.
    const QList<TagRule> rules { rule("invoice", "Invoice", { "", "Invoice" }), rule("quote", "Quote", { "quote", "voice" }),
                                 rule("cafe", "Café", { QString::fromUtf8("cafe\u0301") }), rule("blank", "Blank", { " " }),
                                 rule("other", "Other", { "zzz" }, true), rule("second", "Second fallback", {}, true) };
    struct Row {
        std::optional<QString> text;
        const char* expected;
    };
    // In "an unvoiced quote" the word "invoice" doesn't occur, so the first type is passed over.
    // "the quote before the invoice" contains keywords of both types, and the earlier type wins
    // although its word comes later in the text.
    const Row rows[] = {
        { QStringLiteral("YOUR INVOICE NO. 1"), "invoice" },      // case-insensitive
        { QStringLiteral("an unvoiced quote"), "quote" },       // order of types, not of the text
        { QStringLiteral("the quote before the invoice"), "invoice" },
        { QStringLiteral("RE:VOICE"), "quote" },                 // substring, no word boundary
        { QStringLiteral("two words"), "blank" },                // a blank keyword takes part
        { QString::fromUtf8("Le CAF\u00C9"), "cafe" },           // canonically equivalent forms
        { QStringLiteral("zzz"), "other" },                      // a fallback type matches like any other
        { QStringLiteral("nothing"), "other" },                  // no hit: the first fallback
        { QString(), "other" },                                  // empty text
        { std::nullopt, "other" },                               // no text
    };
    for (const Row& row : rows) {
        const std::optional<TagRule> match = TagRulesStore::matchRule(row.text, rules);
        ASSERT_TRUE(match) << (row.text ? row.text->toStdString() : "(none)");
        EXPECT_EQ(match->id, QLatin1String(row.expected)) << (row.text ? row.text->toStdString() : "(none)");
    }
    // Without a fallback type, a text that matches nothing yields no rule at all, and callers have
    // to expect that.
    const QList<TagRule> noFallback { rule("invoice", "Invoice", { "invoice" }) };
    EXPECT_FALSE(TagRulesStore::matchRule(QStringLiteral("nothing"), noFallback));
    EXPECT_FALSE(TagRulesStore::matchRule(std::nullopt, noFallback));
    EXPECT_FALSE(TagRulesStore::fallbackRule(noFallback));
    EXPECT_EQ(TagRulesStore::fallbackRule(rules)->id, QLatin1String("other"));
}

TEST_F(TagRulesStoreTest, SavingAnUnchangedListLeavesTheFileAloneAndCallsNoHook)
{
    TagRulesStore::setDateiURL(filePath());
    int calls = 0;
    // The hook captures a local variable; reset() in teardown replaces it before another test can
    // save.
    TagRulesStore::setNachSichern([&calls] { ++calls; });
    const QList<TagRule> rules { rule("invoice", "Invoice", { "invoice" }, false, QStringLiteral("P")), rule("other", "Other", {}, true) };
    ASSERT_TRUE(TagRulesStore::save(rules));
    EXPECT_EQ(calls, 1);
    const QByteArray bytes = TestEnvironment::readFile(filePath());
    const std::optional<FileStamp> before = FileStamp::of(filePath());
    ASSERT_TRUE(before);
    // The pause gives a rewrite a different timestamp. Without it, a file written again at once
    // with the same bytes could carry the same stamp and pass as untouched.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(TagRulesStore::save(rules));
    // Still one call: the second save found the same content and counts as successful without
    // writing.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TestEnvironment::readFile(filePath()), bytes);
    EXPECT_EQ(FileStamp::of(filePath()), before);
    EXPECT_EQ(TagRulesStore::load(), rules);

    // The file is the envelope, keys sorted, and any JSON reader reads it.
    const QJsonObject envelope = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(envelope.keys(), (QStringList { "rules", "version" }));
    EXPECT_EQ(envelope.value(QLatin1String("version")).toInt(), 5);
    // Checks the order in the raw text, because a parsed QJsonObject would list its keys sorted
    // however they had been written.
    EXPECT_LT(bytes.indexOf("\"displayName\""), bytes.indexOf("\"extractionPrompt\""));
    EXPECT_LT(bytes.indexOf("\"extractionPrompt\""), bytes.indexOf("\"id\""));
    // A second, independent parser confirms that the output is valid JSON, not merely something Qt
    // accepts.
    const TestEnvironment::ProcessResult parsed = TestEnvironment::runPython(QStringLiteral("import json,sys; json.load(open(sys.argv[1]))"), { filePath() });
    EXPECT_TRUE(parsed.ok()) << parsed.standardError.toStdString();
}

TEST_F(TagRulesStoreTest, ReadsFilesOfEveryFormAndVersion)
{
    TagRulesStore::setDateiURL(filePath());
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    const QByteArray bareArray = R"([{"id":"invoice","displayName":"Invoice","keywords":["invoice"]}])";

    // A bare array reads as the current version: no upgrade, no rewrite.
    ASSERT_TRUE(TestEnvironment::writeFile(filePath(), bareArray));
    EXPECT_EQ(ids(TagRulesStore::load()), QStringList { "invoice" });
    // Byte equality shows that reading left the bare form as it was and did not wrap it in an
    // envelope.
    EXPECT_EQ(TestEnvironment::readFile(filePath()), bareArray);

    // An older envelope is upgraded and written back.
    ASSERT_TRUE(TestEnvironment::writeFile(filePath(), R"({"version":2,"rules":[{"id":"rechnung","displayName":"R"}]})"));
    // Version 2 lies below both the renaming and the photo step, hence the new id and the added
    // type.
    EXPECT_EQ(ids(TagRulesStore::load()), (QStringList { "invoice", "photo" }));
    EXPECT_EQ(QJsonDocument::fromJson(TestEnvironment::readFile(filePath())).object().value(QLatin1String("version")).toInt(), 5);

    // Undecodable content gives the defaults and stays on disk.
    ASSERT_TRUE(TestEnvironment::writeFile(filePath(), "{\"version\":5,\"rules\":[{\"id\":1}]}"));
    // A numeric id makes the record, and with it the whole list, undecodable.
    EXPECT_EQ(TagRulesStore::load(), TagRulesStore::defaultRules());
    EXPECT_EQ(TestEnvironment::readFile(filePath()), QByteArray("{\"version\":5,\"rules\":[{\"id\":1}]}"));
    // The first save that replaces it keeps a copy.
    ASSERT_TRUE(TagRulesStore::save({ rule("a", "A") }));
    // For the file, the copy sits beside it under the same name with .bak appended.
    EXPECT_EQ(TestEnvironment::readFile(filePath() + QStringLiteral(".bak")), QByteArray("{\"version\":5,\"rules\":[{\"id\":1}]}"));
    EXPECT_EQ(ids(TagRulesStore::load()), QStringList { "a" });
}

TEST_F(TagRulesStoreTest, ANewerFileKeepsItsVersionAndTheKeysThisVersionDoesNotKnow)
{
    TagRulesStore::setDateiURL(filePath());
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    // The file holds one unknown key at the top level and one inside a rule, since the two are
    // preserved in different ways.
    ASSERT_TRUE(TestEnvironment::writeFile(filePath(), R"({"version":6,"colour":"teal","rules":[
        {"id":"invoice","displayName":"Invoice","keywords":["invoice"],"icon":"doc","isFallback":false}]})"));
    QList<TagRule> rules = TagRulesStore::load();
    ASSERT_EQ(ids(rules), QStringList { "invoice" });
    // Editing the loaded rule instead of building a new one keeps its unknown "icon" key attached.
    rules.first().keywords.append(QStringLiteral("bill"));
    rules.append(rule("other", "Other", {}, true));
    ASSERT_TRUE(TagRulesStore::save(rules));

    const QJsonObject written = QJsonDocument::fromJson(TestEnvironment::readFile(filePath())).object();
    // The number must not drop to 5, or a program that knows version 6 would take the list for an
    // older one and upgrade it again.
    EXPECT_EQ(written.value(QLatin1String("version")).toInt(), 6);
    // This key belongs to no rule, so the list handed to save() can't carry it; saving has to
    // retain it from the file.
    EXPECT_EQ(written.value(QLatin1String("colour")).toString(), QStringLiteral("teal"));
    const QJsonObject first = written.value(QLatin1String("rules")).toArray().first().toObject();
    EXPECT_EQ(first.value(QLatin1String("icon")).toString(), QStringLiteral("doc"));
    EXPECT_EQ(first.value(QLatin1String("keywords")).toArray().size(), 2);
    // Equality ignores unknown keys, which is why they are checked one by one above.
    EXPECT_EQ(TagRulesStore::load(), rules);
}

TEST_F(TagRulesStoreTest, AChangeByAnotherWriterWithinTheSameSecondIsSeen)
{
    TagRulesStore::setDateiURL(filePath());
    ASSERT_TRUE(TagRulesStore::save({ rule("aaaa", "A") }));
    // This first read matters: a result remembered from it would be returned again if the
    // following change went unnoticed.
    EXPECT_EQ(ids(TagRulesStore::load()), QStringList { "aaaa" });
    // Same size, written right away by someone else.
    QByteArray bytes = TestEnvironment::readFile(filePath());
    // The replacement has the same length, so the file size gives no hint of the change, and a
    // timestamp compared in whole seconds could miss it as well.
    bytes.replace("aaaa", "bbbb");
    ASSERT_TRUE(TestEnvironment::writeFile(filePath(), bytes));
    EXPECT_EQ(ids(TagRulesStore::load()), QStringList { "bbbb" });
}
