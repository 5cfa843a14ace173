#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBDocTemplate.h"
#include "knowledge/KBDraft.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The content of a "Draft" record: one draft with all its sections, fact fields and checklist
// results, so that a whole draft travels in one record (its conversation does not). Tone, status,
// origin, state and field kind are held as raw texts: any text reads, and the way back takes an
// unknown one for the first case. Checklist results keep their own strict form, where an unknown
// outcome fails.
struct CloudDraftPayload {
    // A section, with its own identifier but not its draft's.
    struct Abschnitt {
        QString id;
        qint64 order = 0;
        QString heading;
        QString text;
        QStringList sourceIds;
        QString origin;
        QString state;
        std::optional<QString> lastGenerated;
        Date modifiedAt;

        static Abschnitt from(const KBDraftSection& section);
        KBDraftSection materialize(const QString& draftId) const;

        bool operator==(const Abschnitt&) const = default;

        QJsonObject toJson() const;
        static Abschnitt fromJson(const StrictJson::Object& object);
    };

    // A fact field, with its own identifier but not its draft's.
    struct Feld {
        QString id;
        qint64 order = 0;
        QString name;
        QString value;
        QString type;
        bool suggested = false;
        std::optional<QString> sourceDocId;
        std::optional<QString> hint;

        static Feld from(const KBDraftField& field);
        KBDraftField materialize(const QString& draftId) const;

        bool operator==(const Feld&) const = default;

        QJsonObject toJson() const;
        static Feld fromJson(const StrictJson::Object& object);
    };

    QString title;
    QString kind;
    std::optional<QString> templateDocId;
    std::optional<QString> templateId;
    QString task;
    QString tone;
    bool citeSources = false;
    QStringList pinnedDocIds;
    QString status;
    Date createdAt;
    Date modifiedAt;
    QList<Abschnitt> sections;
    QList<Feld> fields;
    QList<KBChecklistResult> checklist;

    // Every given section and field enters, each list sorted by order (stably: equal orders keep
    // the order given); the checklist results stay as given.
    static CloudDraftPayload from(const KBDraft& draft, const QList<KBDraftSection>& sections, const QList<KBDraftField>& fields,
                                  const QList<KBChecklistResult>& checklist);
    // The draft alone: its sections and fields are rebuilt with Abschnitt::materialize and
    // Feld::materialize, its checklist results are `checklist` as they stand.
    KBDraft materialize(const QString& id, const QString& projectId) const;

    bool operator==(const CloudDraftPayload&) const = default;

    QJsonObject toJson() const;
    static CloudDraftPayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudDraftPayload::Abschnitt& section, size_t seed = 0);
size_t qHash(const CloudDraftPayload::Feld& field, size_t seed = 0);
size_t qHash(const CloudDraftPayload& payload, size_t seed = 0);
