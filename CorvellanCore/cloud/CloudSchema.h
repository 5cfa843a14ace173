#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The vocabulary of the records in which knowledge-base records are exchanged with a cloud record
// store: the record type names, the record fields fetched with a zone's changes, and the names of
// document-version records. Constants and pure functions; nothing here talks to a store.
namespace CloudSchema {

// The record type names, case-sensitive and used exactly as written. "Tag" and "Delivery" carry
// no payload record in this system.
namespace RecordType {
inline constexpr QStringView project = u"Project";
inline constexpr QStringView document = u"Document";
inline constexpr QStringView tag = u"Tag";
inline constexpr QStringView chatSession = u"ChatSession";
inline constexpr QStringView chatMessage = u"ChatMessage";
inline constexpr QStringView delivery = u"Delivery";
inline constexpr QStringView folder = u"Folder";
inline constexpr QStringView fieldDef = u"FieldDef";
inline constexpr QStringView smartSearch = u"SmartSearch";
inline constexpr QStringView todoList = u"TodoList";
inline constexpr QStringView todo = u"Todo";
inline constexpr QStringView docTemplate = u"DocTemplate";
inline constexpr QStringView draft = u"Draft";
inline constexpr QStringView documentVersion = u"DocumentVersion";
} // namespace RecordType

// The record fields to fetch with the changes of a record zone, in this order; each name once,
// both payload fields ("payload", "sealed") among them.
inline constexpr std::array<QStringView, 28> zoneChangeKeys {
    u"name",       u"createdAt",  u"icon",        u"colorHex", u"customIcon", u"isVault",  u"vaultKeys",
    u"addedAt",    u"payload",    u"sealed",      u"keepOnRevoke", u"docId", u"projectId", u"documentName",
    u"fromUser",   u"fromName",   u"fromDevice",  u"toUser",   u"message",    u"messageLine", u"readAt",
    u"parentId",   u"tagIds",     u"notes",       u"type",     u"position",   u"query",    u"versionDefault",
};

// A document version's record is named this prefix followed by the version's identifier.
inline constexpr QStringView versionRecordPrefix = u"v_";

// "v_" followed by the identifier, unchanged ("v_" for an empty one).
QString versionRecordName(QStringView versionId);
// The rest of a name that begins with "v_" (exact, case-sensitive; only the one prefix is
// removed, and the rest may be empty); nothing for any other name.
std::optional<QString> versionId(QStringView recordName);

} // namespace CloudSchema
