// Project, folder, smart-search and field-definition payloads and their converters.
#include "CorvellanCore/cloud/CloudTesting.h"

using namespace CloudTesting;

// Covers the payloads that describe a project and its structure: what they write, how they convert
// from and to stored records, what they refuse and what their equality and hash take into account.
// Conversions run from record to payload, through JSON, and back with the id and project id
// supplied by the caller. One recurring theme is what stays behind, since a project has settings
// that its payload leaves out. Another is binary data, because the icon crosses JSON as strictly
// checked Base64.
TEST(CloudProjectPayloads, EmptyOptionalsWriteExactlyTheRequiredKeys)
{
    EXPECT_EQ(CloudSealing::encode(CloudProjectPayload { "Wohnung", {}, {}, {}, {} }), R"({"name":"Wohnung"})");
    // A folder without a parent writes no parentId. Its tagIds are required, so an empty list
    // still appears as [], and the umlaut in the name is written as it is, not as an escape.
    const CloudFolderPayload top { {}, "Verträge", Date(60.5), {}, {}, {}, {} };
    EXPECT_EQ(CloudSealing::encode(top), R"({"createdAt":60.5,"name":"Verträge","tagIds":[]})");
    EXPECT_EQ(keysOf(CloudSmartSearchPayload { "S", "tag:x", Date(0), {} }), (QStringList { "createdAt", "name", "query" }));
    EXPECT_EQ(keysOf(fullFieldDef()), (QStringList { "name", "position", "type" }));
    EXPECT_EQ(keysOf(fullProject()).size(), 5);
    EXPECT_EQ(keysOf(fullFolder()).size(), 7);
    // The ten icon bytes give 16 Base64 characters, two of them padding. The slash in the text
    // shows the standard alphabet; the URL variant would have an underscore there.
    EXPECT_EQ(jsonObject(fullProject()).value("customIcon"), QJsonValue("iVBORw0KGgoA/w=="));
}

TEST(CloudProjectPayloads, ConvertersCarryTheirFieldsAndNothingElse)
{
    KBProject project;
    project.id = "P1";
    project.name = "Wohnung";
    project.icon = "house";
    project.colorHex = "#2563EB";
    // The explicit length of 10 is needed because the ninth byte is zero. Built from the bare
    // pointer, the array would stop there and lose the last two bytes.
    project.customIconData = QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10);
    project.versionDefault = "version";
    EXPECT_EQ(CloudProjectPayload::from(project), fullProject());
    // These settings differ from the first project, yet both payloads must be equal. A setting
    // added to the payload would show up here as a difference.
    KBProject configured = project;
    configured.id = "P2";
    configured.customPrompt = "Sei knapp";
    configured.isVault = true;
    configured.syncEnabled = true;
    configured.shareInfoJSON = "{}";
    configured.topK = 9;
    configured.minSimilarity = 0.3;
    configured.folderBookmark = QByteArray("bookmark");
    EXPECT_EQ(CloudProjectPayload::from(configured), CloudProjectPayload::from(project));

    const KBFolder folder { "F1", "P1", "F0", "Verträge", Date(60.5), "folder", "#FF0000", { "T1" }, "Alle Verträge" };
    EXPECT_EQ(CloudFolderPayload::from(folder), fullFolder());
    EXPECT_EQ(roundTripped(CloudFolderPayload::from(folder)).materialize("F1", "P1"), folder);
    const KBFolder topLevel { "F2", "P1", std::nullopt, "Oben", Date(1), {}, {}, {}, {} };
    EXPECT_FALSE(jsonObject(CloudFolderPayload::from(topLevel)).contains("parentId"));
    // The missing parent must return as unset. An empty string in its place would make the folder
    // unequal to the original.
    EXPECT_EQ(roundTripped(CloudFolderPayload::from(topLevel)).materialize("F2", "P1"), topLevel);

    const KBSmartSearch search { "S1", "P1", "Offene Rechnungen", "type:Rechnung tag:offen", Date(60.5), "#00FF00" };
    EXPECT_EQ(CloudSmartSearchPayload::from(search), fullSmartSearch());
    EXPECT_EQ(roundTripped(CloudSmartSearchPayload::from(search)).materialize("S1", "P1"), search);

    const KBFieldDef definition { "FD1", "P1", "Betrag", KBFieldType::currency, -3 };
    EXPECT_EQ(CloudFieldDefPayload::from(definition), fullFieldDef());
    EXPECT_EQ(roundTripped(CloudFieldDefPayload::from(definition)).materialize("FD1", "P1"), definition);
    // Only an exact raw text names a kind; anything else rebuilds a text field.
    for (const char* type : { "Currency", "rating", "", " currency" }) {
        // Decoding lets an unfamiliar type through as text, so the fallback happens in
        // materialize. The payload itself keeps the original text.
        CloudFieldDefPayload other = fullFieldDef();
        other.type = QString::fromUtf8(type);
        EXPECT_EQ(other.materialize("FD1", "P1").type, KBFieldType::string) << type;
    }
    for (const KBFieldType type : { KBFieldType::number, KBFieldType::location, KBFieldType::password })
        EXPECT_EQ(CloudFieldDefPayload::from(KBFieldDef { "F", "P", "N", type, 0 }).materialize("F", "P").type, type);
}

TEST(CloudProjectPayloads, DecodingTable)
{
    // The Base64 rows fail for different reasons: missing padding, a line break after the end, the
    // hyphen of the URL alphabet, padding in the middle and a letter outside ASCII. A lenient
    // decoder would skip over some of these and return different bytes without an error.
    expectDecodeCases<CloudProjectPayload>(jsonObject(fullProject()), {
        { "{}", { "name" }, "name: missing" },
        { R"({"customIcon":"AP8"})", {}, "customIcon: not valid Base64" },
        { R"({"customIcon":"AP8=\n"})", {}, "customIcon: not valid Base64" },
        { R"({"customIcon":"A-8="})", {}, "customIcon: not valid Base64" },
        { R"({"customIcon":"AP=8"})", {}, "customIcon: not valid Base64" },
        { R"({"customIcon":"ÄP8="})", {}, "customIcon: not valid Base64" },
        { R"({"customIcon":[0,255]})", {}, "customIcon: not a string" },
        { R"({"customIcon":"","versionDefault":"irgendwas","colorHex":null})", {}, "" },
    });
    const CloudProjectPayload odd = CloudSealing::decode<CloudProjectPayload>(
        patched(jsonObject(fullProject()), R"({"customIcon":"","versionDefault":"irgendwas","colorHex":null})"));
    // An empty icon text decodes to a present array of zero bytes, which is not the same as an
    // absent icon; colorHex below shows the null that becomes unset.
    EXPECT_EQ(odd.customIcon, QByteArray());
    EXPECT_EQ(odd.versionDefault, u"irgendwas");
    EXPECT_EQ(odd.colorHex, std::nullopt);

    expectDecodeCases<CloudFolderPayload>(jsonObject(fullFolder()), {
        { "{}", { "tagIds" }, "tagIds: missing" },
        { R"({"tagIds":"T1"})", {}, "tagIds: not an array" },
        { R"({"createdAt":null})", {}, "createdAt: null" },
        { R"({"parentId":null,"colorHex":null,"notes":null,"icon":null})", {}, "" },
    });
    expectDecodeCases<CloudSmartSearchPayload>(jsonObject(fullSmartSearch()), {
        { "{}", { "query" }, "query: missing" },
        { R"({"createdAt":"gestern"})", {}, "createdAt: not a number" },
    });
    // The position is read as a number without converting from text, so "1" is refused although it
    // looks like an integer. An unknown type passes here and is settled by materialize.
    expectDecodeCases<CloudFieldDefPayload>(jsonObject(fullFieldDef()), {
        { R"({"position":1.5})", {}, "position: not an integer" },
        { R"({"position":"1"})", {}, "position: not a number" },
        { R"({"type":null})", {}, "type: null" },
        { R"({"type":"rating"})", {}, "" },
    });
}

TEST(CloudProjectPayloads, EqualityAndHashCoverEveryField)
{
    EXPECT_EQ(qHash(fullFolder()), qHash(CloudFolderPayload(fullFolder())));
    EXPECT_EQ(qHash(fullProject()), qHash(roundTripped(fullProject())));
    // One field is changed in a copy, then equality and hash must both notice. Both need updating
    // when a payload gains a field, since equal values have to hash alike.
    CloudFolderPayload renamed = fullFolder();
    renamed.notes.reset();
    EXPECT_NE(renamed, fullFolder());
    EXPECT_NE(qHash(renamed), qHash(fullFolder()));
    CloudProjectPayload otherIcon = fullProject();
    otherIcon.customIcon = QByteArray();
    EXPECT_NE(otherIcon, fullProject());
    EXPECT_NE(qHash(otherIcon), qHash(fullProject()));
    CloudSmartSearchPayload later = fullSmartSearch();
    // 60.5 and 60.75 are both exact in binary, so a comparison that dropped fractions of a second
    // would be caught here without rounding playing a part.
    later.createdAt = Date(60.75);
    EXPECT_NE(later, fullSmartSearch());
    EXPECT_NE(qHash(later), qHash(fullSmartSearch()));
    CloudFieldDefPayload moved = fullFieldDef();
    moved.position = 4;
    EXPECT_NE(moved, fullFieldDef());
    EXPECT_NE(qHash(moved), qHash(fullFieldDef()));
}
