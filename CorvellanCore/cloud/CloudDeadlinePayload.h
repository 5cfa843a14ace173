#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBDeadline.h"
#include "knowledge/KBRecurrence.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A document's deadline inside its document payload: every field of KBDeadline but the document,
// whose identifier travels with the document's record.
struct CloudDeadlinePayload {
    QString kind;                          // "event" or "reminder"
    Date date;
    qint64 leadDays = 0;
    std::optional<QString> ekIdentifier;   // the linked entry in the system calendar
    std::optional<QString> calendarTitle;
    std::optional<KBRecurrence> recurrence;

    static CloudDeadlinePayload from(const KBDeadline& deadline);
    // The deadline of the given document: "reminder" (exactly) is a reminder, every other kind
    // text an event.
    KBDeadline deadline(const QString& docId) const;

    bool operator==(const CloudDeadlinePayload&) const = default;

    QJsonObject toJson() const;
    static CloudDeadlinePayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudDeadlinePayload& payload, size_t seed = 0);
