#pragma once

#include <QMutex>
#include <QString>
#include <QUrl>

#include <optional>

// What our own model-hub client needs to know, kept in the process and never in its environment
// (child processes would inherit a token from there): the cache folder for downloads and
// lookups, whether it is the folder shared with the maker's other applications, and the user's
// access token. Set during start-up and by the token field; read by the hub client. Thread-safe.
class HubConfiguration {
public:
    static HubConfiguration& shared();

    // This application's own download folder, $XDG_CACHE_HOME/<product>/huggingface/hub: the
    // cache folder until start-up chooses another.
    static QString ownCacheDirectory();

    // The folder the hub client downloads into and looks models up in (the hub cache layout:
    // "models--<owner>--<name>", "datasets--…", ".locks").
    QString cacheDirectory() const;
    bool isShared() const;
    void setCacheDirectory(const QString& directory, bool shared);

    // The token without surrounding white space; nothing when there is none.
    std::optional<QString> token() const;
    void setToken(const std::optional<QString>& token);

    // The hub's base web address, ending in a slash ("https://huggingface.co/" unless set): model
    // pages, the search and file-list API and downloads are formed from it.
    QUrl endpoint() const;
    // Sets the base address (a missing final slash is added); an invalid address restores the default.
    void setEndpoint(const QUrl& endpoint);

private:
    HubConfiguration() = default;
    mutable QMutex m_mutex;
    mutable std::optional<QString> m_cacheDirectory; // worked out on first use
    bool m_shared = false;
    std::optional<QString> m_token;
    std::optional<QUrl> m_endpoint;
};
