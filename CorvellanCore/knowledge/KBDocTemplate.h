#pragma once

#include "fields/KBTemplateField.h"
#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBDraft.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Document templates and their checklists. A template describes a kind of document the user
// writes again and again in one project: its outline, the facts every such document needs (with
// the questions that ask the user for them) and the points a finished draft is checked against.
// All records are plain values whose texts compare by canonical equivalence; the checklist
// records are hashable over the same fields (by their NFC form).

// One point of a template's checklist.
struct KBChecklistItem {
    QString id;
    QString text;                        // a yes/no question about the finished text
    std::optional<QString> mustContain;  // a phrase the text must contain

    // Decided by text search: the phrase is present and not blank.
    bool isMechanical() const;

    bool operator==(const KBChecklistItem& other) const;

    // "id" and "text" always, "mustContain" only when present.
    QJsonObject toJson() const;
    // Nothing when "id" or "text" is missing or not a text, or "mustContain" is neither a text
    // nor null. Unknown keys are ignored.
    static std::optional<KBChecklistItem> fromJson(const QJsonValue& value);
    // An array all of whose elements decode; nothing otherwise.
    static std::optional<QList<KBChecklistItem>> listFromJson(const QByteArray& json);
    static QJsonArray listToJson(const QList<KBChecklistItem>& items);
};

// The verdict on one checklist point for one draft.
struct KBChecklistResult {
    enum class Outcome { passed, failed, unknown };

    QString id;     // the identifier of the point it answers
    QString text;   // the text of the point
    Outcome outcome = Outcome::unknown;
    std::optional<QString> note;
    bool mechanical = false;   // decided by the program's own text tests, not by the model
    Date checkedAt;

    bool operator==(const KBChecklistResult& other) const;

    // All six keys, "note" only when present; "checkedAt" as seconds since 2001-01-01 UTC.
    QJsonObject toJson() const;
    // Every key but "note" is required, "outcome" one of its raw texts. Throws
    // StrictJson::DecodeError naming the key at fault.
    static KBChecklistResult fromJson(const StrictJson::Object& object);
    // The same, giving nothing when the value is no object or does not read.
    static std::optional<KBChecklistResult> fromJson(const QJsonValue& value);
    static std::optional<QList<KBChecklistResult>> listFromJson(const QByteArray& json);
    static QJsonArray listToJson(const QList<KBChecklistResult>& results);
};

QString rawValue(KBChecklistResult::Outcome outcome);
// "passed", "failed" or "unknown" exactly; nothing for any other text ("Passed" included).
std::optional<KBChecklistResult::Outcome> checklistOutcomeFromRawValue(QStringView raw);

size_t qHash(const KBChecklistItem& item, size_t seed = 0);
size_t qHash(const KBChecklistResult& result, size_t seed = 0);

// A document template of a project. It has no JSON form of its own: the store keeps it column by
// column, its fields and checklist as JSON texts beside the field names.
struct KBDocTemplate {
    QString id;
    QString projectId;
    QString name;
    QString kind;        // the kind of document written from it (free text)
    QString structure;   // the outline: "## " + heading per section, each followed by what it holds
    DraftTone tone = DraftTone::sachlich;
    bool citeSources = false;
    QList<KBTemplateField> fields;
    QList<KBChecklistItem> checklist;
    qint64 position = 0;   // sort position among the project's templates
    Date createdAt;
    Date modifiedAt;

    // A template whose fields are the given names, each of type string with nothing else; no
    // checklist.
    static KBDocTemplate withFieldNames(const QString& id, const QString& projectId, const QString& name, const QString& kind,
                                        const QString& structure, DraftTone tone, bool citeSources, const QStringList& fieldNames,
                                        qint64 position, Date createdAt, Date modifiedAt);

    // The name of every field, in order, duplicates included.
    QStringList fieldNames() const;
    // Rebuilds the fields from the names: a name that exactly matches a current field (the first
    // of that name) keeps that field's type, hint, question and default answer; any other name
    // becomes a plain string field. Fields whose names are not given are dropped.
    void setFieldNames(const QStringList& names);
    // The fields that ask the user a question, in order.
    QList<KBTemplateField> questions() const;
    // The outline trimmed; nothing when that leaves it empty.
    std::optional<QString> structureInstruction() const;

    bool operator==(const KBDocTemplate& other) const;
};
