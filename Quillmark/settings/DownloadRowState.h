#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// What the local-model picker reads of the model manager's published download state. The picker
// takes a copy each time the manager reports a change.
struct DownloadSnapshot {
    bool isDownloading = false;
    std::optional<QString> downloadingModelID;
    std::optional<double> progress;                 // 0 ... 1
    std::optional<std::pair<qint64, qint64>> bytes; // completed, total (0: total unknown)
    QSet<QString> downloadedModelIDs;
};

// The status control of one model row.
struct DownloadRow {
    enum class Kind { download, progress, downloaded };
    Kind kind = Kind::download;
    // "Download" button, or trash button of a downloaded model.
    bool buttonEnabled = true;
    // With progress: "57 %", and the byte line when the total is known.
    QString percentText;
    std::optional<QString> byteText;
    bool operator==(const DownloadRow&) const = default;
};

// Formats a pair of byte counts ("1.2 GB of 4.5 GB"); the model manager supplies it.
using ByteProgressText = std::function<QString(qint64 completed, qint64 total)>;

// The fraction as a whole percentage, cut, not rounded: 0.999 is "99 %".
QString percentText(double fraction);

// A catalog row: progress while this entry downloads and a fraction is reported; downloaded with
// its trash button (disabled while any download runs); else "Download" (disabled likewise).
DownloadRow catalogDownloadRow(const QString& modelId, const DownloadSnapshot& state, const ByteProgressText& bytes);
// The status row of a typed or searched hub model: as a catalog row, but "Download" also needs an
// id the hub accepts.
DownloadRow customDownloadRow(const QString& modelId, const DownloadSnapshot& state, const ByteProgressText& bytes);

// What a click on a catalog row does.
enum class RowClick { select, askDownload, nothing };
RowClick catalogRowClick(const QString& modelId, const DownloadSnapshot& state);
