/*
 * Carries a document template between the store's record, the payload and JSON. Going out, from()
 * turns the tone into text and toJson() writes it; coming in, fromJson() keeps that text and
 * materialize() resolves it to an enum value. The template's and project's identifiers are not in
 * the payload, so the caller supplies them on the way back.
 */
#include "cloud/CloudDocTemplatePayload.h"

#include "foundation/ValueHash.h"

CloudDocTemplatePayload CloudDocTemplatePayload::from(const KBDocTemplate& t)
{
    return CloudDocTemplatePayload { t.name, t.kind, t.structure, rawValue(t.tone), t.citeSources, t.fields,
                                     t.position, t.createdAt, t.modifiedAt };
}

KBDocTemplate CloudDocTemplatePayload::materialize(const QString& id, const QString& projectId) const
{
    // Replacing an unknown tone happens only in this result. Calling from() on it then writes the
    // raw value of "sachlich", so the received text is lost on that route.
    return KBDocTemplate {
        .id = id,
        .projectId = projectId,
        .name = name,
        .kind = kind,
        .structure = structure,
        .tone = draftToneFromRawValue(tone).value_or(DraftTone::sachlich),
        .citeSources = citeSources,
        .fields = fields,
        .checklist = {},
        .position = position,
        .createdAt = createdAt,
        .modifiedAt = modifiedAt,
    };
}

QJsonObject CloudDocTemplatePayload::toJson() const
{
    return StrictJson::Writer()
        .put("name", name)
        .put("kind", kind)
        .put("structure", structure)
        .put("tone", tone)
        .put("citeSources", citeSources)
        .put("fields", fields)
        .put("position", position)
        .put("createdAt", createdAt)
        .put("modifiedAt", modifiedAt)
        .take();
}

CloudDocTemplatePayload CloudDocTemplatePayload::fromJson(const StrictJson::Object& o)
{
    // Values are matched to members by position: swapping two neighbouring texts here would still
    // compile.
    return CloudDocTemplatePayload {
        o.read<QString>("name"),
        o.read<QString>("kind"),
        o.read<QString>("structure"),
        o.read<QString>("tone"),
        o.read<bool>("citeSources"),
        o.read<QList<KBTemplateField>>("fields"),
        o.read<qint64>("position"),
        o.read<Date>("createdAt"),
        o.read<Date>("modifiedAt"),
    };
}

size_t qHash(const CloudDocTemplatePayload& p, size_t seed)
{
    return ValueHash::combine(seed, p.name, p.kind, p.structure, p.tone, p.citeSources, p.fields, p.position, p.createdAt,
                              p.modifiedAt);
}
