#pragma once

#include "cloud/CloudAttachmentPayload.h"
#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "retrieval/RAGSource.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The content of a "ChatMessage" record: the message's session, author, text, cited sources, time,
// device and attachment, filled field by field. Its image, context, attachment text, answer
// trace, flags and kind stay out.
struct CloudMessagePayload {
    QString sessionId;
    QString role;                 // "user" or "assistant"; any other text is carried unchanged
    QString text;
    QList<RAGSource> sources;
    Date createdAt;
    std::optional<QString> device;
    std::optional<CloudAttachmentPayload> attachment;

    QJsonObject toJson() const;
    static CloudMessagePayload fromJson(const StrictJson::Object& object);
};
