#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The content of a "ChatSession" record: every field of a chat session but its identifier and
// knowledge store, filled field by field.
struct CloudSessionPayload {
    QString title;
    Date createdAt;
    Date updatedAt;
    std::optional<QString> smartSearchId;   // the saved smart search the session is bound to

    QJsonObject toJson() const;
    static CloudSessionPayload fromJson(const StrictJson::Object& object);
};
