#pragma once

#include "foundation/StrictJson.h"

#include <QJsonObject>
#include <QString>

// The stored document attached to a chat message, inside the message's payload: present as a
// whole (all three values) or not at all.
struct CloudAttachmentPayload {
    QString docId;
    QString projectId;   // the knowledge store that holds the document
    QString name;        // as shown with the message

    QJsonObject toJson() const;
    static CloudAttachmentPayload fromJson(const StrictJson::Object& object);
};
