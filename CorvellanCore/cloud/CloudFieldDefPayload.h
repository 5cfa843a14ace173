#pragma once

#include "foundation/StrictJson.h"
#include "knowledge/KBFieldDef.h"

#include <QJsonObject>
#include <QString>

// The content of a "FieldDef" record: a knowledge store's own document field, its kind as the raw
// text of KBFieldType (any text reads; the way back takes an unknown one for a text field).
struct CloudFieldDefPayload {
    QString name;
    QString type;
    qint64 position = 0;

    static CloudFieldDefPayload from(const KBFieldDef& definition);
    KBFieldDef materialize(const QString& id, const QString& projectId) const;

    bool operator==(const CloudFieldDefPayload&) const = default;

    QJsonObject toJson() const;
    static CloudFieldDefPayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudFieldDefPayload& payload, size_t seed = 0);
