/*
 * Maps a chat session's content to JSON and back under the same four keys.
 */
#include "cloud/CloudSessionPayload.h"

QJsonObject CloudSessionPayload::toJson() const
{
    return StrictJson::Writer()
        .put("title", title)
        .put("createdAt", createdAt)
        .put("updatedAt", updatedAt)
        .put("smartSearchId", smartSearchId)
        .take();
}

CloudSessionPayload CloudSessionPayload::fromJson(const StrictJson::Object& o)
{
    // createdAt and updatedAt share a type, so exchanging their reads would compile and swap the
    // two times.
    return CloudSessionPayload {
        o.read<QString>("title"),
        o.read<Date>("createdAt"),
        o.read<Date>("updatedAt"),
        o.read<std::optional<QString>>("smartSearchId"),
    };
}
