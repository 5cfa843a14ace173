/*
 * Keeps a table from inotify watch descriptors to folder paths and turns the kernel's events into
 * coalesced signals. watch() fills the table, and readEvents() uses it to rebuild full paths,
 * adding and dropping folders as they come and go. Ordinary changes start a timer whose timeout is
 * changed(); lost events and the loss of the root are signalled directly. The set of files being
 * written is updated by the same loop, so it is only as current as the events read so far.
 */
#include "platform/FolderEvents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// IN_ONLYDIR refuses anything but a folder, and IN_EXCL_UNLINK ends events for entries that are
// unlinked but still held open.
constexpr uint32_t folderMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY
    | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;

QString joined(const QString& folder, const char* name)
{
    return folder + QLatin1Char('/') + QFile::decodeName(name);
}

} // namespace

FolderEvents::FolderEvents(QObject* parent) : QObject(parent)
{
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(200);
    connect(&m_coalesce, &QTimer::timeout, this, &FolderEvents::changed);
}

FolderEvents::~FolderEvents() { unwatch(); }

bool FolderEvents::watch(const QString& root, bool recursive, const QString& excluded, int* error)
{
    unwatch();
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        if (error)
            *error = errno;
        return false;
    }
    m_root = QDir::cleanPath(root);
    m_excluded = excluded.isEmpty() ? QString() : QDir::cleanPath(excluded);
    m_recursive = recursive;
    // Unlike the folders below, the root is added without IN_DONT_FOLLOW, so it may be a symbolic
    // link to a folder.
    m_rootWatch = ::inotify_add_watch(m_fd, QFile::encodeName(m_root).constData(), folderMask);
    if (m_rootWatch < 0) {
        if (error)
            *error = errno;
        unwatch();
        return false;
    }
    m_folders.insert(m_rootWatch, m_root);
    if (m_recursive)
        addTree(m_root);
    // Events raised since the watches were added wait in the descriptor, so creating the notifier
    // last loses none.
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderEvents::readEvents);
    if (error)
        *error = 0;
    return true;
}

void FolderEvents::unwatch()
{
    // The notifier refers to the descriptor's number and has to go before that is closed.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_rootWatch = -1;
    m_folders.clear();
    m_writing.clear();
    m_coalesce.stop();
}

void FolderEvents::addTree(const QString& folder)
{
    // Leaving out links keeps the walk inside the real tree and free of cycles.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries)
        addFolder(entry.filePath());
}

void FolderEvents::addFolder(const QString& folder)
{
    // The listing in addTree() omits hidden folders already; this test serves folders reported by
    // events.
    if (QFileInfo(folder).fileName().startsWith(QLatin1Char('.')))
        return;
    // The added slash keeps siblings apart: excluding "/a/b" covers "/a/b/c" but not "/a/bc".
    if (!m_excluded.isEmpty() && (folder == m_excluded || folder.startsWith(m_excluded + QLatin1Char('/'))))
        return;
    // The watch comes before the listing of subfolders, so one created in between is found by the
    // listing or reported as an event.
    const int watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), folderMask | IN_DONT_FOLLOW);
    if (watch < 0)
        return;
    m_folders.insert(watch, folder); // a folder watched twice keeps one descriptor
    addTree(folder);
}

void FolderEvents::forgetFolder(int watch)
{
    m_folders.remove(watch);
}

void FolderEvents::forgetBelow(const QString& folder)
{
    const QString prefix = folder + QLatin1Char('/');
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        if (it.key() != m_rootWatch && (it.value() == folder || it.value().startsWith(prefix))) {
            ::inotify_rm_watch(m_fd, it.key());
            // With the entry gone, events still queued for this watch, its IN_IGNORED included,
            // are passed over in readEvents().
            it = m_folders.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_writing.begin(); it != m_writing.end();)
        it = it->startsWith(prefix) ? m_writing.erase(it) : std::next(it);
}

void FolderEvents::noteChange()
{
    // A running timer is not restarted, so steady activity cannot postpone the signal: events at
    // 0, 50 and 150 ms give one changed() at 200 ms.
    if (!m_coalesce.isActive())
        m_coalesce.start();
}

void FolderEvents::readEvents()
{
    alignas(struct inotify_event) char buffer[64 * 1024];
    bool rootGoneNow = false;
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        // The descriptor is non-blocking, so an empty queue ends the loop here with an error
        // return.
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + offset);
            // The name's length, with its padding, varies by event, so the next one starts after
            // header plus len.
            offset += ssize_t(sizeof(struct inotify_event) + event->len);
            // An overflow event belongs to no watch and must be handled before the lookup. Closes
            // may be among the lost events, so the open writers are forgotten.
            if (event->mask & IN_Q_OVERFLOW) {
                m_writing.clear();
                emit overflowed();
                continue;
            }
            const auto folder = m_folders.constFind(event->wd);
            if (folder == m_folders.constEnd())
                continue;
            // A copy, because the calls below change the hash and would invalidate the iterator.
            const QString base = folder.value();
            if (event->mask & IN_IGNORED) {
                if (event->wd == m_rootWatch)
                    rootGoneNow = true;
                forgetFolder(event->wd);
                continue;
            }
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
                // The removal of a subfolder needs no note here, since its parent's watch reports
                // it as IN_DELETE.
                if (event->wd == m_rootWatch)
                    rootGoneNow = true;
                else if (event->mask & IN_MOVE_SELF)
                    noteChange();
                continue;
            }
            if (event->len == 0)
                continue;
            const QString path = joined(base, event->name);
            const bool isFolder = event->mask & IN_ISDIR;
            if (event->mask & IN_MODIFY) {
                if (!isFolder)
                    m_writing.insert(path);
                continue;
            }
            if (event->mask & IN_CLOSE_WRITE)
                m_writing.remove(path);
            if (event->mask & (IN_DELETE | IN_MOVED_FROM)) {
                m_writing.remove(path);
                if (isFolder)
                    forgetBelow(path);
            }
            // The name now stands for the file moved in, so an earlier writer's mark no longer
            // applies to it.
            if (event->mask & IN_MOVED_TO)
                m_writing.remove(path);
            if (isFolder && m_recursive && (event->mask & (IN_CREATE | IN_MOVED_TO)))
                addFolder(path);
            noteChange();
        }
    }
    // Done after the loop, which still needs the descriptor and the table. Unwatching before the
    // signal lets a receiver call watch() again.
    if (rootGoneNow) {
        unwatch();
        emit rootGone();
    }
}
