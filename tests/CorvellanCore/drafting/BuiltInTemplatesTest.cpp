// The ten built-in templates: one table of what each holds, the exact bytes of their non-ASCII
// texts, the facts a draft started from them gets, and their way through the store.
#include "content/StringCatalogue.h"
#include "drafting/DraftFacts.h"
#include "drafting/HouseholdTemplates.h"
#include "drafting/StarterTemplates.h"
#include "knowledge/KnowledgeBaseStore.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps the order of the fields, so comparing the result with a list in the table also fails when
// two fields have swapped places.
QStringList names(const QList<KBTemplateField>& fields)
{
    QStringList out;
    for (const KBTemplateField& field : fields)
        out << field.name;
    return out;
}

// The pattern is anchored at both ends, so braces around the identifier or a lower-case digit from
// a to f make it fail. It is static and therefore compiled once for the 51 identifiers of the
// catalogue.
bool isUpperCaseUuid(const QString& id)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return pattern.match(id).hasMatch();
}

// One row stands for one template, at the same index as in the catalogue. The first test walks
// both lists side by side, so a template inserted or moved there has to be inserted or moved here
// too.
struct Expected {
    const char* title;
    DraftTone tone;
    bool citeSources;
    QStringList fields;
    // Runs parallel to fields: types[i] belongs to fields[i]. In the invoice row, index 2 is
    // Amount with the type currency.
    QList<KBFieldType> types;
    QStringList questions;   // the names of the fields that ask
    // The number of points, which adds up over the ten rows to the 41 in the identifier count of
    // the first test.
    int checklist;
    // Compared with the index of each point, so -1 matches none of them. The blog post's 0 means
    // that its first point is mechanical and its other three are not.
    int mechanical;          // index of the mechanical point, or -1
};

// The table is built on the first call and then handed out by reference, so references to its rows
// stay valid between calls.
const QList<Expected>& expectedCatalogue()
{
    using T = KBFieldType;
    // The questions are a part of the fields in the same order, and the field left out need not be
    // the last: the cancellation skips its second, Contract number, and the letter its fourth,
    // Enclosure.
    static const QList<Expected> table {
        { "Invoice", DraftTone::sachlich, false, { "Recipient", "Invoice date", "Amount", "Invoice number", "Service" },
          { T::string, T::date, T::currency, T::number, T::string }, { "Recipient", "Invoice date", "Amount" }, 5, -1 },
        { "Quote", DraftTone::professionell, false, { "Customer", "Service", "Price", "Valid until" }, { T::string, T::string, T::currency, T::date },
          { "Customer", "Service", "Price" }, 4, -1 },
        { "Payment reminder", DraftTone::bestimmt, false, { "Recipient", "Invoice number", "Open amount", "Due since", "New deadline" },
          { T::string, T::string, T::currency, T::date, T::date }, { "Recipient", "Invoice number", "Open amount" }, 4, -1 },
        { "Letter", DraftTone::freundlich, false, { "Recipient", "Matter", "Date", "Enclosure" }, { T::string, T::string, T::date, T::string },
          { "Recipient", "Matter", "Date" }, 4, -1 },
        { "Blog post", DraftTone::locker, true, { "Topic", "Audience", "Word count", "Keywords" }, { T::string, T::string, T::number, T::string },
          { "Topic", "Audience", "Word count" }, 4, 0 },
        { "Cancellation", DraftTone::sachlich, false, { "Contract", "Contract number", "End date", "Provider" },
          { T::string, T::string, T::date, T::string }, { "Contract", "End date", "Provider" }, 4, -1 },
        { "Objection", DraftTone::sachlich, true, { "Against what", "Reference", "Deadline", "Grounds" }, { T::string, T::string, T::date, T::string },
          { "Against what", "Deadline", "Grounds" }, 5, -1 },
        { "Defect report", DraftTone::sachlich, false, { "Defect", "Since when", "Repair by", "Flat" }, { T::string, T::date, T::date, T::string },
          { "Defect", "Since when", "Repair by" }, 4, -1 },
        { "Note for school", DraftTone::freundlich, false, { "Child", "Day", "Reason", "Class" }, { T::string, T::date, T::string, T::string },
          { "Child", "Day", "Reason" }, 3, -1 },
        { "Application", DraftTone::sachlich, true, { "Applying for", "Office", "From when", "Reference" }, { T::string, T::string, T::date, T::string },
          { "Applying for", "Office", "From when" }, 4, -1 },
    };
    return table;
}

} // namespace

TEST(HouseholdTemplates, TheCatalogueHoldsTheTenTemplatesInOrder)
{
    const Date now(780000000.0);
    // The clock has to be pinned before the catalogue is built. Only then can createdAt and
    // modifiedAt be compared with now for equality instead of within a tolerance.
    Date::ScopedNow clock(now);
    const QList<KBDocTemplate> catalogue = HouseholdTemplates::angebot(QStringLiteral("P-1"));
    // Ends the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(catalogue.size(), expectedCatalogue().size());
    // A set drops duplicates, so its final size shows whether two identifiers were equal, even if
    // they belong to different templates or one is a template's and the other a point's.
    QSet<QString> identifiers;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const KBDocTemplate& t = catalogue[i];
        const Expected& e = expectedCatalogue()[i];
        SCOPED_TRACE(e.title);
        EXPECT_EQ(t.name, QString::fromUtf8(e.title));
        EXPECT_EQ(t.kind, t.name);
        EXPECT_EQ(t.projectId, u"P-1");
        // The position counts through the joined list from 0 to 9 and does not start again at the
        // second five.
        EXPECT_EQ(t.position, i);
        EXPECT_EQ(t.tone, e.tone);
        EXPECT_EQ(t.citeSources, e.citeSources);
        EXPECT_EQ(t.createdAt, now);
        EXPECT_EQ(t.modifiedAt, now);
        EXPECT_EQ(t.fieldNames(), e.fields);
        QList<KBFieldType> types;
        for (const KBTemplateField& field : t.fields)
            types << field.type;
        EXPECT_EQ(types, e.types);
        EXPECT_EQ(names(t.questions()), e.questions);
        ASSERT_EQ(t.checklist.size(), e.checklist);
        for (qsizetype p = 0; p < t.checklist.size(); ++p) {
            EXPECT_EQ(t.checklist[p].isMechanical(), p == e.mechanical) << p;
            EXPECT_TRUE(isUpperCaseUuid(t.checklist[p].id));
            identifiers.insert(t.checklist[p].id);
        }
        // The outline is its own instruction: no white space around it, no final line feed.
        EXPECT_EQ(t.structureInstruction(), std::optional<QString>(t.structure));
        EXPECT_TRUE(t.structure.startsWith(QStringLiteral("## ")));
        EXPECT_TRUE(isUpperCaseUuid(t.id));
        identifiers.insert(t.id);
    }
    // The points are 5 + 4 + 4 + 4 + 4 = 21 in the first five templates and 4 + 5 + 4 + 3 + 4 = 20
    // in the others. A point added to a template changes both this sum and the count in its row.
    EXPECT_EQ(identifiers.size(), 10 + 41) << "every template and checklist point has its own identifier";
    // The two lists the catalogue is made of.
    EXPECT_EQ(StarterTemplates::all(QStringLiteral("P-1")).size(), 5);
    const QList<KBDocTemplate> household = HouseholdTemplates::alle(QStringLiteral("P-1"));
    ASSERT_EQ(household.size(), 5);
    EXPECT_EQ(household[0].name, u"Cancellation");
    // The household list carries its catalogue positions even when it is built alone: index 4 has
    // position 9, because five templates come before it in the joined list.
    EXPECT_EQ(household[4].position, 9);
}

TEST(HouseholdTemplates, EveryCallBuildsFreshIdentifiersForTheSameContent)
{
    // The clock is not pinned here, so the two calls may differ in their times as well as in their
    // identifiers.
    QList<KBDocTemplate> first = HouseholdTemplates::alle(QStringLiteral("P"));
    QList<KBDocTemplate> second = HouseholdTemplates::alle(QStringLiteral("P"));
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        // The inequalities have to be checked before the assignments below make the two lists
        // alike.
        EXPECT_NE(first[i], second[i]);
        EXPECT_NE(first[i].id, second[i].id);
        EXPECT_NE(first[i].checklist[0].id, second[i].checklist[0].id);
        // Equal once identifiers and times agree.
        second[i].id = first[i].id;
        second[i].createdAt = first[i].createdAt;
        second[i].modifiedAt = first[i].modifiedAt;
        // The points carry identifiers of their own, so copying the template's id alone would
        // leave the two templates different.
        for (qsizetype p = 0; p < second[i].checklist.size(); ++p)
            second[i].checklist[p].id = first[i].checklist[p].id;
        EXPECT_EQ(first[i], second[i]);
    }
}

TEST(StarterTemplates, NonAsciiTextsAreExactToTheByte)
{
    const KBDocTemplate cancellation = HouseholdTemplates::kuendigung(QStringLiteral("P"));
    const KBDocTemplate invoice = StarterTemplates::invoice(QStringLiteral("P"));
    const KBDocTemplate reminder = StarterTemplates::reminder(QStringLiteral("P"));
    const KBDocTemplate school = HouseholdTemplates::schulentschuldigung(QStringLiteral("P"));
    struct Case {
        const char* what;
        QString text;
        // The expected text is held as bytes with escapes, so it does not depend on the encoding
        // in which the compiler reads this source. A straight quote in place of a curly one, or a
        // hyphen in place of an en dash, fails.
        QByteArray utf8;
    };
    // A literal is split after \x9C where the text goes on with "at": a hex escape takes in every
    // hex digit that follows, and the a would become part of it. The calls to section count lines
    // from 0, so 7, 7 picks the eighth line of the outline.
    const Case cases[] = {
        { "cancellation field 1", cancellation.fields[0].name, "Contract" },
        { "cancellation hint 3 (curly quotes)", *cancellation.fields[2].hint,
          "leave empty for \xE2\x80\x9C" "at the next possible date\xE2\x80\x9D" },
        { "cancellation outline (straight quotes, en dash)", cancellation.structure,
          "## Subject\nWhat is being cancelled, with contract or customer number.\n## Cancellation\nOne sentence: the contract is "
          "cancelled, as of which date.\n## Date\nThe date it should end \xE2\x80\x93 and the fallback \"at the next possible date\".\n"
          "## Confirmation\nAsk for written confirmation naming the end date.\n## Closing\nSign-off, and what happens to direct debits." },
        { "cancellation point 1", cancellation.checklist[0].text,
          "Is an end date named \xE2\x80\x93 or \xE2\x80\x9C" "at the next possible date\xE2\x80\x9D?" },
        { "invoice hint (euro sign)", *invoice.fields[2].hint, "e.g. 1,200 \xE2\x82\xAC net" },
        { "invoice point 2", invoice.checklist[1].text, "Is a payment term named \xE2\x80\x93 a date or a number of days?" },
        { "reminder outline", reminder.structure.section(u'\n', 7, 7), "Friendly, no threats \xE2\x80\x93 and the note in case payment crossed in the mail." },
        { "school outline", school.structure.section(u'\n', 4, 4), "No medical detail \xE2\x80\x93 the school does not need it." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text.toUtf8(), c.utf8) << c.what;
}

TEST(StarterTemplates, DefaultAnswersPrefillOnlyFactsThatAskNothing)
{
    const KBDocTemplate reminder = StarterTemplates::reminder(QStringLiteral("P"));
    const KBDocTemplate blog = StarterTemplates::blogPost(QStringLiteral("P"));
    EXPECT_EQ(reminder.fields[4].defaultAnswer, std::optional<QString>(QStringLiteral("in 14 days")));
    // Both templates have a default answer, but New deadline asks nothing while Word count is
    // among the questions. That difference decides below whether the default becomes the value of
    // the fact.
    EXPECT_FALSE(reminder.fields[4].asksAQuestion());
    EXPECT_EQ(blog.fields[2].defaultAnswer, std::optional<QString>(QStringLiteral("800")));
    EXPECT_EQ(blog.checklist[0].mustContain, std::optional<QString>(QStringLiteral("##")));

    const QList<KBDraftField> reminderFacts = DraftFacts::fields(reminder.fields, QStringLiteral("D"), 0);
    ASSERT_EQ(reminderFacts.size(), 5);
    EXPECT_EQ(reminderFacts[4].name, u"New deadline");
    EXPECT_EQ(reminderFacts[4].value, u"in 14 days");
    // The value came from the template's default, and the fact is marked as suggested.
    EXPECT_TRUE(reminderFacts[4].suggested);
    const QList<KBDraftField> blogFacts = DraftFacts::fields(blog.fields, QStringLiteral("D"), 0);
    ASSERT_EQ(blogFacts.size(), 4);
    EXPECT_EQ(blogFacts[2].name, u"Word count");
    EXPECT_EQ(blogFacts[2].value, QString()) << "a fact that asks starts empty so the user is asked";
    EXPECT_EQ(blogFacts[2].type, KBFieldType::number);
}

TEST(HouseholdTemplates, AllTenRoundTripThroughTheStore)
{
    // The folder is declared before the store and so is destroyed after it: the store is gone by
    // the time its directory is removed.
    QTemporaryDir folder;
    KnowledgeBaseStore store(folder.path());
    store.createProject(QStringLiteral("P"), QStringLiteral("Household"));
    const QList<KBDocTemplate> catalogue = HouseholdTemplates::angebot(QStringLiteral("P"));
    for (const KBDocTemplate& t : catalogue)
        store.upsertDocTemplate(t);
    // Lists are compared element by element, so the store has to return the templates in catalogue
    // order as well as with equal content.
    EXPECT_EQ(store.listDocTemplates(QStringLiteral("P")), catalogue);
}

TEST(HouseholdTemplates, TextsFollowTheInstalledCatalogueWhileFixedOnesStay)
{
    // Texts are looked up while a template is being built, so German has to be installed before
    // the three calls that follow.
    ASSERT_TRUE(StringCatalogue::install(AppLanguage::de));
    const KBDocTemplate cancellation = HouseholdTemplates::kuendigung(QStringLiteral("P"));
    const KBDocTemplate blog = StarterTemplates::blogPost(QStringLiteral("P"));
    const KBDocTemplate reminder = StarterTemplates::reminder(QStringLiteral("P"));
    // English is put back before the checks, so a failed check cannot leave German behind for
    // later tests. The checks then also show that a template already built keeps its German texts.
    StringCatalogue::install(AppLanguage::en);
    EXPECT_EQ(cancellation.name, QStringLiteral("Kündigung"));
    // The kind is the translated name too, not a key that stays the same in all languages.
    EXPECT_EQ(cancellation.kind, cancellation.name);
    EXPECT_TRUE(cancellation.structure.startsWith(QStringLiteral("## Betreff\n")));
    EXPECT_EQ(cancellation.fields[0].name, QStringLiteral("Vertrag"));
    // This default contains words and is looked up, unlike the blog post's plain number.
    EXPECT_EQ(reminder.fields[4].defaultAnswer, std::optional<QString>(QStringLiteral("in 14 Tagen")));
    // The blog post's number and heading test are not looked up.
    EXPECT_EQ(blog.fields[2].defaultAnswer, std::optional<QString>(QStringLiteral("800")));
    EXPECT_EQ(blog.checklist[0].mustContain, std::optional<QString>(QStringLiteral("##")));
    EXPECT_EQ(blog.checklist[0].text, QStringLiteral("Gibt es eine Überschrift?"));
    // Back under English.
    EXPECT_EQ(HouseholdTemplates::kuendigung(QStringLiteral("P")).name, u"Cancellation");
}
