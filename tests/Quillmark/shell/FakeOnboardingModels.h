#pragma once

#include "Quillmark/shell/OnboardingModels.h"

#include <QStringList>

// A model manager whose state the test sets; downloads are recorded and start as the real one
// does (running, progress 0), ending only when the test says so.
class FakeOnboardingModels : public OnboardingModels {
public:
    OnboardingDownloadState state() const override { return current; }
    void download(const QString& modelID) override
    {
        downloads << modelID;
        current.isDownloading = true;
        current.downloadingModelID = modelID;
        current.downloadProgress = 0.0;
        current.downloadBytes.reset();
        current.downloadError.reset();
        current.lastDownloadModelID = modelID;
        emit changed();
    }

    void set(const OnboardingDownloadState& next)
    {
        current = next;
        emit changed();
    }
    void finish(const std::optional<QString>& error = std::nullopt)
    {
        if (!error && current.downloadingModelID)
            current.downloadedModelIDs.insert(*current.downloadingModelID);
        current.isDownloading = false;
        current.downloadingModelID.reset();
        current.downloadBytes.reset();
        current.downloadProgress = error ? std::nullopt : std::optional<double>(1.0);
        current.downloadError = error;
        emit changed();
    }

    OnboardingDownloadState current;
    QStringList downloads;
};
