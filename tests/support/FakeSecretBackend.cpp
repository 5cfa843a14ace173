/*
 * Keeps secrets in a hash and answers with the outcomes a real backend can give. Calls are counted
 * before the availability check, so refused ones count too. The mutex guards the hash alone; the
 * counter and the switch are atomics and are used without it.
 */
#include "support/FakeSecretBackend.h"

#include <QMutexLocker>

SecretBackend::Answer FakeSecretBackend::read(const QString& key)
{
    ++m_calls;
    if (!m_available)
        return { Outcome::unavailable, QString(), QStringLiteral("no Secret Service (fake)") };
    QMutexLocker lock(&m_mutex);
    const auto it = m_items.constFind(key);
    // A missing key is told apart from a stored empty value, which comes back as ok.
    if (it == m_items.constEnd())
        return { Outcome::notFound, QString(), QString() };
    return { Outcome::ok, *it, QString() };
}

SecretBackend::Answer FakeSecretBackend::write(const QString& key, const QString& value)
{
    ++m_calls;
    if (!m_available)
        return { Outcome::unavailable, QString(), QStringLiteral("no Secret Service (fake)") };
    QMutexLocker lock(&m_mutex);
    m_items.insert(key, value);
    return { Outcome::ok, QString(), QString() };
}

SecretBackend::Answer FakeSecretBackend::remove(const QString& key)
{
    ++m_calls;
    if (!m_available)
        return { Outcome::unavailable, QString(), QStringLiteral("no Secret Service (fake)") };
    QMutexLocker lock(&m_mutex);
    return { m_items.remove(key) ? Outcome::ok : Outcome::notFound, QString(), QString() };
}

QHash<QString, QString> FakeSecretBackend::items() const
{
    QMutexLocker lock(&m_mutex);
    return m_items;
}

ScopedFakeSecrets::ScopedFakeSecrets()
    : m_fake(std::make_shared<FakeSecretBackend>())
    , m_previous(SecretStore::setSharedBackend(m_fake))
{
}

ScopedFakeSecrets::~ScopedFakeSecrets()
{
    // Nested scopes must end in reverse order, or an older backend would replace the one still in
    // use.
    SecretStore::setSharedBackend(m_previous);
}
