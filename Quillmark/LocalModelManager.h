#pragma once

#include "Quillmark/CuratedMLXModel.h"
#include "foundation/CancellationToken.h"
#include "runtime/HubClient.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>
#include <thread>

// One hit of the model-hub search.
struct HFModelSearchResult {
    QString id;
    qint64 downloads = 0;
    bool operator==(const HFModelSearchResult&) const = default;
};

class MLXClient;
class QWidget;

// The local models in the hub cache as the user interface manages them: which are complete, one
// download at a time with progress as a fraction and in bytes, cancelling, deleting, choosing a
// folder of model files, and the hub search. Its state changes on the thread it lives on (the
// application's); fetching and loading run on a worker through the local model client. The
// folder inspections are type-level and may run on any thread; they only list folders and read
// files.
class LocalModelManager : public QObject {
    Q_OBJECT
public:
    // A model identifier as the hub names a repository: exactly one "/" between an owner and a
    // name of letters, digits, ".", "_" and "-", without "..". Anything else has no folder.
    static std::optional<qrt::HubRepositoryId> repositoryId(const QString& modelID);
    // The repository's folder in the hub cache in use ("models--owner--name").
    static QString repositoryFolder(const qrt::HubRepositoryId& id);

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

    static LocalModelManager& shared();
    // A manager using this client (the shared one when null).
    explicit LocalModelManager(std::shared_ptr<MLXClient> client = nullptr, QObject* parent = nullptr);
    ~LocalModelManager() override;

    struct Bytes {
        qint64 completed = 0;
        qint64 total = 0; // 0 while unknown
        bool operator==(const Bytes&) const = default;
    };
    bool isDownloading() const { return m_isDownloading; }
    std::optional<double> downloadProgress() const { return m_downloadProgress; }
    std::optional<Bytes> downloadBytes() const { return m_downloadBytes; }
    std::optional<QString> downloadError() const { return m_downloadError; }
    std::optional<QString> downloadingModelID() const { return m_downloadingModelID; }
    QSet<QString> downloadedModelIDs() const { return m_downloadedModelIDs; }
    std::optional<std::set<ModellEigenschaft>> pendingCapabilityFilter() const { return m_pendingCapabilityFilter; }
    void setPendingCapabilityFilter(std::optional<std::set<ModellEigenschaft>> filter);

    // The catalog's models and the configured one that are complete in the hub cache.
    void refreshDownloadedState();
    // Starts a download unless one is running.
    void download(const QString& modelID);
    // Stops the disk watch and cancels the running download (its files stay for the next try).
    void cancelDownload();
    // Removes the model's "models--owner--name" folder from the hub cache (a running download of
    // it is cancelled first; a link is not followed) and drops the client's cached model.
    void deleteModel(const QString& modelID);
    // Asks for a folder of model files and stores it under "mlxLocalModelBookmark".
    std::optional<QString> pickLocalFolder(QWidget* parent = nullptr);

    // One progress report of the client: publishes the fraction unless it moved by less than
    // half a percent (1 is always published); the published fraction never goes back.
    void reportFraction(double fraction);
    // One disk measurement of the running download.
    void reportDiskBytes(const QString& modelID, qint64 bytes, std::optional<qint64> total);

    // "%1$@ of %2$@" with both counts in file-size units.
    static QString byteProgressText(qint64 completed, qint64 total);
    // The sum of the repository's file sizes from the hub's file list, nothing when unknown.
    static std::optional<qint64> totalBytes(const QString& modelID, const CancellationToken& cancel = CancellationToken::none());
    // Bytes of the regular files below the folder (hidden entries skipped, links not followed).
    static qint64 bytesOnDisk(const QString& folder);
    // Partial transfers are "blobs/*.incomplete" inside the repository folder, which bytesOnDisk
    // already counts: nothing lies elsewhere.
    static qint64 bytesInDownloadTemp() { return 0; }
    // The hub's most-downloaded MLX models matching the query, one per variant, at most ten.
    // Never fails: every failure gives an empty list. Blocks: not on the GUI thread.
    static QList<HFModelSearchResult> searchModels(const QString& query, const CancellationToken& cancel = CancellationToken::none());
    // The readers of the two hub listings: the file tree's byte sum (nothing when unknown or not
    // a list of files) and the search answer's hits (empty when it is not a list of models).
    static std::optional<qint64> totalBytesOfTree(const QJsonArray& tree);
    static QList<HFModelSearchResult> searchHits(const QJsonArray& models);

signals:
    void stateChanged();

private:
    void finishDownload(const QString& modelID, std::exception_ptr error, bool cancelled);
    void stopDiskWatch();

    std::shared_ptr<MLXClient> m_client;
    bool m_isDownloading = false;
    std::optional<double> m_downloadProgress;
    std::optional<Bytes> m_downloadBytes;
    std::optional<QString> m_downloadError;
    std::optional<QString> m_downloadingModelID;
    QSet<QString> m_downloadedModelIDs;
    std::optional<std::set<ModellEigenschaft>> m_pendingCapabilityFilter;
    double m_libraryFraction = 0;
    std::optional<CancellationToken> m_downloadCancel;
    std::optional<CancellationToken> m_diskWatchCancel;
    std::shared_ptr<std::thread> m_downloadThread, m_diskWatchThread;
};

namespace MLXLocalModelBookmark {
// Stores the folder's absolute path under "mlxLocalModelBookmark"; false when it is no folder.
bool save(const QString& folder);
} // namespace MLXLocalModelBookmark

