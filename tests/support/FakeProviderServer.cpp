/*
 * Turns a stored answer or failure into the JSON or event stream of one provider and sends it
 * through the embedded TestHttpServer. The constructor makes serve() the server's handler; it
 * looks at the path first, then at a stored failure, then at the request's "stream" field.
 * answer() and fail() only store what later requests read, so a test calls them before the request
 * they are meant for. The static body builders depend on their arguments alone, so a test can get
 * the same bytes without a request.
 */
#include "support/FakeProviderServer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The compact form has no line breaks, which the event stream relies on: a newline inside the JSON
// would cut one "data:" line in two.
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Unset counts are left out, not sent as 0, and the total needs both: 12 and 3 give total_tokens
// 15. An empty result tells the callers to send no usage at all.
QJsonObject usage(FakeProviderServer::Flavor flavor, const FakeProviderServer::Answer& answer)
{
    QJsonObject u;
    if (answer.promptTokens)
        u.insert(QStringLiteral("prompt_tokens"), *answer.promptTokens);
    if (answer.completionTokens)
        u.insert(QStringLiteral("completion_tokens"), *answer.completionTokens);
    if (answer.promptTokens && answer.completionTokens)
        u.insert(QStringLiteral("total_tokens"), *answer.promptTokens + *answer.completionTokens);
    // A cost set for another flavour is ignored. OpenRouter with a cost but no counts still gets a
    // usage object.
    if (flavor == FakeProviderServer::Flavor::openrouter && answer.cost)
        u.insert(QStringLiteral("cost"), *answer.cost);
    return u;
}

// The fields every chunk of the flavour carries besides "choices" and "usage".
QJsonObject chunkHead(FakeProviderServer::Flavor flavor, const FakeProviderServer::Answer& answer, const char* object)
{
    QJsonObject head { { QStringLiteral("id"), QStringLiteral("chatcmpl-7f3a") },
                       { QStringLiteral("object"), QLatin1String(object) },
                       { QStringLiteral("created"), 1767225600 },
                       { QStringLiteral("model"), answer.model } };
    switch (flavor) {
    case FakeProviderServer::Flavor::ollama: head.insert(QStringLiteral("system_fingerprint"), QStringLiteral("fp_ollama")); break;
    case FakeProviderServer::Flavor::lmstudio: head.insert(QStringLiteral("system_fingerprint"), answer.model); break;
    case FakeProviderServer::Flavor::openrouter: head.insert(QStringLiteral("provider"), QStringLiteral("Fireworks")); break;
    case FakeProviderServer::Flavor::openai: head.insert(QStringLiteral("system_fingerprint"), QStringLiteral("fp_5d0e")); break;
    case FakeProviderServer::Flavor::anthropic: break;
    }
    return head;
}

} // namespace

FakeProviderServer::FakeProviderServer(Flavor flavor) : m_flavor(flavor)
{
    m_http.setHandler([this](TestHttpServer::Exchange& exchange) { serve(exchange); });
}

QUrl FakeProviderServer::root() const
{
    QUrl url = m_http.url(QStringLiteral("/"));
    // Without the "/" a path can be appended directly: "/v1/chat/completions" does not end up
    // behind a double slash.
    url.setPath(QString());
    return url;
}

QByteArray FakeProviderServer::chatPath() const
{
    return m_flavor == Flavor::openrouter ? "/api/v1/chat/completions" : "/v1/chat/completions";
}

// The default answer with its two pieces gives a role chunk, two content chunks and a finishing
// chunk; for OpenAI a fifth event carries the usage before [DONE].
QByteArray FakeProviderServer::streamBody(Flavor flavor, const Answer& answer)
{
    QByteArray out;
    // The blank line ends an event in SSE; without it a reader would go on collecting lines.
    const auto event = [&](const QJsonObject& object) { out += "data: " + compact(object) + "\n\n"; };
    // Lines that start with a colon are SSE comments, which a client has to skip and not parse as
    // JSON.
    if (flavor == Flavor::openrouter)
        out += ": OPENROUTER PROCESSING\n\n: OPENROUTER PROCESSING\n\n";

    const auto choice = [](const QJsonObject& delta, const QJsonValue& finish) {
        return QJsonArray { QJsonObject { { QStringLiteral("index"), 0 }, { QStringLiteral("delta"), delta },
                                          { QStringLiteral("finish_reason"), finish } } };
    };
    QJsonObject first = chunkHead(flavor, answer, "chat.completion.chunk");
    first.insert(QStringLiteral("choices"), choice(QJsonObject { { QStringLiteral("role"), QStringLiteral("assistant") },
                                                                 { QStringLiteral("content"), QString() } },
                                                   QJsonValue::Null));
    event(first);
    for (const QString& piece : answer.pieces) {
        QJsonObject chunk = chunkHead(flavor, answer, "chat.completion.chunk");
        chunk.insert(QStringLiteral("choices"), choice(QJsonObject { { QStringLiteral("content"), piece } }, QJsonValue::Null));
        event(chunk);
    }
    QJsonObject last = chunkHead(flavor, answer, "chat.completion.chunk");
    last.insert(QStringLiteral("choices"), choice(QJsonObject {}, answer.finishReason));
    const QJsonObject counts = usage(flavor, answer);
    if (flavor == Flavor::openai || flavor == Flavor::lmstudio || flavor == Flavor::ollama) {
        // These send the usage as one more event with an empty "choices" list.
        event(last);
        if (!counts.isEmpty()) {
            QJsonObject tail = chunkHead(flavor, answer, "chat.completion.chunk");
            tail.insert(QStringLiteral("choices"), QJsonArray {});
            tail.insert(QStringLiteral("usage"), counts);
            event(tail);
        }
    } else {
        // The remaining flavours carry the usage inside the finishing chunk, next to the finish
        // reason.
        if (!counts.isEmpty())
            last.insert(QStringLiteral("usage"), counts);
        event(last);
    }
    out += "data: [DONE]\n\n";
    return out;
}

// The pieces are joined with nothing between them, so the text equals what a client gets by adding
// up the streamed deltas.
QByteArray FakeProviderServer::plainBody(Flavor flavor, const Answer& answer)
{
    QJsonObject body = chunkHead(flavor, answer, "chat.completion");
    body.insert(QStringLiteral("choices"),
                QJsonArray { QJsonObject { { QStringLiteral("index"), 0 },
                                           { QStringLiteral("message"), QJsonObject { { QStringLiteral("role"), QStringLiteral("assistant") },
                                                                                      { QStringLiteral("content"), answer.pieces.join(QString()) } } },
                                           { QStringLiteral("finish_reason"), answer.finishReason } } });
    const QJsonObject counts = usage(flavor, answer);
    if (!counts.isEmpty())
        body.insert(QStringLiteral("usage"), counts);
    return compact(body);
}

QByteArray FakeProviderServer::errorBody(Flavor flavor, int status, const QString& message)
{
    if (flavor == Flavor::ollama)
        return compact(QJsonObject { { QStringLiteral("error"), QJsonObject { { QStringLiteral("message"), message },
                                                                            { QStringLiteral("type"), QStringLiteral("api_error") } } } });
    if (flavor == Flavor::openrouter)
        return compact(QJsonObject { { QStringLiteral("error"), QJsonObject { { QStringLiteral("message"), message },
                                                                            { QStringLiteral("code"), status } } } });
    // The "code" here is a text or null, not the number OpenRouter sends: 401 gives
    // "invalid_api_key", 500 gives null with the type "server_error".
    return compact(QJsonObject { { QStringLiteral("error"),
                                   QJsonObject { { QStringLiteral("message"), message },
                                                 { QStringLiteral("type"), status == 401 ? QStringLiteral("invalid_request_error") : QStringLiteral("server_error") },
                                                 { QStringLiteral("param"), QJsonValue::Null },
                                                 { QStringLiteral("code"), status == 401 ? QStringLiteral("invalid_api_key") : QJsonValue(QJsonValue::Null) } } } });
}

void FakeProviderServer::answer(const Answer& answer, int pieceBytes)
{
    m_answer = answer;
    m_pieceBytes = pieceBytes;
    // serve() prefers a stored failure, so an earlier fail() has to be dropped for the new answer
    // to be seen.
    m_failure.reset();
}

void FakeProviderServer::fail(int status, const QString& message)
{
    m_failure = std::make_pair(status, message);
}

void FakeProviderServer::serve(TestHttpServer::Exchange& exchange)
{
    const TestHttpServer::Request& request = exchange.request();
    const QByteArray json = "application/json";
    // The two metadata paths come before the failure check, so fail() does not touch them. Under
    // another flavour they fall through to the 404.
    if (request.path() == "/api/show" && m_flavor == Flavor::ollama) {
        QJsonObject info { { QStringLiteral("general.architecture"), QStringLiteral("llama") } };
        // The key's prefix repeats the architecture value above, as a reader joins the two to find
        // the length.
        if (m_contextLength)
            info.insert(QStringLiteral("llama.context_length"), *m_contextLength);
        exchange.respond(200, { { "Content-Type", json } }, compact(QJsonObject { { QStringLiteral("model_info"), info } }));
        return;
    }
    if (request.path() == "/api/v1/models" && m_flavor == Flavor::openrouter) {
        exchange.respond(200, { { "Content-Type", json } }, compact(QJsonObject { { QStringLiteral("data"), m_models } }));
        return;
    }
    if (request.path() != chatPath()) {
        exchange.respond(404, { { "Content-Type", json } }, errorBody(m_flavor, 404, QStringLiteral("not found")));
        return;
    }
    if (m_failure) {
        exchange.respond(m_failure->first, { { "Content-Type", json } }, errorBody(m_flavor, m_failure->first, m_failure->second));
        return;
    }
    // A missing or non-boolean "stream", or a body that is not JSON, reads as false and gets the
    // plain body.
    const bool streamed = QJsonDocument::fromJson(request.body).object().value(QLatin1String("stream")).toBool();
    if (!streamed) {
        exchange.respond(200, { { "Content-Type", json } }, plainBody(m_flavor, m_answer));
        return;
    }
    // The head is written by hand and names no Content-Length, so the end of the connection marks
    // the end of the body; close() below is part of the answer.
    exchange.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n");
    const QByteArray body = streamBody(m_flavor, m_answer);
    // With 7 bytes per piece a body of 20 bytes goes out as 7, 7 and 6. The cuts ignore event and
    // character borders, so a client has to reassemble lines and split UTF-8 sequences.
    const qsizetype step = m_pieceBytes > 0 ? m_pieceBytes : body.size();
    for (qsizetype at = 0; at < body.size() && !exchange.clientGone(); at += step)
        exchange.write(QByteArrayView(body).sliced(at, std::min(step, body.size() - at)));
    exchange.close();
}
