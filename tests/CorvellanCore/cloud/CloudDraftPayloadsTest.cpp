// Template and draft payloads: converters, order of sections and fields, fallbacks of the way
// back, and the strict embedded records.
#include "CorvellanCore/cloud/CloudTesting.h"

using namespace CloudTesting;

namespace {

// Follows templates and drafts from their stored records into payloads, through JSON and back
// again. Small builders supply records that differ in little more than id and order, which makes
// the resulting sequence easy to read off. Going out, sections and fields are sorted and a
// template loses its checklist; coming back, materialize receives the ids that the payload does
// not carry and replaces unfamiliar texts by a default case. The decoding tables show the other
// half of that rule: some embedded records refuse an unknown text at once instead of carrying it
// along.
KBDraftSection section(const char* id, qint64 order)
{
    return KBDraftSection { id, "DR1", order, "Kopf", "Text", { "D1" }, DraftOrigin::vonHand, DraftSectionState::uebernommen, "alt", Date(81) };
}

KBDraftField field(const char* id, qint64 order)
{
    return KBDraftField { id, "DR1", order, "Kundennummer", "4711", KBFieldType::number, true, "D1", "auf der Rechnung" };
}

// The ids DR1 and P1 in this draft are the ones the tests hand to materialize. They must match, or
// the comparison with the rebuilt draft fails.
KBDraft draft()
{
    return KBDraft { "DR1", "P1", "Kündigung Fitness", "Brief", "D9", "TPL1", "Kündige", DraftTone::freundlich, true,
                     { "D1", "D2" }, DraftStatus::endgueltig, Date(60.5), Date(80) };
}

KBChecklistResult result(const char* id, KBChecklistResult::Outcome outcome)
{
    return KBChecklistResult { id, "Frist genannt?", outcome, std::nullopt, false, Date(82.5) };
}

// Accepts a list of anything with an id member, so the same helper reads the sequence of stored
// results and of payload sections and fields.
QStringList ids(const auto& parts)
{
    QStringList list;
    for (const auto& part : parts)
        list.append(part.id);
    return list;
}

} // namespace

TEST(CloudDraftPayloads, TemplateTravelsWithoutItsChecklist)
{
    // Three checklist entries go in on purpose of the comparison below: the payload must equal a
    // sample that has no place for them. The fields are borrowed from that sample so both sides
    // agree.
    const KBDocTemplate docTemplate {
        "TPL1", "P1", "Kündigung", "Brief", "## Anrede\n## Text", DraftTone::bestimmt, true, fullDocTemplate().fields,
        { { "C1", "Frist?", "Frist" }, { "C2", "Gruß?", std::nullopt }, { "C3", "Unterschrift?", "Mit freundlichen" } },
        2, Date(60.5), Date(70),
    };
    const CloudDocTemplatePayload payload = CloudDocTemplatePayload::from(docTemplate);
    EXPECT_EQ(payload, fullDocTemplate());
    EXPECT_EQ(qHash(payload), qHash(fullDocTemplate()));
    EXPECT_FALSE(jsonObject(payload).contains("checklist"));
    KBDocTemplate withoutChecklist = docTemplate;
    withoutChecklist.checklist.clear();
    // The checklist does not survive the trip, so the rebuilt template is compared with a copy
    // whose checklist was cleared. Code that replaces a stored template with a materialized one
    // would have to keep the checklist itself.
    EXPECT_EQ(roundTripped(payload).materialize("TPL1", "P1"), withoutChecklist);

    CloudDocTemplatePayload empty = payload;
    empty.fields.clear();
    EXPECT_EQ(jsonObject(empty).value("fields"), QJsonArray());
    // The tone is free text in the payload and is matched exactly on the way back. "Bestimmt" with
    // a capital letter is not "bestimmt" and ends up as sachlich, just like the unknown "streng".
    for (const char* tone : { "Bestimmt", "", "streng" }) {
        CloudDocTemplatePayload other = payload;
        other.tone = QString::fromUtf8(tone);
        EXPECT_EQ(other.materialize("TPL1", "P1").tone, DraftTone::sachlich) << tone;
    }

    // Template fields are strict where the tone is not. A type of "rating" or "String" fails the
    // decoding, whereas the tone "streng" reads and is resolved later by materialize.
    expectDecodeCases<CloudDocTemplatePayload>(jsonObject(payload), {
        { R"({"fields":[{"name":"A","type":"string"},{"name":"B","type":"rating"}]})", {}, "fields[1].type: unknown value" },
        { R"({"fields":[{"name":"A","type":"String"}]})", {}, "fields[0].type: unknown value" },
        { R"({"fields":[{"type":"string"}]})", {}, "fields[0].name: missing" },
        { R"({"fields":[{"name":"A","type":"date","hint":null,"question":null}]})", {}, "" },
        { "{}", { "fields" }, "fields: missing" },
        { R"({"position":2.5})", {}, "position: not an integer" },
        { R"({"citeSources":"true"})", {}, "citeSources: not true or false" },
        { R"({"tone":"streng"})", {}, "" },
    });
}

TEST(CloudDraftPayloads, DraftSectionsAndFieldsConvertThereAndBack)
{
    // The orders arrive as 3, 1, 2, 2 and as 2, 0, 1, 1, so the input is unsorted and holds a tie
    // in each list.
    const QList<KBDraftSection> sections { section("A3", 3), section("A1", 1), section("A2a", 2), section("A2b", 2) };
    const QList<KBDraftField> fields { field("F2", 2), field("F0", 0), field("F1a", 1), field("F1b", 1) };
    const QList<KBChecklistResult> checklist { result("C2", KBChecklistResult::Outcome::failed),
                                               result("C1", KBChecklistResult::Outcome::unknown) };
    const CloudDraftPayload payload = CloudDraftPayload::from(draft(), sections, fields, checklist);

    // Ascending order, equal orders as given; checklist results as given.
    EXPECT_EQ(ids(payload.sections), (QStringList { "A1", "A2a", "A2b", "A3" }));
    EXPECT_EQ(ids(payload.fields), (QStringList { "F0", "F1a", "F1b", "F2" }));
    EXPECT_EQ(ids(payload.checklist), (QStringList { "C2", "C1" }));
    // With equal orders, B stays before A. Sorting by id as a second criterion, or using a sort
    // that is not stable, could swap them and make the payload differ from one run or device to
    // another.
    const QList<KBDraftSection> reversedTies { section("B", 5), section("A", 5) };
    EXPECT_EQ(ids(CloudDraftPayload::from(draft(), reversedTies, {}, {}).sections), (QStringList { "B", "A" }));

    const CloudDraftPayload back = roundTripped(payload);
    EXPECT_EQ(back, payload);
    EXPECT_EQ(qHash(back), qHash(payload));
    EXPECT_EQ(back.materialize("DR1", "P1"), draft());
    // The parts were reordered by from, so they are looked up in the original lists instead of
    // being compared position by position. Passing DR1 restores the draft id, without which no
    // part would be found.
    for (const CloudDraftPayload::Abschnitt& s : back.sections)
        EXPECT_TRUE(sections.contains(s.materialize("DR1"))) << s.id.toStdString();
    for (const CloudDraftPayload::Feld& f : back.fields)
        EXPECT_TRUE(fields.contains(f.materialize("DR1"))) << f.id.toStdString();
    // Checklist results are embedded as stored records and keep their given order, so the list can
    // be compared directly, with no materialize step.
    EXPECT_EQ(back.checklist, checklist);

    const QJsonObject written = jsonObject(payload);
    // Enum cases travel as their raw texts and not as numbers, so reordering the cases in the enum
    // leaves written drafts readable, while changing a raw text does not.
    EXPECT_EQ(written.value("sections").toArray().at(0).toObject().value("origin"), QJsonValue("vonHand"));
    EXPECT_EQ(written.value("sections").toArray().at(0).toObject().value("state"), QJsonValue("uebernommen"));
    EXPECT_EQ(written.value("createdAt"), QJsonValue(60.5));
}

TEST(CloudDraftPayloads, EmptyPartsAndOptionalsAndTheFallbacksOfTheWayBack)
{
    // The builders fill the optionals, so these resets are what exposes the required keys. The
    // draft then writes 12 keys, with its three lists present as [].
    KBDraft bare = draft();
    bare.templateDocId.reset();
    bare.templateId.reset();
    KBDraftSection plain = section("A1", 1);
    plain.lastGenerated.reset();
    KBDraftField entered = field("F1", 1);
    entered.sourceDocId.reset();
    entered.hint.reset();
    const QJsonObject empty = jsonObject(CloudDraftPayload::from(bare, {}, {}, {}));
    EXPECT_EQ(empty.keys(), (QStringList { "checklist", "citeSources", "createdAt", "fields", "kind", "modifiedAt", "pinnedDocIds",
                                           "sections", "status", "task", "title", "tone" }));
    for (const char* list : { "sections", "fields", "checklist" })
        EXPECT_EQ(empty.value(QLatin1StringView(list)), QJsonArray()) << list;
    EXPECT_EQ(jsonObject(CloudDraftPayload::Abschnitt::from(plain)).keys(),
              (QStringList { "heading", "id", "modifiedAt", "order", "origin", "sourceIds", "state", "text" }));
    EXPECT_EQ(jsonObject(CloudDraftPayload::Feld::from(entered)).keys(),
              (QStringList { "id", "name", "order", "suggested", "type", "value" }));

    // The way back: only an exact raw text names a case; anything else is the first case.
    const std::pair<const char*, DraftStatus> statuses[] = {
        { "endgueltig", DraftStatus::endgueltig }, { "inArbeit", DraftStatus::inArbeit },
        { "", DraftStatus::inArbeit },             { "Endgueltig", DraftStatus::inArbeit },
        { "ENDGUELTIG", DraftStatus::inArbeit },   { "endgültig", DraftStatus::inArbeit },
    };
    // The spelling counts to the letter: "endgueltig" is recognised, but "endgültig" with an
    // umlaut and "ENDGUELTIG" fall back to inArbeit. A finished draft whose status text is altered
    // would thus reappear as one in progress.
    for (const auto& [text, status] : statuses) {
        CloudDraftPayload p = fullDraft();
        p.status = QString::fromUtf8(text);
        EXPECT_EQ(p.materialize("DR1", "P1").status, status) << text;
    }
    CloudDraftPayload unknown = fullDraft();
    unknown.tone = "Freundlich";
    EXPECT_EQ(unknown.materialize("DR1", "P1").tone, DraftTone::sachlich);
    // Origin and state fall back independently of each other, and each to its own first case.
    CloudDraftPayload::Abschnitt odd = unknown.sections[0];
    odd.origin = "importiert";
    odd.state = "Fertig";
    EXPECT_EQ(odd.materialize("DR1").origin, DraftOrigin::erzeugt);
    EXPECT_EQ(odd.materialize("DR1").state, DraftSectionState::leer);
    CloudDraftPayload::Feld oddField = unknown.fields[0];
    oddField.type = "rating";
    // A draft field of type "rating" turns into a string field here, although the same text in a
    // template field is refused during decoding.
    EXPECT_EQ(oddField.materialize("DR1").type, KBFieldType::string);
    EXPECT_EQ(oddField.materialize("DR1").draftId, u"DR1");
}

TEST(CloudDraftPayloads, DecodingTable)
{
    // Outcome is the strict text in a draft: "Passed" is an unknown value because of its capital
    // letter. The last row shows the contrast, with origin x, state y and field type t reading
    // without an error.
    expectDecodeCases<CloudDraftPayload>(jsonObject(fullDraft()), {
        { "{}", { "sections" }, "sections: missing" },
        { "{}", { "fields" }, "fields: missing" },
        { "{}", { "checklist" }, "checklist: missing" },
        { R"({"fields":{}})", {}, "fields: not an array" },
        { R"({"pinnedDocIds":"D1"})", {}, "pinnedDocIds: not an array" },
        { R"({"checklist":[{"id":"C1","text":"T","outcome":"Passed","mechanical":true,"checkedAt":1}]})", {}, "checklist[0].outcome: unknown value" },
        { R"({"checklist":[{"id":"C1","text":"T","outcome":"passed","checkedAt":1}]})", {}, "checklist[0].mechanical: missing" },
        { R"({"sections":[{"id":"A","order":1.5,"heading":"","text":"","sourceIds":[],"origin":"x","state":"y","modifiedAt":0}]})", {},
          "sections[0].order: not an integer" },
        { R"({"sections":[{"id":"A","order":1,"heading":"","text":"","origin":"x","state":"y","modifiedAt":0}]})", {},
          "sections[0].sourceIds: missing" },
        { R"({"fields":[{"id":"F","order":1,"name":"n","value":"v","type":"t","suggested":"no"}]})", {}, "fields[0].suggested: not true or false" },
        { R"({"modifiedAt":"jetzt"})", {}, "modifiedAt: not a number" },
        // Any tone, status, origin, state or field kind text reads; a null optional is empty.
        { R"({"tone":"laut","status":"","templateId":null,"templateDocId":null,)"
          R"("sections":[{"id":"A","order":1,"heading":"","text":"","sourceIds":[],"origin":"x","state":"y","modifiedAt":0,"lastGenerated":null}],)"
          R"("fields":[{"id":"F","order":1,"name":"n","value":"v","type":"t","suggested":false,"hint":null}]})", {}, "" },
    });
}
