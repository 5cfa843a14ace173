#include "Quillmark/ContextLengthService.h"

#include "foundation/JsonValues.h"
#include "foundation/UserDefaults.h"
#include "platform/HttpClient.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <mutex>
#include <utility>

namespace {

struct Row {
    const char* key;
    int tokens;
};

// Searched in order; a key matches anywhere in the lower-cased model id, so the more specific
// keys stand before the shorter ones they contain.
constexpr std::array<Row, 29> knownModels { {
    { "gemma-4", 32768 }, { "gemma-3n", 32768 }, { "gemma-3", 131072 }, { "gemma-2", 8192 }, { "gemma", 8192 },
    { "llama-3.1", 131072 }, { "llama-3.2", 131072 }, { "llama-3.3", 131072 }, { "llama-3", 8192 }, { "llama3", 8192 },
    { "qwen3", 32768 }, { "qwen2.5", 32768 }, { "qwen2", 32768 }, { "qwen", 32768 },
    { "mistral", 32768 }, { "mixtral", 32768 }, { "ministral", 131072 },
    { "phi-4", 16384 }, { "phi-3.5", 131072 }, { "phi-3", 4096 },
    { "deepseek", 131072 }, { "gpt-4o", 128000 }, { "gpt-4.1", 1000000 }, { "gpt-5", 400000 }, { "o3", 200000 },
    { "claude", 200000 }, { "gemini", 1000000 }, { "smollm", 8192 }, { "granite", 131072 },
} };

struct Cached {
    ContextLengthService::Window window;
    // Set when the answer stands in for a provider query that gave nothing.
    std::optional<std::chrono::steady_clock::time_point> askAgainAfter;
};

struct State {
    std::mutex mutex;
    QHash<QString, Cached> cache;
    std::function<std::chrono::steady_clock::time_point()> clock;
};

State& state()
{
    static State* s = new State;
    return *s;
}

std::chrono::steady_clock::time_point now()
{
    State& s = state();
    std::function<std::chrono::steady_clock::time_point()> clock;
    {
        std::lock_guard lock(s.mutex);
        clock = s.clock;
    }
    return clock ? clock() : std::chrono::steady_clock::now();
}

std::optional<int> integerValue(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || std::abs(number) > 2147483647.0)
        return std::nullopt;
    return int(number);
}

std::optional<int> ollamaWindow(const AppSettings& settings, const CancellationToken& cancel)
{
    const std::optional<QUrl> endpoint = settings.endpointURL();
    if (!endpoint)
        return std::nullopt;
    QString root = endpoint->toString();
    root.remove(QLatin1String("/v1/chat/completions"));
    root.remove(QLatin1String("/chat/completions"));
    QUrl url(root);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + QLatin1String("api/show"));

    const QByteArray body = QJsonDocument(QJsonObject { { QStringLiteral("model"), settings.ollamaModel } }).toJson(QJsonDocument::Compact);
    HttpRequest request = HttpRequest::post(url, body, "application/json");
    request.timeoutSeconds = 60;
    try {
        const HttpResponse response = HttpClient::shared().send(request, cancel);
        const QJsonObject info = JsonValues::read(response.body).object().value(QLatin1String("model_info")).toObject();
        for (auto it = info.constBegin(); it != info.constEnd(); ++it) {
            if (it.key().endsWith(QLatin1String(".context_length"))) {
                if (const std::optional<int> tokens = integerValue(it.value()))
                    return tokens;
            }
        }
    } catch (const HttpError&) {
    }
    return std::nullopt;
}

std::optional<int> openRouterWindow(const AppSettings& settings, const CancellationToken& cancel)
{
    const std::optional<QUrl> url = settings.modelsURL();
    if (!url)
        return std::nullopt;
    HttpRequest request = HttpRequest::get(*url);
    request.timeoutSeconds = 60;
    if (const std::optional<QString> key = settings.headerKey())
        request.headers.set("Authorization", "Bearer " + key->toUtf8());
    try {
        const HttpResponse response = HttpClient::shared().send(request, cancel);
        const QJsonArray data = JsonValues::read(response.body).object().value(QLatin1String("data")).toArray();
        for (const QJsonValue& entry : data) {
            const QJsonObject model = entry.toObject();
            if (model.value(QLatin1String("id")).toString() == settings.openrouterModel && model.value(QLatin1String("id")).isString())
                return integerValue(model.value(QLatin1String("context_length")));
        }
    } catch (const HttpError&) {
    }
    return std::nullopt;
}

ContextLengthService::Window fromTable(const QString& modelId)
{
    if (const std::optional<int> tokens = ContextLengthService::knownWindow(modelId))
        return { *tokens, QStringLiteral("table") };
    return { ContextLengthService::defaultTokens, QStringLiteral("default") };
}

Cached resolve(const AppSettings& settings, const CancellationToken& cancel)
{
    using ContextLengthService::Window;
    std::optional<int> asked;
    switch (settings.provider) {
    case LLMProvider::appleIntelligence:
        return { Window { 4096, QStringLiteral("provider") }, std::nullopt };
    case LLMProvider::ollama:
        asked = ollamaWindow(settings, cancel);
        break;
    case LLMProvider::openrouter:
        asked = openRouterWindow(settings, cancel);
        break;
    default:
        return { fromTable(settings.modelId()), std::nullopt };
    }
    if (asked)
        return { Window { *asked, QStringLiteral("provider") }, std::nullopt };
    return { fromTable(settings.modelId()), now() + ContextLengthService::requeryInterval };
}

} // namespace

namespace ContextLengthService {

QString overrideKey(LLMProvider provider)
{
    return QStringLiteral("contextWindowOverride.") + rawValue(provider);
}

std::optional<int> knownWindow(const QString& modelId)
{
    const QString id = modelId.toLower();
    for (const Row& row : knownModels) {
        if (id.contains(QLatin1String(row.key)))
            return row.tokens;
    }
    return std::nullopt;
}

Window window(const AppSettings& settings, const CancellationToken& cancel)
{
    const QString cacheKey = rawValue(settings.provider) + QLatin1Char('|') + settings.modelId();
    const QVariant stored = UserDefaults::standard().object(overrideKey(settings.provider));
    const int type = stored.typeId();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double || type == QMetaType::UInt
        || type == QMetaType::ULongLong) {
        const double value = std::trunc(stored.toDouble());
        if (value > 0)
            return { int(std::min(value, 2147483647.0)), QStringLiteral("override") };
    }

    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        const auto found = s.cache.constFind(cacheKey);
        if (found != s.cache.constEnd()) {
            const bool stale = found->askAgainAfter && (s.clock ? s.clock() : std::chrono::steady_clock::now()) >= *found->askAgainAfter;
            if (!stale)
                return found->window;
        }
    }
    const Cached resolved = resolve(settings, cancel);
    std::lock_guard lock(s.mutex);
    s.cache.insert(cacheKey, resolved);
    return resolved.window;
}

void setClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
}

void clearCache()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.cache.clear();
}

} // namespace ContextLengthService
