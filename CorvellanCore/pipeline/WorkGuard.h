#pragma once

#include "foundation/HookSlot.h"
#include "platform/FileId.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

// Keeps one file from bringing the application down at every start. Before each step of a file
// that runs in this process the file in work (its path, its identity and the step) is noted in
// "in-work" in the given folder; a file that is finished clears the note, and so does a run that
// ends normally. A start that finds the note of a file that the run before it had ended in as
// well (the same identity, twice in a row) sets that file aside: it is kept in "set-aside.json"
// beside the note, and the watched folder does not queue it again. A run that ended normally or
// outside a file in between starts the count anew. A file that is worked on again (handed over
// anew) is no longer set aside; a file written anew under the name has another identity and was
// never set aside.
//
// The note is one line of compact JSON at the start of a file that stays open, written in place
// with one pwrite of at most a page: a process that dies at any moment (SIGSEGV, SIGKILL) leaves
// the line before or the line after in the page cache, never half of one, and a step costs one
// system call. What follows the first line break is what a longer line before left and is not
// read. The set-aside list changes only at a start and when a set-aside file is handed over again,
// and is replaced whole.
class WorkGuard {
public:
    enum class Step { reading, naming, replacing, renaming, tagging, sidecar };
    static const char* stepName(Step step);

    struct SetAside {
        FileId id;
        QString path;
        QString step; // the step both runs ended in the last time
    };
    static constexpr int keptSetAside = 50;

    // Takes what the last runs left in `folder` (created when missing) and decides which file is
    // set aside from now on.
    explicit WorkGuard(const QString& folder);
    ~WorkGuard();
    WorkGuard(const WorkGuard&) = delete;
    WorkGuard& operator=(const WorkGuard&) = delete;

    // The file this start set aside, when it did.
    std::optional<SetAside> setAsideByThisStart() const { return m_setAsideNow; }
    bool isSetAside(const FileId& id) const;

    // The worker: a file starts (step "reading"; its set-aside mark, if any, goes), a step of it is
    // about to be taken at `path`, where the file is now with identity `id` (a scan replaced by
    // its searchable copy has the copy's; nothing: the file cannot be told), and the file is done
    // with.
    void begin(const QString& path);
    void note(Step step, const QString& path, const std::optional<FileId>& id);
    void finish();
    // The run ends normally: the note is cleared and nothing more is noted.
    void endRun();

    // Told of the file's name and step at every note, and of empty texts when the note is cleared:
    // what the crash handler puts into a report.
    using Noted = std::function<void(const QString& fileName, const QString& step)>;
    static inline HookSlot<Noted> noted;

private:
    // The note's line: the count of the runs before, and the file in work when there is one. The
    // JSON texts of the file's path and identity are kept for its next step, so that a step costs
    // an identity look-up and one write.
    void writeNoteLocked(const QString* path, const std::optional<FileId>& id, const char* step);
    void saveSetAsideLocked();

    mutable QMutex m_mutex;
    QString m_notePath;
    QString m_listPath;
    int m_fd = -1;
    bool m_ended = false;
    QByteArray m_beforeText;        // the note's member "before" (the file the runs before this one
                                    // ended in and how many did), with a comma after it
    bool m_inWork = false;
    QString m_textPath;             // the path whose texts these are
    QByteArray m_pathText;
    QByteArray m_nameText;
    std::optional<FileId> m_textId; // the identity whose text this is
    QByteArray m_idText;
    QList<SetAside> m_setAside;
    std::optional<SetAside> m_setAsideNow;
};
