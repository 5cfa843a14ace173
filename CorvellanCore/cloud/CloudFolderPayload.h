#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBFolder.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The content of a "Folder" record: a folder of a knowledge store's tree without its own
// identifier and its knowledge store's.
struct CloudFolderPayload {
    std::optional<QString> parentId;   // absent at the top of the tree
    QString name;
    Date createdAt;
    std::optional<QString> icon;
    std::optional<QString> colorHex;
    QStringList tagIds;                // inherited by the subfolders
    std::optional<QString> notes;

    static CloudFolderPayload from(const KBFolder& folder);
    KBFolder materialize(const QString& id, const QString& projectId) const;

    bool operator==(const CloudFolderPayload&) const = default;

    QJsonObject toJson() const;
    static CloudFolderPayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudFolderPayload& payload, size_t seed = 0);
