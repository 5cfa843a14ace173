#include "runtime/HubClient.h"

#include "foundation/HubConfiguration.h"
#include "platform/HttpClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace qrt {

namespace {

bool isValidPart(const QString& part)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_.\\-]{1,96}$"));
    if (!allowed.match(part).hasMatch())
        return false;
    if (part.contains(QLatin1String("--")) || part.contains(QLatin1String("..")))
        return false;
    const QChar first = part.front(), last = part.back();
    return first != QLatin1Char('-') && first != QLatin1Char('.') && last != QLatin1Char('-') && last != QLatin1Char('.');
}

// A name the hub hands out that becomes part of a path here: a commit, an etag.
bool isHexName(const QString& text, int minLength)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]+$"));
    return text.size() >= minLength && text.size() <= 128 && hex.match(text).hasMatch();
}

// A repository file path: relative, "/"-separated, no empty, "." or ".." parts.
bool isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) || path.contains(QChar(0)))
        return false;
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

bool wildcardMatch(const QChar* p, const QChar* pEnd, const QChar* s, const QChar* sEnd)
{
    // Iterative matcher with one backtracking point for the last "*".
    const QChar* star = nullptr;
    const QChar* resume = nullptr;
    while (s < sEnd) {
        if (p < pEnd && (*p == QLatin1Char('?') || *p == *s)) {
            ++p;
            ++s;
        } else if (p < pEnd && *p == QLatin1Char('*')) {
            star = p++;
            resume = s;
        } else if (star) {
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    while (p < pEnd && *p == QLatin1Char('*'))
        ++p;
    return p == pEnd;
}

QString readSmallFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(4096)).trimmed();
}

} // namespace

std::optional<HubRepositoryId> HubRepositoryId::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() > 2 || text.endsWith(QLatin1String(".git")))
        return std::nullopt;
    for (const QString& p : parts)
        if (!isValidPart(p))
            return std::nullopt;
    HubRepositoryId id;
    if (parts.size() == 2) {
        id.owner = parts[0];
        id.name = parts[1];
    } else {
        id.name = parts[0];
    }
    return id;
}

QString HubRepositoryId::cacheFolderName() const
{
    return QStringLiteral("models--") + (owner.isEmpty() ? name : owner + QStringLiteral("--") + name);
}

HubError::HubError(const HttpError& cause, const QString& request)
    : RuntimeError(request + QStringLiteral(": ") + cause.errorDescription())
    , m_kind(Kind::Transfer)
    , m_description(cause.errorDescription())
    , m_diagnostic(request + QStringLiteral(": ") + cause.detail())
    , m_inTransport(true)
{
}

namespace {

QString sha256Of(const QString& path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

HubClient::HubClient(Options options) : m_options(std::move(options))
{
    if (m_options.maxConcurrentFiles < 1)
        m_options.maxConcurrentFiles = 1;
}

HubClient::Options HubClient::defaultOptions()
{
    Options o;
    o.cacheDirectory = HubConfiguration::shared().cacheDirectory();
    o.token = HubConfiguration::shared().token();
    o.endpoint = HubConfiguration::shared().endpoint();
    return o;
}

QString HubClient::repositoryFolder(const HubRepositoryId& id) const
{
    return QDir(m_options.cacheDirectory).filePath(id.cacheFolderName());
}

bool HubClient::matchesPattern(const QString& path, const QString& pattern)
{
    return wildcardMatch(pattern.constData(), pattern.constData() + pattern.size(), path.constData(), path.constData() + path.size());
}

QUrl HubClient::url(const QString& path) const
{
    QUrl u = m_options.endpoint;
    QString base = u.path(QUrl::FullyDecoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    u.setPath(base + QLatin1Char('/') + path, QUrl::DecodedMode);
    return u;
}

bool HubClient::sameOrigin(const QUrl& url) const
{
    const QUrl& e = m_options.endpoint;
    return url.scheme() == e.scheme() && url.host().compare(e.host(), Qt::CaseInsensitive) == 0 && url.port(-1) == e.port(-1);
}

HubClient::Revision HubClient::readRevision(const QByteArray& answer, const QString& repositoryId, const QStringList& patterns)
{
    Revision revision;
    const QJsonObject meta = QJsonDocument::fromJson(answer).object();
    revision.commit = meta.value(QLatin1String("sha")).toString();
    if (!isHexName(revision.commit, 40))
        throw HubError(HubError::Kind::Damaged, QStringLiteral("The model hub's answer for %1 names no commit.").arg(repositoryId));
    for (const QJsonValue& v : meta.value(QLatin1String("siblings")).toArray()) {
        const QJsonObject s = v.toObject();
        File f;
        f.path = s.value(QLatin1String("rfilename")).toString();
        bool wanted = patterns.isEmpty();
        for (const QString& p : patterns)
            wanted = wanted || matchesPattern(f.path, p);
        if (!wanted)
            continue;
        if (!isSafeRelativePath(f.path))
            throw HubError(HubError::Kind::Damaged, QStringLiteral("The model hub names an unsafe file path in %1: %2").arg(repositoryId, f.path));
        const QJsonObject lfs = s.value(QLatin1String("lfs")).toObject();
        f.etag = lfs.isEmpty() ? s.value(QLatin1String("blobId")).toString() : lfs.value(QLatin1String("sha256")).toString();
        f.lfs = !lfs.isEmpty();
        const QJsonValue size = lfs.isEmpty() ? s.value(QLatin1String("size")) : lfs.value(QLatin1String("size"));
        if (size.isDouble()) {
            // Compared before it is converted: a size beyond 2^53 bytes is no file's.
            const double bytes = size.toDouble();
            if (!(bytes >= 0.0) || bytes > 9007199254740992.0 || bytes != std::floor(bytes))
                throw HubError(HubError::Kind::Damaged,
                               QStringLiteral("The model hub gives an invalid size for %1 in %2.").arg(f.path, repositoryId));
            f.size = qint64(bytes);
        }
        if (!isHexName(f.etag, 8))
            throw HubError(HubError::Kind::Damaged, QStringLiteral("The model hub gives no content id for %1 in %2.").arg(f.path, repositoryId));
        revision.files.push_back(f);
    }
    return revision;
}

QString HubClient::download(const QString& repositoryId, const QString& revision, const QStringList& patterns,
                            const ProgressHandler& progress, const CancellationToken& cancel)
{
    const std::optional<HubRepositoryId> id = HubRepositoryId::parse(repositoryId);
    if (!id)
        throw HubError(HubError::Kind::InvalidRepositoryId, QStringLiteral("Invalid repository identifier: \"%1\"").arg(repositoryId));
    const QString rev = revision.isEmpty() ? QStringLiteral("main") : revision;
    if (!isSafeRelativePath(rev))
        throw HubError(HubError::Kind::NotFound, QStringLiteral("Invalid revision \"%1\" of %2").arg(rev, repositoryId));
    HttpClient& http = m_options.http ? *m_options.http : HttpClient::shared();
    const QDir repo(repositoryFolder(*id));

    auto authorize = [&](HttpRequest& request) {
        if (m_options.token && !m_options.token->isEmpty() && sameOrigin(request.url))
            request.headers.set("Authorization", "Bearer " + m_options.token->toUtf8());
    };

    // The commit and the file list of the revision, with sizes and content ids.
    HttpRequest info = HttpRequest::get(url(QStringLiteral("api/models/%1/revision/%2").arg(id->text(), rev)));
    info.url.setQuery(QStringLiteral("blobs=true"));
    authorize(info);
    HttpResponse response;
    try {
        response = http.send(info, cancel);
    } catch (const HttpError& e) {
        // Offline: a snapshot that an earlier download finished serves.
        QString commit = isHexName(rev, 40) ? rev : readSmallFile(repo.filePath(QStringLiteral("refs/") + rev));
        if (isHexName(commit, 40) && QFileInfo(repo.filePath(QStringLiteral("snapshots/") + commit)).isDir())
            return repo.filePath(QStringLiteral("snapshots/") + commit);
        throw HubError(e, QStringLiteral("Cannot reach the model hub for %1").arg(repositoryId));
    }
    if (response.statusCode == 401 || response.statusCode == 403)
        throw HubError(HubError::Kind::Unauthorized,
                       QStringLiteral("The model hub refused access to %1 (HTTP %2); it may be private or gated.")
                           .arg(repositoryId)
                           .arg(response.statusCode));
    if (response.statusCode == 404)
        throw HubError(HubError::Kind::NotFound, QStringLiteral("The model hub has no revision \"%1\" of %2.").arg(rev, repositoryId));
    if (!response.isSuccess())
        throw HubError(HubError::Kind::Transfer,
                       QStringLiteral("The model hub answered HTTP %1 for %2.").arg(response.statusCode).arg(repositoryId));
    const Revision listed = readRevision(response.body, repositoryId, patterns);
    const QString& commit = listed.commit;
    const std::vector<File>& files = listed.files;

    const QString snapshot = repo.filePath(QStringLiteral("snapshots/") + commit);
    if (!QDir().mkpath(repo.filePath(QStringLiteral("blobs"))) || !QDir().mkpath(snapshot))
        throw HubError(HubError::Kind::Transfer, QStringLiteral("Cannot create the model folder %1").arg(repo.path()));

    // Progress over all requested files: bytes of finished files plus those in flight.
    std::mutex progressMutex;
    qint64 total = 0;
    bool totalKnown = true;
    for (const File& f : files) {
        // Each size is at most 2^53; a sum past 64 bits only makes the total unknown.
        totalKnown = totalKnown && f.size >= 0 && !__builtin_add_overflow(total, f.size, &total);
    }
    std::vector<qint64> inFlight(files.size(), 0);
    int filesDone = 0;
    auto report = [&]() {
        if (!progress)
            return;
        DownloadProgress p;
        for (qint64 b : inFlight)
            p.completedBytes += b;
        p.totalBytes = totalKnown ? total : 0;
        p.completedFiles = filesDone;
        p.totalFiles = int(files.size());
        progress(p);
    };

    std::vector<size_t> pending;
    for (size_t i = 0; i < files.size(); ++i) {
        if (QFileInfo::exists(QDir(snapshot).filePath(files[i].path))) {
            inFlight[i] = std::max<qint64>(files[i].size, 0);
            ++filesDone;
        } else {
            pending.push_back(i);
        }
    }
    {
        std::lock_guard lock(progressMutex);
        report();
    }

    // Workers share one stop signal: the caller's cancellation or the first failure.
    CancellationToken stop;
    const CancellationToken::Registration forward = cancel.onCancel([stop] { stop.cancel(); });
    std::atomic<size_t> next { 0 };
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&]() {
        for (;;) {
            const size_t k = next.fetch_add(1);
            if (k >= pending.size() || stop.isCancelled())
                return;
            const size_t i = pending[k];
            try {
                fetchFile(*id, commit, files[i], repo.path(),
                          [&, i](qint64 bytes) {
                              std::lock_guard lock(progressMutex);
                              inFlight[i] = bytes;
                              report();
                          },
                          stop);
                std::lock_guard lock(progressMutex);
                inFlight[i] = std::max<qint64>(files[i].size, inFlight[i]);
                ++filesDone;
                report();
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                stop.cancel();
                return;
            }
        }
    };
    const int threads = int(std::min<size_t>(pending.size(), size_t(m_options.maxConcurrentFiles)));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    if (threads > 0)
        worker();
    for (std::thread& t : pool)
        t.join();
    if (cancel.isCancelled())
        throw CancelledError();
    if (failure)
        std::rethrow_exception(failure);

    if (rev != commit) {
        const QString refPath = repo.filePath(QStringLiteral("refs/") + rev);
        QDir().mkpath(QFileInfo(refPath).path());
        QSaveFile ref(refPath);
        if (ref.open(QIODevice::WriteOnly)) {
            ref.write(commit.toLatin1());
            ref.commit();
        }
    }
    return snapshot;
}

void HubClient::fetchFile(const HubRepositoryId& id, const QString& commit, const File& file, const QString& repoFolder,
                          const std::function<void(qint64)>& onBytes, const CancellationToken& cancel)
{
    HttpClient& http = m_options.http ? *m_options.http : HttpClient::shared();
    const QDir repo(repoFolder);
    const QString blob = repo.filePath(QStringLiteral("blobs/") + file.etag);
    const QString pointer = repo.filePath(QStringLiteral("snapshots/%1/%2").arg(commit, file.path));

    // One writer per blob across processes sharing the cache.
    const QString lockDir = QDir(m_options.cacheDirectory).filePath(QStringLiteral(".locks/") + id.cacheFolderName());
    QDir().mkpath(lockDir);
    QLockFile lock(QDir(lockDir).filePath(file.etag + QStringLiteral(".lock")));
    lock.setStaleLockTime(0);
    while (!lock.tryLock(200))
        cancel.throwIfCancelled();

    const QFileInfo blobInfo(blob);
    if (!blobInfo.exists() || (file.size >= 0 && blobInfo.size() != file.size)) {
        const QString incomplete = blob + QStringLiteral(".incomplete");
        HttpRequest request = HttpRequest::get(url(QStringLiteral("%1/resolve/%2/%3").arg(id.text(), commit, file.path)));
        request.acceptCompressed = false;
        request.timeoutSeconds = 60;
        if (m_options.token && !m_options.token->isEmpty() && sameOrigin(request.url))
            request.headers.set("Authorization", "Bearer " + m_options.token->toUtf8());
        HttpClient::DownloadOptions options;
        options.resume = true;
        options.progress = [&](qint64 bytesInFile, std::optional<qint64>) { onBytes(bytesInFile); };
        HttpClient::DownloadResult result;
        try {
            result = http.download(request, incomplete, options, cancel);
        } catch (const HttpError& e) {
            throw HubError(e, QStringLiteral("Download of %1 from %2 failed").arg(file.path, id.text()));
        }
        if (!result.response.isSuccess() && result.response.statusCode != 416)
            throw HubError(result.response.statusCode == 401 || result.response.statusCode == 403 ? HubError::Kind::Unauthorized
                                                                                                  : HubError::Kind::Transfer,
                           QStringLiteral("Download of %1 from %2 failed: HTTP %3").arg(file.path, id.text()).arg(result.response.statusCode));
        if (!result.complete)
            throw HubError(HubError::Kind::Transfer, QStringLiteral("Download of %1 from %2 broke off.").arg(file.path, id.text()));
        if (file.size >= 0 && QFileInfo(incomplete).size() != file.size) {
            QFile::remove(incomplete);
            throw HubError(HubError::Kind::Damaged, QStringLiteral("Download of %1 from %2 has %3 bytes instead of %4.")
                                                        .arg(file.path, id.text())
                                                        .arg(QFileInfo(incomplete).size())
                                                        .arg(file.size));
        }
        // A large file leaves ".incomplete" only when its contents are what the hub named.
        if (file.lfs && sha256Of(incomplete) != file.etag.toLower()) {
            QFile::remove(incomplete);
            throw HubError(HubError::Kind::Damaged, QStringLiteral("Download of %1 from %2 does not match its SHA-256.").arg(file.path, id.text()));
        }
        QFile::remove(blob);
        if (!QFile::rename(incomplete, blob))
            throw HubError(HubError::Kind::Transfer, QStringLiteral("Cannot store %1 in %2").arg(file.path, repo.path()));
    }

    // The snapshot entry: a relative link into blobs, or a copy where links are not possible.
    QDir().mkpath(QFileInfo(pointer).path());
    const QString target = QFileInfo(pointer).dir().relativeFilePath(blob);
    QFile::remove(pointer);
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(pointer).constData()) != 0 && !QFile::copy(blob, pointer))
        throw HubError(HubError::Kind::Transfer, QStringLiteral("Cannot create %1").arg(pointer));
    onBytes(QFileInfo(blob).size());
}

} // namespace qrt
