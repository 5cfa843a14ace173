#include "Quillmark/LocalModelManager.h"

#include "foundation/HubConfiguration.h"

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
        const QJsonObject map = QJsonDocument::fromJson(index.readAll()).object().value(QLatin1String("weight_map")).toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            const QString shard = it.value().toString();
            if (shard.isEmpty() || shard.contains(QLatin1String("..")) || !QFileInfo(dir.filePath(shard)).isFile())
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<HubRepositoryId> LocalModelManager::repositoryId(const QString& modelID)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9._-]+/[A-Za-z0-9._-]+$"));
    if (!shape.match(modelID).hasMatch() || modelID.contains(QLatin1String("..")))
        return std::nullopt;
    std::optional<HubRepositoryId> id = HubRepositoryId::parse(modelID);
    if (!id || id->owner.isEmpty())
        return std::nullopt;
    return id;
}

QString LocalModelManager::repositoryFolder(const HubRepositoryId& id)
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
    const std::optional<HubRepositoryId> id = repositoryId(modelID);
    if (!id)
        return std::nullopt;
    const QString snapshots = QDir(repositoryFolder(*id)).filePath(QStringLiteral("snapshots"));
    for (const QString& revision : listEntries(snapshots, QDir::Dirs)) {
        QFile file(QDir(QDir(snapshots).filePath(revision)).filePath(QStringLiteral("config.json")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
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
    const std::optional<HubRepositoryId> id = repositoryId(modelID);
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
