#pragma once

#include "foundation/StrictJson.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// One table row of a document's extraction result: the cell text per column name, whether the
// extraction's check of the row failed, and the field the model computed rather than read.
struct KBDocumentRow {
    QMap<QString, QString> values;
    bool checkFailed = false;
    std::optional<QString> computedField;

    bool operator==(const KBDocumentRow&) const = default;

    // "values" (an object of texts) and "checkFailed" always, "computedField" only when set.
    QJsonObject toJson() const;
    // "values" and "checkFailed" are required; "computedField" may be missing or null. Throws
    // StrictJson::DecodeError.
    static KBDocumentRow fromJson(const StrictJson::Object& object);
};
