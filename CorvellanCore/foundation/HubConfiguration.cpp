#include "foundation/HubConfiguration.h"

#include "foundation/CoreIdentity.h"
#include "foundation/Paths.h"
#include "foundation/Text.h"

#include <QMutexLocker>

QString HubConfiguration::ownCacheDirectory()
{
    return Paths::cacheHome() + QLatin1Char('/') + CoreIdentity::displayName() + QStringLiteral("/huggingface/hub");
}

HubConfiguration& HubConfiguration::shared()
{
    static HubConfiguration configuration;
    return configuration;
}

QString HubConfiguration::cacheDirectory() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_cacheDirectory)
        m_cacheDirectory = ownCacheDirectory();
    return *m_cacheDirectory;
}

bool HubConfiguration::isShared() const
{
    QMutexLocker lock(&m_mutex);
    return m_shared;
}

void HubConfiguration::setCacheDirectory(const QString& directory, bool shared)
{
    QMutexLocker lock(&m_mutex);
    m_cacheDirectory = directory;
    m_shared = shared;
}

std::optional<QString> HubConfiguration::token() const
{
    QMutexLocker lock(&m_mutex);
    return m_token;
}

void HubConfiguration::setToken(const std::optional<QString>& token)
{
    const QString trimmed = token ? Unicode::trimmed(*token) : QString();
    QMutexLocker lock(&m_mutex);
    m_token = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QUrl HubConfiguration::endpoint() const
{
    QMutexLocker lock(&m_mutex);
    return m_endpoint ? *m_endpoint : QUrl(QStringLiteral("https://huggingface.co/"));
}

void HubConfiguration::setEndpoint(const QUrl& endpoint)
{
    QMutexLocker lock(&m_mutex);
    if (!endpoint.isValid() || endpoint.host().isEmpty()) {
        m_endpoint.reset();
        return;
    }
    QUrl withSlash = endpoint;
    if (!withSlash.path().endsWith(QLatin1Char('/')))
        withSlash.setPath(withSlash.path() + QLatin1Char('/'));
    m_endpoint = withSlash;
}
