#pragma once

#include "foundation/CancellationToken.h"
#include "reading/DocumentReader.h"
#include "reading/ReaderProtocol.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

// How reader processes are started.
struct ReaderOptions {
    QString program;              // the reader program; defaultProgram() when empty
    qint64 memoryLimit = -1;      // bytes; -1: defaultMemoryLimit(); 0: no cap
    int watchdogSeconds = 0;      // no progress for this long ends the reader; 0: defaultWatchdogSeconds
    // A reader that has not greeted this long after it was started is ended (at least the
    // watchdog's time): starting is no reading, but a machine loading the reader's libraries from
    // a cold disk, or a busy one, may take longer than a reading's silence allows.
    int startSeconds = 60;
    QStringList warmLanguages;    // recognition languages the reader starts a recognizer for at once
    QStringList testArguments;    // tests only: --test-fault=…, --test-probes
    QString interfaceLanguage;    // the language of the lines it logs; the installed catalogue's when empty

    // "quillmark-reader" beside the running program (QM_READER_PROGRAM overrides it).
    static QString defaultProgram();
    // QM_READER_MEMORY_MB when set (0: no cap), else three quarters of the machine's memory, at
    // least 2 GiB.
    static qint64 defaultMemoryLimit();
    // The longest stretch without progress: a page's rendering and page analysis, the parts of a
    // recognition that report none, took 18 to 22 s for the largest page the renderer makes (100
    // million pixels of dense text, bench_reading's BM_LongestSilence) on an AMD EPYC Zen 5; 300 s
    // leave room for a CPU thirteen times slower on such a page.
    static constexpr int defaultWatchdogSeconds = 300;
};

// One reader process, started on first use: the document reader of the application runs in it,
// confined and capped, one request at a time. A call blocks until the answer; the process
// reports progress while it works, and one that reports none for the watchdog's time, runs over
// its memory cap, crashes, or answers something that is no answer fails the call with
// ReaderError and is ended (the next call starts a new one). Cancelling a call ends the process
// at once and throws CancelledError. Not thread-safe: one caller at a time (ReaderPool hands them
// out).
class ReaderProcess {
public:
    explicit ReaderProcess(ReaderOptions options);
    ~ReaderProcess();
    ReaderProcess(const ReaderProcess&) = delete;
    ReaderProcess& operator=(const ReaderProcess&) = delete;

    // What the kernel let the process confine itself with (its greeting).
    struct Confinement {
        bool seccomp = false;
        int landlockAbi = 0;
        QStringList missing;
    };

    // Starts the process when none runs; throws ReaderError::notStarted (or another ReaderError
    // when it dies before greeting).
    void start(const CancellationToken& cancel = CancellationToken::none());
    bool isRunning() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    const std::optional<Confinement>& confinement() const { return m_confinement; }

    // Sends one request and returns its answer's "ok" object, handed to `decode` before it counts
    // as an answer (a ReaderProtocol::Malformed from it fails the call as a malformed answer). An
    // answer that carries the core's error throws that error; the process stays.
    using Decode = std::function<void(const ReaderProtocol::Fields& answer)>;
    void call(const char* operation, const QJsonObject& arguments, const QList<int>& descriptors,
              const CancellationToken& cancel, const Decode& decode);

    // Ends the process (a caller gives up on it).
    void end();

private:
    struct Failure;
    [[noreturn]] void fail(const char* operation, int why, const QString& detail);
    // Reads and handles frames until the answer (or the greeting) arrives.
    std::optional<QJsonObject> wait(const char* operation, qint64 id, bool greeting);
    void handleFrame(ReaderProtocol::Kind kind, const QJsonObject& payload, qint64 id, bool greeting,
                     std::optional<QJsonObject>* answer);
    void drainStandardError();
    qint64 residentBytes() const;
    void reap(int* status);
    QString lastWords() const;

    ReaderOptions m_options;
    qint64 m_memoryLimit = 0;
    int m_watchdogSeconds = 0;
    int m_startSeconds = 0;
    pid_t m_pid = 0;
    int m_socket = -1;
    int m_stderr = -1;
    qint64 m_nextId = 0;
    QByteArray m_buffer;
    QByteArray m_stderrTail;
    QStringList m_recentLines;
    std::optional<Confinement> m_confinement;
    std::atomic<bool> m_cancelled { false };
    // The cancellation of the call in flight, which ends the process; removed before the process
    // is reaped, so that it never signals a process id that was given to another.
    CancellationToken::Registration m_registration;
};

// The document reader of the application: each call runs in a reader process of the pool. The
// processes stay started between calls (with their recognizer loaded), so starting one is paid
// once per caller that runs beside another, not per file; one that failed is replaced by the next
// call. Any thread; calls from several threads run in processes of their own.
class ProcessDocumentReader final : public DocumentReader {
public:
    explicit ProcessDocumentReader(ReaderOptions options = ReaderOptions());
    ~ProcessDocumentReader() override;

    // Starts one process now, so that the first file finds it running (any thread).
    void prepare();
    const ReaderOptions& options() const { return m_options; }

    PdfText pdfText(const ReaderInput& input, const CancellationToken& cancel) override;
    Searchable searchablePdf(const ReaderInput& input, const QStringList& languages, int workers,
                             const CancellationToken& cancel) override;
    QList<BarcodeHit> pdfBarcodes(const ReaderInput& input, const CancellationToken& cancel) override;
    PdfText iworkPreviewText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString officeText(const ReaderInput& input, const QString& extension, const CancellationToken& cancel) override;
    std::optional<QString> rtfText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString htmlText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString plainText(const ReaderInput& input, const CancellationToken& cancel) override;
    std::optional<EmailText> emailText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString imageText(const ReaderInput& input, const QString& formatHint, const QStringList& languages, bool fast,
                      const CancellationToken& cancel) override;
    std::optional<QByteArray> imageJPEG(const ReaderInput& input, const QString& formatHint, double maxDimension,
                                        const CancellationToken& cancel) override;
    QList<BarcodeHit> imageBarcodes(const ReaderInput& input, const CancellationToken& cancel) override;
    QJsonObject imageMetadata(const ReaderInput& input, const CancellationToken& cancel) override;
    std::optional<QString> fieldImageText(const ReaderInput& input, const QStringList& languages,
                                          const CancellationToken& cancel) override;

    // Tests: the probe of a reader started with --test-probes ("socket", "unixSocket", "exec",
    // "write" or "read" with a path); whether it succeeded and its errno.
    std::pair<bool, int> probe(const QString& what, const QString& path = QString());
    // The confinement of the processes (of the last one that greeted).
    std::optional<ReaderProcess::Confinement> confinement() const;

private:
    class Lease;
    std::unique_ptr<ReaderProcess> take();
    void giveBack(std::unique_ptr<ReaderProcess> process);
    // One request in a process of the pool; `output` adds an unnamed file for the bytes the
    // operation writes, read back into *written.
    void run(const char* operation, const QJsonObject& arguments, const ReaderInput* input, QByteArray* written,
             const CancellationToken& cancel, const ReaderProcess::Decode& decode);

    ReaderOptions m_options;
    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<ReaderProcess>> m_idle;
    std::optional<ReaderProcess::Confinement> m_lastConfinement;
};
