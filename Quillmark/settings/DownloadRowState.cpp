#include "Quillmark/settings/DownloadRowState.h"

#include "Quillmark/settings/HubSearch.h"

#include <algorithm>
#include <cmath>

QString percentText(double fraction)
{
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    return QString::number(int(std::floor(clamped * 100.0))) + QStringLiteral(" %");
}

namespace {

DownloadRow rowFor(const QString& modelId, const DownloadSnapshot& state, const ByteProgressText& bytes, bool idAccepted)
{
    DownloadRow row;
    const bool downloadingThis = state.isDownloading && state.downloadingModelID == modelId;
    if (downloadingThis && state.progress) {
        row.kind = DownloadRow::Kind::progress;
        row.percentText = percentText(*state.progress);
        if (state.bytes && state.bytes->second > 0 && bytes)
            row.byteText = bytes(state.bytes->first, state.bytes->second);
        return row;
    }
    if (state.downloadedModelIDs.contains(modelId)) {
        row.kind = DownloadRow::Kind::downloaded;
        row.buttonEnabled = !state.isDownloading;
        return row;
    }
    row.kind = DownloadRow::Kind::download;
    row.buttonEnabled = !state.isDownloading && idAccepted;
    return row;
}

} // namespace

DownloadRow catalogDownloadRow(const QString& modelId, const DownloadSnapshot& state, const ByteProgressText& bytes)
{
    return rowFor(modelId, state, bytes, true);
}

DownloadRow customDownloadRow(const QString& modelId, const DownloadSnapshot& state, const ByteProgressText& bytes)
{
    return rowFor(modelId, state, bytes, isDownloadableModelId(modelId));
}

RowClick catalogRowClick(const QString& modelId, const DownloadSnapshot& state)
{
    if (state.downloadedModelIDs.contains(modelId))
        return RowClick::select;
    return state.isDownloading ? RowClick::nothing : RowClick::askDownload;
}
