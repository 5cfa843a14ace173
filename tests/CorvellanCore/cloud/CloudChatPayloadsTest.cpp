// Session, message and attachment payloads.
#include "CorvellanCore/cloud/CloudTesting.h"

using namespace CloudTesting;

// Pins the JSON shape of the chat payloads by going from struct to JSON and back. The first test
// writes payloads with empty optionals and compares their key lists, the second sends filled
// samples through encoding and decoding, and the third alters a valid object and expects either a
// named error or a successful read. The filled samples and the helpers come from CloudTesting, so
// changing a sample there reaches several tests here.
TEST(CloudChatPayloads, EmptyOptionalsWriteExactlyTheRequiredKeys)
{
    const CloudMessagePayload message { "S1", "user", "Hallo", {}, Date(60.5), {}, {} };
    EXPECT_EQ(keysOf(message), (QStringList { "createdAt", "role", "sessionId", "sources", "text" }));
    // The sources key is required even when nothing is cited: an empty list is written as [],
    // while the unset attachment and device leave no key behind.
    EXPECT_EQ(jsonObject(message).value("sources"), QJsonArray());
    EXPECT_EQ(jsonObject(message).value("createdAt"), QJsonValue(60.5));

    const CloudSessionPayload session { "Titel", Date(1), Date(2), {} };
    EXPECT_EQ(keysOf(session), (QStringList { "createdAt", "title", "updatedAt" }));
    // The same JSON with the optional key as null reads back the same.
    const CloudSessionPayload nulled = CloudSealing::decode<CloudSessionPayload>(patched(jsonObject(session), R"({"smartSearchId":null})"));
    // The two sessions are compared as encoded text, so a null that came back as a present but
    // empty value would show up as an extra key.
    EXPECT_EQ(CloudSealing::encode(nulled), CloudSealing::encode(session));

    // A cited source without a page writes no "page" and reads back without one.
    const CloudMessagePayload cited { "S1", "assistant", "", { RAGSource { "a.pdf", std::nullopt, "D" } }, Date(0), {}, {} };
    EXPECT_EQ(jsonObject(cited).value("sources").toArray().at(0).toObject().keys(), (QStringList { "docId", "document" }));
    EXPECT_EQ(roundTripped(cited).sources, cited.sources);
}

TEST(CloudChatPayloads, FullPayloadsRoundTrip)
{
    const CloudMessagePayload message = fullMessage();
    const CloudMessagePayload back = roundTripped(message);
    EXPECT_EQ(CloudSealing::encode(back), CloudSealing::encode(message));
    // Equal encodings alone would also hold if the writer dropped a field, since it would then be
    // absent from both texts. Comparing members of the decoded value catches that.
    EXPECT_EQ(back.sources, message.sources);
    ASSERT_TRUE(back.attachment.has_value());
    EXPECT_EQ(back.attachment->name, u"Foto.jpg");
    EXPECT_EQ(back.device, u"Laptop");

    const CloudSessionPayload session = fullSession();
    EXPECT_EQ(CloudSealing::encode(roundTripped(session)), CloudSealing::encode(session));
    EXPECT_EQ(roundTripped(session).smartSearchId, u"S1");
}

TEST(CloudChatPayloads, DecodingTable)
{
    // The table starts from a valid object. A row gives a patch, the keys to remove and the
    // expected error, and an empty error means the row must decode. A page of 1.5 is refused, for
    // example, while 4.0 passes because it has no fractional part.
    const QJsonObject base = jsonObject(fullMessage());
    expectDecodeCases<CloudMessagePayload>(base, {
        { "{}", { "sources" }, "sources: missing" },
        { R"({"sources":{}})", {}, "sources: not an array" },
        { R"({"sources":["D1"]})", {}, "sources[0]: not an object" },
        { R"({"sources":[{"document":"a.pdf"}]})", {}, "sources[0].docId: missing" },
        { R"({"sources":[{"docId":"D"},{"document":"a","docId":"D"}]})", {}, "sources[0].document: missing" },
        { R"({"sources":[{"document":"a","docId":"D","page":1.5}]})", {}, "sources[0].page: not an integer" },
        { R"({"sources":[{"document":"a","docId":"D","heading":["x"]}]})", {}, "sources[0].heading: not a string" },
        { R"({"attachment":{"docId":"D","projectId":"P"}})", {}, "attachment.name: missing" },
        { R"({"attachment":"D3"})", {}, "attachment: not an object" },
        { R"({"createdAt":"60.5"})", {}, "createdAt: not a number" },
        { R"({"role":null})", {}, "role: null" },
        { "{}", { "sessionId" }, "sessionId: missing" },
        { R"({"attachment":null,"device":null})", {}, "" },
        { R"({"sources":[{"document":"a","docId":"D","page":4.0,"type":null,"score":0.5}]})", {}, "" },
        { R"({"role":"system"})", {}, "" },
    });
    // A role outside "user" and "assistant" is carried unchanged.
    const CloudMessagePayload system = CloudSealing::decode<CloudMessagePayload>(patched(base, R"({"role":"system"})"));
    EXPECT_EQ(system.role, u"system");
    EXPECT_EQ(jsonObject(system).value("role"), QJsonValue("system"));
    EXPECT_EQ(CloudSealing::decode<CloudMessagePayload>(patched(base, R"({"attachment":null})")).attachment, std::nullopt);

    expectDecodeCases<CloudSessionPayload>(jsonObject(fullSession()), {
        { "{}", { "updatedAt" }, "updatedAt: missing" },
        { R"({"title":7})", {}, "title: not a string" },
        { R"({"smartSearchId":false})", {}, "smartSearchId: not a string" },
    });
}
