#include "Quillmark/LLMClient.h"

#include "Quillmark/BuildConfiguration.h"
#include "Quillmark/FoundationModelsClient.h"
#include "Quillmark/LocalModelRoute.h"
#include "Quillmark/SseLineReader.h"
#include "foundation/JsonValues.h"
#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "platform/HttpClient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <exception>
#include <limits>

namespace {

thread_local LLMClient::TokenZaehler* boundZaehler = nullptr;

bool providerNeedsKey(LLMProvider provider)
{
    return provider == LLMProvider::openrouter || provider == LLMProvider::openai || provider == LLMProvider::anthropic;
}

QString keyProviderName(LLMProvider provider)
{
    switch (provider) {
    case LLMProvider::openrouter: return QStringLiteral("OpenRouter");
    case LLMProvider::openai: return QStringLiteral("OpenAI");
    case LLMProvider::anthropic: return QStringLiteral("Anthropic");
    default: return QString();
    }
}

// The key's own text never reaches an error message or a log line.
QString redacted(QString text, const QString& key)
{
    if (!key.isEmpty())
        text.replace(key, QStringLiteral("[key]"));
    return text;
}

std::optional<int> integerValue(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(number);
}

std::optional<QString> stringValue(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// The first element of "choices" when it is a non-empty list of objects.
std::optional<QJsonObject> firstChoice(const QJsonObject& object)
{
    const QJsonValue choices = object.value(QLatin1String("choices"));
    if (!choices.isArray() || choices.toArray().isEmpty())
        return std::nullopt;
    const QJsonValue first = choices.toArray().first();
    if (!first.isObject())
        return std::nullopt;
    return first.toObject();
}

LLMError statusError(int status, const QString& body, const QString& key)
{
    if (status == 401)
        return LLMError::unauthorized();
    return LLMError::httpError(status, redacted(body, key).left(LLMClient::errorTextLength));
}

// What a streamed event's "error" member says (OpenRouter reports failures mid-stream this way).
LLMError eventError(const QJsonValue& error, int status, const QString& key)
{
    int code = status;
    QString message;
    if (error.isObject()) {
        const QJsonObject object = error.toObject();
        if (const std::optional<int> c = integerValue(object.value(QLatin1String("code"))); c && *c >= 100 && *c <= 599)
            code = *c;
        message = object.value(QLatin1String("message")).toString();
        if (message.isEmpty())
            message = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    } else if (error.isString()) {
        message = error.toString();
    } else {
        message = QString::fromUtf8(QJsonDocument(QJsonArray { error }).toJson(QJsonDocument::Compact));
    }
    return LLMError::httpError(code, redacted(message, key).left(LLMClient::errorTextLength));
}

void logAnswer(const CoreChatResult& result, bool withCounts)
{
    LogManager::shared().log(MessageFormat::localizedFormat("API response received (%d characters).",
                                                            qlonglong(Unicode::graphemeCount(result.text))),
                             LogLevel::info);
    if (withCounts && result.tokensIn && result.tokensOut)
        LogManager::shared().log(MessageFormat::localizedFormat("Tokens used: %1$d prompt, %2$d completion.", *result.tokensIn,
                                                                *result.tokensOut),
                                 LogLevel::info);
}

} // namespace

void LLMClient::TokenZaehler::zaehle(const CoreChatResult& result)
{
    std::lock_guard lock(m_mutex);
    if (result.tokensIn) {
        m_rein += *result.tokensIn;
        m_gesehen = true;
    }
    if (result.tokensOut) {
        m_raus += *result.tokensOut;
        m_gesehen = true;
    }
}

int LLMClient::TokenZaehler::rein() const
{
    std::lock_guard lock(m_mutex);
    return m_rein;
}

int LLMClient::TokenZaehler::raus() const
{
    std::lock_guard lock(m_mutex);
    return m_raus;
}

bool LLMClient::TokenZaehler::gesehen() const
{
    std::lock_guard lock(m_mutex);
    return m_gesehen;
}

LLMClient::TokenZaehlerScope::TokenZaehlerScope(std::shared_ptr<TokenZaehler> zaehler)
    : m_zaehler(std::move(zaehler)), m_previous(boundZaehler)
{
    boundZaehler = m_zaehler.get();
}

LLMClient::TokenZaehlerScope::~TokenZaehlerScope()
{
    boundZaehler = m_previous;
}

LLMClient::TokenZaehler* LLMClient::tokenZaehler()
{
    return boundZaehler;
}

LLMClient& LLMClient::shared()
{
    static LLMClient client(HttpClient::shared());
    return client;
}

LLMClient::LLMClient(HttpClient& http) : LLMClient(http, Timeouts()) {}

LLMClient::LLMClient(HttpClient& http, Timeouts timeouts) : m_http(http), m_timeouts(timeouts) {}

bool LLMClient::nimmtTemperatur(const AppSettings& settings)
{
    if (settings.provider != LLMProvider::openai)
        return true;
    const QString model = settings.openaiModel.toLower();
    for (const char* prefix : { "gpt-5", "o1", "o3", "o4" }) {
        if (model.startsWith(QLatin1String(prefix)))
            return false;
    }
    return true;
}

QJsonObject LLMClient::requestBody(const AppSettings& settings, const std::optional<QString>& system, const QString& user,
                                   const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                   const QList<QByteArray>& weitereBilder, bool streamed)
{
    QJsonArray messages;
    if (system)
        messages.append(QJsonObject { { QStringLiteral("role"), QStringLiteral("system") }, { QStringLiteral("content"), *system } });
    // The image and after it the further ones. Further images go only with a first image: they
    // are details of it (the bands of a large form), and without it the text form is sent, as
    // the local model does.
    QList<QByteArray> images;
    if (imageData) {
        images.append(*imageData);
        images.append(weitereBilder);
    }
    if (images.isEmpty()) {
        messages.append(QJsonObject { { QStringLiteral("role"), QStringLiteral("user") }, { QStringLiteral("content"), user } });
    } else {
        QJsonArray parts { QJsonObject { { QStringLiteral("type"), QStringLiteral("text") }, { QStringLiteral("text"), user } } };
        for (const QByteArray& image : images) {
            const QString url = QStringLiteral("data:") + imageMimeType + QStringLiteral(";base64,") + QString::fromLatin1(image.toBase64());
            parts.append(QJsonObject { { QStringLiteral("type"), QStringLiteral("image_url") },
                                       { QStringLiteral("image_url"), QJsonObject { { QStringLiteral("url"), url } } } });
        }
        messages.append(QJsonObject { { QStringLiteral("role"), QStringLiteral("user") }, { QStringLiteral("content"), parts } });
    }

    QJsonObject body { { QStringLiteral("model"), settings.modelId() },
                       { QStringLiteral("messages"), messages },
                       { QStringLiteral("stream"), streamed } };
    if (nimmtTemperatur(settings))
        body.insert(QStringLiteral("temperature"), 0.1);
    if (streamed)
        body.insert(QStringLiteral("stream_options"), QJsonObject { { QStringLiteral("include_usage"), true } });

    const std::variant<QJsonObject, ZusatzparameterFehler> extra = settings.zusatzparameter();
    if (const auto* fehler = std::get_if<ZusatzparameterFehler>(&extra)) {
        LogManager::shared().log(MessageFormat::localizedFormat("Extra parameters are not usable: %@", fehler->beschreibung()),
                                 LogLevel::error);
        throw LLMError::badExtraParameters(fehler->beschreibung());
    }
    const QJsonObject& parameters = std::get<QJsonObject>(extra);
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

CoreChatResult LLMClient::chatViaHTTPDetailed(const AppSettings& settings, const std::optional<QString>& system,
                                              const QString& user, const std::optional<QByteArray>& imageData,
                                              const QString& imageMimeType, const QList<QByteArray>& weitereBilder,
                                              const TokenCallback& onToken, const CancellationToken& cancel)
{
    const std::optional<QUrl> endpoint = settings.endpointURL();
    if (!endpoint)
        throw LLMError::invalidURL();

    const QString key = settings.headerKey().value_or(QString());
    if (providerNeedsKey(settings.provider) && key.isEmpty())
        throw LLMError::missingAPIKey(keyProviderName(settings.provider));

    const bool streamed = bool(onToken);
    const QJsonObject body = requestBody(settings, system, user, imageData, imageMimeType, weitereBilder, streamed);

    HttpRequest request = HttpRequest::post(*endpoint, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json");
    request.connectTimeoutSeconds = m_timeouts.connectSeconds;
    request.timeoutSeconds = m_timeouts.idleSeconds;
    request.totalTimeoutSeconds = m_timeouts.totalSeconds;
    if (!key.isEmpty())
        request.headers.set("Authorization", "Bearer " + key.toUtf8());
    if (settings.provider == LLMProvider::openrouter) {
        request.headers.set("HTTP-Referer", BuildConfiguration::websiteURL().toUtf8());
        request.headers.set("X-Title", "Quillmark");
    }

    LogManager::shared().log(MessageFormat::localizedFormat("API request sent to %1$@ (model: %2$@) …",
                                                            displayName(settings.provider), settings.modelId()),
                             LogLevel::info);
    try {
        if (streamed)
            return stromLesen(request, settings, onToken, key, cancel);
        return plainAnswer(request, settings, key, cancel);
    } catch (const HttpError& error) {
        throw HttpError(error.kind(), redacted(error.detail(), key));
    }
}

CoreChatResult LLMClient::plainAnswer(const HttpRequest& request, const AppSettings& settings, const QString& key,
                                      const CancellationToken& cancel)
{
    const HttpResponse response = m_http.send(request, cancel);
    if (!response.isSuccess())
        throw statusError(response.statusCode, QString::fromUtf8(response.body), key);

    const QJsonDocument document = JsonValues::read(response.body);
    const std::optional<QJsonObject> choice = document.isObject() ? firstChoice(document.object()) : std::nullopt;
    const QJsonValue message = choice ? choice->value(QLatin1String("message")) : QJsonValue();
    const std::optional<QString> content = message.isObject() ? stringValue(message.toObject().value(QLatin1String("content")))
                                                              : std::nullopt;
    if (!content || Unicode::trimmed(*content).isEmpty())
        throw LLMError::emptyResponse();
    const QJsonObject answer = document.object();

    CoreChatResult result;
    result.text = *content;
    result.provider = rawValue(settings.provider);
    result.model = stringValue(answer.value(QLatin1String("model"))).value_or(settings.modelId());
    const QJsonValue usage = answer.value(QLatin1String("usage"));
    if (usage.isObject()) {
        const std::optional<int> in = integerValue(usage.toObject().value(QLatin1String("prompt_tokens")));
        const std::optional<int> out = integerValue(usage.toObject().value(QLatin1String("completion_tokens")));
        if (in && out) {
            result.tokensIn = in;
            result.tokensOut = out;
        }
        const QJsonValue cost = usage.toObject().value(QLatin1String("cost"));
        if (cost.isDouble())
            result.costUSD = cost.toDouble();
    }
    result.stopReason = stringValue(choice->value(QLatin1String("finish_reason")));
    logAnswer(result, true);
    return result;
}

CoreChatResult LLMClient::stromLesen(const HttpRequest& request, const AppSettings& settings, const TokenCallback& onToken,
                                     const QString& key, const CancellationToken& cancel)
{
    CoreChatResult result;
    result.provider = rawValue(settings.provider);
    std::optional<QString> model;
    int status = 0;
    bool failedStatus = false;
    QString errorText;
    bool finished = false;
    std::optional<LLMError> failure;
    std::exception_ptr callbackError;
    QElapsedTimer clock;
    SseLineReader reader;

    const SseLineReader::LineHandler line = [&](QByteArrayView bytes) -> bool {
        if (failedStatus) {
            if (errorText.size() < errorTextLength)
                errorText += QString::fromUtf8(bytes);
            return true;
        }
        if (!bytes.startsWith("data:"))
            return true;
        const QByteArray payload = bytes.sliced(5).trimmed().toByteArray();
        if (payload == "[DONE]") {
            finished = true;
            return false;
        }
        const QJsonDocument document = JsonValues::read(payload);
        if (!document.isObject())
            return true;
        const QJsonObject event = document.object();
        if (event.contains(QLatin1String("error"))) {
            failure = eventError(event.value(QLatin1String("error")), status, key);
            return false;
        }
        if (!model)
            model = stringValue(event.value(QLatin1String("model")));
        if (const std::optional<QJsonObject> choice = firstChoice(event)) {
            const QJsonValue delta = choice->value(QLatin1String("delta"));
            if (delta.isObject()) {
                const std::optional<QString> piece = stringValue(delta.toObject().value(QLatin1String("content")));
                if (piece && !piece->isEmpty()) {
                    if (!result.firstTokenMs)
                        result.firstTokenMs = int(clock.elapsed());
                    result.text += *piece;
                    try {
                        onToken(*piece);
                    } catch (...) {
                        callbackError = std::current_exception();
                        return false;
                    }
                }
            }
            if (const std::optional<QString> reason = stringValue(choice->value(QLatin1String("finish_reason"))))
                result.stopReason = reason;
        }
        const QJsonValue usage = event.value(QLatin1String("usage"));
        if (usage.isObject()) {
            const QJsonObject u = usage.toObject();
            if (const std::optional<int> in = integerValue(u.value(QLatin1String("prompt_tokens"))))
                result.tokensIn = in;
            if (const std::optional<int> out = integerValue(u.value(QLatin1String("completion_tokens"))))
                result.tokensOut = out;
            if (u.value(QLatin1String("cost")).isDouble())
                result.costUSD = u.value(QLatin1String("cost")).toDouble();
        }
        return true;
    };

    bool lineTooLong = false;
    m_http.stream(
        request,
        [&](const HttpResponse& head) {
            status = head.statusCode;
            failedStatus = !head.isSuccess();
            clock.start();
        },
        [&](QByteArrayView chunk) {
            const SseLineReader::Status s = reader.feed(chunk, line);
            lineTooLong = s == SseLineReader::Status::lineTooLong;
            return s == SseLineReader::Status::more;
        },
        cancel);
    if (callbackError)
        std::rethrow_exception(callbackError);
    if (lineTooLong)
        throw HttpError(HttpError::Kind::tooLarge, QStringLiteral("an event line is longer than %1 bytes").arg(SseLineReader::defaultMaximumLineBytes));
    if (!finished && !failure)
        reader.finish(line);
    if (callbackError)
        std::rethrow_exception(callbackError);
    if (failedStatus)
        throw statusError(status, errorText, key);
    if (failure)
        throw *failure;
    if (Unicode::trimmed(result.text).isEmpty())
        throw LLMError::emptyResponse();
    result.model = model.value_or(settings.modelId());
    logAnswer(result, true);
    return result;
}

std::optional<int> LLMClient::countTokens(const QString& text, const CancellationToken& cancel)
{
    switch (AppSettings::current().provider) {
    case LLMProvider::appleIntelligence: return FoundationModelsClient::shared().countTokens(text);
    case LLMProvider::localMLX: return LocalModelRoute::client()->countTokens(text, cancel);
    default: return std::nullopt;
    }
}
