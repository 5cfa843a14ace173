#pragma once

#include "pipeline/FileProcessor.h"
#include "pipeline/WatchIdentities.h"
#include "pipeline/WatchJournal.h"
#include "platform/FileId.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class FolderEvents;
class LogManager;
class UserDefaults;
namespace WatchFolderScan { struct Listing; }

// Watches one folder the user has chosen and queues the documents that appear in it as soon as
// they are completely written; processed documents can move on into a target folder, keeping
// their subfolder. Looks at the folder are triggered by inotify events (the folder and, with the
// subfolder option, every folder below it), by a regular look (network file systems send no
// events), by a short stability timer while files wait, and by every start.
//
// A look lists the folder off the GUI thread and applies the result in one GUI-thread step. A file
// is queued once it has kept its identity, a size above zero and its modification time for the
// stability interval, no writer holds it open and its end marker is there (PDF, JPEG, PNG; a file
// that stays unchanged without one is queued after a grace period, so the pipeline reports it).
// Files the monitor has dealt with are remembered by identity (device, inode, birth time), so
// the renamed or replaced result of a processed file is never queued again. Files queued but not
// finished when the application ended, and files that failed for a passing reason (the model
// could not be reached, its server failed), are queued again by the first start; one the
// pipeline had named already keeps that naming (it is not named twice, nor given a second
// sidecar), and a sidecar that had not yet followed its document into the target folder follows
// it then. The three identity sets are stored in one write.
//
// The object and its state live on the GUI thread.
class WatchFolderMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isWatching READ isWatching NOTIFY stateChanged)
    Q_PROPERTY(bool includeSubfolders READ includeSubfolders NOTIFY stateChanged)

public:
    static WatchFolderMonitor& shared();
    WatchFolderMonitor(FileProcessor& processor, LogManager& log, UserDefaults& defaults, QObject* parent = nullptr);
    ~WatchFolderMonitor() override;

    // The key of the identities queued and not yet reported finished.
    static constexpr const char* queuedKey = "watchFolderQueuedInodes";

    struct Timing {
        int stabilityMs = 2500;         // unchanged this long counts as written
        int rescanMs = 30000;           // regular look
        qint64 echoGuardMs = 600000;    // how long a queued name and content count as an echo
        qint64 incompleteGraceMs = 30000; // unchanged this long without end marker is queued anyway
        int eventLatencyMs = 200;       // events coalesced over this period
    };
    void setTiming(const Timing& timing);
    const Timing& timing() const { return m_timing; }
    // Milliseconds on a steady clock; tests move it on.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);

    void startIfEnabled();
    void setEnabled(bool enabled);
    void selectFolder(const QString& folder);
    void selectOutputFolder(const QString& folder);
    void clearOutputFolder();
    void setIncludeSubfolders(bool on);
    void stop();
    bool hasBookmark() const;
    // Writes at once the identity sets that a burst of changes left waiting to be written
    // together (the application calls it as it quits, which runs no destructor).
    void writePendingSets();

    // The files that were in the folder when it was chosen (or that a stopped batch left, or
    // whose processing failed for a passing reason) and were never processed; and queueing them
    // on request.
    QStringList vorhandeneDateien() const;
    void vorhandeneVerarbeiten(const QStringList& paths);

    bool isWatching() const { return m_isWatching; }
    std::optional<QString> folderDisplayPath() const { return m_folderDisplayPath; }
    std::optional<QString> outputFolderDisplayPath() const { return m_outputFolderDisplayPath; }
    std::optional<QString> lastError() const { return m_lastError; }
    bool includeSubfolders() const { return m_includeSubfolders; }
    std::optional<QString> folderPath() const { return m_folder; }
    std::optional<QString> outputPath() const { return m_output; }

    // Asks for a look (one runs at a time; a request during a look runs another afterwards).
    void scan();
    bool isLooking() const { return m_looking; }
    int looksFinished() const { return m_looksFinished; }
    // GUI-thread time of the latest look's apply step, in microseconds.
    qint64 lastApplyMicroseconds() const { return m_lastApplyMicroseconds; }

    // The free place for a name in a folder: the name, else "base 2.ext", "base 3.ext", …
    static QString uniqueDestination(const QString& name, const QString& folder);

signals:
    void stateChanged();
    void lookFinished();

private:
    struct Pending {
        FileVersion version;
        qint64 since = 0;
    };
    struct Recent {
        qint64 size = 0;
        qint64 at = 0;
        QByteArray hash;
    };

    void start();
    void startLook();
    void applyLook(const WatchFolderScan::Listing& listing, quint64 generation);
    void scheduleStability(qint64 delayMs);
    void takeBaseline(const QString& folder, bool recursive, const QString& excluded);
    void queueFiles(const QStringList& paths, const QList<FileId>& ids, const QStringList& folders);
    // Queues files the last run left unfinished: those it had named take their naming along.
    void queueUnfinished(const QStringList& paths, const QList<FileId>& ids, const QStringList& folders);
    // Sidecars the last run had not moved after their documents into the target folder follow now.
    void completeMoves();
    void onFileReplaced(const QString& path, const FileId& newId);
    void onFileFinished(const FileProcessor::FinishedFile& file);
    void onDocumentProcessed(const QVariantMap& info);
    void moveProcessedIfConfigured(const QString& original, const QString& renamed, const std::optional<QString>& sidecar);
    std::optional<QString> relativeToWatched(const QString& path) const;
    void loadSets();
    void saveSets();
    void writeSets();
    void logCore(const QString& line) const;
    qint64 now() const { return m_clock(); }

    FileProcessor& m_processor;
    LogManager& m_log;
    UserDefaults& m_defaults;
    Timing m_timing;
    Clock m_clock;

    bool m_isWatching = false;
    std::optional<QString> m_folderDisplayPath;
    std::optional<QString> m_outputFolderDisplayPath;
    std::optional<QString> m_lastError;
    bool m_includeSubfolders = false;
    std::optional<QString> m_folder;
    std::optional<QString> m_output;

    FolderEvents* m_events = nullptr;
    QTimer m_stabilityTimer;
    QTimer m_rescanTimer;
    QTimer m_saveTimer;

    QHash<QString, Pending> m_pending;            // by identity lookup key
    QHash<QString, Recent> m_recentlyEnqueued;    // by display name
    QSet<QString> m_reportedIgnored;
    WatchIdentities m_handled;
    WatchIdentities m_processed;
    WatchIdentities m_queued;
    QSet<QString> m_presentKeys;
    QSet<QString> m_missingOnce;                  // handled identities the latest look missed                  // identities the latest look found
    QHash<QString, FileId> m_inPipeline;          // path handed to the pipeline -> identity then
    std::shared_ptr<WatchJournal> m_journal;
    // Finished files whose journal entries go once the sets that book them are written.
    QList<FileId> m_forgetWhenWritten;
    bool m_requeueDone = false;

    bool m_looking = false;
    bool m_lookAgain = false;
    quint64 m_generation = 0;
    int m_looksFinished = 0;
    qint64 m_lastApplyMicroseconds = 0;
};
