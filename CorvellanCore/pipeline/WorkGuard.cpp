#include "pipeline/WorkGuard.h"

#include "foundation/CoreLog.h"
#include "foundation/JsonValues.h"
#include "foundation/JsonWriter.h"
#include "foundation/Paths.h"
#include "foundation/Text.h"
#include "pipeline/WatchIdentities.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// One page: a write of at most this many bytes at the file's start is never cut in two by the
// end of the process.
constexpr qsizetype notePage = 4096;

QString idText(const FileId& id) { return WatchIdentities::text({ id, QString() }); }

std::optional<FileId> idFrom(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const std::optional<WatchIdentities::Entry> entry = WatchIdentities::parse(value.toString());
    return entry ? std::optional(entry->id) : std::nullopt;
}

// The same file: device, inode and birth time alike (FileId's equality lets an unknown birth time
// pass, which a cached text must not).
bool sameFields(const FileId& a, const FileId& b)
{
    return a.device == b.device && a.inode == b.inode && a.hasBirthTime == b.hasBirthTime
        && a.birthSeconds == b.birthSeconds && a.birthNanoseconds == b.birthNanoseconds;
}

QByteArray readFirstLine(int fd)
{
    QByteArray bytes(notePage, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    const qsizetype end = bytes.indexOf('\n');
    return end < 0 ? QByteArray() : bytes.left(end); // a note without its line break is none
}

} // namespace

const char* WorkGuard::stepName(Step step)
{
    switch (step) {
    case Step::reading: return "reading";
    case Step::naming: return "naming";
    case Step::replacing: return "replacing";
    case Step::renaming: return "renaming";
    case Step::tagging: return "tagging";
    case Step::sidecar: return "sidecar";
    }
    return "?";
}

WorkGuard::WorkGuard(const QString& folder)
    : m_notePath(folder + QStringLiteral("/in-work"))
    , m_listPath(folder + QStringLiteral("/set-aside.json"))
{
    Paths::ensurePrivateFolder(folder);
    {
        QFile list(m_listPath);
        if (list.open(QIODevice::ReadOnly))
            for (const QJsonValue& value : JsonValues::read(list.read(1024 * 1024)).array()) {
                const QJsonObject entry = value.toObject();
                if (const std::optional<FileId> id = idFrom(entry.value(QLatin1String("id"))))
                    m_setAside.append({ *id, entry.value(QLatin1String("path")).toString(),
                                        entry.value(QLatin1String("step")).toString() });
            }
    }
    m_fd = ::open(QFile::encodeName(m_notePath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        CoreLog::write(QStringLiteral("PROCESSOR"), QStringLiteral("the note of the file in work cannot be kept: ")
                                                        + Unicode::escapedForLogLine(m_notePath));
        return;
    }

    // What the last run left: the file it ended in, if it ended in one, and how many runs before
    // it ended in that file too.
    const QJsonObject last = JsonValues::read(readFirstLine(m_fd)).object();
    const QJsonObject file = last.value(QLatin1String("file")).toObject();
    if (const std::optional<FileId> id = idFrom(file.value(QLatin1String("id")))) {
        const QJsonObject before = last.value(QLatin1String("before")).toObject();
        const std::optional<FileId> beforeId = idFrom(before.value(QLatin1String("id")));
        const int runs = beforeId && *beforeId == *id ? std::max(1, before.value(QLatin1String("runs")).toInt()) + 1 : 1;
        m_beforeText = "\"before\":{\"id\":" + JsonWriter::quoted(idText(*id)) + ",\"runs\":" + QByteArray::number(runs) + "},";
        const QString path = file.value(QLatin1String("path")).toString();
        const QString step = file.value(QLatin1String("step")).toString();
        CoreLog::write(QStringLiteral("PROCESSOR"), QStringLiteral("the last run ended in %1 (%2): %3 run(s) in a row ended in it")
                                                        .arg(Unicode::escapedForLogLine(path), step)
                                                        .arg(runs));
        // Only while the file under the name is still the one: a file written anew is a new file.
        const std::optional<FileId> now = FileId::of(path);
        if (runs >= 2 && now && *now == *id) {
            m_setAside.removeIf([&](const SetAside& entry) { return entry.id == *id; });
            m_setAside.append({ *id, path, step });
            while (m_setAside.size() > keptSetAside)
                m_setAside.removeFirst();
            m_setAsideNow = m_setAside.last();
            saveSetAsideLocked();
        }
    }
    writeNoteLocked(nullptr, std::nullopt, nullptr);
}

WorkGuard::~WorkGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WorkGuard::isSetAside(const FileId& id) const
{
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_setAside.cbegin(), m_setAside.cend(), [&](const SetAside& entry) { return entry.id == id; });
}

void WorkGuard::begin(const QString& path)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_ended)
            return;
        const std::optional<FileId> id = FileId::of(path);
        // Worked on again: whoever queued it, it is no longer set aside.
        if (id && m_setAside.removeIf([&](const SetAside& entry) { return entry.id == *id; }) > 0)
            saveSetAsideLocked();
        m_inWork = true;
        writeNoteLocked(&path, id, stepName(Step::reading));
    }
    if (const auto hook = noted.get())
        (*hook)(QFileInfo(path).fileName(), QString::fromLatin1(stepName(Step::reading)));
}

void WorkGuard::note(Step step, const QString& path, const std::optional<FileId>& id)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_ended)
            return;
        m_inWork = true;
        writeNoteLocked(&path, id, stepName(step));
    }
    if (const auto hook = noted.get())
        (*hook)(QFileInfo(path).fileName(), QString::fromLatin1(stepName(step)));
}

void WorkGuard::finish()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_ended || !m_inWork)
            return;
        m_inWork = false;
        writeNoteLocked(nullptr, std::nullopt, nullptr);
    }
    if (const auto hook = noted.get())
        (*hook)(QString(), QString());
}

void WorkGuard::endRun()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_ended)
            return;
        m_ended = true;
        m_inWork = false;
        m_beforeText.clear(); // a run that ended normally ends every count
        writeNoteLocked(nullptr, std::nullopt, nullptr);
    }
    if (const auto hook = noted.get())
        (*hook)(QString(), QString());
}

void WorkGuard::writeNoteLocked(const QString* path, const std::optional<FileId>& id, const char* step)
{
    if (m_fd < 0)
        return;
    QByteArray line;
    line.reserve(256 + m_beforeText.size() + (path ? 3 * path->size() : 0));
    line += '{';
    line += m_beforeText;
    // A file that cannot be told by its identity is none the next start could find again.
    if (path && id) {
        if (*path != m_textPath) {
            m_textPath = *path;
            m_pathText = JsonWriter::quoted(*path);
            m_nameText = JsonWriter::quoted(QFileInfo(*path).fileName());
        }
        if (!m_textId || !sameFields(*m_textId, *id)) {
            m_textId = id;
            m_idText = JsonWriter::quoted(idText(*id));
        }
        // A path too long for the page: its name still says which file it was, the identity
        // finds it.
        const QByteArray& shown = m_pathText.size() + m_beforeText.size() + 200 < notePage ? m_pathText : m_nameText;
        line += "\"file\":{\"id\":" + m_idText + ",\"path\":" + shown + ",\"step\":\"" + step + "\"}";
    } else if (line.endsWith(',')) {
        line.chop(1);
    }
    line += "}\n";
    if (line.size() > notePage)
        return;
    for (;;) {
        const ssize_t n = ::pwrite(m_fd, line.constData(), size_t(line.size()), 0);
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
}

void WorkGuard::saveSetAsideLocked()
{
    QJsonArray list;
    for (const SetAside& entry : std::as_const(m_setAside))
        list.append(QJsonObject { { QLatin1String("id"), idText(entry.id) },
                                  { QLatin1String("path"), entry.path },
                                  { QLatin1String("step"), entry.step } });
    if (list.isEmpty()) {
        QFile::remove(m_listPath);
        return;
    }
    QSaveFile file(m_listPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
    file.commit();
}
