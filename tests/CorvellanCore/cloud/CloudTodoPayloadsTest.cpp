// To-do list and to-do payloads and their converters.
#include "CorvellanCore/cloud/CloudTesting.h"

using namespace CloudTesting;

namespace {

KBTodo fullKBTodo()
{
    // Holds the values of fullTodo() plus id and projectId, which the payload does not carry. The
    // initializers follow KBTodo's own order, where doneChangedAt comes before doneBy.
    return KBTodo {
        .id = "TD1",
        .listId = "L1",
        .projectId = "P1",
        .title = "Milch",
        .note = "laktosefrei",
        .dueAt = Date(60.5),
        .done = true,
        .doneAt = Date(61),
        .doneChangedAt = Date(62),
        .doneBy = "Ana",
        .assignedTo = "Ben",
        .tagIds = { "T1", "T2" },
        .position = 7,
        .createdAt = Date(1),
        .modifiedAt = Date(63),
    };
}

KBTodo openKBTodo()
{
    // The {} members stand for "not set"; together with done = false they give the shortest JSON,
    // which the first test compares byte for byte.
    return KBTodo {
        .id = "TD2",
        .listId = "L1",
        .projectId = "P1",
        .title = "Brot",
        .note = {},
        .dueAt = {},
        .done = false,
        .doneAt = {},
        .doneChangedAt = {},
        .doneBy = {},
        .assignedTo = {},
        .tagIds = {},
        .position = 0,
        .createdAt = Date(5),
        .modifiedAt = Date(6),
    };
}

} // namespace

TEST(CloudTodoPayloads, KeysOfOpenAndFullTodos)
{
    // An open to-do without tags: done is false, and nothing of the done state or tags is written.
    const CloudTodoPayload open = CloudTodoPayload::from(openKBTodo());
    // Compares exact text: QJsonObject sorts its keys, and whole-number dates are written as 5 and
    // 6 without a fraction.
    EXPECT_EQ(CloudSealing::encode(open), R"({"createdAt":5,"done":false,"listId":"L1","modifiedAt":6,"position":0,"title":"Brot"})");
    const CloudTodoPayload full = CloudTodoPayload::from(fullKBTodo());
    EXPECT_EQ(full, fullTodo());
    // 13 is the number of fields set in fullTodo(), one key for each; a new payload field changes
    // this count.
    EXPECT_EQ(keysOf(full).size(), 13);
    EXPECT_EQ(jsonObject(full).value("dueAt"), QJsonValue(60.5));
    // Five values go in and three keys come out: "L1" and "P1" are not part of the list's JSON.
    EXPECT_EQ(keysOf(CloudTodoListPayload::from(KBTodoList { "L1", "P1", "Einkauf", 4, Date(60.5) })),
              (QStringList { "createdAt", "name", "position" }));
}

TEST(CloudTodoPayloads, ConvertersThereAndBack)
{
    // The ids passed to materialize must repeat those in fullKBTodo(), since the JSON does not
    // hold them.
    EXPECT_EQ(roundTripped(CloudTodoPayload::from(fullKBTodo())).materialize("TD1", "P1"), fullKBTodo());
    EXPECT_EQ(roundTripped(CloudTodoPayload::from(openKBTodo())).materialize("TD2", "P1"), openKBTodo());
    const KBTodoList list { "L1", "P1", "Einkauf", 4, Date(60.5) };
    EXPECT_EQ(CloudTodoListPayload::from(list), fullTodoList());
    EXPECT_EQ(roundTripped(CloudTodoListPayload::from(list)).materialize("L1", "P1"), list);

    // No tags and an empty tag list mean the same: absent from the JSON, an empty list back.
    const QJsonObject base = jsonObject(CloudTodoPayload::from(openKBTodo()));
    const CloudTodoPayload withoutKey = CloudSealing::decode<CloudTodoPayload>(patched(base, "{}"));
    const CloudTodoPayload emptyList = CloudSealing::decode<CloudTodoPayload>(patched(base, R"({"tagIds":[]})"));
    EXPECT_EQ(withoutKey.tagIds, std::nullopt);
    EXPECT_EQ(emptyList.tagIds, QStringList());
    EXPECT_EQ(withoutKey.materialize("TD2", "P1"), openKBTodo());
    EXPECT_EQ(emptyList.materialize("TD2", "P1"), openKBTodo());
    // The payloads stay different although both materialize to the same to-do, because an absent
    // list and an empty one are distinct optional values.
    EXPECT_NE(withoutKey, emptyList);
    // Stricter than equality requires, since unequal values may share a hash; it needs qHash to
    // tell an unset tagIds from an empty list.
    EXPECT_NE(qHash(withoutKey), qHash(emptyList));
    EXPECT_EQ(qHash(fullTodo()), qHash(CloudTodoPayload::from(fullKBTodo())));
}

TEST(CloudTodoPayloads, DecodingTable)
{
    // Starts from the full payload, so a failure comes from the patched key alone. Removing a
    // required key fails, while null for an optional one decodes; 0 does not pass for false, and
    // list indexes count from zero.
    expectDecodeCases<CloudTodoPayload>(jsonObject(fullTodo()), {
        { "{}", { "modifiedAt" }, "modifiedAt: missing" },
        { "{}", { "listId" }, "listId: missing" },
        { "{}", { "done" }, "done: missing" },
        { R"({"done":"false"})", {}, "done: not true or false" },
        { R"({"done":0})", {}, "done: not true or false" },
        { R"({"tagIds":["T1",null]})", {}, "tagIds[1]: not a string" },
        { R"({"dueAt":"morgen"})", {}, "dueAt: not a number" },
        { R"({"position":7.5})", {}, "position: not an integer" },
        { R"({"note":null,"doneBy":null,"doneAt":null,"tagIds":null})", {}, "" },
    });
    // The table only shows that null decodes; this checks that it replaces "laktosefrei" with no
    // value.
    EXPECT_EQ(CloudSealing::decode<CloudTodoPayload>(patched(jsonObject(fullTodo()), R"({"note":null})")).note, std::nullopt);
    // These are the three keys a list writes, and each is required.
    expectDecodeCases<CloudTodoListPayload>(jsonObject(fullTodoList()), {
        { "{}", { "name" }, "name: missing" },
        { "{}", { "position" }, "position: missing" },
        { "{}", { "createdAt" }, "createdAt: missing" },
    });
}
