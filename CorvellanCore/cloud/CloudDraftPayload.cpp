/*
 * Turns a draft with its sections, fields and checklist into one self-contained payload, and that
 * payload into JSON and back. Going out, from() sorts the parts and converts each with its own
 * from(). Coming in, fromJson() restores the payload with its enum values still as text; the
 * materialize() functions then build the store's records and choose fallbacks for unknown texts.
 * The draft and its parts are materialized separately, and the caller must pass the draft's
 * identifier to each part.
 */
#include "cloud/CloudDraftPayload.h"

#include "foundation/ValueHash.h"

#include <algorithm>

namespace {

// The way back takes a text that names no case for the vocabulary's first case (the store's
// column reading has fallbacks of its own, which do not apply here).
template <typename E>
E firstCaseUnlessNamed(const QString& raw)
{
    // E(0) is the first case only while the enum's numbering starts there, so reordering the cases
    // of an enum used here changes what unknown texts become.
    return draftVocabularyFromRawValue<E>(raw).value_or(E(0));
}

// Takes the list by value, so the sort leaves the caller's list as it was. Only positions in the
// list change: the order numbers are neither closed up nor renumbered.
template <typename Part>
QList<Part> sortedByOrder(QList<Part> parts)
{
    // Stable, so parts sharing an order number keep their incoming sequence: orders 2, 0, 2 become
    // 0, 2, 2, with the two 2s as they stood to each other.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.order < b.order; });
    return parts;
}

} // namespace

// ---- Abschnitt ------------------------------------------------------------------------------

CloudDraftPayload::Abschnitt CloudDraftPayload::Abschnitt::from(const KBDraftSection& s)
{
    // The section's draftId is left out, since the section travels inside its draft.
    return Abschnitt { s.id, s.order, s.heading, s.text, s.sourceIds, rawValue(s.origin), rawValue(s.state), s.lastGenerated,
                       s.modifiedAt };
}

// The draft's identifier comes from the caller, while the section keeps the identifier it
// travelled with.
KBDraftSection CloudDraftPayload::Abschnitt::materialize(const QString& draftId) const
{
    return KBDraftSection {
        .id = id,
        .draftId = draftId,
        .order = order,
        .heading = heading,
        .text = text,
        .sourceIds = sourceIds,
        .origin = firstCaseUnlessNamed<DraftOrigin>(origin),
        .state = firstCaseUnlessNamed<DraftSectionState>(state),
        .lastGenerated = lastGenerated,
        .modifiedAt = modifiedAt,
    };
}

QJsonObject CloudDraftPayload::Abschnitt::toJson() const
{
    // Origin and state are written as the held text, so a value unknown to this program is passed
    // on unchanged as long as the section is not materialized in between.
    return StrictJson::Writer()
        .put("id", id)
        .put("order", order)
        .put("heading", heading)
        .put("text", text)
        .put("sourceIds", sourceIds)
        .put("origin", origin)
        .put("state", state)
        .put("lastGenerated", lastGenerated)
        .put("modifiedAt", modifiedAt)
        .take();
}

CloudDraftPayload::Abschnitt CloudDraftPayload::Abschnitt::fromJson(const StrictJson::Object& o)
{
    // Positional like the other readers: origin and state are neighbouring texts, and exchanging
    // them would compile, yet both would then normally fall back to their first case.
    return Abschnitt {
        o.read<QString>("id"),
        o.read<qint64>("order"),
        o.read<QString>("heading"),
        o.read<QString>("text"),
        o.read<QStringList>("sourceIds"),
        o.read<QString>("origin"),
        o.read<QString>("state"),
        o.read<std::optional<QString>>("lastGenerated"),
        o.read<Date>("modifiedAt"),
    };
}

size_t qHash(const CloudDraftPayload::Abschnitt& s, size_t seed)
{
    // Covers the raw texts, not the cases they resolve to, so two sections with different unknown
    // states remain distinct values.
    return ValueHash::combine(seed, s.id, s.order, s.heading, s.text, s.sourceIds, s.origin, s.state, s.lastGenerated, s.modifiedAt);
}

// ---- Feld -----------------------------------------------------------------------------------

CloudDraftPayload::Feld CloudDraftPayload::Feld::from(const KBDraftField& f)
{
    // As with sections, the owning draft is dropped here and must be given again to materialize().
    return Feld { f.id, f.order, f.name, f.value, rawValue(f.type), f.suggested, f.sourceDocId, f.hint };
}

KBDraftField CloudDraftPayload::Feld::materialize(const QString& draftId) const
{
    // An unknown type becomes a string field, named explicitly and not by way of the first case.
    // The value is copied as text whatever the type, so the fallback loses none of its content.
    return KBDraftField {
        .id = id,
        .draftId = draftId,
        .order = order,
        .name = name,
        .value = value,
        .type = kbFieldTypeFromRawValue(type).value_or(KBFieldType::string),
        .suggested = suggested,
        .sourceDocId = sourceDocId,
        .hint = hint,
    };
}

QJsonObject CloudDraftPayload::Feld::toJson() const
{
    return StrictJson::Writer()
        .put("id", id)
        .put("order", order)
        .put("name", name)
        .put("value", value)
        .put("type", type)
        .put("suggested", suggested)
        .put("sourceDocId", sourceDocId)
        .put("hint", hint)
        .take();
}

CloudDraftPayload::Feld CloudDraftPayload::Feld::fromJson(const StrictJson::Object& o)
{
    return Feld {
        o.read<QString>("id"),
        o.read<qint64>("order"),
        o.read<QString>("name"),
        o.read<QString>("value"),
        o.read<QString>("type"),
        o.read<bool>("suggested"),
        o.read<std::optional<QString>>("sourceDocId"),
        o.read<std::optional<QString>>("hint"),
    };
}

size_t qHash(const CloudDraftPayload::Feld& f, size_t seed)
{
    return ValueHash::combine(seed, f.id, f.order, f.name, f.value, f.type, f.suggested, f.sourceDocId, f.hint);
}

// ---- Draft ----------------------------------------------------------------------------------

CloudDraftPayload CloudDraftPayload::from(const KBDraft& d, const QList<KBDraftSection>& sections, const QList<KBDraftField>& fields,
                                          const QList<KBChecklistResult>& checklist)
{
    // Sections and fields start empty because they need sorting and converting first. The
    // checklist is taken over directly, in the sequence the caller gives it.
    CloudDraftPayload payload {
        .title = d.title,
        .kind = d.kind,
        .templateDocId = d.templateDocId,
        .templateId = d.templateId,
        .task = d.task,
        .tone = rawValue(d.tone),
        .citeSources = d.citeSources,
        .pinnedDocIds = d.pinnedDocIds,
        .status = rawValue(d.status),
        .createdAt = d.createdAt,
        .modifiedAt = d.modifiedAt,
        .sections = {},
        .fields = {},
        .checklist = checklist,
    };
    // Sorting first makes the payload independent of the sequence in which the caller lists the
    // parts, provided their order numbers differ.
    for (const KBDraftSection& section : sortedByOrder(sections))
        payload.sections.append(Abschnitt::from(section));
    for (const KBDraftField& field : sortedByOrder(fields))
        payload.fields.append(Feld::from(field));
    return payload;
}

KBDraft CloudDraftPayload::materialize(const QString& id, const QString& projectId) const
{
    // Yields the draft's own record only. Sections, fields and checklist stay in the payload, and
    // a caller that needs them must take them from there.
    return KBDraft {
        .id = id,
        .projectId = projectId,
        .title = title,
        .kind = kind,
        .templateDocId = templateDocId,
        .templateId = templateId,
        .task = task,
        .tone = firstCaseUnlessNamed<DraftTone>(tone),
        .citeSources = citeSources,
        .pinnedDocIds = pinnedDocIds,
        .status = status == u"endgueltig" ? DraftStatus::endgueltig : DraftStatus::inArbeit,
        .createdAt = createdAt,
        .modifiedAt = modifiedAt,
    };
}

QJsonObject CloudDraftPayload::toJson() const
{
    // The two lists of parts are written in the sequence the payload holds. No sorting happens
    // here, so a payload not built by from() keeps its own sequence.
    return StrictJson::Writer()
        .put("title", title)
        .put("kind", kind)
        .put("templateDocId", templateDocId)
        .put("templateId", templateId)
        .put("task", task)
        .put("tone", tone)
        .put("citeSources", citeSources)
        .put("pinnedDocIds", pinnedDocIds)
        .put("status", status)
        .put("createdAt", createdAt)
        .put("modifiedAt", modifiedAt)
        .put("sections", sections)
        .put("fields", fields)
        .put("checklist", checklist)
        .take();
}

CloudDraftPayload CloudDraftPayload::fromJson(const StrictJson::Object& o)
{
    // Reading does not sort either, and the order numbers inside the parts are not checked against
    // their positions in the list.
    return CloudDraftPayload {
        o.read<QString>("title"),
        o.read<QString>("kind"),
        o.read<std::optional<QString>>("templateDocId"),
        o.read<std::optional<QString>>("templateId"),
        o.read<QString>("task"),
        o.read<QString>("tone"),
        o.read<bool>("citeSources"),
        o.read<QStringList>("pinnedDocIds"),
        o.read<QString>("status"),
        o.read<Date>("createdAt"),
        o.read<Date>("modifiedAt"),
        o.read<QList<Abschnitt>>("sections"),
        o.read<QList<Feld>>("fields"),
        o.read<QList<KBChecklistResult>>("checklist"),
    };
}

size_t qHash(const CloudDraftPayload& p, size_t seed)
{
    // Includes the parts and the checklist, so changing a single section's text counts as a change
    // of the draft's content. Drafts whose sections were passed to from() as orders 1, 0 and as 0,
    // 1 hold equal lists and hash alike under the same seed.
    return ValueHash::combine(seed, p.title, p.kind, p.templateDocId, p.templateId, p.task, p.tone, p.citeSources, p.pinnedDocIds,
                              p.status, p.createdAt, p.modifiedAt, p.sections, p.fields, p.checklist);
}
