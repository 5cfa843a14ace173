#include "Quillmark/MLXClient.h"

#include "Quillmark/ContextLengthService.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/JSONStopGuard.h"
#include "Quillmark/LocalModelManager.h"
#include "foundation/IcuRegex.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "runtime/HubClient.h"
#include "runtime/RuntimeError.h"
#include "runtime/TokenIterator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBoundaryFinder>
#include <QThread>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The user-perceived characters of a text.
std::vector<QStringView> characters(QStringView text)
{
    std::vector<QStringView> out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    qsizetype start = 0;
    while (finder.toNextBoundary() > 0) {
        out.push_back(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    if (start < text.size())
        out.push_back(text.mid(start));
    return out;
}

} // namespace

std::optional<MLXClient::Wiederholung> MLXClient::wiederholungErkannt(QStringView text)
{
    std::vector<QStringView> c = characters(text);
    if (c.size() > 330)
        c.erase(c.begin(), c.end() - 330);
    const int m = int(c.size());
    if (m < 36)
        return std::nullopt;
    for (int p = 12; p <= std::min(m / 3, 100); ++p) {
        bool loop = true;
        for (int j = 0; j < 2 * p && loop; ++j)
            loop = c[size_t(m - 1 - j)] == c[size_t(m - 1 - j - p)];
        if (!loop)
            continue;
        QString piece;
        for (int k = m - p; k < m; ++k)
            piece += c[size_t(k)];
        return Wiederholung { p, piece };
    }
    return std::nullopt;
}

std::set<int32_t> MLXClient::gesperrteSondertoken(const qrt::Tokenizer& tokenizer)
{
    static const char* const texts[] = {
        "<audio|>", "<|audio|>", "<image|>", "<|image|>", "<video|>", "<|video|>", "<audio_soft_token>", "<image_soft_token>",
        "<video_soft_token>", "<start_of_audio>", "<end_of_audio>", "<start_of_image>", "<end_of_image>", "<start_of_video>",
        "<end_of_video>", "<|vision_start|>", "<|vision_end|>", "<|vision_pad|>", "<|image_pad|>", "<|video_pad|>", "<|audio_pad|>",
        "<|audio_start|>", "<|audio_end|>", "<|image_start|>", "<|image_end|>", "<|box_start|>", "<|box_end|>",
    };
    const std::optional<int32_t> unknown = tokenizer.unknownTokenId();
    std::set<int32_t> blocked;
    for (const char* t : texts) {
        const QString text = QString::fromLatin1(t);
        const std::optional<int32_t> id = tokenizer.tokenToId(text);
        if (!id || (unknown && *id == *unknown))
            continue;
        if (tokenizer.decode({ *id }, false) == text)
            blocked.insert(*id);
    }
    return blocked;
}

std::vector<std::vector<qrt::VideoFrameInput>> MLXClient::clips(const std::vector<qrt::Videobilder::Bild>& frames, int perClip)
{
    std::vector<std::vector<qrt::VideoFrameInput>> out;
    for (const qrt::Videobilder::Bild& bild : frames) {
        if (out.empty() || int(out.back().size()) >= std::max(1, perClip))
            out.emplace_back();
        out.back().push_back(qrt::VideoFrameInput { bild.cgImage, std::round(bild.sekunde * 600.0) / 600.0 });
    }
    return out;
}

QString MLXClient::ohneSondertoken(const QString& text)
{
    static const IcuRegex pattern(QStringLiteral("<\\|[a-z_]+\\|>|<(?:audio|image|video)\\|>|<(?:start|end)_of_(?:audio|image|video)>|<[a-z]+_soft_token>"));
    return pattern.replaceAll(text, u"");
}

// ---------------------------------------------------------------------------------------------
// Errors and the loading flag

MLXClientError::MLXClientError(Kind kind) : m_kind(kind) { m_what = errorDescription().toUtf8(); }

MLXClientError MLXClientError::modelCannotProcessImages(const QString& model, const std::optional<QString>& reason)
{
    MLXClientError e(Kind::modelCannotProcessImages);
    e.m_model = model;
    e.m_reason = reason;
    e.m_what = e.errorDescription().toUtf8();
    return e;
}

MLXClientError MLXClientError::timeout(int seconds, bool firstTokenSeen)
{
    MLXClientError e(Kind::timeout);
    e.m_seconds = seconds;
    e.m_firstTokenSeen = firstTokenSeen;
    e.m_what = e.errorDescription().toUtf8();
    return e;
}

MLXClientError MLXClientError::modelNotDownloaded(const QString& model)
{
    MLXClientError e(Kind::modelNotDownloaded);
    e.m_model = model;
    e.m_what = e.errorDescription().toUtf8();
    return e;
}

MLXClientError MLXClientError::runtimeFailure(const qrt::RuntimeError& error, const QString& model)
{
    MLXClientError e(Kind::runtimeFailure);
    e.m_model = model;
    e.m_detail = error.message();
    if (const auto* hub = dynamic_cast<const qrt::HubError*>(&error)) {
        e.m_detail = hub->diagnostic();
        switch (hub->kind()) {
        case qrt::HubError::Kind::Unauthorized:
            e.m_cause = Cause::refused;
            break;
        case qrt::HubError::Kind::InvalidRepositoryId:
        case qrt::HubError::Kind::NotFound:
            e.m_cause = Cause::missing;
            break;
        case qrt::HubError::Kind::Transfer:
        case qrt::HubError::Kind::Damaged:
            e.m_cause = hub->failedInTransport() ? Cause::transport : Cause::transfer;
            if (hub->failedInTransport())
                e.m_reason = hub->errorDescription();
            break;
        }
    }
    e.m_what = e.errorDescription().toUtf8();
    return e;
}

QString MLXClientError::errorDescription() const
{
    switch (m_kind) {
    case Kind::modelCannotProcessImages:
        if (!m_reason || m_reason->isEmpty())
            return MessageFormat::localizedFormat("\u201c%@\u201d did not take the image: its input processor dropped it, so only the text was "
                                                  "used. Please choose another model with image support (vision) in Settings.",
                                                  m_model);
        return MessageFormat::localizedFormat("\u201c%1$@\u201d was loaded WITHOUT image support, although it is listed as a vision model: "
                                              "%2$@ \u2013 the text was used on its own. Another vision model in Settings fixes this.",
                                              m_model, *m_reason);
    case Kind::timeout:
        if (m_firstTokenSeen)
            return MessageFormat::localizedFormat("The local model did not finish within %d s. The answer was abandoned; check memory pressure "
                                                  "on this computer (system monitor) and the model size.",
                                                  m_seconds);
        return MessageFormat::localizedFormat("The local model produced no token within %d s. The answer was abandoned; check memory "
                                              "pressure on this computer (system monitor) and the model size.",
                                              m_seconds);
    case Kind::noLocalFolderSelected:
        return MessageFormat::localized("No local model folder selected. Please choose one in Settings.");
    case Kind::unreadableImage:
        return MessageFormat::localized("The attached image could not be read.");
    case Kind::abgebrochen:
        return MessageFormat::localized("The answer was stopped.");
    case Kind::modelNotDownloaded:
        return MessageFormat::localizedFormat("The local model \u201c%@\u201d is not downloaded yet. Please download it in Settings.", m_model);
    case Kind::runtimeFailure:
        switch (m_cause) {
        case Cause::refused:
            return MessageFormat::localizedFormat("The model hub refused access to \"%@\": it is private or gated. Accept its terms on the hub "
                                                  "and enter your access token in Settings.",
                                                  m_model);
        case Cause::missing:
            return MessageFormat::localizedFormat("The model hub has no model \u201c%@\u201d.", m_model);
        case Cause::transport:
            return m_reason.value_or(QString());
        case Cause::transfer:
            return MessageFormat::localizedFormat("The download of \u201c%@\u201d from the model hub failed or arrived damaged. Please try again.",
                                                  m_model);
        case Cause::unusable:
            return MessageFormat::localizedFormat("The local model \u201c%@\u201d could not be loaded or run: its files are incomplete, damaged "
                                                  "or of a kind the local runtime does not support.",
                                                  m_model);
        }
        break;
    }
    return {};
}

ModelLoadIndicator& ModelLoadIndicator::shared()
{
    static ModelLoadIndicator* indicator = [] {
        auto* i = new ModelLoadIndicator;
        if (QCoreApplication::instance())
            i->moveToThread(QCoreApplication::instance()->thread());
        return i;
    }();
    return *indicator;
}

void ModelLoadIndicator::beginLoad()
{
    if (m_loads.fetch_add(1) == 0)
        QMetaObject::invokeMethod(this, [this] { emit isLoadingModelChanged(isLoadingModel()); }, Qt::QueuedConnection);
}

void ModelLoadIndicator::endLoad()
{
    if (m_loads.fetch_sub(1) == 1)
        QMetaObject::invokeMethod(this, [this] { emit isLoadingModelChanged(isLoadingModel()); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Helpers

namespace {

thread_local std::optional<qrt::GenerateParameters> samplingOverride;

// Diagnostic lines of loading and generation: for the debug log only, not for the user's log.
void diagnose(const QString& line)
{
    DebugLog::write(QStringLiteral("BILDDIAGNOSE"), line);
}

QString describe(const std::exception& e)
{
    if (auto* h = dynamic_cast<const qrt::HubError*>(&e))
        return h->diagnostic();
    if (auto* r = dynamic_cast<const qrt::RuntimeError*>(&e))
        return r->message();
    if (auto* m = dynamic_cast<const MLXClientError*>(&e))
        return m->errorDescription();
    return QString::fromUtf8(e.what());
}

// The user's log line when the vision-language loader did not take a model: the cause in the
// interface language where the model hub or the client gave one, else that the model is tried
// for text only (the runtime's own reason is English and for the debug log). Nothing for a
// cancellation, which the caller reports.
std::optional<QString> visionRefusalForUser(const std::exception& e, const QString& name)
{
    if (dynamic_cast<const CancelledError*>(&e))
        return std::nullopt;
    std::optional<QString> cause;
    if (auto* h = dynamic_cast<const qrt::HubError*>(&e))
        cause = MLXClientError::runtimeFailure(*h, name).errorDescription();
    else if (auto* m = dynamic_cast<const MLXClientError*>(&e))
        cause = m->errorDescription();
    if (cause)
        return MessageFormat::localizedFormat("\u201c%1$@\u201d could not be loaded with image support: %2$@ \u2013 trying it for text only.",
                                              name, *cause);
    return MessageFormat::localizedFormat("\u201c%@\u201d could not be loaded with image support \u2013 trying it for text only.", name);
}

// What a later image refusal gives as the reason the model was loaded without image support: the
// hub's cause in the interface language, or the runtime's description of what it found missing.
QString visionRefusalReason(const std::exception& e, const QString& description, const QString& name)
{
    if (auto* h = dynamic_cast<const qrt::HubError*>(&e))
        return MLXClientError::runtimeFailure(*h, name).errorDescription();
    return description;
}

// Kilobytes of a /proc/self/status line ("VmHWM:  1234 kB").
int64_t statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

int64_t mib(int64_t bytes) { return bytes / 1048576; }

// The runtime's memory figures for log lines: the model's resident weights, the key-value cache
// of the running generation and the process's peak resident size.
QString memoryText(const qrt::ModelContainer* container, int64_t cacheBytes)
{
    const int64_t weights = container ? const_cast<qrt::ModelContainer*>(container)->model().weightBytesPerToken() : 0;
    return MessageFormat::fmt(u"Gewichte %d MB, KV-Cache %d MB, Spitze %d MB", qint64(mib(weights)), qint64(mib(cacheBytes)),
                              qint64(statusKilobytes("VmHWM:") / 1024));
}

QString shortestFloat(float v)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    QString text = QString::fromLatin1(buffer, int(r.ptr - buffer));
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += QStringLiteral(".0");
    return text;
}

std::vector<qsizetype> graphemeStarts(QStringView text)
{
    std::vector<qsizetype> starts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    qsizetype at = 0;
    while (at < text.size()) {
        starts.push_back(at);
        finder.setPosition(int(at));
        const int next = finder.toNextBoundary();
        at = next > at ? next : text.size();
    }
    starts.push_back(text.size());
    return starts; // one more than the number of characters
}

QString lineBreaksMarked(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\u23CE"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\u23CE"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\u23CE"));
    return text;
}

QString shapeText(const std::optional<qrt::PixelInput>& pixels)
{
    if (!pixels)
        return QStringLiteral("\u2013");
    QStringList dims;
    for (int64_t d : pixels->shape)
        dims << QString::number(d);
    return QLatin1Char('[') + dims.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Reads the hub cache only: the snapshot of a complete download, else modelNotDownloaded.
class CacheOnlyDownloader : public qrt::ModelDownloader {
public:
    QString download(const QString& repositoryId, const QString& revision, const QStringList&, const qrt::ProgressHandler&,
                     const CancellationToken&) override
    {
        const std::optional<qrt::HubRepositoryId> id = LocalModelManager::repositoryId(repositoryId);
        if (!id)
            throw qrt::HubError(qrt::HubError::Kind::InvalidRepositoryId, QStringLiteral("Invalid repository identifier \"%1\".").arg(repositoryId));
        const QString folder = LocalModelManager::repositoryFolder(*id);
        if (!LocalModelManager::isRepoComplete(folder))
            throw MLXClientError::modelNotDownloaded(repositoryId);
        QFile ref(folder + QStringLiteral("/refs/") + (revision.isEmpty() ? QStringLiteral("main") : revision));
        if (ref.open(QIODevice::ReadOnly)) {
            const QString commit = QString::fromUtf8(ref.readAll()).trimmed();
            const QString snapshot = folder + QStringLiteral("/snapshots/") + commit;
            if (!commit.isEmpty() && !commit.contains(QLatin1Char('/')) && QFileInfo::exists(snapshot + QStringLiteral("/config.json")))
                return snapshot;
        }
        const QDir snapshots(folder + QStringLiteral("/snapshots"));
        for (const QString& name : snapshots.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (QFileInfo::exists(snapshots.filePath(name) + QStringLiteral("/config.json")))
                return snapshots.filePath(name);
        throw MLXClientError::modelNotDownloaded(repositoryId);
    }
};

// Fetches through a new hub client, after checking the identifier.
class CheckedHubDownloader : public qrt::ModelDownloader {
public:
    QString download(const QString& repositoryId, const QString& revision, const QStringList& patterns, const qrt::ProgressHandler& progress,
                     const CancellationToken& cancel) override
    {
        if (!LocalModelManager::repositoryId(repositoryId))
            throw qrt::HubError(qrt::HubError::Kind::InvalidRepositoryId, QStringLiteral("Invalid repository identifier \"%1\".").arg(repositoryId));
        qrt::HubClient::Options options = qrt::HubClient::defaultOptions();
        options.maxConcurrentFiles = 8;
        qrt::HubClient hub(options);
        return hub.download(repositoryId, revision.isEmpty() ? QStringLiteral("main") : revision, patterns, progress, cancel);
    }
};

// The runtime's token iterator as a token source.
class IteratorSource : public MLXClient::TokenSource {
public:
    IteratorSource(qrt::ModelContainer& container, const qrt::LMInput& input, const qrt::GenerateParameters& parameters, qrt::LogitProcessor* guard,
                   const CancellationToken& stop)
        : m_iterator(container.model(), input, parameters, std::vector<qrt::LogitProcessor*> { guard }, stop)
    {
    }
    std::optional<int32_t> next() override { return m_iterator.next(); }
    int64_t cacheBytes() const override { return m_iterator.cache().bytes(); }

private:
    qrt::TokenIterator m_iterator;
};

} // namespace

std::atomic<bool> MLXClient::hatJeGeladen { false };

qrt::GenerateParameters MLXClient::jsonGenerateParameters()
{
    qrt::GenerateParameters p;
    p.temperature = 0.1f;
    p.topP = 1.0f;
    p.topK = 0;
    p.minP = 0.0f;
    return p;
}

MLXClient::SamplingVorgabe::SamplingVorgabe(const qrt::GenerateParameters& parameters) : m_previous(samplingOverride)
{
    samplingOverride = parameters;
}

MLXClient::SamplingVorgabe::~SamplingVorgabe() { samplingOverride = m_previous; }

MLXClient::Clock MLXClient::Clock::steady()
{
    Clock c;
    c.now = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    c.sleep = [](double seconds, const CancellationToken& until) {
        std::mutex m;
        std::condition_variable cv;
        bool woken = false;
        auto registration = until.onCancel([&] {
            std::lock_guard lock(m);
            woken = true;
            cv.notify_all();
        });
        std::unique_lock lock(m);
        cv.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return woken; });
    };
    return c;
}

std::shared_ptr<MLXClient> MLXClient::shared()
{
    static const std::shared_ptr<MLXClient> client = std::make_shared<MLXClient>();
    return client;
}

MLXClient::MLXClient() : MLXClient(Loaders {}) {}

MLXClient::MLXClient(Loaders loaders) : m_loaders(std::move(loaders)), m_clock(Clock::steady())
{
    m_tokenSource = [](qrt::ModelContainer& container, const qrt::LMInput& input, const qrt::GenerateParameters& parameters, qrt::LogitProcessor* guard,
                       const CancellationToken& stop) -> std::unique_ptr<TokenSource> {
        return std::make_unique<IteratorSource>(container, input, parameters, guard, stop);
    };
}

// ---------------------------------------------------------------------------------------------
// Configuration and loading

qrt::ModelConfiguration MLXClient::modelConfiguration(const AppSettings& settings) const
{
    if (settings.mlxModelSource != MLXModelSource::local)
        return qrt::ModelConfiguration::hub(settings.mlxModelID, QStringLiteral("main"));
    const QVariant stored = UserDefaults::standard().object(QString(SettingsKeys::mlxLocalModelBookmark));
    const QString path = stored.typeId() == QMetaType::QByteArray ? QString::fromUtf8(stored.toByteArray()) : stored.toString();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        throw MLXClientError::noLocalFolderSelected();
    return qrt::ModelConfiguration::folder(QFileInfo(path).absoluteFilePath());
}

std::shared_ptr<qrt::ModelContainer> MLXClient::loadedContainer(const qrt::ModelConfiguration& configuration, const QString& key,
                                                           const qrt::ProgressHandler& progress, bool download, const CancellationToken& cancel)
{
    const QString loadKey = key + (download ? QStringLiteral("\n+download") : QString());
    std::promise<std::shared_ptr<qrt::ModelContainer>> promise;
    uint64_t generation = 0;
    {
        std::unique_lock lock(m_mutex);
        if (m_cachedContainer && m_cachedKey == key)
            return m_cachedContainer;
        const auto running = m_loading.find(loadKey);
        if (running != m_loading.end()) {
            const auto shared = running->second;
            lock.unlock();
            return shared.get();
        }
        m_loading.emplace(loadKey, promise.get_future().share());
        generation = m_generation;
    }
    try {
        std::shared_ptr<qrt::ModelContainer> container = load(configuration, progress, download, cancel);
        {
            std::lock_guard lock(m_mutex);
            m_loading.erase(loadKey);
            // A load begun before an invalidation is handed to its callers but not kept.
            if (generation == m_generation) {
                m_cachedContainer = container;
                m_cachedKey = key;
            }
        }
        promise.set_value(container);
        return container;
    } catch (...) {
        {
            std::lock_guard lock(m_mutex);
            m_loading.erase(loadKey);
        }
        promise.set_exception(std::current_exception());
        throw;
    }
}

std::shared_ptr<qrt::ModelContainer> MLXClient::load(const qrt::ModelConfiguration& configuration, const qrt::ProgressHandler& progress, bool download,
                                                const CancellationToken& cancel)
{
    const QString name = configuration.name();
    // Without a download the model must already be complete in the hub cache.
    if (!download && !configuration.isFolder() && LocalModelManager::repositoryId(configuration.id)
        && !LocalModelManager::isRepoComplete(LocalModelManager::repositoryFolder(*LocalModelManager::repositoryId(configuration.id))))
        throw MLXClientError::modelNotDownloaded(name);

    hatJeGeladen = true;
    ModelLoadIndicator::shared().beginLoad();
    DebugLog::write(QStringLiteral("MODEL LOAD"), QStringLiteral("loading ") + name + QStringLiteral(" \u2026"));
    LogManager::shared().log(MessageFormat::localizedFormat("Loading AI model \"%@\" into memory (first use after launch) \u2013 this can take up to a minute \u2026", name),
                             LogLevel::info);
    const double t0 = m_clock.now();
    const std::optional<LocalModelManager::ModelConfigInfo> info = LocalModelManager::configInfo(name);
    diagnose(QStringLiteral("Modell ") + name);
    diagnose(QStringLiteral("config.json: ") + (info ? info->summary() : QStringLiteral("nicht gefunden (nicht im Zwischenspeicher?)")));

    bool succeeded = false;
    struct Closing {
        MLXClient* self;
        const QString& name;
        double t0;
        bool& succeeded;
        ~Closing()
        {
            const double seconds = self->m_clock.now() - t0;
            DebugLog::write(QStringLiteral("MODEL LOAD DONE"), MessageFormat::fmt(u"%.1fs", seconds));
            if (succeeded)
                LogManager::shared().log(MessageFormat::localizedFormat("AI model \"%1$@\" fully loaded (%2$.0f s).", name, seconds), LogLevel::info);
            ModelLoadIndicator::shared().endLoad();
        }
    } closing { this, name, t0, succeeded };

    auto makeDownloader = [&]() -> std::unique_ptr<qrt::ModelDownloader> {
        if (download)
            return std::make_unique<CheckedHubDownloader>();
        return std::make_unique<CacheOnlyDownloader>();
    };
    try {
        auto downloader = makeDownloader();
        std::shared_ptr<qrt::ModelContainer> container = m_loaders.vision(configuration, downloader.get(), progress, cancel);
        {
            std::lock_guard lock(m_mutex);
            m_visionLoadFailures.erase(name);
        }
        diagnose(QStringLiteral("Bildlader (VLM) hat das Modell genommen"));
        hatJeGeladen = true;
        succeeded = true;
        return container;
    } catch (const std::exception& e) {
        const QString d = describe(e);
        const QString line = QStringLiteral("VLM factory could not load ") + name + QStringLiteral(": ") + d;
        // The runtime's and the hub's words (files, requests, curl's report) are English: the
        // user's log gets the cause in the interface language, the debug log the line in full.
        DebugLog::write(QStringLiteral("MODEL LOAD"), line);
        if (const std::optional<QString> shown = visionRefusalForUser(e, name))
            LogManager::shared().log(*shown, LogLevel::info);
        std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        {
            std::lock_guard lock(m_mutex);
            m_visionLoadFailures[name] = visionRefusalReason(e, d, name);
        }
        diagnose(QStringLiteral("Bildlader (VLM) hat ABGELEHNT: ") + d);
        diagnose(QStringLiteral("R\u00fcckfall auf den Textlader \u2013 Bilder werden ab jetzt verworfen"));
    }
    auto downloader = makeDownloader();
    std::shared_ptr<qrt::ModelContainer> container = m_loaders.general(configuration, downloader.get(), progress, cancel);
    hatJeGeladen = true;
    succeeded = true;
    return container;
}

void MLXClient::preload(const QString& modelID, const qrt::ProgressHandler& progress, const CancellationToken& cancel)
{
    const qrt::ModelConfiguration configuration = qrt::ModelConfiguration::hub(modelID, QStringLiteral("main"));
    loadedContainer(configuration, configuration.name(), progress, true, cancel);
}

bool MLXClient::hasLoadedModel() const
{
    std::lock_guard lock(m_mutex);
    return m_cachedContainer != nullptr;
}

void MLXClient::invalidateCache()
{
    std::lock_guard lock(m_mutex);
    m_cachedContainer.reset();
    m_cachedKey.clear();
    m_visionLoadFailures.clear();
    ++m_generation;
}

std::optional<QString> MLXClient::visionLoadFailureReason(const QString& name) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_visionLoadFailures.find(name);
    if (it == m_visionLoadFailures.end())
        return std::nullopt;
    return it->second;
}

int MLXClient::logTokenCount(const qrt::ModelContainer& container, const std::optional<QString>& system, const QString& user, bool hasImage)
{
    const QString text = system ? *system + QLatin1Char('\n') + user : user;
    const int count = container.countTokens(text);
    LogManager::shared().log(hasImage ? MessageFormat::localizedFormat("Local model prompt: %d text tokens (plus image tokens not counted here).", count)
                                      : MessageFormat::localizedFormat("Local model prompt: %d tokens.", count),
                             LogLevel::info);
    return count;
}

int MLXClient::antwortObergrenze(int promptTokens, const AppSettings& settings)
{
    const qint64 stored = UserDefaults::standard().integer(QStringLiteral("mlxMaxAnswerTokens"));
    const qint64 ceiling = stored <= 0 ? 4096 : (stored <= 1024 ? 1024 : stored);
    const qint64 window = ContextLengthService::window(settings).tokens;
    return int(std::min<qint64>(ceiling, std::max<qint64>(1024, window - promptTokens - 128)));
}

std::optional<int> MLXClient::countTokens(const QString& text, const CancellationToken& cancel)
{
    try {
        const AppSettings settings = AppSettings::current();
        const qrt::ModelConfiguration configuration = modelConfiguration(settings);
        const auto container = loadedContainer(configuration, configuration.name(), {}, false, cancel);
        return container->countTokens(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QString> MLXClient::imageRefusalMessage(const std::exception& error) const
{
    const auto* e = dynamic_cast<const MLXClientError*>(&error);
    if (!e || e->kind() != MLXClientError::Kind::modelCannotProcessImages)
        return std::nullopt;
    return e->errorDescription();
}

// ---------------------------------------------------------------------------------------------
// Chat request

CoreChatResult MLXClient::chatDetailed(const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
                                       const QString& imageMimeType, const QList<QByteArray>& weitereBilder, const TokenCallback& onToken,
                                       const CancellationToken& cancel)
{
    return chatDetailed(system, user, imageData, imageMimeType, weitereBilder, std::nullopt, onToken, cancel);
}

CoreChatResult MLXClient::chatDetailed(const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
                                       const QString& imageMimeType, const QList<QByteArray>& weitereBilder,
                                       const std::optional<qrt::VideoAnhang>& video, const TokenCallback& onToken, const CancellationToken& cancel)
{
    const double arrived = m_clock.now();
    const AppSettings settings = AppSettings::current();
    const qrt::ModelConfiguration configuration = modelConfiguration(settings);
    try {
        return answer(settings, configuration, arrived, system, user, imageData, imageMimeType, weitereBilder, video, onToken, cancel);
    } catch (const qrt::RuntimeError& error) {
        // The runtime's and the hub's reports are English and name files and requests: the
        // caller tells the user the cause, the debug log gets the report.
        throw MLXClientError::runtimeFailure(error, configuration.name());
    }
}

CoreChatResult MLXClient::answer(const AppSettings& settings, const qrt::ModelConfiguration& configuration, double arrived,
                                 const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
                                 const QString& imageMimeType, const QList<QByteArray>& weitereBilder,
                                 const std::optional<qrt::VideoAnhang>& video, const TokenCallback& onToken, const CancellationToken& cancel)
{
    const std::shared_ptr<qrt::ModelContainer> container = loadedContainer(configuration, configuration.name(), {}, false, cancel);
    const QString loadedTypes = container->typeDescription();
    LogManager::shared().log(QStringLiteral("MLX loaded: ") + loadedTypes, LogLevel::info);
    std::fputs((QStringLiteral("MLX loaded: ") + loadedTypes + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    const bool hasImage = imageData.has_value() || video.has_value();
    if (hasImage)
        diagnose(QStringLiteral("geladen als ") + loadedTypes);

    const int promptTokens = logTokenCount(*container, system, user, hasImage);
    const int cap = antwortObergrenze(promptTokens, settings);
    LogManager::shared().log(MessageFormat::localizedFormat("Local model: up to %1$d tokens for the answer (%2$d used by the prompt).", cap, promptTokens),
                             LogLevel::info);

    std::vector<QImage> images;
    if (imageData) {
        QList<QByteArray> all { *imageData };
        all += weitereBilder;
        for (int n = 0; n < all.size(); ++n) {
            QImage image = QImage::fromData(all[n]);
            if (image.isNull())
                throw MLXClientError::unreadableImage();
            diagnose(MessageFormat::fmt(u"Bild %d: %d\u00d7%d px, %d KB, %@", n + 1, image.width(), image.height(), qint64(all[n].size() / 1024),
                                        imageMimeType));
            images.push_back(std::move(image));
        }
    }

    std::vector<std::vector<qrt::VideoFrameInput>> videos;
    const qint64 perClipSetting = UserDefaults::standard().integer(QStringLiteral("mlxVideoFramesPerClip"));
    const int framesPerClip = perClipSetting <= 0 ? 32 : int(perClipSetting);
    if (video) {
        const qint64 sizeSetting = UserDefaults::standard().integer(QStringLiteral("mlxVideoFrameSize"));
        const int edge = sizeSetting <= 0 ? 1024 : (sizeSetting <= 256 ? 256 : int(sizeSetting));
        const double started = m_clock.now();
        const qrt::Videobilder::Ergebnis sampled = qrt::Videobilder::abtasten(*video, edge);
        videos = clips(sampled.bilder, framesPerClip);
        const int frames = int(sampled.bilder.size());
        diagnose(QStringLiteral("Video: ") + qrt::Videobilder::beschreibung(sampled, *video) + QStringLiteral(" in ")
                 + QString::number(qint64((m_clock.now() - started) * 1000)) + QStringLiteral(" ms \u2013 ") + QString::number(videos.size())
                 + QStringLiteral(" Clip(s) zu h\u00f6chstens ") + QString::number(framesPerClip) + QStringLiteral(" Bildern, Kante ")
                 + QString::number(edge) + QStringLiteral(" px"));
        LogManager::shared().log(MessageFormat::localizedFormat("Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).", sampled.dauer, frames,
                                                                int(videos.size())),
                                 LogLevel::info);
        if (frames > 64)
            LogManager::shared().log(MessageFormat::localizedFormat("%1$d video frames \u2013 above %2$d memory and time grow noticeably; lower \"frames\" if this computer struggles.",
                                                                    frames, 64),
                                     LogLevel::warning);
    }

    const qint64 storedTimeout = UserDefaults::standard().integer(QStringLiteral("mlxFirstTokenTimeout"));
    const int w = std::max<int>(storedTimeout == 0 ? 300 : int(std::clamp<qint64>(storedTimeout, -1000000, 1000000)), 30);
    ErstesToken erstesToken;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    const qint64 ramGiB = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / (qint64(1) << 30) : 0;
    diagnose(MessageFormat::fmt(u"Maschine: %d GB RAM, ", ramGiB) + memoryText(container.get(), 0) + MessageFormat::fmt(u"; W\u00e4chter %d s", w));

    // One generation at a time; the watchdog ends it through `stop` (also checked during the prompt).
    std::lock_guard answerLock(m_answerMutex);
    const CancellationToken stop;
    const CancellationToken watchdogDone;
    const CancellationToken::Registration forwardCancel = cancel.onCancel([stop] { stop.cancel(); });
    std::optional<MLXClientError> outcome;
    std::mutex outcomeMutex;
    std::thread watchdog([&] {
        const double start = m_clock.now();
        int lastWaitLine = 0;
        for (;;) {
            m_clock.sleep(1.0, watchdogDone);
            if (watchdogDone.isCancelled())
                return;
            const int v = int(m_clock.now() - start);
            auto end = [&](const QString& line, const MLXClientError& error) {
                diagnose(line);
                std::lock_guard lock(outcomeMutex);
                outcome = error;
                stop.cancel();
            };
            if (cancel.isCancelled()) {
                end(QStringLiteral("ABBRUCH durch Benutzer nach %1 s (erstes Token: %2)").arg(v).arg(erstesToken.seen() ? "ja" : "nein"),
                    MLXClientError::abgebrochen());
                return;
            }
            if (!erstesToken.seen()) {
                if (v - lastWaitLine >= 30) {
                    diagnose(QStringLiteral("warte auf erstes Token seit %1 s \u2013 ").arg(v) + memoryText(container.get(), 0));
                    lastWaitLine = v;
                }
                if (v >= w) {
                    end(QStringLiteral("W\u00c4CHTER: kein erstes Token nach %1 s \u2013 ").arg(v) + memoryText(container.get(), 0),
                        MLXClientError::timeout(v, false));
                    return;
                }
            } else if (v >= 4 * w) {
                end(QStringLiteral("W\u00c4CHTER: Antwort nach %1 s noch nicht fertig \u2013 abgebrochen").arg(v), MLXClientError::timeout(v, true));
                return;
            }
        }
    });
    struct JoinWatchdog {
        std::thread& thread;
        const CancellationToken& done;
        ~JoinWatchdog()
        {
            done.cancel();
            thread.join();
        }
    };
    std::optional<Erzeugung> result;
    {
        JoinWatchdog join { watchdog, watchdogDone };
        result = container->perform([&](qrt::ModelContainer& c) {
            return erzeugen(c, configuration, system, user, images, videos, video ? framesPerClip : 32, cap, loadedTypes, arrived, erstesToken,
                            onToken, stop);
        });
    }
    {
        std::lock_guard lock(outcomeMutex);
        if (outcome)
            throw *outcome;
    }
    if (cancel.isCancelled()) {
        diagnose(QStringLiteral("ABBRUCH durch Benutzer nach %1 s (erstes Token: %2)")
                     .arg(int(m_clock.now() - arrived))
                     .arg(erstesToken.seen() ? "ja" : "nein"));
        throw MLXClientError::abgebrochen();
    }

    LogManager::shared().log(MessageFormat::localizedFormat("Local model response: %1$d tokens (stopped by: %2$@).", result->tokenCount, result->stopReason),
                             LogLevel::info);
    if (result->guardInterventions > 0)
        DebugLog::write(QStringLiteral("JSON-GUARD"), QStringLiteral("Suppressed a premature end token ") + QString::number(result->guardInterventions)
                                                          + QStringLiteral("x so the model finishes its JSON object."));
    CoreChatResult chat;
    chat.text = result->text;
    chat.provider = QStringLiteral("localMLX");
    chat.model = configuration.name();
    chat.tokensIn = promptTokens;
    chat.tokensOut = result->tokenCount;
    chat.stopReason = result->stopReason;
    chat.firstTokenMs = result->firstTokenMs;
    chat.queueMs = result->queueMs;
    return chat;
}

// ---------------------------------------------------------------------------------------------
// Generation

MLXClient::Erzeugung MLXClient::erzeugen(qrt::ModelContainer& container, const qrt::ModelConfiguration& configuration, const std::optional<QString>& system,
                                         const QString& user, const std::vector<QImage>& images,
                                         const std::vector<std::vector<qrt::VideoFrameInput>>& videos, int bilderJeClip, int obergrenze,
                                         const QString& loadedTypes, double arrived, ErstesToken& erstesToken, const TokenCallback& onToken,
                                         const CancellationToken& stop)
{
    const double s0 = m_clock.now();
    auto ms = [](double seconds) { return qint64(seconds * 1000.0); };
    qrt::UserInput input;
    if (system)
        input.messages.push_back({ QStringLiteral("system"), *system, 0, 0 });
    input.messages.push_back({ QStringLiteral("user"), user, int(images.size()), int(videos.size()) });
    input.images = images;
    input.videos = videos;
    const qint64 resize = UserDefaults::standard().integer(QStringLiteral("mlxImageResize"));
    if (resize >= 1)
        input.resize = QSize(int(std::min<qint64>(resize, 16384)), int(std::min<qint64>(resize, 16384)));
    (void)bilderJeClip; // the clips are already cut to this size; the processor takes every frame of a clip

    const bool media = !images.empty() || !videos.empty();
    const double prepStart = m_clock.now();
    if (media)
        diagnose(QStringLiteral("Aufbereitung startet (Prozessor ") + container.processor().typeName() + QLatin1Char(')'));
    const qrt::LMInput prepared = container.processor().prepare(input);
    if (media) {
        QString line = QStringLiteral("Aufbereitung fertig nach %1 ms \u2013 Texttoken %2, Bildform ").arg(ms(m_clock.now() - prepStart)).arg(prepared.tokens.size())
            + shapeText(prepared.image);
        if (prepared.video)
            line += QStringLiteral(" \u00b7 Video ") + shapeText(prepared.video);
        diagnose(line + QStringLiteral(", ") + memoryText(&container, 0));
        if (!images.empty())
            diagnose(QStringLiteral("Bild an die Aufbereitung: %1 \u2013 zur\u00fcck: ").arg(images.size())
                     + (prepared.image ? QStringLiteral("angenommen") : QStringLiteral("KEINES (verworfen)")));
        if (!videos.empty())
            diagnose(QStringLiteral("Video an die Aufbereitung: %1 Clip(s) \u2013 zur\u00fcck: ").arg(videos.size())
                     + (prepared.video ? QStringLiteral("angenommen") : QStringLiteral("KEINES (verworfen)")));
    }
    if ((!images.empty() && !prepared.image) || (!videos.empty() && !prepared.video)) {
        std::optional<QString> reason = visionLoadFailureReason(configuration.name());
        if (!reason)
            reason = MessageFormat::localizedFormat("loaded as %@", loadedTypes);
        throw MLXClientError::modelCannotProcessImages(configuration.name(), reason);
    }

    const qrt::Tokenizer& tokenizer = container.tokenizer();
    const std::set<int32_t> stops = container.stopTokenIds();
    const std::set<int32_t> blocked = gesperrteSondertoken(tokenizer);
    auto idList = [&](const std::set<int32_t>& ids, bool markBreaks) {
        QStringList parts;
        for (int32_t id : ids) {
            const QString text = tokenizer.decode({ id }, false);
            parts << QString::number(id) + QStringLiteral("=\u201e") + (markBreaks ? lineBreaksMarked(text) : text) + QStringLiteral("\u201c");
        }
        return parts.join(QStringLiteral(", "));
    };
    if (!blocked.empty())
        diagnose(QStringLiteral("Gesperrte Sondertoken: ") + idList(blocked, false));
    auto guard = std::make_shared<JSONStopGuard>(stops, blocked, container.sharedTokenizer());
    JSONGuardLogitProcessor processor(guard);

    // Only the sampling part of the chosen parameters applies: the cap limits the answer, the
    // guard is the only logit processor.
    const qrt::GenerateParameters chosen = samplingOverride ? *samplingOverride : jsonGenerateParameters();
    qrt::GenerateParameters parameters;
    parameters.temperature = chosen.temperature;
    parameters.topP = chosen.topP;
    parameters.topK = chosen.topK;
    parameters.minP = chosen.minP;
    parameters.seed = chosen.seed;
    parameters.maxTokens = obergrenze;
    diagnose(QStringLiteral("Sampling: Temperatur ") + shortestFloat(parameters.temperature) + QStringLiteral(", top-p ") + shortestFloat(parameters.topP)
             + QStringLiteral(", top-k ") + QString::number(parameters.topK));
    diagnose(QStringLiteral("Stopp-Token: ") + idList(stops, true) + QStringLiteral(" \u2013 Obergrenze %1 Token").arg(obergrenze));

    const double iteratorStart = m_clock.now();
    diagnose(QStringLiteral("Token-Iterator wird aufgebaut (Prefill) \u2013 ") + memoryText(&container, 0));
    std::unique_ptr<TokenSource> source = m_tokenSource(container, prepared, parameters, &processor, stop);
    const double g0 = m_clock.now();
    diagnose(QStringLiteral("Token-Iterator bereit nach %1 ms \u2013 ").arg(ms(g0 - iteratorStart)) + memoryText(&container, source->cacheBytes()));
    diagnose(QStringLiteral("GENERATE START: Eingabe bereit nach %1 ms seit Erzeugungsbeginn \u2013 jetzt warte ich auf das erste Token (der erste next() rechnet den Prefill)")
                 .arg(ms(g0 - s0)));

    std::vector<int32_t> answer;
    std::optional<double> firstToken;
    double lastProgress = m_clock.now();
    double lastStream = -1e300;
    qsizetype streamed = 0; // characters
    enum { endToken, repetition, tokenLimit } reason = tokenLimit;
    std::optional<int32_t> t = source->next();
    while (t) {
        const int n = int(answer.size());
        if (n >= 96 && n % 48 == 0) {
            const std::vector<int32_t> tail(answer.end() - std::min<size_t>(200, answer.size()), answer.end());
            if (const auto loop = wiederholungErkannt(tokenizer.decode(tail, false))) {
                diagnose(QStringLiteral("WIEDERHOLUNGSSCHLEIFE nach %1 Token (Periode %2): \u201e").arg(n).arg(loop->periode) + lineBreaksMarked(loop->stueck)
                         + QStringLiteral("\u201c \u2013 Erzeugung beendet"));
                reason = repetition;
                break;
            }
        }
        const double now = m_clock.now();
        if (now - lastProgress >= 10.0) {
            lastProgress = now;
            const double seconds = now - g0;
            const QString decoded = tokenizer.decode(answer, false);
            const std::vector<qsizetype> starts = graphemeStarts(decoded);
            const qsizetype chars = qsizetype(starts.size()) - 1;
            const QString last = decoded.mid(starts[size_t(std::max<qsizetype>(0, chars - 160))]);
            diagnose(MessageFormat::fmt(u"l\u00e4uft: %d Token in %.0f s (%.1f Token/s), JSON-W\u00e4chter %dx, Schluss: \u201e%@\u201c", n, seconds,
                                        seconds > 0 ? n / seconds : 0.0, guard->interventions(), lineBreaksMarked(last)));
        }
        if (!firstToken) {
            firstToken = now;
            {
                std::lock_guard lock(erstesToken.mutex);
                erstesToken.at = now;
            }
            diagnose(QStringLiteral("Erstes Token nach %1 ms \u2013 ").arg(ms(now - g0)) + memoryText(&container, source->cacheBytes()));
        }
        if (stops.count(*t)) {
            reason = endToken;
            break;
        }
        answer.push_back(*t);
        if (onToken && now - lastStream > 0.12) {
            const QString decoded = tokenizer.decode(answer, false);
            const std::vector<qsizetype> starts = graphemeStarts(decoded);
            const qsizetype c = qsizetype(starts.size()) - 1;
            if (streamed < c - 6) {
                onToken(decoded.mid(starts[size_t(streamed)], starts[size_t(c - 6)] - starts[size_t(streamed)]));
                streamed = c - 6;
                lastStream = now;
            }
        }
        t = source->next();
    }

    const QString text = ohneSondertoken(tokenizer.decode(answer, false));
    const double seconds = m_clock.now() - g0;
    static const char* reasonTexts[] = { "Stopp-Token gesehen", "Wiederholungsschleife beendet", "OBERGRENZE erreicht, kein Stopp-Token" };
    diagnose(MessageFormat::fmt(u"GENERATE DONE: %d Tokens in %.1f s (%.1f Token/s), %@ \u2013 Spitze %d MB", int(answer.size()), seconds,
                                seconds > 0 ? answer.size() / seconds : 0.0, QString::fromUtf8(reasonTexts[reason]),
                                qint64(statusKilobytes("VmHWM:") / 1024)));
    if (onToken) {
        const std::vector<qsizetype> starts = graphemeStarts(text);
        const qsizetype chars = qsizetype(starts.size()) - 1;
        if (streamed < chars)
            onToken(text.mid(starts[size_t(streamed)]));
    }
    static const char* stopTexts[] = { MessageFormat::catalogueKey("end token"), MessageFormat::catalogueKey("repetition loop"),
                                       MessageFormat::catalogueKey("token limit") };
    Erzeugung result;
    result.text = text;
    result.tokenCount = int(answer.size());
    result.stopReason = MessageFormat::localized(stopTexts[reason]);
    result.guardInterventions = guard->interventions();
    if (firstToken)
        result.firstTokenMs = int(ms(*firstToken - g0));
    result.queueMs = int(ms(s0 - arrived));
    return result;
}
