#include "Quillmark/LocalModelRoute.h"

#include "foundation/MessageFormat.h"

#include <mutex>

LocalModelUnavailableError::LocalModelUnavailableError() : m_what(errorDescription().toUtf8()) {}

QString LocalModelUnavailableError::errorDescription() const
{
    return MessageFormat::localized("The local model runtime is not available in this version. Please choose another provider in Settings.");
}

namespace {

// Stands in while no runtime is installed: refuses every request with a clear error.
class NoLocalModel : public LocalModelClient {
public:
    CoreChatResult chatDetailed(const std::optional<QString>&, const QString&, const std::optional<QByteArray>&, const QString&,
                                const QList<QByteArray>&, const TokenCallback&, const CancellationToken&) override
    {
        throw LocalModelUnavailableError();
    }
    std::optional<int> countTokens(const QString&, const CancellationToken&) override { return std::nullopt; }
    std::optional<QString> imageRefusalMessage(const std::exception&) const override { return std::nullopt; }
};

std::mutex routeMutex;
std::shared_ptr<LocalModelClient>& installed()
{
    static std::shared_ptr<LocalModelClient> client;
    return client;
}

} // namespace

namespace LocalModelRoute {

std::shared_ptr<LocalModelClient> client()
{
    std::lock_guard lock(routeMutex);
    if (!installed()) {
        static const std::shared_ptr<LocalModelClient> none = std::make_shared<NoLocalModel>();
        return none;
    }
    return installed();
}

std::shared_ptr<LocalModelClient> install(std::shared_ptr<LocalModelClient> client)
{
    std::lock_guard lock(routeMutex);
    return std::exchange(installed(), std::move(client));
}

} // namespace LocalModelRoute
