#pragma once

#include "Quillmark/CuratedMLXModel.h"
#include "foundation/CancellationToken.h"
#include "runtime/HubClient.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// One hit of the model-hub search.
struct HFModelSearchResult {
    QString id;
    qint64 downloads = 0;
    bool operator==(const HFModelSearchResult&) const = default;
};

// The local models in the model-hub cache: which are complete, facts of their folders, and the
// search of the hub for further models. The folder inspections are type-level and may run on any
// thread; they only list folders and read files.
class LocalModelManager {
public:
    // A model identifier as the hub names a repository: exactly one "/" between an owner and a
    // name of letters, digits, ".", "_" and "-", without "..". Anything else has no folder.
    static std::optional<HubRepositoryId> repositoryId(const QString& modelID);
    // The repository's folder in the hub cache in use ("models--owner--name").
    static QString repositoryFolder(const HubRepositoryId& id);

    // The folder holds a snapshot with config.json and its weights (every shard its index names)
    // and no transfer is still running in its blobs.
    static bool isRepoComplete(const QString& repositoryFolder);

    struct ModelConfigInfo {
        std::optional<QString> modelType;
        QStringList architectures;
        bool hasVision = false;
        QStringList keys; // sorted
        // "model_type=… architectures=… vision=ja|nein keys=…" for log lines.
        QString summary() const;
    };
    // The facts of the first snapshot whose config.json is an object.
    static std::optional<ModelConfigInfo> configInfo(const QString& modelID);
    // A downloaded catalog vision model whose snapshots lack processor_config.json and
    // preprocessor_config.json.
    static bool visionFilesMissing(const QString& modelID);

    // The variant name of an identifier: its last part, lower-cased, without trailing packaging
    // parts ("-4bit", "-mlx", …).
    static QString fassungsname(const QString& modelID);
    // The first hit of every variant, in order, at most `hoechstens` (below 1: no limit).
    static QList<HFModelSearchResult> ersteJeFassung(const QList<HFModelSearchResult>& hits, int hoechstens);
};
