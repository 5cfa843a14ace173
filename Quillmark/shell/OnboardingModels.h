#pragma once

#include "Quillmark/LocalModelManager.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <QList>

#include <optional>

// What the setup assistant reads of the local model downloads at one moment.
struct OnboardingDownloadState {
    QSet<QString> downloadedModelIDs;
    bool isDownloading = false;
    std::optional<QString> downloadingModelID;
    std::optional<double> downloadProgress; // a fraction from 0 to 1
    std::optional<LocalModelManager::Bytes> downloadBytes;
    std::optional<QString> downloadError;   // the last download's failure
    std::optional<QString> lastDownloadModelID; // the model the last download was for
};

// The assistant's view of the local model manager: its published state and the one action it
// starts. The application's adapts LocalModelManager::shared(); tests put in their own.
class OnboardingModels : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual OnboardingDownloadState state() const = 0;
    virtual void download(const QString& modelID) = 0;

    static OnboardingModels& application();

signals:
    void changed();
};

// Which catalog model the assistant offers and how its download reads.
namespace OnboardingModelChoice {
// The index of the first of "Qwen3-VL-8B", "gemma-4-12B", "Qwen3-VL-4B", "gemma-4-E4B",
// "Qwen2.5-7B", "gemma-3-1b" that the identifier contains (case-sensitive); 6 for none.
int preferencePosition(const QString& modelID);
// The catalog's first recommended entry; without one the fourth (the last of a shorter list).
const CuratedMLXModel& recommendedModel();
// The catalog entries among the downloaded ones, best preference first (ties in catalog order).
QList<CuratedMLXModel> vorhandeneModelle(const QSet<QString>& downloaded);
// The model on the card: the recommended one unless only other catalog models are on disk, then
// the best of those.
CuratedMLXModel cardModel(const QSet<QString>& downloaded);
// The whole percent of a fraction, cut, not rounded: floor(p * 100 + 1e-9), so 0.29 gives 29
// although 0.29 * 100 is a hair below 29 in binary.
int percent(double fraction);
// "42 %", and with both byte counts known "42 % · 1.2 GB of 4.3 GB".
QString progressText(double fraction, const std::optional<LocalModelManager::Bytes>& bytes);
} // namespace OnboardingModelChoice
