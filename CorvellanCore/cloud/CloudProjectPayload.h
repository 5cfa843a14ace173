#pragma once

#include "foundation/StrictJson.h"
#include "knowledge/KBRecords.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The content of a "Project" record: a knowledge store's name, appearance and default answer to a
// file-name clash. It carries no settings of sync, vault or retrieval and no key material, and has
// no way back to a project.
struct CloudProjectPayload {
    QString name;
    std::optional<QString> icon;
    std::optional<QString> colorHex;
    std::optional<QByteArray> customIcon;      // the knowledge store's own icon picture
    std::optional<QString> versionDefault;     // "skip", "replace" or "version", carried unchanged

    static CloudProjectPayload from(const KBProject& project);

    bool operator==(const CloudProjectPayload&) const = default;

    QJsonObject toJson() const;
    static CloudProjectPayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudProjectPayload& payload, size_t seed = 0);
