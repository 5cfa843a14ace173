/*
 * Turns a folder into its record content and back, and that content into JSON and back. Both
 * directions copy values only: whether the parent folder or the tags exist is not checked here.
 */
#include "cloud/CloudFolderPayload.h"

#include "foundation/ValueHash.h"

CloudFolderPayload CloudFolderPayload::from(const KBFolder& f)
{
    return CloudFolderPayload { f.parentId, f.name, f.createdAt, f.icon, f.colorHex, f.tagIds, f.notes };
}

KBFolder CloudFolderPayload::materialize(const QString& id, const QString& projectId) const
{
    // KBFolder is filled by position with the two identifiers first, and parentId, name, icon and
    // the rest must keep its field order.
    return KBFolder { id, projectId, parentId, name, createdAt, icon, colorHex, tagIds, notes };
}

QJsonObject CloudFolderPayload::toJson() const
{
    return StrictJson::Writer()
        .put("parentId", parentId)
        .put("name", name)
        .put("createdAt", createdAt)
        .put("icon", icon)
        .put("colorHex", colorHex)
        .put("tagIds", tagIds)
        .put("notes", notes)
        .take();
}

CloudFolderPayload CloudFolderPayload::fromJson(const StrictJson::Object& o)
{
    // The values fill the struct in declaration order. icon and colorHex have the same type, so
    // swapping their two reads would still compile and exchange the values.
    return CloudFolderPayload {
        o.read<std::optional<QString>>("parentId"),
        o.read<QString>("name"),
        o.read<Date>("createdAt"),
        o.read<std::optional<QString>>("icon"),
        o.read<std::optional<QString>>("colorHex"),
        o.read<QStringList>("tagIds"),
        o.read<std::optional<QString>>("notes"),
    };
}

size_t qHash(const CloudFolderPayload& p, size_t seed)
{
    return ValueHash::combine(seed, p.parentId, p.name, p.createdAt, p.icon, p.colorHex, p.tagIds, p.notes);
}
