#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The content of a "DocumentVersion" record: one stored version of a document's file, filled
// field by field. The version's identifier is in the record's name ("v_" + identifier); its
// stored file name stays out.
struct CloudVersionPayload {
    QString docId;
    Date createdAt;
    qint64 byteSize = 0;
    std::optional<QString> contentHash;
    std::optional<QString> comment;
    std::optional<QString> storedExt;
    // Whether this is the document's active version; absent is not the same as false.
    std::optional<bool> isActive;

    QJsonObject toJson() const;
    static CloudVersionPayload fromJson(const StrictJson::Object& object);
};
