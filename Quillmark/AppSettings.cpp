#include "Quillmark/AppSettings.h"

#include "Quillmark/CuratedMLXModel.h"
#include "foundation/JsonValues.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "platform/SecretStore.h"
#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <algorithm>


QString rawValue(MLXModelSource source)
{
    switch (source) {
    case MLXModelSource::curated: return QStringLiteral("curated");
    case MLXModelSource::custom: return QStringLiteral("custom");
    case MLXModelSource::local: return QStringLiteral("local");
    }
    return QString();
}

std::optional<MLXModelSource> mlxModelSourceFromRawValue(QStringView raw)
{
    for (MLXModelSource source : { MLXModelSource::curated, MLXModelSource::custom, MLXModelSource::local }) {
        if (raw == rawValue(source))
            return source;
    }
    return std::nullopt;
}

ZusatzparameterFehler ZusatzparameterFehler::geschuetzt(QStringList keys)
{
    std::sort(keys.begin(), keys.end());
    return ZusatzparameterFehler(Kind::geschuetzt, std::move(keys));
}

QString ZusatzparameterFehler::beschreibung() const
{
    switch (m_kind) {
    case Kind::keinJSON: return MessageFormat::localized("Not valid JSON.");
    case Kind::keinObjekt: return MessageFormat::localized("Must be a JSON object, e.g. {\"top_p\": 0.9}.");
    case Kind::geschuetzt:
        return MessageFormat::localizedFormat("These fields are set by the app and can't be overridden here: %@.",
                                              m_keys.join(QStringLiteral(", ")));
    }
    return QString();
}

namespace {

// The access keys as read from the secret store, by setting name. A name is missing until it
// was read with the store answering.
struct KeyCache {
    QMutex mutex;
    QHash<QString, QString> values;
};

KeyCache& keyCache()
{
    static KeyCache* cache = new KeyCache;
    return *cache;
}

QString readAccessKey(const QString& name)
{
    KeyCache& cache = keyCache();
    {
        QMutexLocker lock(&cache.mutex);
        const auto found = cache.values.constFind(name);
        if (found != cache.values.constEnd())
            return *found;
    }
    SecretStore& store = SecretStore::shared();
    QString value;
    bool settled = false;
    const std::optional<QString> kept = store.read(name);
    if (const std::optional<QString> left = UserDefaults::standard().string(name)) {
        // A key from before the secret store: move it, and remove it from the file only once the
        // store holds it (while the service does not answer it stays, and the move is tried
        // again with the next snapshot).
        value = kept.value_or(*left);
        if (store.write(name, value) == SecretStore::WriteResult::stored) {
            UserDefaults::standard().remove(name);
            settled = true;
        }
    } else {
        value = kept.value_or(QString());
        settled = store.isAvailable();
    }
    if (settled) {
        QMutexLocker lock(&cache.mutex);
        cache.values.insert(name, value);
    }
    return value;
}

thread_local const AppSettings* boundOverride = nullptr;



QString stringSetting(const UserDefaults& defaults, QLatin1String key, const QString& fallback)
{
    return defaults.string(key).value_or(fallback);
}

// Trimmed of white space and line breaks, trailing slashes removed, "/v1" appended unless there.
QString localBase(const QString& address)
{
    QString base = Unicode::trimmed(address);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.endsWith(QLatin1String("/v1")))
        base += QLatin1String("/v1");
    return base;
}

// Only http and https addresses with a host are used: anything else would send the request (and
// a key) somewhere no setting meant.
std::optional<QUrl> webAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

QMutex cloudMutex;
QHash<LLMProvider, QUrl>& cloudBases()
{
    static QHash<LLMProvider, QUrl> bases;
    return bases;
}

std::optional<QUrl> cloudAddress(LLMProvider provider, const QString& path)
{
    QUrl base = AppSettings::cloudAPIBase(provider);
    QString joined = base.path();
    while (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    base.setPath(joined + path);
    return webAddress(base.toString());
}

QString lastPathPart(const QString& id)
{
    const QStringList parts = id.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? id : parts.last();
}

// The local model folder remembered as a plain path; nothing when none is stored or it is gone.
std::optional<QString> localModelFolder()
{
    const QVariant stored = UserDefaults::standard().object(SettingsKeys::mlxLocalModelBookmark);
    QString path;
    if (stored.typeId() == QMetaType::QByteArray)
        path = QString::fromUtf8(stored.toByteArray());
    else if (stored.typeId() == QMetaType::QString)
        path = stored.toString();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return std::nullopt;
    return QDir::cleanPath(path);
}

QString formatNumber(const QJsonValue& value)
{
    const QVariant number = value.toVariant();
    if (number.typeId() == QMetaType::Double) {
        const double d = number.toDouble();
        QString text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf"))
            && !text.contains(QLatin1String("nan")))
            text += QLatin1String(".0");
        return text;
    }
    return QString::number(number.toLongLong());
}

} // namespace

AppSettings AppSettings::current()
{
    if (boundOverride)
        return *boundOverride;
    return stored();
}

AppSettings AppSettings::stored() { return read(true); }

AppSettings AppSettings::withoutAccessKeys() { return read(false); }

AppSettings AppSettings::read(bool withAccessKeys)
{
    const auto readAccessKey = [withAccessKeys](const QString& name) {
        return withAccessKeys ? ::readAccessKey(name) : QString();
    };
    const UserDefaults& defaults = UserDefaults::standard();
    AppSettings s;
    s.provider = llmProviderFromRawValue(stringSetting(defaults, SettingsKeys::provider, QString()))
                     .value_or(LLMProvider::localMLX);
    s.ollamaURL = stringSetting(defaults, SettingsKeys::ollamaURL, s.ollamaURL);
    s.ollamaModel = stringSetting(defaults, SettingsKeys::ollamaModel, s.ollamaModel);
    s.lmstudioURL = stringSetting(defaults, SettingsKeys::lmstudioURL, s.lmstudioURL);
    s.lmstudioModel = stringSetting(defaults, SettingsKeys::lmstudioModel, s.lmstudioModel);
    s.lmstudioAPIKey = readAccessKey(SettingsKeys::lmstudioAPIKey);
    s.openrouterAPIKey = readAccessKey(SettingsKeys::openrouterAPIKey);
    s.openrouterModel = stringSetting(defaults, SettingsKeys::openrouterModel, s.openrouterModel);
    s.openrouterProviderOnly = stringSetting(defaults, SettingsKeys::openrouterProviderOnly, QString());
    const QVariant fallbacks = defaults.object(SettingsKeys::openrouterAllowFallbacks);
    s.openrouterAllowFallbacks = fallbacks.typeId() == QMetaType::Bool ? fallbacks.toBool() : true;
    s.ollamaExtraParams = stringSetting(defaults, SettingsKeys::ollamaExtraParams, QString());
    s.lmstudioExtraParams = stringSetting(defaults, SettingsKeys::lmstudioExtraParams, QString());
    s.openrouterExtraParams = stringSetting(defaults, SettingsKeys::openrouterExtraParams, QString());
    s.openaiAPIKey = readAccessKey(SettingsKeys::openaiAPIKey);
    s.openaiModel = stringSetting(defaults, SettingsKeys::openaiModel, s.openaiModel);
    s.openaiExtraParams = stringSetting(defaults, SettingsKeys::openaiExtraParams, QString());
    s.anthropicAPIKey = readAccessKey(SettingsKeys::anthropicAPIKey);
    s.anthropicModel = stringSetting(defaults, SettingsKeys::anthropicModel, s.anthropicModel);
    s.anthropicExtraParams = stringSetting(defaults, SettingsKeys::anthropicExtraParams, QString());
    s.sendImageToLLM = defaults.boolValue(SettingsKeys::sendImageToLLM);
    s.refineOCRWithModel = defaults.boolValue(SettingsKeys::refineOCRWithModel);
    if (const std::optional<QString> prompt = defaults.string(SettingsKeys::pdfPromptTemplate))
        s.pdfPromptTemplate = *prompt;
    else
        s.pdfPromptTemplate = LocalizedContent::table(AppLanguage::current()).mainPrompt;
    s.mlxModelSource = mlxModelSourceFromRawValue(stringSetting(defaults, SettingsKeys::mlxModelSource, QString()))
                           .value_or(MLXModelSource::curated);
    s.mlxModelID = stringSetting(defaults, SettingsKeys::mlxModelID, s.mlxModelID);
    s.mlxModelIsVision = defaults.boolValue(SettingsKeys::mlxModelIsVision);
    s.sidecarFormat = sidecarFormatFromRawValue(stringSetting(defaults, SettingsKeys::sidecarFormat, QString()))
                          .value_or(SidecarFormat::none);
    return s;
}

AppSettings::Override::Override(AppSettings settings)
    : m_settings(std::make_shared<const AppSettings>(std::move(settings))), m_previous(boundOverride)
{
    boundOverride = m_settings.get();
}

AppSettings::Override::~Override()
{
    boundOverride = m_previous;
}

bool AppSettings::modelSupportsImages() const
{
    switch (provider) {
    case LLMProvider::appleIntelligence:
        return false;
    case LLMProvider::localMLX:
        if (mlxModelSource != MLXModelSource::local) {
            if (const CuratedMLXModel* entry = CuratedMLXModel::find(mlxModelID))
                return entry->isVision;
        }
        return mlxModelIsVision;
    case LLMProvider::ollama:
    case LLMProvider::lmstudio:
    case LLMProvider::openrouter:
    case LLMProvider::openai:
    case LLMProvider::anthropic:
        return sendImageToLLM;
    }
    return false;
}

QString AppSettings::displayModelName() const
{
    const QString dot = QStringLiteral(" \u00b7 ");
    switch (provider) {
    case LLMProvider::appleIntelligence:
        return MessageFormat::localized("System model (on-device)");
    case LLMProvider::ollama: return QStringLiteral("Ollama") + dot + ollamaModel;
    case LLMProvider::lmstudio: return QStringLiteral("LM Studio") + dot + lmstudioModel;
    case LLMProvider::openrouter: return QStringLiteral("OpenRouter") + dot + openrouterModel;
    case LLMProvider::openai: return QStringLiteral("OpenAI") + dot + openaiModel;
    case LLMProvider::anthropic: return QStringLiteral("Anthropic") + dot + anthropicModel;
    case LLMProvider::localMLX:
        if (mlxModelSource == MLXModelSource::local) {
            if (const std::optional<QString> folder = localModelFolder())
                return QFileInfo(*folder).fileName();
            return MessageFormat::localized("Local Folder");
        }
        if (const CuratedMLXModel* entry = CuratedMLXModel::find(mlxModelID))
            return entry->displayName;
        return lastPathPart(mlxModelID);
    }
    return QString();
}

QString AppSettings::modelId() const
{
    switch (provider) {
    case LLMProvider::appleIntelligence: return QStringLiteral("Apple Intelligence");
    case LLMProvider::localMLX: return mlxModelID;
    case LLMProvider::ollama: return ollamaModel;
    case LLMProvider::lmstudio: return lmstudioModel;
    case LLMProvider::openrouter: return openrouterModel;
    case LLMProvider::openai: return openaiModel;
    case LLMProvider::anthropic: return anthropicModel;
    }
    return QString();
}

std::optional<QString> AppSettings::apiKey() const
{
    const QString* key = nullptr;
    switch (provider) {
    case LLMProvider::lmstudio: key = &lmstudioAPIKey; break;
    case LLMProvider::openrouter: key = &openrouterAPIKey; break;
    case LLMProvider::openai: key = &openaiAPIKey; break;
    case LLMProvider::anthropic: key = &anthropicAPIKey; break;
    default: break;
    }
    if (!key || key->isEmpty())
        return std::nullopt;
    return *key;
}

// The provider's address of a resource below its API version ("/chat/completions", "/models").
std::optional<QString> AppSettings::headerKey() const
{
    const QString key = Unicode::trimmed(apiKey().value_or(QString()));
    if (key.isEmpty())
        return std::nullopt;
    for (const QChar c : key) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return key;
}

std::optional<QUrl> AppSettings::apiAddress(const QString& resource) const
{
    switch (provider) {
    case LLMProvider::ollama: return webAddress(localBase(ollamaURL) + resource);
    case LLMProvider::lmstudio: return webAddress(localBase(lmstudioURL) + resource);
    case LLMProvider::openrouter: return cloudAddress(provider, QStringLiteral("/api/v1") + resource);
    case LLMProvider::openai:
    case LLMProvider::anthropic: return cloudAddress(provider, QStringLiteral("/v1") + resource);
    default: return std::nullopt;
    }
}

std::optional<QUrl> AppSettings::endpointURL() const
{
    return apiAddress(QStringLiteral("/chat/completions"));
}

std::optional<QUrl> AppSettings::modelsURL() const
{
    return apiAddress(QStringLiteral("/models"));
}

const QSet<QString>& AppSettings::geschuetzteFelder()
{
    static const QSet<QString> keys { QStringLiteral("model"), QStringLiteral("messages"), QStringLiteral("stream"),
                                      QStringLiteral("stream_options") };
    return keys;
}

std::variant<QJsonObject, ZusatzparameterFehler> AppSettings::zusatzparameter() const
{
    QString text;
    switch (provider) {
    case LLMProvider::ollama: text = ollamaExtraParams; break;
    case LLMProvider::lmstudio: text = lmstudioExtraParams; break;
    case LLMProvider::openrouter: text = openrouterExtraParams; break;
    case LLMProvider::openai: text = openaiExtraParams; break;
    case LLMProvider::anthropic: text = anthropicExtraParams; break;
    default: break;
    }
    text = Unicode::trimmed(text);
    QJsonObject object;
    if (!text.isEmpty()) {
        QJsonParseError error {};
        const QJsonDocument document = JsonValues::read(text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || document.isNull())
            return ZusatzparameterFehler::keinJSON();
        if (!document.isObject())
            return ZusatzparameterFehler::keinObjekt();
        object = document.object();
        QStringList protectedKeys;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (geschuetzteFelder().contains(it.key()))
                protectedKeys.append(it.key());
        }
        if (!protectedKeys.isEmpty())
            return ZusatzparameterFehler::geschuetzt(protectedKeys);
    }
    if (provider != LLMProvider::openrouter)
        return object;

    QStringList only;
    for (const QString& part : openrouterProviderOnly.split(QLatin1Char(','))) {
        qsizetype from = 0;
        qsizetype to = part.size();
        while (from < to && (part[from] == QLatin1Char(' ') || part[from] == QLatin1Char('\t')))
            ++from;
        while (to > from && (part[to - 1] == QLatin1Char(' ') || part[to - 1] == QLatin1Char('\t')))
            --to;
        if (to > from)
            only.append(part.mid(from, to - from));
    }
    QJsonObject routing = object.value(QLatin1String("provider")).toObject();
    if (!only.isEmpty())
        routing.insert(QStringLiteral("only"), QJsonArray::fromStringList(only));
    if (!openrouterAllowFallbacks)
        routing.insert(QStringLiteral("allow_fallbacks"), false);
    if (!routing.isEmpty())
        object.insert(QStringLiteral("provider"), routing);
    return object;
}

QString AppSettings::alsText(const QJsonValue& value, int einzug)
{
    const QString closing(einzug, QLatin1Char(' '));
    const QString member(einzug + 2, QLatin1Char(' '));
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::String: {
        QString text = value.toString();
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    case QJsonValue::Double:
        return formatNumber(value);
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty())
            return QStringLiteral("[]");
        QStringList lines;
        for (const QJsonValue& element : array)
            lines.append(member + alsText(element, einzug + 2));
        return QLatin1String("[\n") + lines.join(QLatin1String(",\n")) + QLatin1Char('\n') + closing + QLatin1Char(']');
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.isEmpty())
            return QStringLiteral("{}");
        QStringList lines;
        for (const auto& [key, element] : JsonValues::membersInCodePointOrder(object))
            lines.append(member + QLatin1Char('"') + key + QLatin1String("\": ") + alsText(element, einzug + 2));
        return QLatin1String("{\n") + lines.join(QLatin1String(",\n")) + QLatin1Char('\n') + closing + QLatin1Char('}');
    }
    default:
        return QStringLiteral("null");
    }
}

QUrl AppSettings::cloudAPIBase(LLMProvider provider)
{
    {
        QMutexLocker lock(&cloudMutex);
        const QUrl set = cloudBases().value(provider);
        if (!set.isEmpty())
            return set;
    }
    switch (provider) {
    case LLMProvider::openrouter: return QUrl(QStringLiteral("https://openrouter.ai"));
    case LLMProvider::openai: return QUrl(QStringLiteral("https://api.openai.com"));
    case LLMProvider::anthropic: return QUrl(QStringLiteral("https://api.anthropic.com"));
    default: return QUrl();
    }
}

void AppSettings::setCloudAPIBase(LLMProvider provider, const QUrl& base)
{
    QMutexLocker lock(&cloudMutex);
    if (base.isEmpty())
        cloudBases().remove(provider);
    else
        cloudBases().insert(provider, base);
}

bool AppSettings::storeAccessKey(const QString& name, const QString& value)
{
    const SecretStore::WriteResult result = SecretStore::shared().write(name, value);
    if (result == SecretStore::WriteResult::stored && UserDefaults::standard().hasStoredValue(name))
        UserDefaults::standard().remove(name);
    KeyCache& cache = keyCache();
    QMutexLocker lock(&cache.mutex);
    cache.values.insert(name, value);
    return result == SecretStore::WriteResult::stored;
}

void AppSettings::preloadAccessKeys()
{
    for (QLatin1String name : { SettingsKeys::lmstudioAPIKey, SettingsKeys::openrouterAPIKey, SettingsKeys::openaiAPIKey,
                                SettingsKeys::anthropicAPIKey })
        readAccessKey(name);
}

void AppSettings::reloadAccessKeys()
{
    KeyCache& cache = keyCache();
    QMutexLocker lock(&cache.mutex);
    cache.values.clear();
}
