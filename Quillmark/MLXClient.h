#pragma once

#include "Quillmark/AppSettings.h"
#include "Quillmark/LocalModelRoute.h"
#include "foundation/CancellationToken.h"
#include "foundation/CoreChatResult.h"
#include "runtime/GenerateParameters.h"
#include "runtime/ModelContainer.h"
#include "runtime/Tokenizer.h"
#include "runtime/Videobilder.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace qrt {
class RuntimeError;
}

// The local model client's errors, with their user messages.
class MLXClientError : public std::exception {
public:
    enum class Kind { modelCannotProcessImages, timeout, noLocalFolderSelected, unreadableImage, abgebrochen, modelNotDownloaded, runtimeFailure };

    static MLXClientError modelCannotProcessImages(const QString& model, const std::optional<QString>& reason);
    static MLXClientError timeout(int seconds, bool firstTokenSeen);
    static MLXClientError noLocalFolderSelected() { return MLXClientError(Kind::noLocalFolderSelected); }
    static MLXClientError unreadableImage() { return MLXClientError(Kind::unreadableImage); }
    static MLXClientError abgebrochen() { return MLXClientError(Kind::abgebrochen); }
    static MLXClientError modelNotDownloaded(const QString& model);
    // A failure of the local runtime or of the model hub (qrt::RuntimeError, qrt::HubError) while
    // `model` was fetched, loaded or run, told in the interface language by its cause: access
    // refused, no such model, the HTTP layer's sentence for a broken transfer, a failed or damaged
    // download, files the runtime cannot use. detail() keeps the runtime's English report, which
    // names files and requests, for the debug log.
    static MLXClientError runtimeFailure(const qrt::RuntimeError& error, const QString& model);

    Kind kind() const { return m_kind; }
    QString model() const { return m_model; }
    std::optional<QString> reason() const { return m_reason; }
    int seconds() const { return m_seconds; }
    bool firstTokenSeen() const { return m_firstTokenSeen; }
    // What the runtime reported of a runtimeFailure (empty for the other kinds).
    const QString& detail() const { return m_detail; }
    // The localized message.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    // What a runtimeFailure tells the user.
    enum class Cause { refused, missing, transport, transfer, unusable };

    explicit MLXClientError(Kind kind);
    Kind m_kind;
    QString m_model;
    std::optional<QString> m_reason;
    int m_seconds = 0;
    bool m_firstTokenSeen = false;
    Cause m_cause = Cause::unusable;
    QString m_detail;
    QByteArray m_what;
};

// True while a local model loads (also while several load at once); the main window shows it.
// The change signal is delivered on the indicator's (the application's) thread.
class ModelLoadIndicator : public QObject {
    Q_OBJECT
public:
    static ModelLoadIndicator& shared();
    bool isLoadingModel() const { return m_loads.load() > 0; }
    void beginLoad();
    void endLoad();

signals:
    void isLoadingModelChanged(bool loading);

private:
    std::atomic<int> m_loads { 0 };
};

// The local model client: turns the settings into a model configuration, keeps one loaded model
// cached (loads of one model at the same time share one load; the lock is never held across a
// load), answers one chat request at a time with the JSON guard and a watchdog, and counts prompt
// tokens. Chat and token counting use only what is already downloaded; only preload() fetches.
class MLXClient : public LocalModelClient {
public:
    // The client installed as the local model route.
    static std::shared_ptr<MLXClient> shared();
    // A model was loaded in this run (set when a load begins and when one succeeds).
    static std::atomic<bool> hatJeGeladen;

    // The sampling settings of every local answer: temperature 0.1, top-p 1, top-k and min-p off.
    static qrt::GenerateParameters jsonGenerateParameters();
    // Replaces them for the calls of this thread while the scope lives.
    class SamplingVorgabe {
    public:
        explicit SamplingVorgabe(const qrt::GenerateParameters& parameters);
        ~SamplingVorgabe();
        SamplingVorgabe(const SamplingVorgabe&) = delete;
        SamplingVorgabe& operator=(const SamplingVorgabe&) = delete;

    private:
        std::optional<qrt::GenerateParameters> m_previous;
    };

    // What a load is made of; tests replace the loaders and the hub client.
    using Loader = std::function<std::shared_ptr<qrt::ModelContainer>(const qrt::ModelConfiguration&, qrt::ModelDownloader*, const qrt::ProgressHandler&,
                                                                 const CancellationToken&)>;
    struct Loaders {
        Loader vision = qrt::loadVisionLanguageModel;
        Loader general = qrt::loadLanguageModel;
    };
    // A source of answer tokens, one at a time; nothing at its end.
    class TokenSource {
    public:
        virtual ~TokenSource() = default;
        virtual std::optional<int32_t> next() = 0;
        // Bytes held by the generation's key-value cache, for log lines.
        virtual int64_t cacheBytes() const { return 0; }
    };
    using TokenSourceFactory = std::function<std::unique_ptr<TokenSource>(qrt::ModelContainer&, const qrt::LMInput&, const qrt::GenerateParameters&,
                                                                          qrt::LogitProcessor*, const CancellationToken&)>;
    // Seconds on a steady clock, and a wait that ends early when the token is cancelled.
    struct Clock {
        std::function<double()> now;
        std::function<void(double seconds, const CancellationToken& until)> sleep;
        static Clock steady();
    };

    MLXClient();
    explicit MLXClient(Loaders loaders);

    void setTokenSourceFactory(TokenSourceFactory factory) { m_tokenSource = std::move(factory); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The configuration of the snapshot's local model: a hub repository at "main", or the folder
    // stored under "mlxLocalModelBookmark". Throws noLocalFolderSelected.
    qrt::ModelConfiguration modelConfiguration(const AppSettings& settings) const;

    // The loaded model under key (the configuration's name): the cached one, else a load through
    // the vision-language loader, then the general one. download false reads the hub cache only
    // (a model that is not there fails with modelNotDownloaded, before any load line).
    std::shared_ptr<qrt::ModelContainer> loadedContainer(const qrt::ModelConfiguration& configuration, const QString& key, const qrt::ProgressHandler& progress,
                                                    bool download, const CancellationToken& cancel = CancellationToken::none());
    // Downloads the model (revision "main") and keeps it loaded.
    void preload(const QString& modelID, const qrt::ProgressHandler& progress, const CancellationToken& cancel = CancellationToken::none());
    void invalidateCache();
    // A model is loaded and kept (what quitting leaves without tearing it down).
    bool hasLoadedModel() const;
    std::optional<QString> visionLoadFailureReason(const QString& name) const;

    // The prompt's tokens (system and user joined by a line break) with one log line.
    int logTokenCount(const qrt::ModelContainer& container, const std::optional<QString>& system, const QString& user, bool hasImage);
    // The answer cap: min(C, max(1024, window - promptTokens - 128)).
    static int antwortObergrenze(int promptTokens, const AppSettings& settings);

    CoreChatResult chatDetailed(const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
                                const QString& imageMimeType, const QList<QByteArray>& weitereBilder, const std::optional<qrt::VideoAnhang>& video,
                                const TokenCallback& onToken, const CancellationToken& cancel);

    // LocalModelClient
    CoreChatResult chatDetailed(const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
                                const QString& imageMimeType, const QList<QByteArray>& weitereBilder, const TokenCallback& onToken,
                                const CancellationToken& cancel) override;
    std::optional<int> countTokens(const QString& text, const CancellationToken& cancel) override;
    std::optional<QString> imageRefusalMessage(const std::exception& error) const override;

    // The result of one generation.
    struct Erzeugung {
        QString text;
        int tokenCount = 0;
        QString stopReason;
        int guardInterventions = 0;
        std::optional<int> firstTokenMs;
        int queueMs = 0;
    };
    // Shared between a generation and its watchdog: when the first token came.
    struct ErstesToken {
        std::mutex mutex;
        std::optional<double> at;
        bool seen()
        {
            std::lock_guard lock(mutex);
            return at.has_value();
        }
    };

    struct Wiederholung {
        int periode = 0;
        QString stueck;
    };
    // Looks at the last 330 user-perceived characters: the smallest period from 12 to 100 (and at
    // most a third of them) whose piece ends the text three times in a row.
    static std::optional<Wiederholung> wiederholungErkannt(QStringView text);
    // The media and vision marker tokens this tokenizer knows as single tokens: they are kept out
    // of every answer.
    static std::set<int32_t> gesperrteSondertoken(const qrt::Tokenizer& tokenizer);
    // The sampled frames in clips of at most perClip frames, in order (the last one may be shorter);
    // each frame's time at a time scale of 600.
    static std::vector<std::vector<qrt::VideoFrameInput>> clips(const std::vector<qrt::Videobilder::Bild>& frames, int perClip);
    // The answer text without special-token texts ("<|im_end|>", "<start_of_image>", …).
    static QString ohneSondertoken(const QString& text);

private:
    // chatDetailed's work, which may throw the runtime's own errors.
    CoreChatResult answer(const AppSettings& settings, const qrt::ModelConfiguration& configuration, double arrived,
                          const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
                          const QString& imageMimeType, const QList<QByteArray>& weitereBilder, const std::optional<qrt::VideoAnhang>& video,
                          const TokenCallback& onToken, const CancellationToken& cancel);
    Erzeugung erzeugen(qrt::ModelContainer& container, const qrt::ModelConfiguration& configuration, const std::optional<QString>& system,
                       const QString& user, const std::vector<QImage>& images, const std::vector<std::vector<qrt::VideoFrameInput>>& videos,
                       int bilderJeClip, int obergrenze, const QString& loadedTypes, double arrived, ErstesToken& erstesToken,
                       const TokenCallback& onToken, const CancellationToken& stop);
    std::shared_ptr<qrt::ModelContainer> load(const qrt::ModelConfiguration& configuration, const qrt::ProgressHandler& progress, bool download,
                                         const CancellationToken& cancel);

    Loaders m_loaders;
    TokenSourceFactory m_tokenSource;
    Clock m_clock;

    mutable std::mutex m_mutex; // guards the members below; never held across a load or a generation
    std::shared_ptr<qrt::ModelContainer> m_cachedContainer;
    QString m_cachedKey;
    std::map<QString, QString> m_visionLoadFailures;
    std::map<QString, std::shared_future<std::shared_ptr<qrt::ModelContainer>>> m_loading;
    uint64_t m_generation = 0; // counts invalidations

    std::mutex m_answerMutex; // one generation at a time
};
