#include "Quillmark/LocalModelManager.h"

#include "Quillmark/DebugLog.h"
#include "Quillmark/MLXClient.h"
#include "foundation/HubConfiguration.h"
#include "foundation/JsonValues.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "platform/HttpClient.h"
#include "runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QLocale>
#include <QPointer>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace {

QStringList listEntries(const QString& folder, QDir::Filters filters)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList(filters | QDir::NoDotAndDotDot, QDir::Name);
}

// The snapshot has its weights: a ".safetensors" file, and when a weights index is there, every
// file the index names.
bool hasWeights(const QString& snapshot)
{
    QDir dir(snapshot);
    if (!QFileInfo(snapshot).isDir() || !dir.isReadable())
        return false;
    const QStringList entries = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    const bool anyWeights = std::any_of(entries.begin(), entries.end(), [](const QString& n) { return QFileInfo(n).suffix() == QLatin1String("safetensors"); });
    if (!anyWeights)
        return false;
    for (const QString& name : entries) {
        if (!name.endsWith(QLatin1String(".safetensors.index.json")))
            continue;
        QFile index(dir.filePath(name));
        if (!index.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject map = JsonValues::read(index.readAll()).object().value(QLatin1String("weight_map")).toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            const QString shard = it.value().toString();
            if (shard.isEmpty() || shard.contains(QLatin1String("..")) || !QFileInfo(dir.filePath(shard)).isFile())
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<qrt::HubRepositoryId> LocalModelManager::repositoryId(const QString& modelID)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9._-]+/[A-Za-z0-9._-]+$"));
    if (!shape.match(modelID).hasMatch() || modelID.contains(QLatin1String("..")))
        return std::nullopt;
    std::optional<qrt::HubRepositoryId> id = qrt::HubRepositoryId::parse(modelID);
    if (!id || id->owner.isEmpty())
        return std::nullopt;
    return id;
}

QString LocalModelManager::repositoryFolder(const qrt::HubRepositoryId& id)
{
    return QDir(HubConfiguration::shared().cacheDirectory()).filePath(id.cacheFolderName());
}

bool LocalModelManager::isRepoComplete(const QString& folder)
{
    const QString snapshots = QDir(folder).filePath(QStringLiteral("snapshots"));
    const QStringList revisions = listEntries(snapshots, QDir::Dirs);
    const bool qualifies = std::any_of(revisions.begin(), revisions.end(), [&](const QString& revision) {
        const QString snapshot = QDir(snapshots).filePath(revision);
        return QFileInfo::exists(QDir(snapshot).filePath(QStringLiteral("config.json"))) && hasWeights(snapshot);
    });
    if (!qualifies)
        return false;
    const QString blobs = QDir(folder).filePath(QStringLiteral("blobs"));
    if (!QFileInfo(blobs).isDir())
        return true;
    const QStringList files = listEntries(blobs, QDir::Files | QDir::Hidden);
    return std::none_of(files.begin(), files.end(), [](const QString& n) { return n.endsWith(QLatin1String(".incomplete")); });
}

QString LocalModelManager::ModelConfigInfo::summary() const
{
    const QString dash = QStringLiteral("\u2014");
    return QStringLiteral("model_type=") + modelType.value_or(dash) + QStringLiteral(" architectures=")
        + (architectures.isEmpty() ? dash : architectures.join(QLatin1Char(','))) + QStringLiteral(" vision=")
        + (hasVision ? QStringLiteral("ja") : QStringLiteral("nein")) + QStringLiteral(" keys=") + keys.mid(0, 12).join(QLatin1Char(','));
}

std::optional<LocalModelManager::ModelConfigInfo> LocalModelManager::configInfo(const QString& modelID)
{
    const std::optional<qrt::HubRepositoryId> id = repositoryId(modelID);
    if (!id)
        return std::nullopt;
    const QString snapshots = QDir(repositoryFolder(*id)).filePath(QStringLiteral("snapshots"));
    for (const QString& revision : listEntries(snapshots, QDir::Dirs)) {
        QFile file(QDir(QDir(snapshots).filePath(revision)).filePath(QStringLiteral("config.json")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument doc = JsonValues::read(file.readAll());
        if (!doc.isObject())
            continue;
        const QJsonObject object = doc.object();
        ModelConfigInfo info;
        if (object.value(QLatin1String("model_type")).isString())
            info.modelType = object.value(QLatin1String("model_type")).toString();
        const QJsonValue architectures = object.value(QLatin1String("architectures"));
        if (architectures.isArray()) {
            const QJsonArray list = architectures.toArray();
            if (std::all_of(list.begin(), list.end(), [](const QJsonValue& v) { return v.isString(); }))
                for (const QJsonValue& v : list)
                    info.architectures.append(v.toString());
        }
        info.keys = object.keys();
        std::sort(info.keys.begin(), info.keys.end());
        info.hasVision = std::any_of(info.keys.begin(), info.keys.end(),
                                     [](const QString& k) { return k.contains(QLatin1String("vision")) || k.contains(QLatin1String("image")); });
        return info;
    }
    return std::nullopt;
}

bool LocalModelManager::visionFilesMissing(const QString& modelID)
{
    const CuratedMLXModel* entry = CuratedMLXModel::find(modelID);
    if (!entry || !entry->isVision)
        return false;
    const std::optional<qrt::HubRepositoryId> id = repositoryId(modelID);
    if (!id)
        return false;
    const QString snapshots = QDir(repositoryFolder(*id)).filePath(QStringLiteral("snapshots"));
    const QStringList revisions = listEntries(snapshots, QDir::Dirs);
    if (revisions.isEmpty())
        return false;
    for (const QString& revision : revisions) {
        const QDir snapshot(QDir(snapshots).filePath(revision));
        if (QFileInfo::exists(snapshot.filePath(QStringLiteral("processor_config.json")))
            || QFileInfo::exists(snapshot.filePath(QStringLiteral("preprocessor_config.json"))))
            return false;
    }
    return true;
}

QString LocalModelManager::fassungsname(const QString& modelID)
{
    static const QSet<QString> trailing { "mlx", "gguf", "dwq", "qat", "bf16", "fp16", "fp8", "4bit", "5bit", "6bit",
                                          "8bit", "3bit", "2bit", "q4", "q5", "q6", "q8", "int4", "int8" };
    const QStringList pieces = modelID.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString name = (pieces.isEmpty() ? modelID : pieces.last()).toLower();
    for (;;) {
        const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
        if (dash < 0 || !trailing.contains(name.mid(dash + 1)))
            break;
        name.truncate(dash);
    }
    return name;
}

QList<HFModelSearchResult> LocalModelManager::ersteJeFassung(const QList<HFModelSearchResult>& hits, int hoechstens)
{
    QSet<QString> seen;
    QList<HFModelSearchResult> kept;
    for (const HFModelSearchResult& hit : hits) {
        const QString variant = fassungsname(hit.id);
        if (seen.contains(variant))
            continue;
        seen.insert(variant);
        kept.append(hit);
        if (hoechstens >= 1 && kept.size() == hoechstens)
            break;
    }
    return kept;
}

// ---------------------------------------------------------------------------------------------
// The manager's state

LocalModelManager& LocalModelManager::shared()
{
    static LocalModelManager* manager = [] {
        auto* m = new LocalModelManager;
        if (QCoreApplication::instance())
            m->moveToThread(QCoreApplication::instance()->thread());
        return m;
    }();
    return *manager;
}

LocalModelManager::LocalModelManager(std::shared_ptr<MLXClient> client, QObject* parent)
    : QObject(parent), m_client(client ? std::move(client) : MLXClient::shared())
{
    refreshDownloadedState();
}

LocalModelManager::~LocalModelManager()
{
    stopDiskWatch();
    if (m_downloadCancel)
        m_downloadCancel->cancel();
    if (m_downloadThread && m_downloadThread->joinable())
        m_downloadThread->join();
}

void LocalModelManager::setPendingCapabilityFilter(std::optional<std::set<ModellEigenschaft>> filter)
{
    m_pendingCapabilityFilter = std::move(filter);
    emit stateChanged();
}

void LocalModelManager::refreshDownloadedState()
{
    QSet<QString> candidates;
    for (const CuratedMLXModel& entry : CuratedMLXModel::all())
        candidates.insert(entry.id);
    candidates.insert(UserDefaults::standard().stringValue(QString(SettingsKeys::mlxModelID)));
    QSet<QString> complete;
    for (const QString& id : candidates) {
        const std::optional<qrt::HubRepositoryId> repo = repositoryId(id);
        if (repo && isRepoComplete(repositoryFolder(*repo)))
            complete.insert(id);
    }
    m_downloadedModelIDs = complete;
    emit stateChanged();
}

void LocalModelManager::download(const QString& modelID)
{
    if (m_isDownloading)
        return;
    if (m_downloadThread && m_downloadThread->joinable())
        m_downloadThread->join();
    m_isDownloading = true;
    m_downloadingModelID = modelID;
    m_downloadProgress = 0.0;
    m_downloadBytes.reset();
    m_downloadError.reset();
    m_libraryFraction = 0;
    LogManager::shared().log(MessageFormat::localizedFormat("Downloading local model \"%@\" \u2026", modelID), LogLevel::info);
    emit stateChanged();

    // Disk watch: the total once, then the bytes in the repository folder every second.
    stopDiskWatch();
    if (const std::optional<qrt::HubRepositoryId> repo = repositoryId(modelID)) {
        const CancellationToken watch;
        m_diskWatchCancel = watch;
        QPointer<LocalModelManager> self(this);
        const QString folder = repositoryFolder(*repo);
        m_diskWatchThread = std::make_shared<std::thread>([self, watch, modelID, folder] {
            const std::optional<qint64> total = totalBytes(modelID, watch);
            while (!watch.isCancelled()) {
                const qint64 bytes = bytesOnDisk(folder) + bytesInDownloadTemp();
                if (watch.isCancelled())
                    break;
                QMetaObject::invokeMethod(qApp, [self, modelID, bytes, total] {
                    if (self)
                        self->reportDiskBytes(modelID, bytes, total);
                }, Qt::QueuedConnection);
                MLXClient::Clock::steady().sleep(1.0, watch);
            }
        });
    }

    const CancellationToken cancel;
    m_downloadCancel = cancel;
    QPointer<LocalModelManager> self(this);
    std::shared_ptr<MLXClient> client = m_client;
    m_downloadThread = std::make_shared<std::thread>([self, client, cancel, modelID] {
        std::exception_ptr error;
        bool cancelled = false;
        try {
            client->preload(modelID, [self](const qrt::DownloadProgress& progress) {
                const double fraction = progress.fraction();
                QMetaObject::invokeMethod(qApp, [self, fraction] {
                    if (self)
                        self->reportFraction(fraction);
                }, Qt::QueuedConnection);
            }, cancel);
        } catch (const CancelledError&) {
            cancelled = true;
        } catch (...) {
            error = std::current_exception();
        }
        cancelled = cancelled || cancel.isCancelled();
        QMetaObject::invokeMethod(qApp, [self, modelID, error, cancelled] {
            if (self)
                self->finishDownload(modelID, error, cancelled);
        }, Qt::QueuedConnection);
    });
}

void LocalModelManager::finishDownload(const QString& modelID, std::exception_ptr error, bool cancelled)
{
    stopDiskWatch();
    m_isDownloading = false;
    m_downloadBytes.reset();
    m_downloadingModelID.reset();
    m_downloadCancel.reset();
    if (!error && !cancelled) {
        m_downloadProgress = 1.0;
        refreshDownloadedState();
        LogManager::shared().log(MessageFormat::localizedFormat("Local model \"%@\" ready.", modelID), LogLevel::success);
        emit stateChanged();
        return;
    }
    m_downloadProgress.reset();
    refreshDownloadedState();
    if (cancelled) {
        LogManager::shared().log(MessageFormat::localized("Model download cancelled. Already downloaded parts are reused on the next attempt."),
                                 LogLevel::warning);
    } else {
        QString message;
        try {
            std::rethrow_exception(error);
        } catch (const qrt::RuntimeError& e) {
            // The hub's and the runtime's reports are English: the user is told the cause; what
            // failed in full (the request, the transport's own report, the file) only the debug log.
            const MLXClientError failure = MLXClientError::runtimeFailure(e, modelID);
            message = failure.errorDescription();
            DebugLog::write(QStringLiteral("MODEL DOWNLOAD"), DebugLog::errorDescription(failure));
        } catch (const MLXClientError& e) {
            message = e.errorDescription();
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        }
        m_downloadError = message;
        LogManager::shared().log(MessageFormat::localizedFormat("Downloading local model failed: %@", message), LogLevel::error);
    }
    emit stateChanged();
}

void LocalModelManager::stopDiskWatch()
{
    if (m_diskWatchCancel)
        m_diskWatchCancel->cancel();
    m_diskWatchCancel.reset();
    if (m_diskWatchThread && m_diskWatchThread->joinable())
        m_diskWatchThread->detach(); // it ends by itself within its current measurement
    m_diskWatchThread.reset();
}

void LocalModelManager::cancelDownload()
{
    stopDiskWatch();
    if (m_downloadCancel)
        m_downloadCancel->cancel();
}

void LocalModelManager::reportFraction(double f)
{
    if (!std::isfinite(f) || f < 0)
        return;
    m_libraryFraction = std::max(m_libraryFraction, f);
    if (m_downloadProgress && f < 1 && std::abs(f - *m_downloadProgress) < 0.005)
        return;
    m_downloadProgress = std::max(f, m_downloadProgress.value_or(0.0));
    emit stateChanged();
}

void LocalModelManager::reportDiskBytes(const QString& modelID, qint64 bytes, std::optional<qint64> total)
{
    if (!m_isDownloading || m_downloadingModelID != modelID)
        return;
    if (total && *total > 0) {
        const qint64 eff = std::max(bytes, qint64(m_libraryFraction * double(*total)));
        m_downloadBytes = Bytes { std::min(*total, eff), *total };
        // Never back: the fraction only grows.
        m_downloadProgress = std::max(m_downloadProgress.value_or(0.0), std::min(double(eff) / double(*total), 1.0));
    } else if (!total && bytes >= 1) {
        m_downloadBytes = Bytes { bytes, 0 };
    } else {
        return;
    }
    emit stateChanged();
}

void LocalModelManager::deleteModel(const QString& modelID)
{
    const std::optional<qrt::HubRepositoryId> repo = repositoryId(modelID);
    if (!repo)
        return;
    // A running download of this model would write into the folder again.
    if (m_isDownloading && m_downloadingModelID == modelID) {
        cancelDownload();
        if (m_downloadThread && m_downloadThread->joinable())
            m_downloadThread->join();
    }
    const QString folder = repositoryFolder(*repo);
    const QFileInfo info(folder);
    bool removed = !info.exists() && !info.isSymLink();
    if (info.isSymLink())
        removed = QFile::remove(folder); // the link only, never what it points at
    else if (info.isDir())
        removed = QDir(folder).removeRecursively();
    refreshDownloadedState();
    m_client->invalidateCache();
    if (removed)
        LogManager::shared().log(MessageFormat::localizedFormat("Removed downloaded model \"%@\".", modelID), LogLevel::info);
    else
        LogManager::shared().log(MessageFormat::localizedFormat("The downloaded model \"%@\" could not be removed completely.", modelID), LogLevel::error);
}

std::optional<QString> LocalModelManager::pickLocalFolder(QWidget* parent)
{
    QFileDialog dialog(parent, MessageFormat::localized("Choose the folder containing the MLX model files (config.json, weights, tokenizer)."));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, MessageFormat::localized("Choose"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString folder = dialog.selectedFiles().first();
    MLXLocalModelBookmark::save(folder);
    return folder;
}

bool MLXLocalModelBookmark::save(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    return UserDefaults::standard().setString(QString(SettingsKeys::mlxLocalModelBookmark), info.absoluteFilePath());
}

QString LocalModelManager::byteProgressText(qint64 completed, qint64 total)
{
    const QLocale locale;
    return MessageFormat::localizedFormat("%1$@ of %2$@", locale.formattedDataSize(completed, 1, QLocale::DataSizeSIFormat),
                                          locale.formattedDataSize(total, 1, QLocale::DataSizeSIFormat));
}

namespace {

// The hub's address for a path below its base, with query items percent-encoded strictly ("+"
// and "&" in a value never reach the hub as a space or a separator).
QUrl hubUrl(const QString& path, const QList<std::pair<QString, QString>>& query = {})
{
    const QString base = HubConfiguration::shared().endpoint().toString(QUrl::FullyEncoded);
    QByteArray q;
    for (const auto& [key, value] : query) {
        if (!q.isEmpty())
            q += '&';
        q += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    QUrl url(base + path, QUrl::StrictMode);
    if (!q.isEmpty())
        url.setQuery(QString::fromLatin1(q), QUrl::StrictMode);
    return url;
}

std::optional<QJsonArray> getJsonList(const QUrl& url, const CancellationToken& cancel)
{
    if (!url.isValid())
        return std::nullopt;
    try {
        HttpRequest request = HttpRequest::get(url);
        request.timeoutSeconds = 60;
        const HttpResponse response = HttpClient::shared().send(request, cancel);
        if (response.statusCode != 200)
            return std::nullopt;
        QJsonParseError error;
        const QJsonDocument doc = JsonValues::read(response.body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray())
            return std::nullopt;
        return doc.array();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<qint64> LocalModelManager::totalBytes(const QString& modelID, const CancellationToken& cancel)
{
    const std::optional<qrt::HubRepositoryId> repo = repositoryId(modelID);
    if (!repo)
        return std::nullopt;
    const QString path = QStringLiteral("api/models/") + QString::fromLatin1(QUrl::toPercentEncoding(repo->owner)) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(repo->name)) + QStringLiteral("/tree/main");
    const std::optional<QJsonArray> list = getJsonList(hubUrl(path, { { QStringLiteral("recursive"), QStringLiteral("1") } }), cancel);
    if (!list)
        return std::nullopt;
    return totalBytesOfTree(*list);
}

namespace {

// A count of the hub's answer as a whole number from 0 to 2^53 (compared before it is
// converted, so that a value beyond the integer's range never reaches the conversion).
std::optional<qint64> wholeCount(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    if (!(v >= 0.0) || v > 9007199254740992.0 || v != std::floor(v))
        return std::nullopt;
    return qint64(v);
}

} // namespace

std::optional<qint64> LocalModelManager::totalBytesOfTree(const QJsonArray& tree)
{
    qint64 sum = 0;
    for (const QJsonValue& v : tree) {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject entry = v.toObject();
        if (entry.value(QLatin1String("type")).toString() != QLatin1String("file"))
            continue;
        const QJsonValue lfsSize = entry.value(QLatin1String("lfs")).toObject().value(QLatin1String("size"));
        const QJsonValue size = lfsSize.isDouble() ? lfsSize : entry.value(QLatin1String("size"));
        if (const auto bytes = wholeCount(size))
            if (__builtin_add_overflow(sum, *bytes, &sum))
                return std::nullopt;
    }
    if (sum < 1)
        return std::nullopt;
    return sum;
}

qint64 LocalModelManager::bytesOnDisk(const QString& folder)
{
    qint64 sum = 0;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !info.isFile())
            continue;
        sum += info.size();
    }
    return sum;
}

QList<HFModelSearchResult> LocalModelManager::searchModels(const QString& query, const CancellationToken& cancel)
{
    const QString trimmed = query.trimmed();
    if (trimmed.size() == 1)
        return {};
    QList<std::pair<QString, QString>> items;
    if (!trimmed.isEmpty())
        items.append({ QStringLiteral("search"), trimmed });
    items.append({ QStringLiteral("filter"), QStringLiteral("mlx") });
    items.append({ QStringLiteral("sort"), QStringLiteral("downloads") });
    items.append({ QStringLiteral("direction"), QStringLiteral("-1") });
    items.append({ QStringLiteral("limit"), QStringLiteral("60") });
    const std::optional<QJsonArray> list = getJsonList(hubUrl(QStringLiteral("api/models"), items), cancel);
    if (!list)
        return {};
    return searchHits(*list);
}

QList<HFModelSearchResult> LocalModelManager::searchHits(const QJsonArray& models)
{
    static const QSet<QString> tasks { "text-generation", "image-text-to-text", "text2text-generation", "any-to-any" };
    QList<HFModelSearchResult> hits;
    for (const QJsonValue& v : models) {
        if (!v.isObject())
            return {};
        const QJsonObject o = v.toObject();
        if (!o.value(QLatin1String("id")).isString())
            continue;
        const QJsonValue tag = o.value(QLatin1String("pipeline_tag"));
        if (tag.isString() && !tasks.contains(tag.toString()))
            continue;
        hits.append({ o.value(QLatin1String("id")).toString(), wholeCount(o.value(QLatin1String("downloads"))).value_or(0) });
    }
    return ersteJeFassung(hits, 10);
}
