/*
 * Converts a deadline between the store's record, this payload and JSON. The kind travels as text
 * and becomes an enum value again only in deadline(), so an unfamiliar kind survives reading and
 * rewriting the JSON but not a pass through the record.
 */
#include "cloud/CloudDeadlinePayload.h"

#include "foundation/ValueHash.h"

CloudDeadlinePayload CloudDeadlinePayload::from(const KBDeadline& d)
{
    return CloudDeadlinePayload { rawValue(d.kind), d.date, d.leadDays, d.ekIdentifier, d.calendarTitle, d.recurrence };
}

KBDeadline CloudDeadlinePayload::deadline(const QString& docId) const
{
    // The comparison is case-sensitive: "Reminder" or an empty text gives an event.
    const KBDeadline::Kind k = kind == u"reminder" ? KBDeadline::Kind::reminder : KBDeadline::Kind::event;
    return KBDeadline { docId, k, date, leadDays, ekIdentifier, calendarTitle, recurrence };
}

QJsonObject CloudDeadlinePayload::toJson() const
{
    return StrictJson::Writer()
        .put("kind", kind)
        .put("date", date)
        .put("leadDays", leadDays)
        .put("ekIdentifier", ekIdentifier)
        .put("calendarTitle", calendarTitle)
        .put("recurrence", recurrence)
        .take();
}

CloudDeadlinePayload CloudDeadlinePayload::fromJson(const StrictJson::Object& o)
{
    return CloudDeadlinePayload {
        o.read<QString>("kind"),
        o.read<Date>("date"),
        o.read<qint64>("leadDays"),
        o.read<std::optional<QString>>("ekIdentifier"),
        o.read<std::optional<QString>>("calendarTitle"),
        o.read<std::optional<KBRecurrence>>("recurrence"),
    };
}

size_t qHash(const CloudDeadlinePayload& p, size_t seed)
{
    // Hashes the raw kind, as equality compares it: "event" and an unknown kind stay different
    // values although both yield events.
    return ValueHash::combine(seed, p.kind, p.date, p.leadDays, p.ekIdentifier, p.calendarTitle, p.recurrence);
}
