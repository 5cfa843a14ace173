#pragma once

#include "foundation/Date.h"
#include "knowledge/KBRecurrence.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

// The one deadline a document can carry: an event or a reminder on a date, with a lead time in
// days, an optional calendar entry and an optional recurrence.
struct KBDeadline {
    enum class Kind { event, reminder };

    QString docId;
    Kind kind = Kind::event;
    Date date;
    qint64 leadDays = 0;
    std::optional<QString> ekIdentifier;
    std::optional<QString> calendarTitle;
    std::optional<KBRecurrence> recurrence;

    bool operator==(const KBDeadline&) const = default;
};

inline QString rawValue(KBDeadline::Kind kind) { return kind == KBDeadline::Kind::reminder ? QStringLiteral("reminder") : QStringLiteral("event"); }
inline std::optional<KBDeadline::Kind> kbDeadlineKindFromRawValue(QStringView raw)
{
    if (raw == u"event")
        return KBDeadline::Kind::event;
    if (raw == u"reminder")
        return KBDeadline::Kind::reminder;
    return std::nullopt;
}
inline size_t qHash(KBDeadline::Kind kind, size_t seed = 0) { return ::qHash(rawValue(kind), seed); }
