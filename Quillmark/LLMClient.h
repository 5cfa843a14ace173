#pragma once

#include "Quillmark/AppSettings.h"
#include "foundation/CancellationToken.h"
#include "foundation/CoreChatResult.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class HttpClient;
struct HttpRequest;

// The client of the five HTTP providers (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic), all
// spoken to in the chat-completions shape: one POST per call, answered by one JSON object or, with
// a token callback, by server-sent events. Calls block the calling worker thread; onToken runs on
// it, once per content piece in arrival order, before the next piece is read.
//
// Time-outs: 60 s to connect, 300 s without a byte, 600 s for the whole exchange. A local server
// that computes on the CPU sends nothing until its answer is done, so no shorter per-request
// limit applies.
//
// The access key is trimmed of white space and line breaks; a key holding a control character
// is never put into a header, and the key is written as "[key]" wherever a server or the
// transport repeats it in an error text.
class LLMClient {
public:
    static constexpr int connectTimeoutSeconds = 60;
    static constexpr int idleTimeoutSeconds = 300;
    static constexpr int totalTimeoutSeconds = 600;
    // Error bodies are kept up to this many characters.
    static constexpr int errorTextLength = 300;

    using TokenCallback = std::function<void(const QString& fragment)>;

    // A tally of token usage that concurrent requests may share.
    class TokenZaehler {
    public:
        // Adds the counts the result carries; a result without counts changes nothing.
        void zaehle(const CoreChatResult& result);
        int rein() const;
        int raus() const;
        bool gesehen() const;

    private:
        mutable std::mutex m_mutex;
        int m_rein = 0;
        int m_raus = 0;
        bool m_gesehen = false;
    };

    // Binds a tally for the current thread while the scope lives; scopes nest.
    class TokenZaehlerScope {
    public:
        explicit TokenZaehlerScope(std::shared_ptr<TokenZaehler> zaehler);
        ~TokenZaehlerScope();
        TokenZaehlerScope(const TokenZaehlerScope&) = delete;
        TokenZaehlerScope& operator=(const TokenZaehlerScope&) = delete;

    private:
        std::shared_ptr<TokenZaehler> m_zaehler;
        TokenZaehler* m_previous;
    };
    // The tally bound on this thread, or null.
    static TokenZaehler* tokenZaehler();

    struct Timeouts {
        int connectSeconds = connectTimeoutSeconds;
        int idleSeconds = idleTimeoutSeconds;
        int totalSeconds = totalTimeoutSeconds;
    };

    static LLMClient& shared();
    explicit LLMClient(HttpClient& http);
    LLMClient(HttpClient& http, Timeouts timeouts);

    // One request to the snapshot's provider. Throws LLMError (see the header comment of each
    // case), HttpError for transport failures and CancelledError, unchanged but for the key.
    CoreChatResult chatViaHTTPDetailed(const AppSettings& settings, const std::optional<QString>& system, const QString& user,
                                       const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                       const QList<QByteArray>& weitereBilder, const TokenCallback& onToken,
                                       const CancellationToken& cancel = CancellationToken::none());

    // False only for OpenAI models that refuse a temperature (gpt-5…, o1…, o3…, o4…).
    static bool nimmtTemperatur(const AppSettings& settings);

    // The exact token count where the current provider can count (system model, local model).
    std::optional<int> countTokens(const QString& text, const CancellationToken& cancel = CancellationToken::none());

    // The request body: model, messages, stream, temperature, stream options, extra parameters.
    // Throws LLMError::badExtraParameters (after its log line).
    static QJsonObject requestBody(const AppSettings& settings, const std::optional<QString>& system, const QString& user,
                                   const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                   const QList<QByteArray>& weitereBilder, bool streamed);

private:
    CoreChatResult stromLesen(const HttpRequest& request, const AppSettings& settings, const TokenCallback& onToken,
                              const QString& key, const CancellationToken& cancel);
    CoreChatResult plainAnswer(const HttpRequest& request, const AppSettings& settings, const QString& key,
                               const CancellationToken& cancel);

    HttpClient& m_http;
    Timeouts m_timeouts;
};
