#pragma once

#include "extraction/BarcodeHit.h"
#include "fields/SidecarWriter.h"
#include "foundation/CancellationToken.h"
#include "foundation/HookSlot.h"
#include "foundation/LogManager.h"
#include "extraction/OCRRefinement.h"
#include "pipeline/AnalysisResults.h"
#include "pipeline/LLMDocumentInfo.h"
#include "pipeline/WorkGuard.h"
#include "platform/FileId.h"
#include "reading/DocumentReader.h"

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The document pipeline: one process-wide object that accepts files and folders, expands folders
// into the supported files they hold, queues them first in, first out, and works them off with a
// single worker, strictly one file after another. For each file the worker reads the text, lets
// the language model name the document, renames it without ever replacing another file, tags
// it, writes its sidecar and announces it (documentProcessed).
//
// The object lives on the GUI thread and so does all of its state; enqueue() and stop() may be
// called from any thread. Folder walks and the per-file work run on worker threads; their results
// come back to the GUI thread as queued calls. Counter changes are announced by countersChanged().
class FileProcessor : public QObject {
    Q_OBJECT
    Q_PROPERTY(int activeCount READ activeCount NOTIFY countersChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY countersChanged)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY countersChanged)
    Q_PROPERTY(int lastBatchFailed READ lastBatchFailed NOTIFY countersChanged)
    Q_PROPERTY(bool wasStopped READ wasStopped NOTIFY countersChanged)
    Q_PROPERTY(bool canResume READ canResume NOTIFY countersChanged)

public:
    // The one instance of the application, on the GUI thread, writing to LogManager::shared().
    static FileProcessor& shared();

    // An independent processor writing to `log` (tests; the application uses shared()).
    explicit FileProcessor(LogManager& log, QObject* parent = nullptr);
    ~FileProcessor() override;

    // The name of the in-process announcement of every renamed document.
    static constexpr const char* documentProcessedName = "com.veltane.corvellancore.documentProcessed";

    // Accepts files and folders (absolute paths); returns at once.
    void enqueue(const QStringList& paths);

    // How a file was named: where it was found and the model's answer for it (a document's
    // date, type and details, or an image's name). A file whose naming is known takes that name
    // again without asking the model: a file stopped after its rename, and a watched file that
    // the last run left unfinished.
    struct KnownNaming {
        QString original;
        std::optional<LLMDocumentInfo> document;
        std::optional<QString> imageName; // without extension

        bool operator==(const KnownNaming&) const = default;
    };
    // GUI thread: queues a file whose naming is known.
    void enqueueNamed(const QString& path, const KnownNaming& naming);

    // Told, on the worker thread and before it happens, of each step of a file that cannot be
    // undone, so that a run that ends in the middle can be finished by the next one.
    class Journal {
    public:
        virtual ~Journal() = default;
        // The file with identity `id` is about to be replaced by its searchable copy `replacement`.
        virtual void replacing(const FileId& id, const FileId& replacement) = 0;
        // The file with identity `id` is about to be renamed after `naming`.
        virtual void naming(const FileId& id, const KnownNaming& naming) = 0;
    };
    // Any thread; an empty pointer stops the telling. A step in flight keeps its journal alive.
    void setJournal(std::shared_ptr<Journal> journal);

    // What reads the content of files: the core's readers in this process unless set (the
    // application sets its confined reader process, so that a file that breaks a reader fails
    // alone). Any thread; a file in work keeps the reader it started with.
    void setReader(std::shared_ptr<DocumentReader> reader);
    std::shared_ptr<DocumentReader> reader() const;

    // The folder of our own in which a searchable copy that is replacing a scan is noted while it
    // lies beside the scan under a temporary name (see SafeFiles::replaceWithContent); "replacements"
    // in Application Support unless set. Set it before anything is queued.
    void setReplacementLedger(const QString& folder) { m_ledger = folder; }
    // Settles, on the worker before any file queued later, what the replacements of an ended run
    // left beside the scans (SafeFiles::finishInterruptedReplacements); the worker does the same
    // before each replacement. The shared instance does this as it is created, when the
    // application starts.
    void finishInterruptedReplacements();

    // Notes the file in work before each of its steps in `folder` (see WorkGuard), so that a file
    // that ended the last two runs is set aside instead of ending this one too; the user's log
    // names a file this start set aside. The shared instance guards its work in Application
    // Support as it is created. Call it before anything is queued.
    void guardWork(const QString& folder);
    // Whether the file with this identity is set aside: the watched folder does not queue it.
    bool isSetAside(const FileId& id) const;
    // The run ends normally: what is noted of the file in work is cleared, and nothing more is
    // noted (the application calls it as it quits).
    void endRun();

    // Asks the worker to stop after the file in progress; the model call in flight is cancelled.
    // A file stopped in work is no failure: it goes back at the head of the files "Resume" works
    // off, uncounted, with its naming when it had been renamed already.
    void stop();
    // GUI thread: queues the files left by a stop again and goes on with the same batch.
    void resume();

    int activeCount() const { return m_activeCount; }
    int totalCount() const { return m_totalCount; }
    int completedCount() const { return m_completedCount; }
    int lastBatchFailed() const { return m_lastBatchFailed; }
    bool wasStopped() const { return m_wasStopped; }
    const QStringList& stoppedQueue() const { return m_stoppedQueue; }
    bool canResume() const { return !m_stoppedQueue.isEmpty() && !m_workerRunning; }
    bool isIdle() const { return m_queue.isEmpty() && !m_workerRunning; }
    // GUI thread: the files waiting in the queue and the one being worked on.
    QStringList queuedPaths() const;

    // What became of one file the worker took: where it was found, where its content is now (the
    // renamed or replaced file, or the original when it was left as it was), that file's identity
    // when it could be read, and whether it counted as a success.
    struct FinishedFile {
        QString original;
        QString result;
        std::optional<FileId> resultId;
        bool succeeded = false;
        bool cancelled = false;   // stopped while it was being worked on: it was not finished
        bool failedInPassing = false; // failed for a passing reason (ProcessingError::isPassing)
        std::optional<KnownNaming> naming; // known once the model had named it
    };

    // Asked on the GUI thread for write access to a folder after a rename failed; true when access
    // was granted (the rename is then tried once more). The host points it at its folder-access
    // service; while it is empty, the first error stands.
    using FolderAccessRequest = std::function<bool(const QString& folder)>;
    static inline HookSlot<FolderAccessRequest> folderAccessRequest;

    // --- Pieces of the road of one file, public for the requests that hand in text or bytes and
    // for tests. All of them block and run off the GUI thread unless said otherwise.

    // The supported files of the given paths, folders walked depth first (hidden entries and the
    // inside of document packages skipped). Touches no state.
    // Names that are not valid UTF-8 are skipped and logged.
    static QStringList expandToSupportedFiles(const QStringList& paths, LogManager& log = LogManager::shared());

    // The model's date, type and details for a document text (cut to 6000 characters). Throws
    // CoreServiceError (no chat hook, no JSON), the hook's errors and CancelledError.
    LLMDocumentInfo requestDocumentInfo(const QString& text, const CancellationToken& cancel = CancellationToken::none());

    // "date - type - details.ext" from the model's answer.
    QString buildFilename(const LLMDocumentInfo& info, const QString& fileExtension);
    // The date as written when it is a real "yyyy-MM-dd", "yyyy-MM" or "yyyy" date.
    static std::optional<QString> normalizedDate(const std::optional<QString>& raw);
    // One part of a name made safe for a file name (see the implementation for the rules).
    static QString sanitizeFilename(const QString& text, const QString& fallback, int maxLength);

    // Renames the file in its folder to `newName`, taking the next free " (n)" name when it is
    // taken; never replaces a file. Returns the new path. Throws ProcessingError.
    QString rename(const QString& path, const QString& newName);

    // The cleaned result of one image-naming request.
    struct Bildbenennung {
        QString name;                         // for a file name; never empty
        std::optional<QString> beschreibung;  // description
        std::optional<QString> kurz;          // one sentence
        std::optional<QString> lang;          // one paragraph
        std::optional<QString> typ;           // the chosen document type's name
        std::optional<QString> hinweis;       // why the model refused the image, when it answered without it
    };
    // Names an image from its recognised text and, when given, its JPEG copy; asks for the
    // descriptions (or answers `descriptionPrompt`) and, when type names are given, for the type.
    Bildbenennung requestImageName(const QString& ocrText, const std::optional<QByteArray>& imageData,
                                   const std::optional<QString>& descriptionPrompt, const QStringList& metadaten,
                                   const QStringList& typNamen, const CancellationToken& cancel = CancellationToken::none());

    // A JPEG (quality 70) of the first image of an image file, turned as displayed and scaled to at
    // most maxDimension pixels on the longer edge; nothing when the bytes are no readable image.
    static std::optional<QByteArray> downscaledJPEG(const QByteArray& imageFile, double maxDimension);
    // The usual file extension for a MIME type ("image/png" -> "png"); "dat" when unknown.
    static QString fileExtension(const QString& mimeType);

    // Requests for callers that hand in text or bytes: nothing on disk is touched. They may run
    // beside the worker and each other.
    // A file name for a document text (the first 8000 characters are used).
    QString suggestFilename(const QString& text, const QString& fileExtension,
                            const CancellationToken& cancel = CancellationToken::none());
    // Text, name, type, tags and barcodes of PDF bytes; a failing model leaves a note instead of
    // failing. Throws ProcessingError (pdfLoadFailed, noTextFound) and recognition errors.
    PDFAnalysisResult analyzePDF(const QByteArray& data, const std::optional<QString>& typeHint,
                                 const CancellationToken& cancel = CancellationToken::none());
    // Text, name, descriptions, type, tags, barcodes and metadata of image bytes. Throws
    // ProcessingError::noTextFound when there is neither text nor an image the model may see.
    ImageAnalysisResult analyzeImage(const QByteArray& data, const QString& mimeType, const std::optional<QString>& typeHint,
                                     bool withDocumentType, const std::optional<QString>& descriptionPrompt,
                                     const CancellationToken& cancel = CancellationToken::none());

    // The model's repair of recognised text, judged against it; never throws (a failure keeps the
    // recognised text).
    OCRRefinement::Result refineOCR(const QString& ocrText, const QByteArray& imageData,
                                    const CancellationToken& cancel = CancellationToken::none());
    // The model's own reading of an image in which recognition found nothing; never throws.
    std::optional<QString> transcribeWithModel(const QByteArray& imageData,
                                               const CancellationToken& cancel = CancellationToken::none());

    // The extra tags of the "extraFinderTags" setting: split at commas, trimmed of blanks and tabs.
    static QStringList zusaetzlicheTags(const std::optional<QString>& setting);
    // The existing list with the names to add appended, matched without regard to case.
    static QStringList tagsErgaenzen(const QStringList& existing, const QStringList& toAdd);

signals:
    void countersChanged();
    // Emitted on the worker thread for every renamed document: "original" and "renamed" paths,
    // "sidecar" only when one was written. Connect with the default connection type to receive
    // it on the receiver's thread.
    void documentProcessed(const QVariantMap& userInfo);
    // Emitted on the worker thread when a file's content took another identity while it is being
    // worked on (the searchable PDF that replaced a scan), before anything else happens to it.
    void fileReplaced(const QString& path, const FileId& newId);
    // Emitted on the GUI thread for every file the worker finished, successful or not.
    void fileFinished(const FileProcessor::FinishedFile& file);

private:
    void beginEnqueue(const QStringList& paths);
    void reallyEnqueue(const QStringList& files);
    // On an idle processor: a new batch starts (counters reset, a stopped batch dropped).
    void beginBatchIfIdle();
    void startWorkerIfNeeded();
    void workNext();
    void finishFile(const FinishedFile& file);
    void endWorker();

    // The road of one file (worker thread).
    bool process(const QString& path, const CancellationToken& cancel);
    void processExtractableDocument(const QString& path, const CancellationToken& cancel);
    void processPDF(const QString& path, const CancellationToken& cancel);
    void processTextFile(const QString& path, const CancellationToken& cancel);
    void processImage(const QString& path, const CancellationToken& cancel);
    // Throws when the file at `path` is no longer the one with `readId` (removed or replaced).
    void ensureStillTheFileRead(const QString& path, const std::optional<FileId>& readId);
    // The barcodes of a document for its sidecar, read when a sidecar is written.
    using BarcodeSource = std::function<QList<BarcodeHit>(const CancellationToken& cancel)>;
    void namingTail(const QString& text, const QString& path, const QString& extension,
                    const BarcodeSource& barcodes, const CancellationToken& cancel);
    // The naming the file in work had before (worker thread), and what it is now.
    std::optional<KnownNaming> knownNaming() const { return m_resultNaming; }
    void noteNaming(const std::optional<FileId>& id, const KnownNaming& naming);

    // Settles the ledger's notes of ended runs and writes what was done, and what was not trusted, to
    // the core log.
    static void settleReplacements(const QString& ledger);

    // The localized "Image", "_" and today's date.
    static QString fallbackImageName();
    struct NamingExchange;
    NamingExchange requestImageNameJSON(const QString& system, const QString& prompt,
                                        const std::optional<QByteArray>& imageData, const QString& ocrText,
                                        const CancellationToken& cancel);

    void applyFinderTags(const std::optional<QString>& documentType, const QString& path);
    std::optional<QString> writeSidecarIfEnabled(const QString& path, const std::optional<QString>& documentType,
                                                 const QString& text, const BarcodeSource& barcodes,
                                                 const CancellationToken& cancel);
    // The sidecar an earlier run wrote for the document at `path` before it ended, when the
    // naming of the file in work was known beforehand (the sidecar is then not written twice).
    std::optional<QString> earlierSidecar(const QString& path, SidecarFormat format) const;
    std::optional<QJsonObject> extractDetails(const std::optional<QString>& documentType, const QString& text,
                                              const QList<BarcodeHit>& barcodes, const std::optional<QByteArray>& imageData,
                                              const std::optional<QString>& ocrText, const CancellationToken& cancel);
    QStringList sidecarTags(const std::optional<QString>& documentType);
    std::optional<QString> writeSidecar(const SidecarWriter::Payload& payload, const QString& path, SidecarFormat format);
    void notifyProcessed(const QString& original, const QString& renamed, const std::optional<QString>& sidecar);

    void log(const QString& message, LogLevel level) { m_log.log(message, level); }

    LogManager& m_log;
    QThreadPool m_workerPool; // one thread: files strictly one after another

    int m_activeCount = 0;
    int m_totalCount = 0;
    int m_completedCount = 0;
    int m_lastBatchFailed = 0;
    bool m_wasStopped = false;
    QStringList m_queue;
    QStringList m_stoppedQueue;
    bool m_workerRunning = false;
    QString m_inFlight;         // GUI thread: the file the worker holds
    QString m_resultPath;       // worker thread: where the file in progress is now
    std::optional<KnownNaming> m_resultNaming; // worker thread: how it was named, once known
    bool m_resultPassing = false; // worker thread: its failure had a passing cause
    bool m_namedBefore = false; // worker thread: its naming came with it
    QHash<QString, KnownNaming> m_known; // GUI thread: queued files whose naming is known
    std::shared_ptr<Journal> journal() const;
    std::shared_ptr<WorkGuard> workGuard() const;
    // Worker thread: the step of the file in work about to be taken at `path`, where the file
    // with identity `id` is now.
    void noteStep(WorkGuard::Step step, const QString& path, const std::optional<FileId>& id);
    std::shared_ptr<WorkGuard> m_guard; // under m_journalMutex
    std::shared_ptr<WorkGuard> m_guardInWork; // worker thread: the guard of the file in work
    mutable QMutex m_journalMutex;
    std::shared_ptr<Journal> m_journal;
    std::shared_ptr<DocumentReader> m_reader; // under m_journalMutex
    QString m_ledger;
    bool m_workerCancelled = false;
    CancellationToken m_cancel;
};

Q_DECLARE_METATYPE(FileProcessor::FinishedFile)
Q_DECLARE_METATYPE(FileId)
