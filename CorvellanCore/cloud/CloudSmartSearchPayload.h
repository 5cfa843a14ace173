#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBSmartSearch.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The content of a "SmartSearch" record: a saved smart search with its query as typed.
struct CloudSmartSearchPayload {
    QString name;
    QString query;
    Date createdAt;
    std::optional<QString> colorHex;

    static CloudSmartSearchPayload from(const KBSmartSearch& search);
    KBSmartSearch materialize(const QString& id, const QString& projectId) const;

    bool operator==(const CloudSmartSearchPayload&) const = default;

    QJsonObject toJson() const;
    static CloudSmartSearchPayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudSmartSearchPayload& payload, size_t seed = 0);
