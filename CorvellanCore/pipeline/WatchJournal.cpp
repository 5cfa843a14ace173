#include "pipeline/WatchJournal.h"

#include "foundation/JsonValues.h"
#include "foundation/UserDefaults.h"
#include "pipeline/WatchIdentities.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QVariantList>
#include <QVariantMap>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString idText(const FileId& id) { return WatchIdentities::text({ id, QString() }); }

std::optional<FileId> idFrom(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const std::optional<WatchIdentities::Entry> entry = WatchIdentities::parse(value.toString());
    return entry ? std::optional(entry->id) : std::nullopt;
}

void putText(QVariantMap& map, const char* key, const std::optional<QString>& text)
{
    if (text)
        map.insert(QLatin1String(key), *text);
}

std::optional<QString> textFrom(const QVariantMap& map, const char* key)
{
    const QVariant value = map.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// A new version of the journal is written beside it under the journal's name, "." and six
// letters (QTemporaryFile's placeholder), and renamed over it; a process that ends in between
// leaves that file behind.
bool isLeftoverName(const QByteArray& name, const QByteArray& journalName)
{
    if (name.size() != journalName.size() + 7 || !name.startsWith(journalName) || name[journalName.size()] != '.')
        return false;
    for (qsizetype i = journalName.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// Removes what earlier runs left of their writes beside the journal: regular files of ours of
// exactly that name, looked at without following links.
void removeLeftovers(const QString& journal)
{
    const QFileInfo info(journal);
    const QByteArray journalName = QFile::encodeName(info.fileName());
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!isLeftoverName(name, journalName))
            continue;
        struct stat st {};
        if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(listing);
}

} // namespace

QString WatchJournal::pathBeside(const UserDefaults& defaults)
{
    return QFileInfo(defaults.filePath()).absolutePath() + QStringLiteral("/watch-journal.json");
}

WatchJournal::WatchJournal(QString path) : m_path(std::move(path))
{
    removeLeftovers(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QVariantMap stored = JsonValues::read(file.read(4 * 1024 * 1024)).object().toVariantMap();
    for (const QVariant& value : stored.value(QStringLiteral("unfinished")).toList()) {
        const QVariantMap map = value.toMap();
        const std::optional<FileId> id = idFrom(map.value(QStringLiteral("id")));
        if (!id)
            continue;
        Entry entry { *id, std::nullopt };
        if (const std::optional<QString> original = textFrom(map, "original")) {
            FileProcessor::KnownNaming naming;
            naming.original = *original;
            naming.imageName = textFrom(map, "image");
            if (!naming.imageName)
                naming.document = LLMDocumentInfo { textFrom(map, "date"), textFrom(map, "type"), textFrom(map, "details") };
            entry.naming = naming;
        }
        m_entries.insert(WatchIdentities::lookupKey(*id), entry);
        m_tracked.insert(WatchIdentities::lookupKey(*id), *id);
    }
    for (const QVariant& value : stored.value(QStringLiteral("moving")).toList()) {
        const QVariantMap map = value.toMap();
        const std::optional<FileId> id = idFrom(map.value(QStringLiteral("document")));
        const std::optional<QString> sidecar = textFrom(map, "sidecar");
        const std::optional<QString> folder = textFrom(map, "folder");
        if (id && sidecar && folder)
            m_moves.append({ *id, *sidecar, *folder });
    }
}

void WatchJournal::track(const QList<FileId>& ids)
{
    QMutexLocker lock(&m_mutex);
    for (const FileId& id : ids)
        m_tracked.insert(WatchIdentities::lookupKey(id), id);
}

void WatchJournal::forget(const FileId& id)
{
    QMutexLocker lock(&m_mutex);
    const QString key = WatchIdentities::lookupKey(id);
    const auto tracked = m_tracked.constFind(key);
    if (tracked != m_tracked.constEnd() && tracked.value() == id)
        m_tracked.remove(key);
    const auto entry = m_entries.constFind(key);
    if (entry != m_entries.constEnd() && entry.value().id == id) {
        m_entries.remove(key);
        saveLocked();
    }
}

bool WatchJournal::isTracked(const FileId& id) const
{
    QMutexLocker lock(&m_mutex);
    const auto tracked = m_tracked.constFind(WatchIdentities::lookupKey(id));
    return tracked != m_tracked.constEnd() && tracked.value() == id;
}

QList<WatchJournal::Entry> WatchJournal::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.values();
}

std::optional<WatchJournal::Entry> WatchJournal::entry(const FileId& id) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_entries.constFind(WatchIdentities::lookupKey(id));
    if (found == m_entries.constEnd() || found.value().id != id)
        return std::nullopt;
    return found.value();
}

void WatchJournal::replacing(const FileId& id, const FileId& replacement)
{
    QMutexLocker lock(&m_mutex);
    const auto tracked = m_tracked.constFind(WatchIdentities::lookupKey(id));
    if (tracked == m_tracked.constEnd() || tracked.value() != id)
        return;
    // The copy is the file from now on; the scan's own entry, if any, goes with it.
    std::optional<FileProcessor::KnownNaming> naming;
    if (const auto old = m_entries.constFind(WatchIdentities::lookupKey(id)); old != m_entries.constEnd()) {
        naming = old.value().naming;
        m_entries.remove(WatchIdentities::lookupKey(id));
    }
    m_tracked.insert(WatchIdentities::lookupKey(replacement), replacement);
    m_entries.insert(WatchIdentities::lookupKey(replacement), { replacement, naming });
    saveLocked();
}

void WatchJournal::naming(const FileId& id, const FileProcessor::KnownNaming& naming)
{
    QMutexLocker lock(&m_mutex);
    const QString key = WatchIdentities::lookupKey(id);
    const auto tracked = m_tracked.constFind(key);
    if (tracked == m_tracked.constEnd() || tracked.value() != id)
        return;
    const auto old = m_entries.constFind(key);
    if (old != m_entries.constEnd() && old.value().naming == naming)
        return; // written already (the naming of a file finished by a later run)
    m_entries.insert(key, { id, naming });
    saveLocked();
}

void WatchJournal::beginMove(const Move& move)
{
    QMutexLocker lock(&m_mutex);
    m_moves.append(move);
    saveLocked();
}

void WatchJournal::endMove(const FileId& document)
{
    QMutexLocker lock(&m_mutex);
    const qsizetype before = m_moves.size();
    m_moves.removeIf([&](const Move& move) { return move.document == document; });
    if (m_moves.size() != before)
        saveLocked();
}

QList<WatchJournal::Move> WatchJournal::moves() const
{
    QMutexLocker lock(&m_mutex);
    return m_moves;
}

void WatchJournal::saveLocked()
{
    QVariantList unfinished;
    for (const Entry& entry : std::as_const(m_entries)) {
        QVariantMap map;
        map.insert(QStringLiteral("id"), idText(entry.id));
        if (entry.naming) {
            map.insert(QStringLiteral("original"), entry.naming->original);
            putText(map, "image", entry.naming->imageName);
            if (entry.naming->document) {
                putText(map, "date", entry.naming->document->date);
                putText(map, "type", entry.naming->document->type);
                putText(map, "details", entry.naming->document->details);
            }
        }
        unfinished.append(map);
    }
    QVariantList moving;
    for (const Move& move : std::as_const(m_moves))
        moving.append(QVariantMap { { QStringLiteral("document"), idText(move.document) },
                                    { QStringLiteral("sidecar"), move.sidecar },
                                    { QStringLiteral("folder"), move.folder } });
    if (unfinished.isEmpty() && moving.isEmpty()) {
        QFile::remove(m_path);
        return;
    }
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(
        { { QStringLiteral("unfinished"), unfinished }, { QStringLiteral("moving"), moving } })).toJson(QJsonDocument::Compact);
    // Written beside and renamed over the old version: a run that ends in between leaves one of
    // the two whole, and the next one removes the file beside it. No sync to disk: the journal guards against the process ending, and a sync
    // for every file of a burst would cost more than it protects.
    QTemporaryFile file(m_path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return;
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_path).constData()) == 0)
        file.setAutoRemove(false);
}
