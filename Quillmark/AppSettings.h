#pragma once

#include "Quillmark/CuratedMLXModel.h"
#include "foundation/LLMProvider.h"
#include "foundation/SidecarFormat.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <variant>

// Where the local model comes from. The raw value is what the settings keep.
enum class MLXModelSource { curated, custom, local };
QString rawValue(MLXModelSource source);               // "curated", "custom", "local"
std::optional<MLXModelSource> mlxModelSourceFromRawValue(QStringView raw); // exact match

// Why the extra request parameters of a provider cannot be used.
class ZusatzparameterFehler {
public:
    enum class Kind { keinJSON, keinObjekt, geschuetzt };

    static ZusatzparameterFehler keinJSON() { return ZusatzparameterFehler(Kind::keinJSON, {}); }
    static ZusatzparameterFehler keinObjekt() { return ZusatzparameterFehler(Kind::keinObjekt, {}); }
    // The protected keys the object sets, sorted ascending.
    static ZusatzparameterFehler geschuetzt(QStringList keys);

    Kind kind() const { return m_kind; }
    const QStringList& keys() const { return m_keys; }
    // The user-facing text.
    QString beschreibung() const;

    bool operator==(const ZusatzparameterFehler&) const = default;

private:
    ZusatzparameterFehler(Kind kind, QStringList keys) : m_kind(kind), m_keys(std::move(keys)) {}
    Kind m_kind;
    QStringList m_keys;
};

// One consistent reading of every setting (a default-constructed value holds what applies when
// nothing is stored, but for the naming prompt, which depends on the content language) that decides how a model request is made. Each request
// takes a fresh snapshot with current() and works on that value, so edits during a request only
// affect later ones. A snapshot is an immutable value; pass it between threads freely.
//
// The four access keys live in the secret store (one item per setting name). They are read once
// per process, off the GUI thread, and kept in memory; storeAccessKey() updates both. A key still
// found in the settings file is moved into the secret store on its first reading (and stays in the
// file, still used, while the store cannot take it; the move is tried again with the next
// snapshot).
struct AppSettings {
    // Nothing stored means the local model: the on-device choice that works on Linux.
    LLMProvider provider = LLMProvider::localMLX;
    QString ollamaURL = QStringLiteral("http://127.0.0.1:11434");
    QString ollamaModel = QStringLiteral("llama3");
    QString lmstudioURL = QStringLiteral("http://127.0.0.1:1234");
    QString lmstudioModel = QStringLiteral("local-model");
    QString lmstudioAPIKey;
    QString openrouterAPIKey;
    QString openrouterModel = QStringLiteral("meta-llama/llama-3.3-70b-instruct");
    QString openrouterProviderOnly;
    bool openrouterAllowFallbacks = true;
    QString ollamaExtraParams;
    QString lmstudioExtraParams;
    QString openrouterExtraParams;
    QString openaiAPIKey;
    QString openaiModel = QStringLiteral("gpt-5");
    QString openaiExtraParams;
    QString anthropicAPIKey;
    QString anthropicModel = QStringLiteral("claude-sonnet-5-5");
    QString anthropicExtraParams;
    bool sendImageToLLM = false;
    bool refineOCRWithModel = false;
    QString pdfPromptTemplate;
    MLXModelSource mlxModelSource = MLXModelSource::curated;
    QString mlxModelID = CuratedMLXModel::defaultText().id;
    bool mlxModelIsVision = false;
    SidecarFormat sidecarFormat = SidecarFormat::none;

    bool operator==(const AppSettings&) const = default;

    // The override bound on this thread, else a snapshot of the stored settings. Reads the secret
    // store on the first call of the process: not on the GUI thread.
    static AppSettings current();
    // The stored settings, ignoring any override.
    static AppSettings stored();
    // The stored settings with empty access keys: never waits for the secret store, so the
    // windows may read model names and formats on the GUI thread.
    static AppSettings withoutAccessKeys();

    // Binds a snapshot for the current thread while the scope lives: every current() on this
    // thread returns it. Scopes nest; the innermost wins.
    class Override {
    public:
        explicit Override(AppSettings settings);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        std::shared_ptr<const AppSettings> m_settings;
        const AppSettings* m_previous;
    };

    // Whether the chosen model takes images.
    bool modelSupportsImages() const;
    // The chosen model as shown in the window header and in error texts.
    QString displayModelName() const;
    // The model id of the chosen provider ("Apple Intelligence" for the system model).
    QString modelId() const;
    // The chosen provider's access key, untrimmed; nothing when empty or not used by it.
    std::optional<QString> apiKey() const;
    // The key as it may go into a header: trimmed of white space and line breaks; nothing when
    // that leaves nothing or a control character (a pasted "key\n" must not end a header early).
    std::optional<QString> headerKey() const;
    // Chat-completions and model-list addresses (http or https with a host); nothing for the
    // on-device providers and for addresses that do not parse.
    std::optional<QUrl> endpointURL() const;
    std::optional<QUrl> modelsURL() const;
    std::optional<QUrl> apiAddress(const QString& resource) const;
    // The chosen provider's extra request parameters, merged with OpenRouter's routing.
    std::variant<QJsonObject, ZusatzparameterFehler> zusatzparameter() const;

    // Request-body keys the extra parameters may not set.
    static const QSet<QString>& geschuetzteFelder();
    // A parsed JSON value as indented text, members indented by einzug + 2.
    static QString alsText(const QJsonValue& value, int einzug);

    // Writes an access key (one of the four setting names) to the secret store and to the copy in
    // memory; an empty value removes it. Returns false when the store keeps it for this run only.
    static bool storeAccessKey(const QString& name, const QString& value);
    // Reads the four access keys into memory (start-up calls it off the GUI thread, so later
    // snapshots there do not wait for the secret store).
    static void preloadAccessKeys();
    // Forgets the keys kept in memory; the next snapshot reads the secret store again.
    static void reloadAccessKeys();

    // The base address of a cloud provider's public API ("https://openrouter.ai"). Another base
    // (a gateway, a test server) may be set for the process; an empty URL restores the public one.
    static QUrl cloudAPIBase(LLMProvider provider);
    static void setCloudAPIBase(LLMProvider provider, const QUrl& base);

private:
    static AppSettings read(bool withAccessKeys);
};
