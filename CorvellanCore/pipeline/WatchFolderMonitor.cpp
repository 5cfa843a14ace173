#include "pipeline/WatchFolderMonitor.h"

#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FolderBookmark.h"
#include "pipeline/WatchFolderScan.h"
#include "platform/FolderEvents.h"
#include "platform/SafeFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <limits>
#include <sys/stat.h>

using MessageFormat::localized;
using MessageFormat::localizedFormat;

namespace {

const char* const notAccessible = MessageFormat::catalogueKey("The watched folder is no longer accessible. Please choose it again.");

QString parentOf(const QString& path) { return QFileInfo(path).path(); }
QString nameOf(const QString& path) { return QFileInfo(path).fileName(); }

QString lastComponent(const QString& folder)
{
    const QString name = nameOf(FolderBookmark::standardized(folder));
    return name.isEmpty() ? folder : name;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString withTilde(const QString& path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

std::pair<QString, QString> splitName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return { name, QString() };
    return { name.left(dot), name.mid(dot + 1) };
}

// The n-th place for a name: the name itself, then "base 2.ext", "base 3.ext", …
QString numberedName(const QString& name, int n)
{
    if (n == 0)
        return name;
    const auto [base, extension] = splitName(name);
    return base + QLatin1Char(' ') + QString::number(n + 1)
        + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
}

bool itemExists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QThreadPool& lookPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

} // namespace

WatchFolderMonitor& WatchFolderMonitor::shared()
{
    static WatchFolderMonitor* instance =
        new WatchFolderMonitor(FileProcessor::shared(), LogManager::shared(), UserDefaults::standard());
    return *instance;
}

WatchFolderMonitor::WatchFolderMonitor(FileProcessor& processor, LogManager& log, UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_processor(processor), m_log(log), m_defaults(defaults)
{
    m_clock = [] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch()).count());
    };
    m_includeSubfolders = m_defaults.boolValue(SettingsKeys::watchFolderIncludeSubfolders, false);
    m_events = new FolderEvents(this);
    m_events->setLatency(m_timing.eventLatencyMs);
    connect(m_events, &FolderEvents::changed, this, &WatchFolderMonitor::scan);
    connect(m_events, &FolderEvents::overflowed, this, &WatchFolderMonitor::scan);
    connect(m_events, &FolderEvents::rootGone, this, &WatchFolderMonitor::scan);
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(100);
    connect(&m_saveTimer, &QTimer::timeout, this, &WatchFolderMonitor::writeSets);
    m_stabilityTimer.setSingleShot(true);
    connect(&m_stabilityTimer, &QTimer::timeout, this, &WatchFolderMonitor::scan);
    connect(&m_rescanTimer, &QTimer::timeout, this, [this] {
        // A folder that went away and came back is watched again.
        if (m_folder && !m_events->isWatching())
            m_events->watch(*m_folder, m_includeSubfolders, m_output.value_or(QString()));
        scan();
    });
    connect(&m_processor, &FileProcessor::documentProcessed, this, &WatchFolderMonitor::onDocumentProcessed);
    connect(&m_processor, &FileProcessor::fileReplaced, this, &WatchFolderMonitor::onFileReplaced);
    connect(&m_processor, &FileProcessor::fileFinished, this, &WatchFolderMonitor::onFileFinished);
    loadSets();
    m_journal = std::make_shared<WatchJournal>(WatchJournal::pathBeside(m_defaults));
    QList<FileId> queued;
    for (const WatchIdentities::Entry& entry : m_queued.entries())
        queued.append(entry.id);
    m_journal->track(queued);
    m_processor.setJournal(m_journal);
}

WatchFolderMonitor::~WatchFolderMonitor()
{
    m_processor.setJournal(nullptr);
    ++m_generation;
    lookPool().waitForDone();
    writePendingSets();
}

void WatchFolderMonitor::setTiming(const Timing& timing)
{
    m_timing = timing;
    m_events->setLatency(timing.eventLatencyMs);
    if (m_rescanTimer.isActive())
        m_rescanTimer.start(m_timing.rescanMs);
}

void WatchFolderMonitor::setClock(Clock clock) { m_clock = std::move(clock); }

void WatchFolderMonitor::logCore(const QString& line) const
{
    // Its names come from the folder: one line each, whatever they hold.
    if (CoreLog::hasSink())
        CoreLog::write(QStringLiteral("WATCH"), Unicode::escapedForLogLine(line));
}

void WatchFolderMonitor::loadSets()
{
    m_handled = WatchIdentities::load(m_defaults, SettingsKeys::watchFolderHandledInodes);
    m_processed = WatchIdentities::load(m_defaults, SettingsKeys::watchFolderProcessedInodes);
    m_queued = WatchIdentities::load(m_defaults, QLatin1String(queuedKey));
}

void WatchFolderMonitor::saveSets()
{
    // Many changes in a row (a burst of finished files) are written once.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

void WatchFolderMonitor::writeSets()
{
    m_saveTimer.stop();
    // The other two sets never keep identities the handled set has let go of.
    m_processed.removeIf([this](const WatchIdentities::Entry& e) { return !m_handled.contains(e.id); });
    m_queued.removeIf([this](const WatchIdentities::Entry& e) { return !m_handled.contains(e.id); });
    // One write for the three: a run that ends between two writes would leave files marked
    // handled but not queued, and every later look would pass them over.
    const bool written = m_defaults.setValues({ { SettingsKeys::watchFolderHandledInodes, m_handled.storedForm(m_presentKeys) },
                                                { SettingsKeys::watchFolderProcessedInodes, m_processed.storedForm(m_presentKeys) },
                                                { QLatin1String(queuedKey), m_queued.storedForm(m_presentKeys) } });
    if (!written)
        return; // the journal keeps them until a write succeeds
    for (const FileId& id : std::as_const(m_forgetWhenWritten))
        m_journal->forget(id);
    m_forgetWhenWritten.clear();
}

void WatchFolderMonitor::writePendingSets()
{
    if (m_saveTimer.isActive())
        writeSets();
}

// --- Switching and choosing -------------------------------------------------------------------

void WatchFolderMonitor::startIfEnabled()
{
    if (!CoreServices::processingSettings().allowsFileChanges)
        return;
    if (m_defaults.boolValue(SettingsKeys::watchFolderEnabled, false))
        start();
}

void WatchFolderMonitor::setEnabled(bool enabled)
{
    m_defaults.setBool(SettingsKeys::watchFolderEnabled, enabled);
    if (enabled)
        start();
    else
        stop();
}

bool WatchFolderMonitor::hasBookmark() const { return m_defaults.data(SettingsKeys::watchFolderBookmark).has_value(); }

void WatchFolderMonitor::start()
{
    stop();
    m_lastError.reset();
    const std::optional<QByteArray> bookmark = m_defaults.data(SettingsKeys::watchFolderBookmark);
    if (!bookmark) {
        emit stateChanged();
        return;
    }
    const std::optional<FolderBookmark::Resolved> resolved = FolderBookmark::resolve(*bookmark);
    if (!resolved || !FolderBookmark::canList(resolved->path)) {
        m_lastError = localized(notAccessible);
        m_log.log(localized("Watched folder: saved folder is no longer accessible."), LogLevel::warning);
        emit stateChanged();
        return;
    }
    if (resolved->stale)
        if (const std::optional<QByteArray> renewed = FolderBookmark::create(resolved->path))
            m_defaults.setData(SettingsKeys::watchFolderBookmark, *renewed);

    // The target folder first: the event watch leaves it out.
    std::optional<QString> output;
    if (const std::optional<QByteArray> outputBookmark = m_defaults.data(SettingsKeys::watchFolderOutputBookmark)) {
        const std::optional<FolderBookmark::Resolved> target = FolderBookmark::resolve(*outputBookmark);
        if (!target || !FolderBookmark::canWrite(target->path)) {
            m_log.log(localized("The target folder is no longer accessible – processed files stay in the watched folder."),
                      LogLevel::warning);
        } else {
            output = target->path;
            if (target->stale)
                if (const std::optional<QByteArray> renewed = FolderBookmark::create(target->path))
                    m_defaults.setData(SettingsKeys::watchFolderOutputBookmark, *renewed);
        }
    }

    if (!m_events->watch(resolved->path, m_includeSubfolders, output.value_or(QString()))) {
        m_lastError = localized(notAccessible);
        emit stateChanged();
        return;
    }
    m_folder = resolved->path;
    m_folderDisplayPath = resolved->path;
    m_isWatching = true;
    m_rescanTimer.start(m_timing.rescanMs);
    if (output) {
        m_output = output;
        m_outputFolderDisplayPath = output;
    }
    completeMoves();
    m_log.log(LogText::localizedFormat("Watching folder \"%@\" – new files are processed automatically.",
                              lastComponent(*m_folder)),
              LogLevel::info);
    emit stateChanged();
    scan();
}

void WatchFolderMonitor::stop()
{
    writePendingSets();
    m_stabilityTimer.stop();
    m_rescanTimer.stop();
    m_pending.clear();
    m_reportedIgnored.clear();
    m_events->unwatch();
    m_folder.reset();
    m_output.reset();
    ++m_generation; // a look still running is not applied
    m_lookAgain = false;
    const bool was = m_isWatching;
    m_isWatching = false;
    if (was)
        emit stateChanged();
}

void WatchFolderMonitor::takeBaseline(const QString& folder, bool recursive, const QString& excluded)
{
    const WatchFolderScan::Listing listing =
        WatchFolderScan::list(folder, recursive, excluded, nullptr);
    for (const WatchFolderScan::Candidate& candidate : listing.supported)
        if (candidate.version)
            m_handled.insert(candidate.version->id, candidate.folder);
}

void WatchFolderMonitor::selectFolder(const QString& folder)
{
    stop();
    const std::optional<QByteArray> bookmark = FolderBookmark::create(folder);
    if (!bookmark) {
        const QString description = FileOutcome::failure(QFileInfo::exists(folder) ? ENOTDIR : ENOENT).message();
        m_lastError = description;
        m_log.log(LogText::localizedFormat("Watched folder: could not save access to \"%@\": %@", lastComponent(folder), description),
                  LogLevel::error);
        emit stateChanged();
        return;
    }
    m_defaults.setData(SettingsKeys::watchFolderBookmark, *bookmark);
    m_defaults.setBool(SettingsKeys::watchFolderEnabled, true);
    // What the folder holds now is not queued on its own; vorhandeneDateien() offers it.
    takeBaseline(FolderBookmark::standardized(folder), m_includeSubfolders, QString());
    saveSets();
    start();
}

void WatchFolderMonitor::selectOutputFolder(const QString& folder)
{
    const std::optional<QByteArray> bookmark = FolderBookmark::create(folder);
    if (!bookmark) {
        m_lastError = FileOutcome::failure(QFileInfo::exists(folder) ? ENOTDIR : ENOENT).message();
        emit stateChanged();
        return;
    }
    m_defaults.setData(SettingsKeys::watchFolderOutputBookmark, *bookmark);
    if (m_isWatching) {
        start();
    } else {
        m_outputFolderDisplayPath = FolderBookmark::standardized(folder);
        emit stateChanged();
    }
}

void WatchFolderMonitor::clearOutputFolder()
{
    m_defaults.remove(SettingsKeys::watchFolderOutputBookmark);
    m_outputFolderDisplayPath.reset();
    if (m_isWatching)
        start();
    else
        emit stateChanged();
}

void WatchFolderMonitor::setIncludeSubfolders(bool on)
{
    if (on == m_includeSubfolders)
        return;
    if (on) {
        if (const std::optional<QByteArray> bookmark = m_defaults.data(SettingsKeys::watchFolderBookmark))
            if (const std::optional<FolderBookmark::Resolved> resolved = FolderBookmark::resolve(*bookmark)) {
                const int before = m_handled.size();
                takeBaseline(resolved->path, true, m_output.value_or(QString()));
                saveSets();
                logCore(QStringLiteral("subfolders on – ") + QString::number(m_handled.size() - before)
                        + QStringLiteral(" existing file(s) in subfolders taken as baseline"));
            }
    }
    m_includeSubfolders = on;
    m_defaults.setBool(SettingsKeys::watchFolderIncludeSubfolders, on);
    if (m_isWatching)
        start();
    else
        emit stateChanged();
}

QStringList WatchFolderMonitor::vorhandeneDateien() const
{
    if (!m_folder)
        return {};
    // One copy of the list: the set is built from the begin and end of the same list.
    const QStringList queued = m_processor.queuedPaths();
    const QSet<QString> inPipeline(queued.cbegin(), queued.cend());
    const WatchFolderScan::Listing listing = WatchFolderScan::list(
        *m_folder, m_includeSubfolders, m_output.value_or(QString()), nullptr);
    QStringList files;
    for (const WatchFolderScan::Candidate& candidate : listing.supported)
        if (candidate.version && m_handled.contains(candidate.version->id) && !m_processed.contains(candidate.version->id)
            && !inPipeline.contains(candidate.path) && !m_processor.isSetAside(candidate.version->id))
            files.append(candidate.path);
    return files;
}

void WatchFolderMonitor::vorhandeneVerarbeiten(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QList<FileId> ids;
    QStringList folders;
    for (const QString& path : paths) {
        const std::optional<FileId> id = FileId::of(path);
        ids.append(id.value_or(FileId()));
        folders.append(relativeToWatched(path).value_or(QString()));
    }
    logCore(QStringLiteral("processing ") + QString::number(paths.size()) + QStringLiteral(" existing file(s) on request"));
    m_log.log(LogText::localizedFormat("Watched folder: %d existing file(s) queued on request.", int(paths.size())), LogLevel::info);
    queueFiles(paths, ids, folders);
}

void WatchFolderMonitor::queueFiles(const QStringList& paths, const QList<FileId>& ids, const QStringList& folders)
{
    QList<FileId> known;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (ids[i].inode == 0 && ids[i].device == 0)
            continue;
        m_handled.insert(ids[i], folders[i]);
        m_queued.insert(ids[i], folders[i]);
        m_inPipeline.insert(paths[i], ids[i]);
        known.append(ids[i]);
    }
    m_journal->track(known);
    saveSets();
    m_processor.enqueue(paths);
}

void WatchFolderMonitor::queueUnfinished(const QStringList& paths, const QList<FileId>& ids, const QStringList& folders)
{
    QStringList plain;
    QList<FileId> plainIds;
    QStringList plainFolders;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::optional<WatchJournal::Entry> entry = m_journal->entry(ids[i]);
        if (!entry || !entry->naming) {
            plain.append(paths[i]);
            plainIds.append(ids[i]);
            plainFolders.append(folders[i]);
            continue;
        }
        m_handled.insert(ids[i], folders[i]);
        m_queued.insert(ids[i], folders[i]);
        m_inPipeline.insert(paths[i], ids[i]);
        m_journal->track({ ids[i] });
        m_processor.enqueueNamed(paths[i], *entry->naming);
    }
    saveSets();
    if (!plain.isEmpty())
        queueFiles(plain, plainIds, plainFolders);
}

void WatchFolderMonitor::completeMoves()
{
    for (const WatchJournal::Move& move : m_journal->moves()) {
        // The document, found by its identity in the folder it was moved into.
        QString document;
        const QStringList names = QDir(move.folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            const QString candidate = move.folder + QLatin1Char('/') + name;
            if (const std::optional<FileId> id = FileId::of(candidate); id && *id == move.document) {
                document = candidate;
                break;
            }
        }
        if (!document.isEmpty() && itemExists(move.sidecar)) {
            const QString sidecarName = splitName(nameOf(document)).first + QLatin1Char('.') + splitName(nameOf(move.sidecar)).second;
            const FileOutcome moved = SafeFiles::moveToFreeName(
                move.sidecar, [&](int n) { return move.folder + QLatin1Char('/') + numberedName(sidecarName, n); },
                std::numeric_limits<int>::max());
            if (moved.ok()) {
                m_log.log(LogText::localizedFormat("Moved \"%1$@\" to \"%2$@\".", nameOf(moved.path), withTilde(move.folder)), LogLevel::success);
                logCore(QStringLiteral("moved ") + quoted(nameOf(moved.path)) + QStringLiteral(" to target folder"));
            }
        }
        if (!document.isEmpty())
            m_journal->forget(move.document);
        m_journal->endMove(move.document);
    }
}

std::optional<QString> WatchFolderMonitor::relativeToWatched(const QString& path) const
{
    if (!m_folder)
        return std::nullopt;
    return WatchFolderScan::relativerOrdner(parentOf(path), *m_folder);
}

// --- Looks ------------------------------------------------------------------------------------

void WatchFolderMonitor::scan()
{
    if (!m_folder)
        return;
    if (m_looking) {
        m_lookAgain = true;
        return;
    }
    startLook();
}

void WatchFolderMonitor::startLook()
{
    m_looking = true;
    m_lookAgain = false;
    const QString root = *m_folder;
    const bool recursive = m_includeSubfolders;
    const QString excluded = m_output.value_or(QString());
    QHash<QString, FileVersion> waiting;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        waiting.insert(it.key(), it.value().version);
    QHash<QString, qint64> recentSizes;
    for (auto it = m_recentlyEnqueued.cbegin(); it != m_recentlyEnqueued.cend(); ++it)
        recentSizes.insert(it.key(), it.value().size);
    const quint64 generation = m_generation;
    QPointer<WatchFolderMonitor> self(this);
    (void)QtConcurrent::run(&lookPool(), [self, root, recursive, excluded, waiting, recentSizes, generation] {
        const WatchFolderScan::Listing listing = WatchFolderScan::list(
            root, recursive, excluded, [&](const WatchFolderScan::Candidate& candidate) {
                WatchFolderScan::Wanted wanted;
                // Probes and content only for files that may be queued or taken for an echo now.
                const auto pending = waiting.constFind(WatchIdentities::lookupKey(candidate.version->id));
                if (pending != waiting.constEnd() && pending.value() == *candidate.version)
                    wanted.probes = wanted.hash = true;
                const auto recent = recentSizes.constFind(candidate.displayName);
                if (recent != recentSizes.constEnd() && recent.value() == candidate.version->size)
                    wanted.hash = true;
                return wanted;
            });
        QMetaObject::invokeMethod(qApp, [self, listing, generation] {
            if (!self)
                return;
            self->m_looking = false;
            if (generation == self->m_generation) {
                QElapsedTimer timer;
                timer.start();
                self->applyLook(listing, generation);
                self->m_lastApplyMicroseconds = timer.nsecsElapsed() / 1000;
            }
            ++self->m_looksFinished;
            emit self->lookFinished();
            if (self->m_lookAgain && self->m_folder)
                self->startLook();
        }, Qt::QueuedConnection);
    });
}

void WatchFolderMonitor::applyLook(const WatchFolderScan::Listing& listing, quint64)
{
    const qint64 current = now();
    const WatchIdentities handledBefore = m_handled;
    QHash<QString, Pending> newPending;
    QStringList ready;
    QList<FileId> readyIds;
    QStringList readyFolders;
    std::optional<qint64> nextCheck;
    auto checkIn = [&](qint64 delay) { nextCheck = std::min(nextCheck.value_or(delay), std::max<qint64>(delay, 1)); };

    for (auto it = m_recentlyEnqueued.begin(); it != m_recentlyEnqueued.end();)
        it = current - it.value().at >= m_timing.echoGuardMs ? m_recentlyEnqueued.erase(it) : std::next(it);

    // Identities are let go only for folders this look could list.
    QHash<QString, FileId> present;
    for (const WatchFolderScan::Candidate& candidate : listing.supported)
        if (candidate.version)
            present.insert(WatchIdentities::lookupKey(candidate.version->id), candidate.version->id);
    m_presentKeys = QSet<QString>(present.keyBegin(), present.keyEnd());
    // A listing races with renames (a file read under its old name and gone before its
    // attributes were read): an identity goes only when two looks in a row missed it, and never
    // while its file is with the pipeline.
    QSet<QString> inFlightKeys;
    for (const FileId& id : std::as_const(m_inPipeline))
        inFlightKeys.insert(WatchIdentities::lookupKey(id));
    QSet<QString> missing;
    const int forgotten = m_handled.removeIf([&](const WatchIdentities::Entry& entry) {
        if (!listing.listedFolders.contains(entry.folder))
            return false;
        const QString key = WatchIdentities::lookupKey(entry.id);
        const auto found = present.constFind(key);
        if (found != present.constEnd() && found.value() == entry.id)
            return false;
        if (inFlightKeys.contains(key))
            return false;
        if (!m_missingOnce.contains(key)) {
            missing.insert(key);
            return false;
        }
        return true;
    });
    m_missingOnce = missing;
    if (!missing.isEmpty())
        checkIn(m_timing.stabilityMs);
    if (forgotten > 0)
        logCore(QStringLiteral("forgot ") + QString::number(forgotten)
                + QStringLiteral(" handled file(s) no longer in the folder"));

    for (const auto& [name, reason] : listing.ignored)
        if (!m_reportedIgnored.contains(name)) {
            m_reportedIgnored.insert(name);
            logCore(QStringLiteral("ignoring ") + quoted(name) + QStringLiteral(": ") + reason);
        }

    const QStringList processorPaths = m_processor.queuedPaths();
    const QSet<QString> inPipeline(processorPaths.cbegin(), processorPaths.cend());

    // Files queued before the application last ended and never reported finished go again.
    QStringList again;
    QList<FileId> againIds;
    QStringList againFolders;
    if (!m_requeueDone) {
        m_requeueDone = true;
        for (const WatchFolderScan::Candidate& candidate : listing.supported)
            if (candidate.version
                && (m_queued.contains(candidate.version->id) || m_journal->entry(candidate.version->id))
                && !m_processed.contains(candidate.version->id) && !inPipeline.contains(candidate.path)
                && !m_inPipeline.contains(candidate.path)) {
                if (m_processor.isSetAside(candidate.version->id)) {
                    // It ended the last two runs: done with an error, as a file its reader
                    // failed on, until a new file takes its name.
                    m_queued.remove(candidate.version->id);
                    m_processed.insert(candidate.version->id, candidate.folder);
                    m_journal->forget(candidate.version->id);
                    saveSets();
                    logCore(QStringLiteral("not queueing ") + quoted(candidate.displayName)
                            + QStringLiteral(" again: set aside, the last two runs ended in it"));
                    continue;
                }
                again.append(candidate.path);
                againIds.append(candidate.version->id);
                againFolders.append(candidate.folder);
            }
    }

    for (const WatchFolderScan::Candidate& candidate : listing.supported) {
        if (!candidate.version)
            continue;
        const FileVersion& version = *candidate.version;
        const QString key = WatchIdentities::lookupKey(version.id);
        const QString& name = candidate.displayName;
        if (m_handled.contains(version.id)) {
            m_handled.insert(version.id, candidate.folder); // where it is now
            if (!m_reportedIgnored.contains(name)) {
                m_reportedIgnored.insert(name);
                logCore(QStringLiteral("skipping ") + quoted(name)
                        + QStringLiteral(": already handled (same inode – e.g. the renamed result of a processed file)"));
            }
            continue;
        }
        if (inPipeline.contains(candidate.path) || m_inPipeline.contains(candidate.path))
            continue;
        if (m_processor.isSetAside(version.id)) {
            // Set aside by this start while the sets did not know it yet (the run that ended in
            // it ended before they were written): done with an error all the same.
            m_handled.insert(version.id, candidate.folder);
            m_processed.insert(version.id, candidate.folder);
            logCore(QStringLiteral("not queueing ") + quoted(name) + QStringLiteral(": set aside, the last two runs ended in it"));
            continue;
        }
        const qint64 size = version.size;

        if (const auto recent = m_recentlyEnqueued.constFind(name); recent != m_recentlyEnqueued.constEnd()
            && recent.value().size == size && candidate.hash && !candidate.hash->isEmpty()
            && *candidate.hash == recent.value().hash) {
            m_handled.insert(version.id, candidate.folder);
            logCore(QStringLiteral("skipping ") + quoted(name)
                    + QStringLiteral(": sync echo (identical name and size just processed, new inode)"));
            continue;
        }

        const auto seen = m_pending.constFind(key);
        if (seen != m_pending.constEnd() && seen.value().version == version) {
            const qint64 since = seen.value().since;
            const qint64 age = current - since;
            newPending.insert(key, { version, since });
            if (!candidate.examined || !candidate.hash) { // not read at this look: the next one does
                checkIn(1);
                continue;
            }
            if (size == 0 || candidate.writerOpen || m_events->writerOpen(candidate.path))
                continue; // the close or the next write brings the next look
            if (!candidate.complete && age < m_timing.incompleteGraceMs) {
                checkIn(m_timing.incompleteGraceMs - age);
                continue;
            }
            if (age < m_timing.stabilityMs) {
                checkIn(m_timing.stabilityMs - age);
                continue;
            }
            newPending.remove(key);
            m_handled.insert(version.id, candidate.folder);
            m_recentlyEnqueued.insert(name, { size, current, *candidate.hash });
            ready.append(candidate.path);
            readyIds.append(version.id);
            readyFolders.append(candidate.folder);
            logCore(QStringLiteral("queueing ") + quoted(name) + QStringLiteral(" (") + QString::number(size)
                    + QStringLiteral(" bytes, stable)"));
            continue;
        }
        if (seen == m_pending.constEnd())
            logCore(QStringLiteral("new file ") + quoted(name) + QStringLiteral(" (") + QString::number(size)
                    + QStringLiteral(" bytes) – waiting until it is fully written"));
        newPending.insert(key, { version, current });
        if (size > 0)
            checkIn(m_timing.stabilityMs);
    }
    m_pending = newPending;

    if (m_handled != handledBefore && ready.isEmpty() && again.isEmpty())
        saveSets();
    if (!again.isEmpty()) {
        m_log.log(LogText::localizedFormat("Watched folder: %d unfinished file(s) queued again.", int(again.size())), LogLevel::info);
        queueUnfinished(again, againIds, againFolders);
    }
    if (!ready.isEmpty()) {
        m_log.log(LogText::localizedFormat("Watched folder: %d new file(s) queued.", int(ready.size())), LogLevel::info);
        queueFiles(ready, readyIds, readyFolders);
    }
    if (nextCheck)
        m_stabilityTimer.start(int(std::min<qint64>(*nextCheck, std::numeric_limits<int>::max())));
}

// --- What the pipeline reports ------------------------------------------------------------------

void WatchFolderMonitor::onFileReplaced(const QString& path, const FileId& newId)
{
    if (const std::optional<QString> folder = relativeToWatched(path)) {
        m_handled.insert(newId, *folder);
        saveSets();
    }
}

void WatchFolderMonitor::onFileFinished(const FileProcessor::FinishedFile& file)
{
    if (file.cancelled) {
        // Stopped in the middle: it stays queued (Resume goes on with it under the name it has
        // now), is offered again, and is queued at the next start when it was not resumed.
        if (const auto queued = m_inPipeline.constFind(file.original); queued != m_inPipeline.constEnd()) {
            const FileId id = queued.value();
            m_inPipeline.erase(queued);
            if (!file.result.isEmpty())
                m_inPipeline.insert(file.result, id);
        }
        return;
    }
    if (file.failedInPassing) {
        // Not the file's fault (the model could not be reached, its server failed): it stays
        // queued and unprocessed under the identity it has now, so the next start queues it
        // again and "Process Existing Files" offers it. What the journal knows of it is kept.
        if (const auto queued = m_inPipeline.constFind(file.original); queued != m_inPipeline.constEnd()) {
            const FileId id = queued.value();
            m_inPipeline.erase(queued);
            const std::optional<QString> folder = relativeToWatched(file.result);
            if (file.resultId && folder && *file.resultId != id) {
                m_queued.remove(id);
                m_handled.insert(*file.resultId, *folder);
                m_queued.insert(*file.resultId, *folder);
                saveSets();
            }
        }
        return;
    }
    QList<FileId> finished;
    if (file.resultId)
        finished.append(*file.resultId);
    bool changed = false;
    if (const auto queued = m_inPipeline.constFind(file.original); queued != m_inPipeline.constEnd()) {
        finished.append(queued.value());
        m_queued.remove(queued.value());
        if (const std::optional<QString> folder = relativeToWatched(file.original))
            m_processed.insert(queued.value(), *folder);
        m_inPipeline.erase(queued);
        changed = true;
    }
    // The result, wherever it went inside the watched folder, is never taken for a new file.
    if (file.resultId && !file.result.isEmpty())
        if (const std::optional<QString> folder = relativeToWatched(file.result)) {
            m_handled.insert(*file.resultId, *folder);
            m_processed.insert(*file.resultId, *folder);
            changed = true;
        }
    if (!changed) {
        for (const FileId& id : std::as_const(finished))
            m_journal->forget(id);
        return;
    }
    // What the journal knows of the file (its naming) goes only once the sets that say it is
    // processed are written: a run that ends in between queues it again at the next start, which
    // then finds its naming in the journal and does not ask the model a second time.
    m_forgetWhenWritten += finished;
    saveSets();
}

void WatchFolderMonitor::onDocumentProcessed(const QVariantMap& info)
{
    const QString original = info.value(QStringLiteral("original")).toString();
    const QString renamed = info.value(QStringLiteral("renamed")).toString();
    if (original.isEmpty() || renamed.isEmpty())
        return;
    std::optional<QString> sidecar;
    if (info.contains(QStringLiteral("sidecar")))
        sidecar = info.value(QStringLiteral("sidecar")).toString();
    moveProcessedIfConfigured(original, renamed, sidecar);
}

QString WatchFolderMonitor::uniqueDestination(const QString& name, const QString& folder)
{
    for (int n = 0;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + numberedName(name, n);
        if (!itemExists(candidate))
            return candidate;
    }
}

void WatchFolderMonitor::moveProcessedIfConfigured(const QString& original, const QString& renamed,
                                                   const std::optional<QString>& sidecar)
{
    if (!m_folder || !m_output)
        return;
    if (FolderBookmark::standardized(*m_output) == FolderBookmark::standardized(*m_folder))
        return;
    const std::optional<QString> relative = WatchFolderScan::relativerOrdner(parentOf(original), *m_folder);
    if (!relative)
        return;
    if (!relative->isEmpty() && !m_includeSubfolders)
        return;
    // Only the file the pipeline renamed beside the original moves: nothing else under that name.
    if (QDir::cleanPath(parentOf(renamed)) != QDir::cleanPath(parentOf(original)))
        return;

    const QString destinationFolder = relative->isEmpty() ? *m_output : *m_output + QLatin1Char('/') + *relative;
    if (!relative->isEmpty() && !QDir().mkpath(destinationFolder)) {
        m_log.log(LogText::localizedFormat("Could not move \"%1$@\" to the target folder: %2$@", nameOf(renamed),
                                  FileOutcome::failure(errno ? errno : EACCES).message()),
                  LogLevel::warning);
        return;
    }
    constexpr int unlimited = std::numeric_limits<int>::max();
    const QString name = nameOf(renamed);
    // With a sidecar the move takes two steps: written down first, a run that ends between them
    // lets the next one move the sidecar after its document.
    const std::optional<FileId> documentId = FileId::of(renamed);
    const bool twoSteps = sidecar && itemExists(*sidecar) && documentId;
    if (twoSteps)
        m_journal->beginMove({ *documentId, *sidecar, destinationFolder });
    const auto done = qScopeGuard([&] {
        if (twoSteps)
            m_journal->endMove(*documentId);
    });
    const FileOutcome moved = SafeFiles::moveToFreeName(
        renamed, [&](int n) { return destinationFolder + QLatin1Char('/') + numberedName(name, n); }, unlimited);
    if (!moved.ok()) {
        m_log.log(LogText::localizedFormat("Could not move \"%1$@\" to the target folder: %2$@", name, moved.message()),
                  LogLevel::warning);
        return;
    }
    if (documentId)
        m_journal->forget(*documentId); // it left the watched folder: nothing of it is left to finish
    if (sidecar && itemExists(*sidecar)) {
        const QString sidecarName = splitName(nameOf(moved.path)).first + QLatin1Char('.') + splitName(nameOf(*sidecar)).second;
        const FileOutcome sidecarMoved = SafeFiles::moveToFreeName(
            *sidecar, [&](int n) { return destinationFolder + QLatin1Char('/') + numberedName(sidecarName, n); }, unlimited);
        if (!sidecarMoved.ok())
            m_log.log(LogText::localizedFormat("Could not move \"%1$@\" to the target folder: %2$@", nameOf(*sidecar),
                                      sidecarMoved.message()),
                      LogLevel::warning);
    }
    m_log.log(LogText::localizedFormat("Moved \"%1$@\" to \"%2$@\".", nameOf(moved.path), withTilde(destinationFolder)),
              LogLevel::success);
    logCore(QStringLiteral("moved ") + quoted(nameOf(moved.path)) + QStringLiteral(" to target folder"));
}
