/*
 * Exercises the knowledge-base template types through plain value checks: rebuilding a template's
 * field list from names, picking out questions, checklist points and outline text, JSON in both
 * directions, and equality with hashing. Two small helpers build fields and templates with fixed
 * surroundings, so a test varies only what it is about. The tests share no state and can run in
 * any order. Malformed input is expected to come back as an empty optional, which the tables of
 * JSON snippets check case by case. One test hands the written JSON to a Python process and
 * compares its printed output exactly, so that test needs a working interpreter.
 */
#include "foundation/JsonWriter.h"
#include "knowledge/KBDocTemplate.h"
#include "support/TestEnvironment.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The two slots fixed to nullopt are the hint and the default answer; the question sits between
// them. Aggregate initialisation goes by position, so reordering the members of KBTemplateField
// would silently move the question into another slot.
KBTemplateField templateField(const QString& name, KBFieldType type, std::optional<QString> question = std::nullopt)
{
    return KBTemplateField { name, type, std::nullopt, std::move(question), std::nullopt };
}

// Starts from an empty name list and then assigns the fields directly, because building from names
// gives only what KBTemplateField::named produces, without a chosen type or question. The single
// checklist item is there so that a test can notice a change to the checklist. Dates and the other
// values are constant, so two templates made here differ only in their fields.
KBDocTemplate withFields(QList<KBTemplateField> fields)
{
    KBDocTemplate t = KBDocTemplate::withFieldNames(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("Offer"), QString(), QString(),
                                                    DraftTone::sachlich, false, {}, 0, Date(1.0), Date(1.0));
    t.fields = std::move(fields);
    t.checklist = { KBChecklistItem { QStringLiteral("C"), QStringLiteral("Signed?"), std::nullopt } };
    return t;
}

TEST(DocTemplates, FieldNamesRebuildKeepsKnownFieldsByExactName)
{
    KBDocTemplate t = withFields({ templateField(QStringLiteral("Recipient"), KBFieldType::string, QStringLiteral("Who?")),
                                   templateField(QStringLiteral("Amount"), KBFieldType::currency) });
    EXPECT_EQ(t.fieldNames(), QStringList({ "Recipient", "Amount" }));
    // The new list decides both content and order: "Recipient" is dropped, "Amount" moves to the
    // front and keeps its currency type, and the unknown "Date" becomes a fresh named field.
    t.setFieldNames({ QStringLiteral("Amount"), QStringLiteral("Date") });
    EXPECT_EQ(t.fields, QList<KBTemplateField>({ templateField(QStringLiteral("Amount"), KBFieldType::currency),
                                                 KBTemplateField::named(QStringLiteral("Date")) }));
    EXPECT_EQ(t.checklist.size(), 1) << "the checklist is left alone";

    // The first of two fields with one name is the one kept; a name given twice gives two copies.
    KBDocTemplate twice = withFields({ templateField(QStringLiteral("Date"), KBFieldType::date),
                                       templateField(QStringLiteral("Date"), KBFieldType::string) });
    twice.setFieldNames({ QStringLiteral("Date") });
    EXPECT_EQ(twice.fields, QList<KBTemplateField>({ templateField(QStringLiteral("Date"), KBFieldType::date) }));
    // After the previous call a single date-typed field is left. Both "Date" entries copy it,
    // while "date" and " Date" match nothing, since names are compared with case and surrounding
    // spaces intact.
    twice.setFieldNames({ QStringLiteral("Date"), QStringLiteral("Date"), QStringLiteral("date"), QStringLiteral(" Date") });
    EXPECT_EQ(twice.fields, QList<KBTemplateField>({ templateField(QStringLiteral("Date"), KBFieldType::date),
                                                     templateField(QStringLiteral("Date"), KBFieldType::date),
                                                     KBTemplateField::named(QStringLiteral("date")),
                                                     KBTemplateField::named(QStringLiteral(" Date")) }));
    EXPECT_EQ(twice.fieldNames(), QStringList({ "Date", "Date", "date", " Date" }));

    // Building from names keeps duplicates as well: two "A" entries give two equal fields, and the
    // checklist starts empty.
    const KBDocTemplate named = KBDocTemplate::withFieldNames(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("K"),
                                                              QString(), DraftTone::bestimmt, true, { QStringLiteral("A"), QStringLiteral("A") },
                                                              3, Date(1.0), Date(2.0));
    EXPECT_EQ(named.fields, QList<KBTemplateField>({ KBTemplateField::named(QStringLiteral("A")), KBTemplateField::named(QStringLiteral("A")) }));
    EXPECT_TRUE(named.checklist.isEmpty());
}

TEST(DocTemplates, QuestionsMechanicalPointsAndOutline)
{
    // Only B has a question with visible text. A's is whitespace and C's is absent, and both are
    // left out of questions().
    const KBDocTemplate t = withFields({ templateField(QStringLiteral("A"), KBFieldType::string, QStringLiteral(" \n ")),
                                         templateField(QStringLiteral("B"), KBFieldType::string, QStringLiteral(" Who? ")),
                                         templateField(QStringLiteral("C"), KBFieldType::string) });
    ASSERT_EQ(t.questions().size(), 1);
    EXPECT_EQ(t.questions().first().question, QStringLiteral(" Who? ")) << "kept untrimmed";

    struct Mechanical {
        std::optional<QString> mustContain;
        bool mechanical;
    };
    // A point is mechanical when mustContain holds at least one character that is not whitespace.
    // In the last row the "x" decides it, with a space before and the paragraph separator U+2029
    // after.
    for (const Mechanical& c : { Mechanical { QStringLiteral("  "), false }, Mechanical { QStringLiteral("\n"), false },
                                 Mechanical { std::nullopt, false }, Mechanical { QStringLiteral("##"), true },
                                 Mechanical { QStringLiteral(" x\u2029"), true } })
        EXPECT_EQ((KBChecklistItem { QStringLiteral("I"), QStringLiteral("T"), c.mustContain }).isMechanical(), c.mechanical)
            << c.mustContain.value_or(QStringLiteral("(none)")).toStdString();

    struct Outline {
        QString structure;
        std::optional<QString> instruction;
    };
    // The outline is trimmed at both ends, including the ideographic space U+3000, while the line
    // break inside it stays. If nothing remains, the result is nullopt and not an empty string, so
    // callers can tell that there is no outline to pass on.
    for (const Outline& c : { Outline { QStringLiteral("\n\n"), std::nullopt }, Outline { QString(), std::nullopt },
                              Outline { QStringLiteral("\n## Subject\nWhat it is about.\n"), QStringLiteral("## Subject\nWhat it is about.") },
                              Outline { QStringLiteral(" \u3000## A\t"), QStringLiteral("## A") } }) {
        KBDocTemplate outline = t;
        outline.structure = c.structure;
        EXPECT_EQ(outline.structureInstruction(), c.instruction) << c.structure.toStdString();
    }
}

TEST(DocTemplates, JsonRoundTripsAndDecodingFailures)
{
    const KBTemplateField full { QStringLiteral("Amount"), KBFieldType::currency, QStringLiteral("in EUR"), QStringLiteral("How much?"),
                                 QStringLiteral("12") };
    // fromJson returns an optional, and an empty optional is unequal to any value, so a failed
    // decode fails this comparison too.
    EXPECT_EQ(KBTemplateField::fromJson(full.toJson()), full);
    const KBChecklistItem item { QStringLiteral("1"), QStringLiteral("Notice period named?"), QStringLiteral("Kündigungsfrist") };
    EXPECT_EQ(KBChecklistItem::fromJson(item.toJson()), item);
    // The fraction .125 is exact in binary, so the instant can be compared for strict equality
    // after its trip through JSON text.
    const KBChecklistResult result { QStringLiteral("1"), QStringLiteral("Signed?"), KBChecklistResult::Outcome::failed, std::nullopt, false,
                                     Date(757382400.125) };
    EXPECT_EQ(KBChecklistResult::fromJson(result.toJson()), result);
    // An absent note is left out of the object, not written as null.
    EXPECT_FALSE(result.toJson().contains(QLatin1String("note")));
    const auto list = KBChecklistResult::listFromJson(JsonWriter::compact(KBChecklistResult::listToJson({ result, result })));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, QList<KBChecklistResult>({ result, result }));

    struct Decode {
        const char* json;
        bool decodes;
    };
    // Name and type are required, must be strings, and the type must match a known raw value
    // including its case. For the optional keys null means the same as a missing key, and unknown
    // keys are ignored.
    const Decode fields[] {
        { R"({"name":"Amount","type":"currency"})", true },
        { R"({"name":"Amount","type":"currency","hint":null,"question":null,"defaultAnswer":null,"extra":1})", true },
        { R"({"name":"Amount","type":"money"})", false },
        { R"({"name":"Amount"})", false },
        { R"({"type":"currency"})", false },
        { R"({"name":1,"type":"currency"})", false },
        { R"({"name":"Amount","type":"Currency"})", false },
    };
    for (const Decode& c : fields) {
        const auto decoded = KBTemplateField::fromJson(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.json;
        // The first condition protects the dereference; the second limits the check to rows meant
        // to decode. Both such rows must leave the optional members empty, whether the keys are
        // missing or null.
        if (decoded && c.decodes) {
            EXPECT_FALSE(decoded->hint || decoded->question || decoded->defaultAnswer) << c.json;
        }
    }
    const Decode items[] {
        { R"({"id":"1","text":"T"})", true },
        { R"({"id":"1","text":"T","mustContain":null})", true },
        { R"({"id":"1","mustContain":"x"})", false },
        { R"({"text":"T"})", false },
    };
    for (const Decode& c : items)
        EXPECT_EQ(KBChecklistItem::fromJson(QJsonDocument::fromJson(c.json).object()).has_value(), c.decodes) << c.json;
    // The outcome "unknown" is a regular value, and a negative checkedAt is accepted as an instant
    // before the reference date. The flag must be a JSON boolean, so 1 is refused, and the time
    // must be a number, so a date string is refused.
    const Decode results[] {
        { R"({"id":"1","text":"T","outcome":"passed","mechanical":true,"checkedAt":7.2e8})", true },
        { R"({"id":"1","text":"T","outcome":"unknown","mechanical":false,"checkedAt":-1,"note":null,"x":[]})", true },
        { R"({"id":"1","text":"T","outcome":"Passed","mechanical":true,"checkedAt":0})", false },
        { R"({"id":"1","text":"T","outcome":"passed","mechanical":1,"checkedAt":0})", false },
        { R"({"id":"1","text":"T","outcome":"passed","mechanical":true})", false },
        { R"({"id":"1","text":"T","outcome":"passed","checkedAt":0})", false },
        { R"({"text":"T","outcome":"passed","mechanical":true,"checkedAt":0})", false },
        { R"({"id":"1","text":"T","outcome":"passed","mechanical":true,"checkedAt":"2024-01-01"})", false },
    };
    for (const Decode& c : results)
        EXPECT_EQ(KBChecklistResult::fromJson(QJsonDocument::fromJson(c.json).object()).has_value(), c.decodes) << c.json;
    EXPECT_FALSE(checklistOutcomeFromRawValue(u"Passed").has_value());

    // One element that does not decode fails the whole list.
    EXPECT_FALSE(KBChecklistItem::listFromJson(R"([{"id":"1","text":"T"},{"id":"2"}])").has_value());
    // A lone object is not taken as a list of one, and text that does not parse gives no list. An
    // empty array does succeed, with an empty list, so callers can tell "nothing there" from
    // "unreadable".
    EXPECT_FALSE(KBChecklistItem::listFromJson(R"({"id":"1","text":"T"})").has_value());
    EXPECT_FALSE(KBChecklistResult::listFromJson("not json").has_value());
    EXPECT_EQ(KBChecklistItem::listFromJson("[]"), QList<KBChecklistItem>());
}

// Python's json reads what we write: optional keys only when present, and checkedAt counted
// from 2001, so that adding 978307200 gives the Unix time of the instant.
TEST(DocTemplates, WrittenJsonReadByPython)
{
    // Given as Unix time 1718454896.25, this is written as 740147696.25 after subtracting
    // 978307200. The script adds the offset back and should print 12:34:56.25 UTC.
    const KBChecklistResult noted { QStringLiteral("2"), QStringLiteral("Dated?"), KBChecklistResult::Outcome::passed,
                                    QStringLiteral("“Datum” found"), true, Date::fromTimeIntervalSince1970(1718454896.25) };
    const KBChecklistResult plain { QStringLiteral("_platzhalter"), QStringLiteral("No unfilled placeholders left"),
                                    KBChecklistResult::Outcome::unknown, std::nullopt, false, Date(0.5) };
    // The script unpacks the outer array into results, items and fields, so the order of these
    // three entries must match it.
    const QJsonArray written {
        KBChecklistResult::listToJson({ noted, plain }),
        KBChecklistItem::listToJson({ KBChecklistItem { QStringLiteral("a"), QStringLiteral("T"), std::nullopt },
                                      KBChecklistItem { QStringLiteral("b"), QStringLiteral("T"), QStringLiteral("##") } }),
        QJsonArray { KBTemplateField::named(QStringLiteral("Recipient")).toJson(),
                     KBTemplateField { QStringLiteral("Date"), KBFieldType::date, QStringLiteral("e.g. today"), std::nullopt, QStringLiteral("") }.toJson() },
    };
    // Reading raw bytes and decoding them as UTF-8 keeps the curly quotes independent of Python's
    // locale for stdin. Sorting the keys makes the expected text independent of the order they
    // were written in, and "is True" holds for a real boolean but not for 1.
    const auto py = TestEnvironment::runPython(QStringLiteral(
        "import json, sys, datetime\n"
        "results, items, fields = json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "def utc(r): return datetime.datetime.fromtimestamp(r['checkedAt'] + 978307200, datetime.timezone.utc).isoformat()\n"
        "print(utc(results[0]), utc(results[1]))\n"
        "print([sorted(r) for r in results])\n"
        "print(results[0]['note'], results[0]['mechanical'] is True, results[1]['mechanical'] is False, results[1]['outcome'])\n"
        "print([sorted(i) for i in items], [sorted(f) for f in fields], repr(fields[1]['defaultAnswer']))\n"),
        {}, JsonWriter::compact(written));
    ASSERT_TRUE(py.ok()) << py.standardError.constData();
    // The second field's default answer is an empty string, which counts as present: its key is
    // written and repr shows ''. Its missing question leaves no key.
    EXPECT_EQ(QString::fromUtf8(py.standardOutput),
              QStringLiteral("2024-06-15T12:34:56.250000+00:00 2001-01-01T00:00:00.500000+00:00\n"
                             "[['checkedAt', 'id', 'mechanical', 'note', 'outcome', 'text'], ['checkedAt', 'id', 'mechanical', 'outcome', 'text']]\n"
                             "“Datum” found True True unknown\n"
                             "[['id', 'text'], ['id', 'mustContain', 'text']] [['name', 'type'], ['defaultAnswer', 'hint', 'name', 'type']] ''\n"));
}

TEST(DocTemplates, TextsCompareByCanonicalEquivalence)
{
    // The same visible word in two spellings: é as one code point, and e followed by a combining
    // acute accent. A plain QString comparison works on code units and would call them different.
    const QString composed = QStringLiteral("Caf\u00E9");
    const QString decomposed = QStringLiteral("Cafe\u0301");
    const KBTemplateField a { composed, KBFieldType::string, composed, std::nullopt, std::nullopt };
    const KBTemplateField b { decomposed, KBFieldType::string, decomposed, std::nullopt, std::nullopt };
    EXPECT_EQ(a, b);
    // Values that compare equal must hash equal, or a QHash could miss a key stored under the
    // other spelling.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, (KBTemplateField { composed, KBFieldType::string, std::nullopt, std::nullopt, std::nullopt })) << "absent is not equal to present";
    EXPECT_NE(a, (KBTemplateField { QStringLiteral("Cafe"), KBFieldType::string, composed, std::nullopt, std::nullopt }));

    const KBChecklistItem itemA { QStringLiteral("1"), composed, composed };
    const KBChecklistItem itemB { QStringLiteral("1"), decomposed, decomposed };
    EXPECT_EQ(itemA, itemB);
    EXPECT_EQ(qHash(itemA), qHash(itemB));
    QHash<KBChecklistItem, int> byItem { { itemA, 1 } };
    // The lookup uses the decomposed spelling for an entry stored under the composed one, so it
    // needs the hash and the equality to agree.
    EXPECT_EQ(byItem.value(itemB), 1);

    const KBChecklistResult resultA { QStringLiteral("1"), composed, KBChecklistResult::Outcome::passed, composed, true, Date(3.0) };
    KBChecklistResult resultB { QStringLiteral("1"), decomposed, KBChecklistResult::Outcome::passed, decomposed, true, Date(3.0) };
    EXPECT_EQ(resultA, resultB);
    EXPECT_EQ(qHash(resultA), qHash(resultB));
    // A tenth of a microsecond is far above double precision near 3.0, so the two values really
    // differ, and equality grants no tolerance.
    resultB.checkedAt = Date(3.0000001);
    EXPECT_NE(resultA, resultB) << "instants compare exactly";

    // These templates differ only in the spelling of their name and of the texts in their one
    // field, so equality has to reach into the field list as well.
    KBDocTemplate templateA = withFields({ a });
    KBDocTemplate templateB = withFields({ b });
    templateA.name = composed;
    templateB.name = decomposed;
    EXPECT_EQ(templateA, templateB);
    // Position counts towards equality, so changing it alone is enough to make the templates
    // unequal.
    templateB.position = 1;
    EXPECT_NE(templateA, templateB);
}

} // namespace
