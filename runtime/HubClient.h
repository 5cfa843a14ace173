#pragma once

#include "runtime/ModelContainer.h"
#include "runtime/RuntimeError.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

#include <optional>

class HttpClient;
class HttpError;

namespace qrt {

// A model-hub repository identifier: "name" or "owner/name", each part of letters, digits, "-",
// "_" and ".", at most 96 characters, without "--" or "..", not starting or ending with "-" or
// ".", and not ending in ".git" (the rules the hub itself enforces).
struct HubRepositoryId {
    QString owner;   // may be empty
    QString name;

    static std::optional<HubRepositoryId> parse(const QString& text);
    QString text() const { return owner.isEmpty() ? name : owner + QLatin1Char('/') + name; }
    // The repository's folder in the hub cache: "models--owner--name".
    QString cacheFolderName() const;
};

// The error of a hub download: an identifier the hub would refuse, a repository or revision the
// hub does not have (or does not show without a token), a failed transfer. The message names the
// repository and the file. For a transfer the HTTP layer could not complete, the message gives the
// layer's user-facing description in place of the transport's own words, errorDescription() is
// that description alone (in the interface language), and diagnostic() has the transport's words.
class HubError : public RuntimeError {
public:
    enum class Kind { InvalidRepositoryId, NotFound, Unauthorized, Transfer, Damaged };
    HubError(Kind kind, const QString& message)
        : RuntimeError(message), m_kind(kind), m_description(message), m_diagnostic(message), m_inTransport(false) {}
    // A Transfer error: `request` says what was being fetched ("Download of config.json from
    // owner/name failed").
    HubError(const HttpError& cause, const QString& request);
    Kind kind() const { return m_kind; }
    // What the user is told: the HTTP layer's description for a failed transfer, else the message.
    const QString& errorDescription() const { return m_description; }
    // For the debug log: the message, with the transport's own report (which names addresses and
    // ports) in place of the description for a failed transfer.
    const QString& diagnostic() const { return m_diagnostic; }
    // Whether the HTTP layer could not complete the transfer (errorDescription() is its sentence).
    bool failedInTransport() const { return m_inTransport; }

private:
    Kind m_kind;
    QString m_description;
    QString m_diagnostic;
    bool m_inTransport;
};

// Downloads repository snapshots from the model hub into the hub's cache layout, which other
// tools read as well:
//   <cache>/models--owner--name/blobs/<etag>            the file contents, one per version
//   <cache>/models--owner--name/snapshots/<commit>/<path> relative symbolic links into blobs
//   <cache>/models--owner--name/refs/<revision>          the commit a branch or tag pointed at
// A file still being transferred is "blobs/<etag>.incomplete"; a broken or cancelled transfer
// leaves it there and the next download continues it with a byte range. Writers of the same blob
// (other applications share the folder) are kept apart by lock files in "<cache>/.locks".
//
// The access token goes only to the hub's own address (scheme, host and port of the endpoint):
// downloads that the hub redirects to its storage hosts are followed without it.
class HubClient : public ModelDownloader {
public:
    struct Options {
        QUrl endpoint = QUrl(QStringLiteral("https://huggingface.co"));
        QString cacheDirectory;
        std::optional<QString> token;
        int maxConcurrentFiles = 8;
        HttpClient* http = nullptr; // the shared client when null
    };

    explicit HubClient(Options options);
    // The cache folder and token of the application's HubConfiguration.
    static Options defaultOptions();

    // The repository's folder in the cache (it may not exist).
    QString repositoryFolder(const HubRepositoryId& id) const;

    // Brings the files of `repositoryId` at `revision` whose paths match one of `patterns`
    // (shell wildcards: "*" and "?", "*" also across "/") into the cache and returns the
    // snapshot folder. Files already in the snapshot are not fetched again. When the hub cannot
    // be reached and the cache holds a snapshot for the revision, that snapshot is returned.
    // Throws HubError, or CancelledError (the partial file stays for the next attempt).
    QString download(const QString& repositoryId, const QString& revision, const QStringList& patterns,
                     const ProgressHandler& progress, const CancellationToken& cancel) override;

    // Whether a path matches a shell wildcard pattern.
    static bool matchesPattern(const QString& path, const QString& pattern);

    // One file of a revision as the hub lists it.
    struct File {
        QString path;
        QString etag;
        qint64 size = -1; // -1 when the hub did not say
        bool lfs = false; // etag is the SHA-256 of the contents
    };
    struct Revision {
        QString commit;
        std::vector<File> files; // those matching the patterns (all when there are none)
    };
    // Reads the hub's answer about a revision (api/models/<id>/revision/<rev>?blobs=true).
    // Throws HubError (damaged) for an answer without a commit, an unsafe path, a file without a
    // content id or a size that is no whole number of bytes.
    static Revision readRevision(const QByteArray& answer, const QString& repositoryId, const QStringList& patterns);

private:
    void fetchFile(const HubRepositoryId& id, const QString& commit, const File& file, const QString& repoFolder,
                   const std::function<void(qint64)>& onBytes, const CancellationToken& cancel);
    QUrl url(const QString& path) const;
    bool sameOrigin(const QUrl& url) const;

    Options m_options;
};

} // namespace qrt
