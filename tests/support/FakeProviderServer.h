#pragma once

#include "support/TestHttpServer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QStringList>
#include <QUrl>

#include <optional>

// A loopback server that answers chat completions the way each of the five HTTP providers does:
// the same event framing, comments, field layout, usage and cost reporting, and the same error
// bodies. Its fixtures (streamBody, plainBody) are also read by independent SSE and OpenAI
// client libraries in the tests, so they stay the real protocol. It also serves Ollama's
// /api/show and OpenRouter's model list.
class FakeProviderServer {
public:
    enum class Flavor { ollama, lmstudio, openrouter, openai, anthropic };

    struct Answer {
        QStringList pieces { QStringLiteral("Hello"), QStringLiteral(", w\u00f6rld") };
        QString model = QStringLiteral("served-model");
        std::optional<int> promptTokens = 12;
        std::optional<int> completionTokens = 3;
        std::optional<double> cost;   // OpenRouter reports one
        QString finishReason = QStringLiteral("stop");
    };

    explicit FakeProviderServer(Flavor flavor);

    Flavor flavor() const { return m_flavor; }
    TestHttpServer& http() { return m_http; }
    // The server root ("http://127.0.0.1:port"), as a local server's address or a cloud base.
    QUrl root() const;
    // The chat-completions path this flavour serves.
    QByteArray chatPath() const;

    // The event stream and the plain body exactly as the provider sends them.
    static QByteArray streamBody(Flavor flavor, const Answer& answer);
    static QByteArray plainBody(Flavor flavor, const Answer& answer);
    // The provider's error body for a status.
    static QByteArray errorBody(Flavor flavor, int status, const QString& message);

    // Answers every chat request (plain or streamed, as its "stream" asks) with the answer,
    // streamed bodies in pieces of pieceBytes (0: all at once).
    void answer(const Answer& answer, int pieceBytes = 0);
    // Answers every chat request with this status and the provider's error body.
    void fail(int status, const QString& message);
    // /api/show reports this context length under "<arch>.context_length" (Ollama).
    void setContextLength(std::optional<int> tokens) { m_contextLength = tokens; }
    // The "data" of /api/v1/models (OpenRouter).
    void setModels(const QJsonArray& models) { m_models = models; }

private:
    void serve(TestHttpServer::Exchange& exchange);

    Flavor m_flavor;
    TestHttpServer m_http;
    Answer m_answer;
    int m_pieceBytes = 0;
    std::optional<std::pair<int, QString>> m_failure;
    std::optional<int> m_contextLength;
    QJsonArray m_models;
};
