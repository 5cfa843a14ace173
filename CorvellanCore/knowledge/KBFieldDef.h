#pragma once

#include "fields/KBFieldType.h"

#include <QString>

// One field a project defines for its documents; the values refer to it by id.
struct KBFieldDef {
    QString id;
    QString projectId;
    QString name;
    KBFieldType type = KBFieldType::string;
    qint64 position = 0;

    bool operator==(const KBFieldDef&) const = default;
};
