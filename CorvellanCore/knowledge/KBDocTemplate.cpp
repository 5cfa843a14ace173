#include "knowledge/KBDocTemplate.h"

#include "foundation/CanonicalText.h"
#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include <QHash>
#include <QJsonDocument>

namespace {

// A JSON array of records all of which decode.
template <typename Record>
std::optional<QList<Record>> decodeList(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = JsonValues::read(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Record> records;
    const QJsonArray array = document.array();
    records.reserve(array.size());
    for (const QJsonValue& element : array) {
        auto record = Record::fromJson(element);
        if (!record)
            return std::nullopt;
        records.append(std::move(*record));
    }
    return records;
}

template <typename Record>
QJsonArray encodeList(const QList<Record>& records)
{
    QJsonArray array;
    for (const Record& record : records)
        array.append(record.toJson());
    return array;
}

// An optional text key: missing or null is absent, a text is present, anything else fails.
bool readOptionalText(const QJsonObject& object, QLatin1String key, std::optional<QString>& into)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    into = value.toString();
    return true;
}

} // namespace

// ---- KBChecklistItem --------------------------------------------------------------------------

bool KBChecklistItem::isMechanical() const { return mustContain && !Unicode::trimmed(*mustContain).isEmpty(); }

bool KBChecklistItem::operator==(const KBChecklistItem& other) const
{
    return CanonicalText::equal(id, other.id) && CanonicalText::equal(text, other.text)
        && CanonicalText::equal(mustContain, other.mustContain);
}

QJsonObject KBChecklistItem::toJson() const
{
    QJsonObject object { { QStringLiteral("id"), id }, { QStringLiteral("text"), text } };
    if (mustContain)
        object.insert(QStringLiteral("mustContain"), *mustContain);
    return object;
}

std::optional<KBChecklistItem> KBChecklistItem::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue text = object.value(QLatin1String("text"));
    if (!id.isString() || !text.isString())
        return std::nullopt;
    KBChecklistItem item { id.toString(), text.toString(), std::nullopt };
    if (!readOptionalText(object, QLatin1String("mustContain"), item.mustContain))
        return std::nullopt;
    return item;
}

std::optional<QList<KBChecklistItem>> KBChecklistItem::listFromJson(const QByteArray& json) { return decodeList<KBChecklistItem>(json); }
QJsonArray KBChecklistItem::listToJson(const QList<KBChecklistItem>& items) { return encodeList(items); }

size_t qHash(const KBChecklistItem& item, size_t seed)
{
    return qHashMulti(seed, CanonicalText::hashKey(item.id), CanonicalText::hashKey(item.text), CanonicalText::hashKey(item.mustContain));
}

// ---- KBChecklistResult ------------------------------------------------------------------------

QString rawValue(KBChecklistResult::Outcome outcome)
{
    switch (outcome) {
    case KBChecklistResult::Outcome::passed: return QStringLiteral("passed");
    case KBChecklistResult::Outcome::failed: return QStringLiteral("failed");
    case KBChecklistResult::Outcome::unknown: break;
    }
    return QStringLiteral("unknown");
}

std::optional<KBChecklistResult::Outcome> checklistOutcomeFromRawValue(QStringView raw)
{
    if (raw == u"passed")
        return KBChecklistResult::Outcome::passed;
    if (raw == u"failed")
        return KBChecklistResult::Outcome::failed;
    if (raw == u"unknown")
        return KBChecklistResult::Outcome::unknown;
    return std::nullopt;
}

bool KBChecklistResult::operator==(const KBChecklistResult& other) const
{
    return CanonicalText::equal(id, other.id) && CanonicalText::equal(text, other.text) && outcome == other.outcome
        && CanonicalText::equal(note, other.note) && mechanical == other.mechanical && checkedAt == other.checkedAt;
}

QJsonObject KBChecklistResult::toJson() const
{
    return StrictJson::Writer()
        .put("id", id)
        .put("text", text)
        .put("outcome", rawValue(outcome))
        .put("note", note)
        .put("mechanical", mechanical)
        .put("checkedAt", checkedAt)
        .take();
}

KBChecklistResult KBChecklistResult::fromJson(const StrictJson::Object& object)
{
    return KBChecklistResult {
        object.read<QString>("id"),
        object.read<QString>("text"),
        object.enumeration("outcome", checklistOutcomeFromRawValue),
        object.read<std::optional<QString>>("note"),
        object.read<bool>("mechanical"),
        object.read<Date>("checkedAt"),
    };
}

std::optional<KBChecklistResult> KBChecklistResult::fromJson(const QJsonValue& value)
{
    return StrictJson::decodeValue<KBChecklistResult>(value);
}

std::optional<QList<KBChecklistResult>> KBChecklistResult::listFromJson(const QByteArray& json) { return decodeList<KBChecklistResult>(json); }
QJsonArray KBChecklistResult::listToJson(const QList<KBChecklistResult>& results) { return encodeList(results); }

size_t qHash(const KBChecklistResult& result, size_t seed)
{
    return qHashMulti(seed, CanonicalText::hashKey(result.id), CanonicalText::hashKey(result.text), rawValue(result.outcome),
                      CanonicalText::hashKey(result.note), result.mechanical, result.checkedAt.timeIntervalSinceReferenceDate());
}

// ---- KBDocTemplate ----------------------------------------------------------------------------

KBDocTemplate KBDocTemplate::withFieldNames(const QString& id, const QString& projectId, const QString& name, const QString& kind,
                                            const QString& structure, DraftTone tone, bool citeSources, const QStringList& fieldNames,
                                            qint64 position, Date createdAt, Date modifiedAt)
{
    QList<KBTemplateField> fields;
    fields.reserve(fieldNames.size());
    for (const QString& fieldName : fieldNames)
        fields.append(KBTemplateField::named(fieldName));
    return KBDocTemplate { id, projectId, name, kind, structure, tone, citeSources, fields, {}, position, createdAt, modifiedAt };
}

QStringList KBDocTemplate::fieldNames() const
{
    QStringList names;
    names.reserve(fields.size());
    for (const KBTemplateField& field : fields)
        names.append(field.name);
    return names;
}

void KBDocTemplate::setFieldNames(const QStringList& names)
{
    // Exact, case-sensitive names; the first field of a name is the one that is kept.
    QHash<QString, qsizetype> known;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!known.contains(fields[i].name))
            known.insert(fields[i].name, i);
    }
    QList<KBTemplateField> rebuilt;
    rebuilt.reserve(names.size());
    for (const QString& fieldName : names) {
        const auto it = known.constFind(fieldName);
        rebuilt.append(it != known.cend() ? fields[*it] : KBTemplateField::named(fieldName));
    }
    fields = std::move(rebuilt);
}

QList<KBTemplateField> KBDocTemplate::questions() const
{
    QList<KBTemplateField> asking;
    for (const KBTemplateField& field : fields) {
        if (field.asksAQuestion())
            asking.append(field);
    }
    return asking;
}

std::optional<QString> KBDocTemplate::structureInstruction() const
{
    QString outline = Unicode::trimmed(structure);
    if (outline.isEmpty())
        return std::nullopt;
    return outline;
}

bool KBDocTemplate::operator==(const KBDocTemplate& other) const
{
    return CanonicalText::equal(id, other.id) && CanonicalText::equal(projectId, other.projectId)
        && CanonicalText::equal(name, other.name) && CanonicalText::equal(kind, other.kind)
        && CanonicalText::equal(structure, other.structure) && tone == other.tone && citeSources == other.citeSources
        && fields == other.fields && checklist == other.checklist && position == other.position
        && createdAt == other.createdAt && modifiedAt == other.modifiedAt;
}
