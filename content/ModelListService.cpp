#include "content/ModelListService.h"

#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "platform/HttpClient.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <QUrlQuery>

#include <algorithm>

namespace ModelListService {

namespace {

// Anthropic's list ends after this many pages at the latest, whatever the server says.
constexpr int maximumPages = 1000;

struct Page {
    QStringList ids;
    bool hasMore = false;
    QString lastId;
};

// The identifiers of one answer; nothing when the body does not decode.
std::optional<Page> decode(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const QJsonValue data = root.value(QLatin1String("data"));
    if (!data.isArray())
        return std::nullopt;
    Page page;
    for (const QJsonValue& model : data.toArray()) {
        if (!model.isObject())
            return std::nullopt;
        const QJsonValue id = model.toObject().value(QLatin1String("id"));
        if (!id.isString())
            return std::nullopt;
        page.ids.append(id.toString());
    }
    page.hasMore = root.value(QLatin1String("has_more")).toBool(false);
    page.lastId = root.value(QLatin1String("last_id")).toString();
    return page;
}

// The body as UTF-8 text, cut to 300 characters; the empty text when it is not valid UTF-8.
QString errorText(const QByteArray& body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return QString();
    return Unicode::graphemePrefix(text, 300);
}

Page fetchPage(const QUrl& url, const std::optional<QString>& apiKey, bool anthropic, const CancellationToken& cancel)
{
    HttpRequest request = HttpRequest::get(url);
    request.timeoutSeconds = 60;
    if (apiKey && !apiKey->isEmpty()) {
        if (anthropic) {
            request.headers.set("x-api-key", apiKey->toUtf8());
            request.headers.set("anthropic-version", "2023-06-01");
        } else {
            request.headers.set("Authorization", "Bearer " + apiKey->toUtf8());
        }
    }
    const HttpResponse response = HttpClient::shared().send(request, cancel);
    if (response.statusCode == 0)
        throw LLMError::emptyResponse();
    if (!response.isSuccess()) {
        if (response.statusCode == 401)
            throw LLMError::unauthorized();
        throw LLMError::httpError(response.statusCode, errorText(response.body));
    }
    std::optional<Page> page = decode(response.body);
    if (!page)
        throw LLMError::emptyResponse();
    return *page;
}

// The URL of the page after the model `lastId`: the list's URL with "after_id" set.
QUrl nextPageURL(const QUrl& url, const QString& lastId)
{
    QUrl next = url;
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("after_id"));
    query.addQueryItem(QStringLiteral("after_id"), QString::fromLatin1(QUrl::toPercentEncoding(lastId)));
    next.setQuery(query);
    return next;
}

} // namespace

QStringList fetchModels(const std::optional<QUrl>& modelsURL, const std::optional<QString>& apiKey, bool anthropic,
                        const CancellationToken& cancel)
{
    if (!modelsURL || !modelsURL->isValid() || modelsURL->isRelative())
        throw LLMError::invalidURL();
    // User name, password and query (which may carry a key) stay out of the log.
    LogManager::shared().log(MessageFormat::localizedFormat("Fetching available models: %@", HttpClient::loggableURL(*modelsURL)),
                             LogLevel::info);

    Page page = fetchPage(*modelsURL, apiKey, anthropic, cancel);
    QStringList ids = page.ids;
    if (anthropic) {
        // Anthropic answers in pages: "has_more" says another follows, asked for with the
        // "after_id" of this page's last model. A server that repeats itself ends the walk.
        QSet<QString> seen;
        for (int pages = 1; page.hasMore && !page.lastId.isEmpty() && pages < maximumPages; ++pages) {
            if (seen.contains(page.lastId))
                break;
            seen.insert(page.lastId);
            page = fetchPage(nextPageURL(*modelsURL, page.lastId), apiKey, anthropic, cancel);
            ids += page.ids;
        }
    }

    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(ids.begin(), ids.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });

    LogManager::shared().log(MessageFormat::localizedFormat("%d model(s) found.", int(ids.size())), LogLevel::success);
    return ids;
}

} // namespace ModelListService
