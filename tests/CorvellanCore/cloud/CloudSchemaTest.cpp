// The record vocabulary: type names, the fields fetched with a zone's changes, version names.
#include "cloud/CloudSchema.h"
#include "cloud/CloudSealing.h"

#include <QSet>

#include <gtest/gtest.h>

// Holds the names used in cloud records to fixed literals, so that renaming a constant's text
// fails here. Record types and zone change keys are compared entry by entry with written-out
// lists, and the names of the two payload fields must be among those keys. The second test covers
// the prefix that turns a version id into a record name and back.
TEST(CloudSchema, RecordTypesZoneChangeKeysAndPayloadFields)
{
    namespace T = CloudSchema::RecordType;
    const QStringView types[] = { T::project, T::document,    T::tag,  T::chatSession, T::chatMessage, T::delivery,    T::folder,
                                  T::fieldDef, T::smartSearch, T::todoList, T::todo,  T::docTemplate, T::draft, T::documentVersion };
    const char* const names[] = { "Project",  "Document",    "Tag",      "ChatSession", "ChatMessage", "Delivery", "Folder",
                                  "FieldDef", "SmartSearch", "TodoList", "Todo",        "DocTemplate", "Draft",    "DocumentVersion" };
    // The two arrays are matched by index, so a new type has to be added at the same place in
    // both.
    for (std::size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(types[i], QLatin1StringView(names[i]));
    // "DocumentVersion" has 15 characters. A view built over the whole literal array would count
    // the terminating null and report 16.
    EXPECT_EQ(T::documentVersion.size(), 15);

    const char* const keys[] = { "name",     "createdAt",   "icon",       "colorHex",   "customIcon", "isVault",     "vaultKeys",
                                 "addedAt",  "payload",     "sealed",     "keepOnRevoke", "docId",    "projectId",   "documentName",
                                 "fromUser", "fromName",    "fromDevice", "toUser",     "message",    "messageLine", "readAt",
                                 "parentId", "tagIds",      "notes",      "type",       "position",   "query",       "versionDefault" };
    // This check is fatal because the loop below indexes zoneChangeKeys by the length of the
    // literal list; with a shorter list of keys it would read past the end.
    ASSERT_EQ(CloudSchema::zoneChangeKeys.size(), std::size(keys));
    QSet<QString> distinct;
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(CloudSchema::zoneChangeKeys[i], QLatin1StringView(keys[i])) << i;
        distinct.insert(CloudSchema::zoneChangeKeys[i].toString());
    }
    // Four rows of seven make 28 keys. The set holding the same number proves that no key is
    // listed twice.
    EXPECT_EQ(distinct.size(), 28);
    EXPECT_TRUE(distinct.contains(CloudSealing::plainField.toString()));
    EXPECT_TRUE(distinct.contains(CloudSealing::sealedField.toString()));
    EXPECT_EQ(CloudSealing::plainField, u"payload");
    EXPECT_EQ(CloudSealing::sealedField, u"sealed");
}

TEST(CloudSchema, VersionRecordNames)
{
    EXPECT_EQ(CloudSchema::versionRecordPrefix, u"v_");
    // A name and the identifier it gives back; nothing for a name without the exact prefix.
    const std::pair<const char*, std::optional<const char*>> names[] = {
        { "", std::nullopt },      { "x", std::nullopt },     { "v_", "" },          { "v_v_x", "v_x" },
        { "V_x", std::nullopt },   { "xv_", std::nullopt },   { "v", std::nullopt }, { "v_ 8F3A-ü", " 8F3A-ü" },
    };
    for (const auto& [name, id] : names) {
        // One prefix is removed and no more: "v_v_x" yields "v_x". The bare "v_" yields an empty
        // id, which differs from the missing id of a name without the prefix.
        const std::optional<QString> got = CloudSchema::versionId(QString::fromUtf8(name));
        EXPECT_EQ(got, id ? std::optional<QString>(QString::fromUtf8(*id)) : std::nullopt) << name;
    }
    for (const char* id : { "", "x", "v_", "5E1D9C0A-0000-4000-8000-000000000001", "ä/b" }) {
        const QString name = CloudSchema::versionRecordName(QString::fromUtf8(id));
        EXPECT_EQ(name, QStringLiteral("v_") + QString::fromUtf8(id));
        // Ids that already begin with the prefix, such as "v_", must survive too: the name becomes
        // "v_v_" and gives back "v_".
        EXPECT_EQ(CloudSchema::versionId(name), QString::fromUtf8(id));
    }
}
