/*
 * Writes a chat message's content to a JSON object and reads it back; the cited sources and the
 * optional attachment are nested values with a JSON form of their own.
 */
#include "cloud/CloudMessagePayload.h"

QJsonObject CloudMessagePayload::toJson() const
{
    return StrictJson::Writer()
        .put("sessionId", sessionId)
        .put("role", role)
        .put("text", text)
        .put("sources", sources)
        .put("createdAt", createdAt)
        .put("device", device)
        .put("attachment", attachment)
        .take();
}

CloudMessagePayload CloudMessagePayload::fromJson(const StrictJson::Object& o)
{
    // Filled by position: sessionId, role and text are all plain strings, so their order here must
    // stay that of the struct.
    return CloudMessagePayload {
        o.read<QString>("sessionId"),
        o.read<QString>("role"),
        o.read<QString>("text"),
        o.read<QList<RAGSource>>("sources"),
        o.read<Date>("createdAt"),
        o.read<std::optional<QString>>("device"),
        o.read<std::optional<CloudAttachmentPayload>>("attachment"),
    };
}
