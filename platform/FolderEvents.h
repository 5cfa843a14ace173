#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QSocketNotifier;

// Changes inside one folder, from inotify. The folder and, when asked, every folder below it are
// watched; watches follow folders as they are created, moved in, moved away and removed. Hidden
// folders and one excluded folder are left out. Events are coalesced: changed() comes once per
// latency period however many entries changed. Writes alone do not count as changes (a copy in
// progress would raise one per chunk); creating, closing after writing, moving, deleting and
// attribute changes do. The object also keeps, per file, whether a writer has written to it and
// not closed it yet (as far as the events tell; only files changed while watching are known).
//
// Network file systems send no events; the owner looks at the folder regularly as well. Lives on
// the thread that created it (the GUI thread).
class FolderEvents : public QObject {
    Q_OBJECT
public:
    explicit FolderEvents(QObject* parent = nullptr);
    ~FolderEvents() override;

    // Starts watching (stopping an earlier watch). False, with errno in `error`, when inotify or
    // the watch of the folder itself cannot be had; folders below that cannot be watched are
    // passed over (the regular look covers them).
    bool watch(const QString& root, bool recursive, const QString& excluded = QString(), int* error = nullptr);
    void unwatch();
    bool isWatching() const { return m_fd >= 0 && m_rootWatch >= 0; }
    QString root() const { return m_root; }
    int watchedFolderCount() const { return int(m_folders.size()); }

    // Whether the events show a writer that has written to `path` and not closed it.
    bool writerOpen(const QString& path) const { return m_writing.contains(path); }

    // The coalescing period (default 200 ms).
    void setLatency(int milliseconds) { m_coalesce.setInterval(milliseconds); }

signals:
    void changed();
    // The kernel dropped events: anything may have changed.
    void overflowed();
    // The watched folder itself was removed or moved away; watching has ended.
    void rootGone();

private:
    void readEvents();
    void addTree(const QString& folder);
    void addFolder(const QString& folder);
    void forgetFolder(int watch);
    void forgetBelow(const QString& folder);
    void noteChange();

    int m_fd = -1;
    int m_rootWatch = -1;
    bool m_recursive = false;
    QString m_root;
    QString m_excluded;
    QHash<int, QString> m_folders;  // watch descriptor -> folder path
    QSet<QString> m_writing;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_coalesce;
};
