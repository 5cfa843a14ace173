#pragma once

#include "fields/KBTemplateField.h"
#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBDocTemplate.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The content of a "DocTemplate" record: a document template without its checklist. The tone is
// held as its raw text (any text reads; the way back takes an unknown one for "sachlich"); the
// template fields keep their own strict form, where an unknown kind fails.
struct CloudDocTemplatePayload {
    QString name;
    QString kind;
    QString structure;
    QString tone;
    bool citeSources = false;
    QList<KBTemplateField> fields;
    qint64 position = 0;
    Date createdAt;
    Date modifiedAt;

    static CloudDocTemplatePayload from(const KBDocTemplate& docTemplate);
    // The template with an empty checklist: a receiver keeps the checklist it already holds.
    KBDocTemplate materialize(const QString& id, const QString& projectId) const;

    bool operator==(const CloudDocTemplatePayload&) const = default;

    QJsonObject toJson() const;
    static CloudDocTemplatePayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudDocTemplatePayload& payload, size_t seed = 0);
