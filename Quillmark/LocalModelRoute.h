#pragma once

#include "foundation/CancellationToken.h"
#include "foundation/CoreChatResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The way to the local model runtime. The bridge and the token counting reach the local model
// only through the client installed here; until the runtime's client is installed, every request
// fails with LocalModelUnavailableError.
class LocalModelClient {
public:
    using TokenCallback = std::function<void(const QString& fragment)>;
    virtual ~LocalModelClient() = default;

    // One answer of the chosen local model (which the client reads from its own settings snapshot).
    virtual CoreChatResult chatDetailed(const std::optional<QString>& system, const QString& user,
                                        const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                        const QList<QByteArray>& weitereBilder, const TokenCallback& onToken,
                                        const CancellationToken& cancel) = 0;
    virtual std::optional<int> countTokens(const QString& text, const CancellationToken& cancel) = 0;
    // When the error says the local model could not process the image: its message (possibly
    // empty); nothing for any other error.
    virtual std::optional<QString> imageRefusalMessage(const std::exception& error) const = 0;
};

// Thrown while no local model runtime is installed.
class LocalModelUnavailableError : public std::exception {
public:
    LocalModelUnavailableError();
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QByteArray m_what;
};

namespace LocalModelRoute {

// The installed client; a client that fails every request while none is installed.
std::shared_ptr<LocalModelClient> client();
// Installs the runtime's client (null uninstalls it); returns the previous one.
std::shared_ptr<LocalModelClient> install(std::shared_ptr<LocalModelClient> client);

} // namespace LocalModelRoute
