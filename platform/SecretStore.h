#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

// Where secrets are kept: the desktop's Secret Service, or a stand-in in tests.
class SecretBackend {
public:
    enum class Outcome {
        ok,          // done (read: the value is in Answer::value)
        notFound,    // no item under that key (reads and removals)
        unavailable, // no Secret Service answers, it refused, or the keyring stayed locked
    };
    struct Answer {
        Outcome outcome = Outcome::unavailable;
        QString value;
        QString error; // the backend's message when unavailable
    };

    virtual ~SecretBackend() = default;
    // Blocking.
    virtual Answer read(const QString& key) = 0;
    virtual Answer write(const QString& key, const QString& value) = 0;
    virtual Answer remove(const QString& key) = 0;
};

// The Secret Service (org.freedesktop.secrets: GNOME Keyring, KWallet, KeePassXC …) through
// QtKeychain. Items belong to the service name given (the application id); QtKeychain's
// clear-text fallback is never enabled. Each call waits for the service in a local event loop on
// the calling thread (no running loop needed there), at most `timeoutMs` (an unlock prompt may
// take the user a while).
class KeychainSecretBackend : public SecretBackend {
public:
    explicit KeychainSecretBackend(QString service, int timeoutMs = 120000);
    Answer read(const QString& key) override;
    Answer write(const QString& key, const QString& value) override;
    Answer remove(const QString& key) override;

private:
    QString m_service;
    int m_timeoutMs;
};

// The application's one store of secrets: API keys, the model hub's token, server keys. Values
// go to the Secret Service only, never to a file in clear text. When no Secret Service answers,
// the store says so (isAvailable() false, write() reports keptForThisRun) and keeps what was
// written in memory for the rest of this run, so the application goes on working and the user
// can be told that the value will not be remembered. Values written that way are read back in
// this run before the service's (which may hold an older value).
//
// Blocking; call from worker threads, or once during start-up. Thread-safe. Never logs values.
class SecretStore {
public:
    enum class WriteResult { stored, keptForThisRun };

    explicit SecretStore(std::shared_ptr<SecretBackend> backend);

    // The process's store: the Secret Service under the application id, unless a test replaced
    // the backend with setSharedBackend().
    static SecretStore& shared();
    // Gives the shared store another backend (and forgets its in-memory values); returns the old.
    static std::shared_ptr<SecretBackend> setSharedBackend(std::shared_ptr<SecretBackend> backend);

    // Nothing when there is no value under the key.
    std::optional<QString> read(const QString& key);
    // An empty value removes the item.
    WriteResult write(const QString& key, const QString& value);
    WriteResult remove(const QString& key);

    // What the last call found: false while the Secret Service does not answer.
    bool isAvailable() const;
    // The backend's last error message (for the log; holds no secret).
    QString lastError() const;

private:
    void noteAnswer(const SecretBackend::Answer& answer);
    std::shared_ptr<SecretBackend> backend() const;

    mutable QMutex m_mutex;
    std::shared_ptr<SecretBackend> m_backend;
    // Written while the service was unavailable; an empty optional marks a removal.
    QHash<QString, std::optional<QString>> m_thisRun;
    bool m_available = true;
    QString m_lastError;
};
