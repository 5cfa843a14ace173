#include "Quillmark/shell/OnboardingModels.h"

#include "foundation/MessageFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Follows the shared manager and remembers which model its latest download was for, since the
// manager forgets it when the download ends and an error then names no model.
class ManagerModels : public OnboardingModels {
public:
    explicit ManagerModels(LocalModelManager& manager) : m_manager(manager)
    {
        connect(&m_manager, &LocalModelManager::stateChanged, this, [this] {
            if (const std::optional<QString> id = m_manager.downloadingModelID())
                m_lastDownload = *id;
            emit changed();
        });
        if (const std::optional<QString> id = m_manager.downloadingModelID())
            m_lastDownload = *id;
    }

    OnboardingDownloadState state() const override
    {
        OnboardingDownloadState s;
        s.downloadedModelIDs = m_manager.downloadedModelIDs();
        s.isDownloading = m_manager.isDownloading();
        s.downloadingModelID = m_manager.downloadingModelID();
        s.downloadProgress = m_manager.downloadProgress();
        s.downloadBytes = m_manager.downloadBytes();
        s.downloadError = m_manager.downloadError();
        s.lastDownloadModelID = m_lastDownload;
        return s;
    }

    void download(const QString& modelID) override
    {
        m_lastDownload = modelID;
        m_manager.download(modelID);
    }

private:
    LocalModelManager& m_manager;
    std::optional<QString> m_lastDownload;
};

} // namespace

OnboardingModels& OnboardingModels::application()
{
    static ManagerModels* models = [] {
        auto* m = new ManagerModels(LocalModelManager::shared());
        if (QCoreApplication::instance())
            m->moveToThread(QCoreApplication::instance()->thread());
        return m;
    }();
    return *models;
}

namespace OnboardingModelChoice {

int preferencePosition(const QString& modelID)
{
    static const QStringList fragments { QStringLiteral("Qwen3-VL-8B"), QStringLiteral("gemma-4-12B"), QStringLiteral("Qwen3-VL-4B"),
                                         QStringLiteral("gemma-4-E4B"), QStringLiteral("Qwen2.5-7B"), QStringLiteral("gemma-3-1b") };
    for (int i = 0; i < fragments.size(); ++i)
        if (modelID.contains(fragments.at(i), Qt::CaseSensitive))
            return i;
    return int(fragments.size());
}

const CuratedMLXModel& recommendedModel()
{
    static const CuratedMLXModel model = [] {
        const QList<CuratedMLXModel>& all = CuratedMLXModel::all();
        for (const CuratedMLXModel& entry : all)
            if (entry.isRecommended)
                return entry;
        return all.at(std::min<qsizetype>(3, all.size() - 1));
    }();
    return model;
}

QList<CuratedMLXModel> vorhandeneModelle(const QSet<QString>& downloaded)
{
    QList<CuratedMLXModel> found;
    for (const CuratedMLXModel& entry : CuratedMLXModel::all())
        if (downloaded.contains(entry.id))
            found << entry;
    std::stable_sort(found.begin(), found.end(), [](const CuratedMLXModel& a, const CuratedMLXModel& b) {
        return preferencePosition(a.id) < preferencePosition(b.id);
    });
    return found;
}

CuratedMLXModel cardModel(const QSet<QString>& downloaded)
{
    const QList<CuratedMLXModel> found = vorhandeneModelle(downloaded);
    const CuratedMLXModel& recommended = recommendedModel();
    if (found.isEmpty() || downloaded.contains(recommended.id))
        return recommended;
    return found.first();
}

int percent(double fraction)
{
    return int(std::floor(fraction * 100.0 + 1e-9));
}

QString progressText(double fraction, const std::optional<LocalModelManager::Bytes>& bytes)
{
    const QString share = QStringLiteral("%1 %").arg(percent(fraction));
    // A total of 0 means the manager does not know it yet: the share stands alone.
    if (!bytes || bytes->total <= 0)
        return share;
    return share + QStringLiteral(" \u00b7 ") + LocalModelManager::byteProgressText(bytes->completed, bytes->total);
}

} // namespace OnboardingModelChoice
