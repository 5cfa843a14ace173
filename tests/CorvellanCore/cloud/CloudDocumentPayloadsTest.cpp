// Document, version and deadline payloads: their key sets, round trips, what fails to decode and
// what decodes, and the deadline's conversion both ways.
#include "CorvellanCore/cloud/CloudTesting.h"

using namespace CloudTesting;

// Checks how documents, versions and deadlines become JSON and return. The tests first fix which
// keys are written when optionals are empty, then send filled samples through a round trip, then
// patch a valid object to see which inputs are refused and with what path. The last test leaves
// JSON aside for the most part and converts a deadline between its stored form and its payload.
// Integers beyond the exact range of a double and the difference between absent and false run
// through several of these checks.
TEST(CloudDocumentPayloads, EmptyOptionalsWriteExactlyTheRequiredKeys)
{
    // Fields left at their defaults still count as required: the empty tag list is written as []
    // and the empty extracted text as an empty string, whereas unset optionals write no key.
    CloudDocumentPayload document;
    document.filename = "a.pdf";
    document.type = "document";
    EXPECT_EQ(keysOf(document), (QStringList { "byteSize", "extractedText", "filename", "pageCount", "status", "tagIds", "type" }));
    EXPECT_EQ(jsonObject(document).value("tagIds"), QJsonArray());
    EXPECT_EQ(jsonObject(document).value("extractedText"), QString());

    CloudVersionPayload version { "D1", Date(60.5), 7, {}, {}, {}, {} };
    EXPECT_EQ(keysOf(version), (QStringList { "byteSize", "createdAt", "docId" }));
    // Comparing the whole text fixes more than the key set: keys come out sorted and without
    // spaces, the size is a plain integer and the date is the bare number 60.5.
    EXPECT_EQ(CloudSealing::encode(version), R"({"byteSize":7,"createdAt":60.5,"docId":"D1"})");
    // isActive has three states. False must write its key, because leaving the key out means
    // unset; a writer that tested the value instead of its presence would lose the false.
    version.isActive = false;
    EXPECT_EQ(jsonObject(version).value("isActive"), QJsonValue(false));

    EXPECT_EQ(keysOf(CloudDeadlinePayload { "event", Date(-60.5), 3, {}, {}, {} }), (QStringList { "date", "kind", "leadDays" }));
    // A negative date keeps its sign and its fraction; nothing clamps it to zero.
    EXPECT_EQ(jsonObject(CloudDeadlinePayload { "event", Date(-60.5), 3, {}, {}, {} }).value("date"), QJsonValue(-60.5));
}

TEST(CloudDocumentPayloads, FullPayloadsRoundTripExactly)
{
    const CloudDocumentPayload document = fullDocument();
    const QByteArray json = CloudSealing::encode(document);
    // The 22 keys are the 7 required ones from the test above plus 15 optionals. A new payload
    // field has to be set in the sample and counted here.
    EXPECT_EQ(keysOf(document).size(), 22);
    // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold. Written or
    // read through a double it would become 9007199254740992, so integers need a path of their
    // own.
    EXPECT_TRUE(json.contains(R"("byteSize":9007199254740993)")) << json.constData();
    EXPECT_TRUE(json.contains(R"("date":60.5)")) << json.constData();
    const CloudDocumentPayload back = roundTripped(document);
    EXPECT_EQ(CloudSealing::encode(back), json);
    EXPECT_EQ(back.deadline, document.deadline);
    EXPECT_EQ(back.rows, document.rows);
    EXPECT_EQ(back.autoAttributes, document.autoAttributes);
    EXPECT_EQ(back.fieldValues, document.fieldValues);
    EXPECT_EQ(back.beleg, document.beleg);
    // The same exactness must reach an integer nested two objects deep, inside the recurrence of
    // the deadline.
    EXPECT_EQ(back.deadline->recurrence->noticeDays, beyondDoubles);

    const CloudVersionPayload version = fullVersion();
    const CloudVersionPayload versionBack = roundTripped(version);
    EXPECT_EQ(CloudSealing::encode(versionBack), CloudSealing::encode(version));
    EXPECT_EQ(versionBack.isActive, false);
    EXPECT_EQ(versionBack.storedExt, u"pdf");
}

TEST(CloudDocumentPayloads, DecodingFailsOnTheFieldAtFaultAndTakesWhatTheRulesAllow)
{
    const QJsonObject base = jsonObject(fullDocument());
    // Errors name the path down to the field, as in rows[1].values.Menge, where the index counts
    // from zero. The size 9223372036854775808 is 2^63, one more than a qint64 can hold, so it is
    // out of range rather than wrapped or rounded.
    expectDecodeCases<CloudDocumentPayload>(base, {
        { "{}", { "tagIds" }, "tagIds: missing" },
        { R"({"tagIds":null})", {}, "tagIds: null" },
        { R"({"tagIds":["T1",1]})", {}, "tagIds[1]: not a string" },
        { R"({"filename":null})", {}, "filename: null" },
        { "{}", { "extractedText" }, "extractedText: missing" },
        { R"({"kind":5})", {}, "kind: not a string" },
        { R"({"pageCount":3.5})", {}, "pageCount: not an integer" },
        { R"({"pageCount":"3"})", {}, "pageCount: not a number" },
        { R"({"byteSize":9223372036854775808})", {}, "byteSize: out of range" },
        { R"({"byteSize":-1e300})", {}, "byteSize: out of range" },
        { R"({"fileRevision":true})", {}, "fileRevision: not a number" },
        { R"({"deadline":{}})", {}, "deadline.kind: missing" },
        { R"({"deadline":{"kind":"event","date":"x","leadDays":1}})", {}, "deadline.date: not a number" },
        { R"({"deadline":{"kind":"event","date":1,"leadDays":1,"recurrence":{"rhythm":"hourly","every":1,"startDate":0,"noticeTarget":"anytime"}}})",
          {}, "deadline.recurrence.rhythm: unknown value" },
        { R"({"deadline":{"kind":"event","date":1,"leadDays":1,"recurrence":{"rhythm":"daily","every":1.5,"startDate":0,"noticeTarget":"anytime"}}})",
          {}, "deadline.recurrence.every: not an integer" },
        { R"({"rows":[{"values":{}}]})", {}, "rows[0].checkFailed: missing" },
        { R"({"rows":[{"values":{},"checkFailed":false},{"values":{"Menge":2},"checkFailed":true}]})", {}, "rows[1].values.Menge: not a string" },
        { R"({"rows":{}})", {}, "rows: not an array" },
        { R"({"fieldValues":{"FD1":5}})", {}, "fieldValues.FD1: not a string" },
        { R"({"autoAttributes":[["a"],"b"]})", {}, "autoAttributes[1]: not an array" },
        { R"({"pageTexts":[null]})", {}, "pageTexts[0]: not a string" },
        // What decodes: optional keys missing or null, unknown keys, a deadline of any kind text,
        // a receipt text that is no JSON.
        { R"({"deadline":null,"rows":null,"kind":null,"pageTexts":null,"fileRevision":null})", {}, "" },
        { "{}", { "deadline", "rows", "beleg", "note", "contentHash", "fieldValues", "autoAttributes" }, "" },
        { R"({"unknown":{"nested":[1,2,null]},"tagIds":[]})", {}, "" },
        { R"({"deadline":{"kind":"Reminder","date":-1,"leadDays":0}})", {}, "" },
        { R"({"beleg":"{\"betrag\": 12,5"})", {}, "" },
        { R"({"pageCount":5.0,"byteSize":1e3})", {}, "" },
    });

    // The receipt text travels unparsed; integers written as 5.0 or 1e3 are integers.
    const CloudDocumentPayload odd = CloudSealing::decode<CloudDocumentPayload>(
        patched(base, R"({"beleg":"{\"betrag\": 12,5","pageCount":5.0,"byteSize":1e3})"));
    // With its decimal comma and no closing brace this text would not parse as JSON. It is still a
    // valid string value, so it comes back character for character and is escaped again on
    // writing.
    EXPECT_EQ(odd.beleg, u"{\"betrag\": 12,5");
    EXPECT_TRUE(CloudSealing::encode(odd).contains(R"("beleg":"{\"betrag\": 12,5")"));
    EXPECT_EQ(odd.pageCount, 5);
    EXPECT_EQ(odd.byteSize, 1000);

    const QJsonObject version = jsonObject(fullVersion());
    expectDecodeCases<CloudVersionPayload>(version, {
        { "{}", { "docId" }, "docId: missing" },
        { R"({"createdAt":null})", {}, "createdAt: null" },
        { R"({"byteSize":1.25})", {}, "byteSize: not an integer" },
        { R"({"isActive":"yes"})", {}, "isActive: not true or false" },
        { R"({"isActive":null,"comment":null})", {}, "" },
    });
    // An absent isActive stays absent: it is not false.
    EXPECT_EQ(CloudSealing::decode<CloudVersionPayload>(patched(version, "{}", { "isActive" })).isActive, std::nullopt);
}

TEST(CloudDocumentPayloads, DeadlineConvertsThereAndBack)
{
    // The document id is not part of the payload, so the way back needs it as an argument. Passing
    // another id would attach the same deadline to another document.
    const KBDeadline deadline { "D1", KBDeadline::Kind::reminder, Date(60.5), 14, "EK-1", "Haushalt", fullRecurrence() };
    const CloudDeadlinePayload payload = CloudDeadlinePayload::from(deadline);
    EXPECT_EQ(payload, fullDeadline());
    EXPECT_EQ(payload.deadline("D1"), deadline);
    EXPECT_EQ(roundTripped(payload).deadline("D1"), deadline);
    EXPECT_EQ(CloudDeadlinePayload::from(KBDeadline { "D2", KBDeadline::Kind::event, Date(1), 0, {}, {}, {} }).kind, u"event");

    // Only the exact text "reminder" rebuilds a reminder.
    const std::pair<const char*, KBDeadline::Kind> kinds[] = {
        { "reminder", KBDeadline::Kind::reminder }, { "event", KBDeadline::Kind::event },    { "Reminder", KBDeadline::Kind::event },
        { "", KBDeadline::Kind::event },            { " reminder", KBDeadline::Kind::event }, { "REMINDER", KBDeadline::Kind::event },
    };
    // The match is exact in case and spacing: "Reminder" and " reminder" both become an event.
    // Decoding accepts such texts, so this fallback is where an unfamiliar kind is settled.
    for (const auto& [text, kind] : kinds) {
        CloudDeadlinePayload p = payload;
        p.kind = QString::fromUtf8(text);
        EXPECT_EQ(p.deadline("X").kind, kind) << text;
    }

    CloudDeadlinePayload retitled = payload;
    retitled.calendarTitle = QStringLiteral("Arbeit");
    EXPECT_NE(retitled, payload);
    // Hashes may collide in general, but for this pair they must differ: a qHash that skipped
    // calendarTitle would return equal values here.
    EXPECT_NE(qHash(retitled), qHash(payload));
    EXPECT_EQ(qHash(CloudDeadlinePayload::from(deadline)), qHash(payload));
    CloudDeadlinePayload withoutRecurrence = payload;
    // Dropping the optional recurrence must break equality as well, so the comparison has to look
    // at presence and not just at the outer fields.
    withoutRecurrence.recurrence.reset();
    EXPECT_NE(withoutRecurrence, payload);
}
