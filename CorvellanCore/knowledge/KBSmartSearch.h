#pragma once

#include "foundation/Date.h"

#include <QString>

#include <optional>

// A saved, named query of a project, shown as a smart folder. The store keeps the query as text.
struct KBSmartSearch {
    QString id;
    QString projectId;
    QString name;
    QString query;
    Date createdAt;
    std::optional<QString> colorHex;

    bool operator==(const KBSmartSearch&) const = default;
};
