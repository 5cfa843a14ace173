#pragma once

#include "platform/SecretStore.h"

#include <QHash>
#include <QMutex>

#include <atomic>

// A secret backend in memory for tests: it can be switched to "no Secret Service" and counts
// the calls it got.
class FakeSecretBackend : public SecretBackend {
public:
    Answer read(const QString& key) override;
    Answer write(const QString& key, const QString& value) override;
    Answer remove(const QString& key) override;

    void setAvailable(bool available) { m_available = available; }
    QHash<QString, QString> items() const;
    int calls() const { return m_calls; }

private:
    mutable QMutex m_mutex;
    QHash<QString, QString> m_items;
    std::atomic<bool> m_available { true };
    std::atomic<int> m_calls { 0 };
};

// Installs a fresh fake as the shared store's backend for one test and puts the old one back.
class ScopedFakeSecrets {
public:
    ScopedFakeSecrets();
    ~ScopedFakeSecrets();
    FakeSecretBackend& backend() { return *m_fake; }

private:
    std::shared_ptr<FakeSecretBackend> m_fake;
    std::shared_ptr<SecretBackend> m_previous;
};
