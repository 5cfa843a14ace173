#pragma once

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
};
