#pragma once

#include "platform/FileId.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cerrno>
#include <functional>

// The outcome of one file operation: the errno value of the step that failed (0 on success) and,
// on success, the path that now holds the content.
struct FileOutcome {
    int error = 0;
    // The target was not the expected file any more (replaceIfUnchanged); error is then ESTALE.
    bool fileChanged = false;
    QString path;

    bool ok() const { return error == 0; }
    bool nameTaken() const { return error == EEXIST; }
    bool permissionDenied() const;
    // A readable English description ("File exists", "No space left on device").
    QString message() const;

    static FileOutcome success(const QString& path) { return { 0, false, path }; }
    static FileOutcome failure(int error) { return { error, false, {} }; }
};

// Test hook: every step of SafeFiles and FileTags asks it first whether to fail, so tests can
// make a full disk, a refused link or a foreign file system happen at an exact step. Without an
// installed hook nothing is injected. The hook applies to the whole process while a Scope lives.
class FileFaults {
public:
    enum class Step {
        CreateTemporary, // exclusive creation of a temporary file in the target folder, or of an
                         // unnamed one (the path is then the folder)
        Write,           // writing content (each write call)
        Sync,            // fsync of a file
        RenameNoReplace, // renameat2 with RENAME_NOREPLACE
        Exchange,        // renameat2 with RENAME_EXCHANGE
        Link,            // link(2), also naming an unnamed file
        Unlink,          // unlink(2)
        ReadTags,        // reading the tag attribute
        WriteTags,       // writing the tag attribute
    };
    // Returns an errno value to fail the step with, or 0 to let it run.
    using Hook = std::function<int(Step step, const QString& path)>;

    class Scope {
    public:
        explicit Scope(Hook hook);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The errno value injected for this step, or 0.
    static int injected(Step step, const QString& path);
};

// Moves and replacements that never replace a file they were not told to replace. Plain rename(2)
// silently replaces an existing target; nothing here calls it on a name it does not own.
//
// Every operation either completes or leaves the file system as it found it: a failure at any
// step removes the temporary files it made and keeps the source. Safe on any thread.
class SafeFiles {
public:
    // Moves `from` to `to`, failing with EEXIST when `to` exists. Within one file system this is
    // renameat2(RENAME_NOREPLACE), else a hard link and unlink of the source, else (file systems
    // without either) an exclusively created placeholder that the rename then takes over. Across
    // file systems the content is copied to an exclusive temporary file beside `to` (mode, times
    // and user attributes kept), synced, linked to `to` without replacing, and only then is the
    // source removed; directories are not copied across file systems (EXDEV).
    static FileOutcome moveNoReplace(const QString& from, const QString& to);

    // Moves `from` to the first free name of candidateFor(0), candidateFor(1), … (at most
    // maxAttempts). A name taken between any check and the move is skipped, never replaced.
    static FileOutcome moveToFreeName(const QString& from, const std::function<QString(int)>& candidateFor,
                                      int maxAttempts = 1000);

    // Puts the file at `replacement` in the place of `target`, atomically, but only when `target`
    // is still the file version `expected` (same identity, size and modification time). The
    // exchange is renameat2(RENAME_EXCHANGE), checked afterwards and undone when the file that came
    // out is not the expected one, so a file written under the name meanwhile is kept. The new file
    // takes over the old one's permission bits and user attributes. On success `replacement` no
    // longer exists; when the target changed, the outcome says fileChanged and both files stay.
    static FileOutcome replaceIfUnchanged(const QString& target, const FileVersion& expected,
                                          const QString& replacement);

    // Puts `content` in the place of `target` like replaceIfUnchanged, through a temporary file
    // beside it (".<name, cut to 40 characters>.XXXXXX.part") that leaves nothing the next run
    // cannot put right, whenever the process ends:
    // - the new file is written and synced before it has a name (an unnamed file, where the file
    //   system allows; elsewhere it is named at once);
    // - while the temporary name exists, a note in `ledger` (a private folder of ours, created on
    //   demand) names the folder and its device, the temporary, the target, the version of the
    //   target that is replaced and the new file's identity, and, before a file that came out of
    //   the target's name is exchanged back, that file's identity; this call holds the note locked
    //   and removes it once the temporary name is gone. Without a writable ledger the replacement
    //   runs unrecorded.
    // `beforeExchange` receives the new file's identity before the file takes the target's place.
    // A note is left only when the file that came out of the target's name could not be handled
    // (exchanging back or removing it failed): finishInterruptedReplacements() takes it up.
    static FileOutcome replaceWithContent(const QString& target, const FileVersion& expected, QByteArrayView content,
                                          const QString& ledger,
                                          const std::function<void(const FileId&)>& beforeExchange = {});

    // One temporary of replaceWithContent that an ended process left, and what became of it.
    struct Leftover {
        enum class Fate {
            removed,  // a duplicate: the new file while the version it was to replace stood, or
                      // that version after the new file had taken its place
            restored, // a file written under the target's name in the last moment, which the
                      // exchange had put under the temporary name, got its name back: exchanged
                      // with the new file, which then lies under the temporary name and is kept,
                      // or moved back when the name was free
            kept,     // neither: the target changed since (the new file may hold the only copy
                      // of the old content), or the file is not the one the note names
            later,    // could not be settled now (folder missing or not on its noted device, a
                      // writer holds it, an error); the note stays for the next run
        };
        QString temporary;
        QString target;
        Fate fate = Fate::kept;
        int error = 0; // the errno value of a step that failed (later)
    };
    // The ledger, or a note in it, that settling does not trust and so leaves as it is.
    struct Refusal {
        enum class Reason {
            notAFolder,   // the ledger is a symbolic link or no directory
            notAFile,     // a note that is no regular file (a pipe, a link, a folder)
            otherOwner,   // the ledger or the note belongs to another user
            openToOthers, // the ledger's mode lets its group or others in
        };
        QString path;
        Reason reason = Reason::notAFolder;
    };
    struct Settling {
        QList<Leftover> leftovers; // one for each temporary found
        QList<Refusal> refused;
    };
    // Settles the replacements that ended processes left noted in `ledger` (one listing of the
    // ledger; nothing else is read when it holds no note). The ledger is read only when it is a
    // private folder of this user (a directory, no link, owned by the user, closed to group and
    // others), and a note only when it is a regular file of this user; what is refused is
    // reported and left alone. A note is taken only when its lock is free (no live replacement
    // holds it) and it is older than this process; a temporary only when it carries exactly the
    // name of the pattern above for its target, is older than this process and no writer holds
    // it open. A folder on another device than the noted one (an empty mount point) counts as not
    // there. Only files whose identity the note proves are touched: a file merely named like a
    // temporary, or changed since, is kept; a file is given the target's name back only when the
    // note names it as the one that came out of the exchange (by a note that names none, as
    // earlier versions wrote them, only while the new file holds that name, by exchanging the two).
    static Settling finishInterruptedReplacements(const QString& ledger);

    // Whether another process holds the file open for writing, asked through a read lease
    // (refused while a writer is open). False when that cannot be told (another owner, no lease
    // support).
    static bool heldOpenForWriting(const QString& path);
};
