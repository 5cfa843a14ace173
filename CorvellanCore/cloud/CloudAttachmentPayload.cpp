/*
 * Converts the attachment to and from a JSON object under three keys, which both directions must
 * spell alike.
 */
#include "cloud/CloudAttachmentPayload.h"

QJsonObject CloudAttachmentPayload::toJson() const
{
    return StrictJson::Writer().put("docId", docId).put("projectId", projectId).put("name", name).take();
}

CloudAttachmentPayload CloudAttachmentPayload::fromJson(const StrictJson::Object& o)
{
    return CloudAttachmentPayload { o.read<QString>("docId"), o.read<QString>("projectId"), o.read<QString>("name") };
}
