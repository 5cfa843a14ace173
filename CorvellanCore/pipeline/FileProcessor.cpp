#include "pipeline/FileProcessor.h"

#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"
#include "foundation/Text.h"
#include "pipeline/FileKinds.h"
#include "platform/SafeFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

using MessageFormat::localizedFormat;

namespace {

bool isPackage(const QFileInfo& info)
{
    return FileKinds::packageExtensions().contains(info.suffix().toLower());
}

// Depth first, files before folders, each by name; hidden entries skipped, packages never entered,
// links not followed (a link back to a parent would loop for ever). A folder that cannot be
// listed contributes nothing. The folder is read with readdir: Qt's listing leaves out names that
// are not valid UTF-8 without a word, and such a file must be named in the log.
void collectSupportedFiles(const QString& folder, QStringList& into, LogManager& log)
{
    DIR* handle = ::opendir(QFile::encodeName(folder).constData());
    if (!handle)
        return;
    QStringList files, folders;
    while (const dirent* entry = ::readdir(handle)) {
        const QByteArray raw(entry->d_name);
        if (raw.startsWith('.'))
            continue;
        const QString name = QFile::decodeName(raw);
        if (QFile::encodeName(name) != raw) {
            log.log(LogText::localizedFormat("File name is not valid UTF-8 – skipped: %@", name), LogLevel::warning);
            continue;
        }
        const QString path = folder + QLatin1Char('/') + name;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode) && !FileKinds::packageExtensions().contains(FileKinds::lowerExtension(name)))
            folders.append(path);
        else if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
            files.append(path); // pipes, sockets, devices and links are no documents
    }
    ::closedir(handle);
    // By name as people read it: letter case does not split the list.
    auto byName = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::sort(files.begin(), files.end(), byName);
    std::sort(folders.begin(), folders.end(), byName);
    for (const QString& file : files)
        if (FileKinds::isSupported(file))
            into.append(file);
    for (const QString& sub : folders)
        collectSupportedFiles(sub, into, log);
}

} // namespace

FileProcessor& FileProcessor::shared()
{
    static FileProcessor* instance = [] {
        auto* processor = new FileProcessor(LogManager::shared());
        // What an ended run left beside the scans it was replacing is put right first.
        processor->finishInterruptedReplacements();
        // A file that ended the last two runs is set aside before anything is queued.
        processor->guardWork(Paths::applicationSupport());
        return processor;
    }();
    return *instance;
}

FileProcessor::FileProcessor(LogManager& log, QObject* parent)
    : QObject(parent)
    , m_log(log)
    , m_ledger(Paths::applicationSupport() + QStringLiteral("/replacements"))
{
    qRegisterMetaType<FileProcessor::FinishedFile>();
    qRegisterMetaType<FileId>();
    m_workerPool.setMaxThreadCount(1);
}

void FileProcessor::finishInterruptedReplacements()
{
    (void)QtConcurrent::run(&m_workerPool, [ledger = m_ledger] { settleReplacements(ledger); });
}

void FileProcessor::settleReplacements(const QString& ledger)
{
    const SafeFiles::Settling settling = SafeFiles::finishInterruptedReplacements(ledger);
    for (const SafeFiles::Refusal& refusal : settling.refused) {
        QString why;
        switch (refusal.reason) {
        case SafeFiles::Refusal::Reason::notAFolder:
            why = QStringLiteral("a symbolic link or no folder");
            break;
        case SafeFiles::Refusal::Reason::notAFile:
            why = QStringLiteral("no regular file");
            break;
        case SafeFiles::Refusal::Reason::otherOwner:
            why = QStringLiteral("owned by another user");
            break;
        case SafeFiles::Refusal::Reason::openToOthers:
            why = QStringLiteral("open to other users");
            break;
        }
        CoreLog::write(QStringLiteral("PROCESSOR"),
                       QStringLiteral("interrupted replacements: %1 not used, it is %2")
                           .arg(Unicode::escapedForLogLine(refusal.path), why));
    }
    for (const SafeFiles::Leftover& leftover : settling.leftovers) {
        const QString temporary = Unicode::escapedForLogLine(leftover.temporary);
        const QString target = Unicode::escapedForLogLine(leftover.target);
        QString line;
        switch (leftover.fate) {
        case SafeFiles::Leftover::Fate::removed:
            line = QStringLiteral("interrupted replacement of %1: removed its duplicate %2").arg(target, temporary);
            break;
        case SafeFiles::Leftover::Fate::restored:
            line = QStringLiteral("interrupted replacement of %1: the file written there meanwhile has its name back, "
                                  "the searchable copy of the version before stays as %2")
                       .arg(target, temporary);
            break;
        case SafeFiles::Leftover::Fate::kept:
            line = QStringLiteral("interrupted replacement of %1: kept %2, no provable duplicate").arg(target, temporary);
            break;
        case SafeFiles::Leftover::Fate::later:
            line = QStringLiteral("interrupted replacement of %1: %2 left for a later run (%3)")
                       .arg(target, temporary, FileOutcome::failure(leftover.error).message());
            break;
        }
        CoreLog::write(QStringLiteral("PROCESSOR"), line);
    }
}

FileProcessor::~FileProcessor()
{
    m_cancel.cancel();
    m_workerPool.waitForDone();
}

QStringList FileProcessor::expandToSupportedFiles(const QStringList& paths, LogManager& log)
{
    QStringList files;
    for (const QString& given : paths) {
        QFileInfo info(given);
        // A link the user dropped stands for the file it points to.
        if (info.isSymLink()) {
            const QString target = info.canonicalFilePath();
            if (target.isEmpty()) {
                log.log(LogText::localizedFormat("Not found – skipped: %@", given), LogLevel::warning);
                continue;
            }
            info = QFileInfo(target);
        }
        if (!info.exists()) {
            log.log(LogText::localizedFormat("Not found – skipped: %@", given), LogLevel::warning);
            continue;
        }
        if (info.isDir() && !isPackage(info)) {
            collectSupportedFiles(info.filePath(), files, log);
            continue;
        }
        // What the user picked by name is never left out without a word.
        if (FileKinds::isSupported(info.filePath()))
            files.append(info.filePath());
        else
            log.log(LogText::localizedFormat("%@ is not a kind Quillmark reads – skipped.", QFileInfo(given).fileName()), LogLevel::warning);
    }
    return files;
}

void FileProcessor::enqueue(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (!CoreServices::processingSettings().allowsFileChanges) {
        CoreLog::write(QStringLiteral("PROCESSOR"),
                       QStringLiteral("enqueue(") + QString::number(paths.size())
                           + QStringLiteral(") abgewiesen – Dateiverarbeitung gehört nicht zu diesem Produkt"));
        return;
    }
    // Relative paths have no meaning here: the caller's working folder is not ours.
    QStringList absolute;
    for (const QString& path : paths) {
        if (QDir::isAbsolutePath(path))
            absolute.append(QDir::cleanPath(path));
        else
            CoreLog::write(QStringLiteral("PROCESSOR"), QStringLiteral("relative path refused: ") + Unicode::escapedForLogLine(path));
    }
    if (absolute.isEmpty())
        return;
    QPointer<FileProcessor> self(this);
    (void)QtConcurrent::run([self, absolute, log = &m_log] {
        const QStringList files = expandToSupportedFiles(absolute, *log);
        if (files.isEmpty()) {
            log->log(MessageFormat::localized("No supported files found in the selection. Quillmark reads PDFs, images, "
                                              "plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), "
                                              "PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files."),
                     LogLevel::warning);
            return;
        }
        if (files.size() > absolute.size())
            log->log(LogText::localizedFormat("Folder detected – %d supported file(s) found recursively.", int(files.size())),
                     LogLevel::info);
        if (self)
            QMetaObject::invokeMethod(self, [self, files] {
                if (self)
                    self->reallyEnqueue(files);
            }, Qt::QueuedConnection);
    });
}

void FileProcessor::setJournal(std::shared_ptr<Journal> journal)
{
    QMutexLocker lock(&m_journalMutex);
    m_journal = std::move(journal);
}

void FileProcessor::setReader(std::shared_ptr<DocumentReader> reader)
{
    QMutexLocker lock(&m_journalMutex);
    m_reader = std::move(reader);
}

std::shared_ptr<DocumentReader> FileProcessor::reader() const
{
    QMutexLocker lock(&m_journalMutex);
    if (m_reader)
        return m_reader;
    // The core's readers in process: one stateless instance that is never destroyed.
    return std::shared_ptr<DocumentReader>(std::shared_ptr<DocumentReader>(), &InProcessDocumentReader::instance());
}

std::shared_ptr<FileProcessor::Journal> FileProcessor::journal() const
{
    QMutexLocker lock(&m_journalMutex);
    return m_journal;
}

void FileProcessor::guardWork(const QString& folder)
{
    auto guard = std::make_shared<WorkGuard>(folder);
    if (const std::optional<WorkGuard::SetAside> aside = guard->setAsideByThisStart()) {
        log(LogText::localizedFormat("Quillmark ended twice in a row while working on %@ – the file is set aside and not "
                                     "queued again. To try it again, change it or hand it over again.",
                                     QFileInfo(aside->path).fileName()),
            LogLevel::warning);
        CoreLog::write(QStringLiteral("PROCESSOR"), QStringLiteral("set aside %1: the last two runs ended in it (%2)")
                                                        .arg(Unicode::escapedForLogLine(aside->path), aside->step));
    }
    QMutexLocker lock(&m_journalMutex);
    m_guard = std::move(guard);
}

std::shared_ptr<WorkGuard> FileProcessor::workGuard() const
{
    QMutexLocker lock(&m_journalMutex);
    return m_guard;
}

bool FileProcessor::isSetAside(const FileId& id) const
{
    const std::shared_ptr<WorkGuard> guard = workGuard();
    return guard && guard->isSetAside(id);
}

void FileProcessor::endRun()
{
    if (const std::shared_ptr<WorkGuard> guard = workGuard())
        guard->endRun();
}

void FileProcessor::noteStep(WorkGuard::Step step, const QString& path, const std::optional<FileId>& id)
{
    if (m_guardInWork)
        m_guardInWork->note(step, path, id);
}

void FileProcessor::enqueueNamed(const QString& path, const KnownNaming& naming)
{
    if (!CoreServices::processingSettings().allowsFileChanges)
        return;
    beginBatchIfIdle();
    // Known before the worker can take it: queueing starts the worker at once.
    m_known.insert(path, naming);
    reallyEnqueue({ path });
}

void FileProcessor::beginBatchIfIdle()
{
    if (!isIdle())
        return;
    m_completedCount = 0;
    m_totalCount = 0;
    m_lastBatchFailed = 0;
    m_wasStopped = false;
    // A stopped batch that was not resumed is dropped here, with what was known of its files.
    for (const QString& dropped : std::as_const(m_stoppedQueue))
        m_known.remove(dropped);
    m_stoppedQueue.clear();
}

void FileProcessor::reallyEnqueue(const QStringList& files)
{
    beginBatchIfIdle();
    m_queue.append(files);
    m_totalCount += int(files.size());
    m_activeCount += int(files.size());
    emit countersChanged();
    startWorkerIfNeeded();
}

void FileProcessor::startWorkerIfNeeded()
{
    if (m_workerRunning)
        return;
    m_workerRunning = true;
    m_workerCancelled = false;
    m_cancel = CancellationToken();
    emit countersChanged();
    workNext();
}

void FileProcessor::workNext()
{
    if (m_workerCancelled || m_queue.isEmpty()) {
        endWorker();
        return;
    }
    const QString path = m_queue.takeFirst();
    m_inFlight = path;
    const std::optional<KnownNaming> known = m_known.contains(path) ? std::optional(m_known.take(path)) : std::nullopt;
    const CancellationToken cancel = m_cancel;
    // The result always comes back through the event loop, also when the file was quick: the next
    // file never starts inside the call that finished the previous one.
    (void)QtConcurrent::run(&m_workerPool, [this, path, cancel, known] {
        m_resultPath = path;
        m_resultNaming = known;
        m_namedBefore = known.has_value();
        m_resultPassing = false;
        m_guardInWork = workGuard();
        if (m_guardInWork)
            m_guardInWork->begin(path);
        FinishedFile finished;
        finished.original = path;
        finished.succeeded = process(path, cancel);
        if (m_guardInWork)
            m_guardInWork->finish();
        m_guardInWork.reset();
        finished.cancelled = !finished.succeeded && cancel.isCancelled();
        finished.failedInPassing = !finished.succeeded && !finished.cancelled && m_resultPassing;
        finished.result = m_resultPath;
        finished.resultId = FileId::of(m_resultPath);
        finished.naming = m_resultNaming;
        QMetaObject::invokeMethod(this, [this, finished] { finishFile(finished); }, Qt::QueuedConnection);
    });
}

QStringList FileProcessor::queuedPaths() const
{
    QStringList paths = m_queue;
    if (m_workerRunning && !m_inFlight.isEmpty())
        paths.prepend(m_inFlight);
    return paths;
}

void FileProcessor::finishFile(const FinishedFile& file)
{
    m_inFlight.clear();
    if (file.cancelled && !file.result.isEmpty()) {
        // Stopped in work: not done and not failed. It goes back first into what "Resume" works
        // off, under the name it has now and with its naming when the model had given it.
        m_queue.prepend(file.result);
        if (file.naming)
            m_known.insert(file.result, *file.naming);
        emit fileFinished(file);
        emit countersChanged();
        workNext();
        return;
    }
    ++m_completedCount;
    --m_activeCount;
    if (!file.succeeded)
        ++m_lastBatchFailed;
    emit fileFinished(file);
    emit countersChanged();
    workNext();
}

void FileProcessor::endWorker()
{
    m_workerRunning = false;
    if (m_workerCancelled) {
        m_wasStopped = true;
        m_stoppedQueue = m_queue;
        m_queue.clear();
        m_activeCount = 0;
        emit countersChanged();
        if (m_stoppedQueue.isEmpty())
            log(MessageFormat::localized("Processing stopped by user."), LogLevel::warning);
        else
            log(LogText::localizedFormat("Processing stopped by user – %d file(s) still open. \"Resume\" continues.",
                                int(m_stoppedQueue.size())),
                LogLevel::warning);
        return;
    }
    emit countersChanged();
    if (const auto hook = CoreServices::batchCompleted.get())
        (*hook)(m_totalCount - m_lastBatchFailed, m_lastBatchFailed);
}

void FileProcessor::stop()
{
    QPointer<FileProcessor> self(this);
    QMetaObject::invokeMethod(this, [self] {
        if (!self || !self->m_workerRunning)
            return;
        self->m_workerCancelled = true;
        self->m_cancel.cancel();
    }, Qt::QueuedConnection);
}

void FileProcessor::resume()
{
    if (m_stoppedQueue.isEmpty() || m_workerRunning)
        return;
    const QStringList files = m_stoppedQueue;
    m_stoppedQueue.clear();
    m_wasStopped = false;
    m_queue.append(files);
    m_activeCount += int(files.size());
    emit countersChanged();
    log(LogText::localizedFormat("Resuming – %d file(s) left.", int(files.size())), LogLevel::info);
    startWorkerIfNeeded();
}
