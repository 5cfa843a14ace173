/*
 * Checks which field names FieldSuggestions offers for a kind of document. Names learned from
 * earlier drafts come first, then those of templates of the same kind, then a built-in starter
 * list; a name already present hides later ones, and the result ends at eight. FakeSource stands
 * in for the draft store and can be told to throw, since a failing store must cost only the
 * learned names. Kinds and names are compared without regard to case or surrounding spaces, and
 * starter names in their translated form.
 */
#include "fields/FieldSuggestions.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using T = KBFieldType;
using Draft = FieldSuggestionSource::Draft;
using DraftField = FieldSuggestionSource::DraftField;

// A store of drafts in memory, newest first, that can fail as a database does.
class FakeSource : public FieldSuggestionSource {
public:
    // Handed out in this order, which decides whose spelling of a name is met first.
    QList<Draft> drafts;
    // Keyed by draft id; an id without an entry yields an empty list, not an error.
    QHash<QString, QList<DraftField>> fields;
    bool failListing = false;
    // Ids whose fields cannot be read; the listing itself still succeeds and names them.
    QStringList failingDrafts;
    // Counts calls of listDrafts, failed ones included, because it is raised before the throw.
    int listings = 0;

    // Appends, so the tests must add the newest draft first.
    void add(const QString& id, const QString& kind, const QList<DraftField>& draftFields)
    {
        drafts.append(Draft { id, kind });
        fields.insert(id, draftFields);
    }

    QList<Draft> listDrafts(const QString& projectId) override
    {
        ++listings;
        if (failListing)
            throw std::runtime_error("database is locked");
        return projectId == u"p1" ? drafts : QList<Draft> {};
    }
    QList<DraftField> listDraftFields(const QString& draftId) override
    {
        if (failingDrafts.contains(draftId))
            throw std::runtime_error("vault is closed");
        return fields.value(draftId);
    }
};

// Reduces the suggestions to their names, so a comparison covers selection and order but neither
// types nor hints.
QStringList names(const QList<KBTemplateField>& fields)
{
    QStringList out;
    for (const KBTemplateField& f : fields)
        out << f.name;
    return out;
}

KBTemplateField withHint(const QString& name, T type, const QString& hint)
{
    return KBTemplateField { name, type, hint, {}, {} };
}

TEST(FieldSuggestions, BlankKindAsksNothing)
{
    FakeSource store;
    // The result would be empty here in either case; the counter below shows that the store was
    // not even asked.
    EXPECT_TRUE(FieldSuggestions::fuer(u"  \n ", QStringLiteral("p1"), &store, {}).isEmpty());
    EXPECT_EQ(store.listings, 0);
}

TEST(FieldSuggestions, LearnsWhatDraftsOfTheKindHadInCommon)
{
    // This kind has no starter list and no templates are passed, so whatever comes back was
    // learned.
    FakeSource store;
    store.add("d1", "Mahnschreiben", { { "Kunde", T::string, 0 }, { "Frist", T::date, 1 } });
    // One draft of the kind teaches nothing.
    EXPECT_EQ(names(FieldSuggestions::fuer(u"Mahnschreiben", "p1", &store, {})), QStringList {});

    // The padded lower-case kind still counts as the same. Kunde now stands in two drafts and is
    // offered; Betreff has been seen once and is not. If d3 below counted, Frist would reach two
    // as well.
    store.add("d2", " mahnschreiben ", { { "Betreff", T::string, 0 }, { "Kunde", T::string, 3 } });
    store.add("d3", "Angebot", { { "Frist", T::date, 0 } }); // another kind
    EXPECT_EQ(names(FieldSuggestions::fuer(u"Mahnschreiben", "p1", &store, {})), QStringList { "Kunde" });

    // A name twice within one draft counts twice.
    store.fields["d2"].append({ "Betreff", T::string, 5 });
    // Both names now count two and have 0 as their smallest position (Kunde 0 and 3, Betreff 0 and
    // 5); Kunde, met first, leads.
    EXPECT_EQ(names(FieldSuggestions::fuer(u"MAHNSCHREIBEN", "p1", &store, {})), (QStringList { "Kunde", "Betreff" }));
    // Another project has no drafts.
    EXPECT_TRUE(FieldSuggestions::fuer(u"Mahnschreiben", "p2", &store, {}).isEmpty());
}

TEST(FieldSuggestions, LearnedNamesMergeByKeyAndSortByCountThenPosition)
{
    FakeSource store;
    // Spelling and type come from different drafts: the name stays as first read, the type is the
    // one read last. So "IBAN" keeps its capitals but turns into a number, and Ort goes from
    // location to string.
    store.add("new", "Notiz", { { "Ort", T::location, 2 }, { "IBAN", T::string, 4 }, { "Datum", T::date, 7 }, { "  ", T::string, 0 } });
    store.add("mid", "Notiz", { { "iban ", T::number, 1 }, { "Datum", T::date, 9 }, { "Ort", T::string, 3 } });
    store.add("old", "notiz", { { "Datum", T::date, 8 } });
    const auto suggestions = FieldSuggestions::fuer(u"Notiz", "p1", &store, {});
    // Datum three times; Ort (seen first) and IBAN twice each, IBAN first by its smallest position (1 < 2).
    EXPECT_EQ(names(suggestions), (QStringList { "Datum", "IBAN", "Ort" }));
    ASSERT_EQ(suggestions.size(), 3);
    EXPECT_EQ(suggestions[1].type, T::number); // the type read last
    EXPECT_EQ(suggestions[2].type, T::string);
    EXPECT_FALSE(suggestions[1].hint);
}

TEST(FieldSuggestions, SourcesInOrderEarlierWinsAndAtMostEight)
{
    FakeSource store;
    store.add("a", "Rechnung", { { "amount", T::string, 0 }, { "Kunde", T::string, 1 } });
    store.add("b", "Rechnung", { { "Amount", T::number, 0 }, { "Kunde", T::string, 1 } });
    // KUNDE is hidden by the learned Kunde, the template of the other kind is passed over, and "
    // rechnung" still matches. The blank name is dropped; otherwise it would stand before
    // Recipient.
    const QList<FieldSuggestions::Template> templates {
        { "Rechnung", { withHint("KUNDE", T::string, "hidden by the learned name"), withHint("Skonto", T::number, "in percent") } },
        { "Angebot", { KBTemplateField::named("Gültig bis") } },
        { " rechnung", { KBTemplateField::named("Leistungszeitraum"), KBTemplateField::named(" ") } },
    };
    const auto suggestions = FieldSuggestions::fuer(u"Rechnung", "p1", &store, templates);
    // Two learned names, two from templates and four starters make exactly eight. The starter
    // Amount is missing because the learned "amount" already holds its place.
    EXPECT_EQ(names(suggestions), (QStringList { "amount", "Kunde", "Skonto", "Leistungszeitraum", "Recipient", "Invoice number", "Service",
                                                 "Payment term" }));
    ASSERT_EQ(suggestions.size(), 8);
    EXPECT_EQ(suggestions[0].type, T::number); // learned, not the starter's currency
    EXPECT_EQ(suggestions[2].hint, QStringLiteral("in percent"));

    // Twelve template names of a kind without starters show the cut: the first eight stay, in
    // their order.
    QList<KBTemplateField> many;
    for (int i = 0; i < 12; ++i)
        many.append(KBTemplateField::named(QStringLiteral("Feld %1").arg(i)));
    // A null store is allowed and means that nothing is learned.
    const auto capped = FieldSuggestions::fuer(u"Sonstiges", "p1", nullptr, { { "Sonstiges", many } });
    EXPECT_EQ(capped, many.mid(0, 8));
}

TEST(FieldSuggestions, StarterListsOfTheRecognisedKinds)
{
    struct Row {
        const char16_t* art;
        QStringList names;
    };
    // German and English kinds reach the lists: "Invoice" gives the same names as "Rechnung" in
    // the tests around this one. A kind that is not recognised gets an empty list, not a general
    // one. The names are English because no translator is installed here.
    const Row rows[] = {
        { u"Invoice", { "Recipient", "Invoice number", "Service", "Amount", "Payment term" } },
        { u"Arbeitsvertrag", { "Client", "Contractor", "Service", "Fee", "Start", "Term" } },
        { u"Kündigung", { "Recipient", "Contract", "Contract number", "Termination date", "Notice period" } },
        { u"Zahlungserinnerung", { "Recipient", "Invoice number", "Amount", "Due date", "Deadline set" } },
        { u"Kostenvoranschlag", { "Recipient", "Service", "Price", "Valid until", "Delivery time" } },
        { u"Anschreiben", { "Recipient", "Subject", "Reason" } },
        { u"Sonstiges", {} },
    };
    // Without a store and templates only the starter list is left to answer.
    for (const Row& row : rows)
        EXPECT_EQ(names(FieldSuggestions::fuer(row.art, "p1", nullptr, {})), row.names) << QString::fromUtf16(row.art).toStdString();

    // The rows above compare names only, so the types are checked here on a list fetched directly.
    const auto offer = FieldSuggestions::starthilfe(u"angebot");
    ASSERT_EQ(offer.size(), 5);
    EXPECT_EQ(offer[2].type, T::currency);
    EXPECT_EQ(offer[3].type, T::date);
    EXPECT_EQ(offer[0].type, T::string);
}

TEST(FieldSuggestions, FailingStoreStillGivesTemplatesAndStarters)
{
    // Three drafts, because a name must be seen twice: losing one leaves two and Kunde is still
    // learned, losing two leaves one and it is not.
    FakeSource store;
    store.add("a", "Rechnung", { { "Kunde", T::string, 0 } });
    store.add("b", "Rechnung", { { "Kunde", T::string, 0 } });
    store.add("c", "Rechnung", { { "Kunde", T::string, 0 } });
    const QList<FieldSuggestions::Template> templates { { "Rechnung", { KBTemplateField::named("Skonto") } } };

    // The exception must not leave fuer(); the result simply starts with the template name.
    store.failListing = true;
    EXPECT_EQ(names(FieldSuggestions::fuer(u"Rechnung", "p1", &store, templates)),
              (QStringList { "Skonto", "Recipient", "Invoice number", "Service", "Amount", "Payment term" }));

    // A draft that cannot be read is skipped; the other two still teach "Kunde".
    store.failListing = false;
    store.failingDrafts = { "b" };
    EXPECT_EQ(names(FieldSuggestions::fuer(u"Rechnung", "p1", &store, templates)).value(0), QStringLiteral("Kunde"));
    store.failingDrafts = { "b", "c" };
    EXPECT_EQ(names(FieldSuggestions::fuer(u"Rechnung", "p1", &store, templates)).value(0), QStringLiteral("Skonto"));
}

// The starter names are keys of the application's string table.
class GermanTable : public QTranslator {
public:
    // A QTranslator without a loaded file calls itself empty, and installTranslator would then
    // report failure.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this table has no entry, so the source text is used in the
        // end. That is why "Reason" stays English below.
        if (QByteArray(context) != "Localizable")
            return {};
        static const QHash<QByteArray, QString> table { { "Recipient", QStringLiteral("Empfänger") },
                                                        { "Subject", QStringLiteral("Betreff") } };
        return table.value(QByteArray(source));
    }
};

TEST(FieldSuggestions, StarterNamesAreTranslatedAndCompareTranslated)
{
    GermanTable table;
    ASSERT_TRUE(QCoreApplication::installTranslator(&table));
    FakeSource store;
    store.add("a", "Brief", { { "empfänger", T::contact, 0 } });
    store.add("b", "Brief", { { "Empfänger", T::contact, 0 } });
    const auto suggestions = FieldSuggestions::fuer(u"Brief", "p1", &store, {});
    // The suggestions already hold their translated text, so the table can go before the checks,
    // and a failing ASSERT does not skip its removal.
    QCoreApplication::removeTranslator(&table);
    // The learned "empfänger" hides the starter Recipient because that is compared as "Empfänger".
    // Compared by its English key, it would appear a second time.
    EXPECT_EQ(names(suggestions), (QStringList { "empfänger", "Betreff", "Reason" }));
    ASSERT_FALSE(suggestions.isEmpty());
    EXPECT_EQ(suggestions[0].type, T::contact);
}

} // namespace
