/*
 * Copies a project's name, appearance and clash default into a record's content, and maps that
 * content to and from JSON.
 */
#include "cloud/CloudProjectPayload.h"

#include "foundation/ValueHash.h"

CloudProjectPayload CloudProjectPayload::from(const KBProject& p)
{
    // The project's customIconData becomes customIcon here, the name that the JSON key uses too.
    return CloudProjectPayload { p.name, p.icon, p.colorHex, p.customIconData, p.versionDefault };
}

QJsonObject CloudProjectPayload::toJson() const
{
    return StrictJson::Writer()
        .put("name", name)
        .put("icon", icon)
        .put("colorHex", colorHex)
        .put("customIcon", customIcon)
        .put("versionDefault", versionDefault)
        .take();
}

CloudProjectPayload CloudProjectPayload::fromJson(const StrictJson::Object& o)
{
    return CloudProjectPayload {
        o.read<QString>("name"),
        o.read<std::optional<QString>>("icon"),
        o.read<std::optional<QString>>("colorHex"),
        o.read<std::optional<QByteArray>>("customIcon"),
        o.read<std::optional<QString>>("versionDefault"),
    };
}

size_t qHash(const CloudProjectPayload& p, size_t seed)
{
    // Hashes the same five fields that the defaulted equality compares, so equal payloads get
    // equal hashes; a new field belongs here as well.
    return ValueHash::combine(seed, p.name, p.icon, p.colorHex, p.customIcon, p.versionDefault);
}
