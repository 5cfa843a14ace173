#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <mutex>

class QWidget;

// A process-wide object that tests replace: shared() hands out the one in place, replace() puts
// another in (an empty pointer brings the default back) and returns the previous one.
template <typename Interface, typename Default>
class SeamSlot {
public:
    static Interface& shared()
    {
        std::lock_guard<std::mutex> lock(mutex());
        auto& held = slot();
        if (!held)
            held = std::make_shared<Default>();
        return *held;
    }
    static std::shared_ptr<Interface> replace(std::shared_ptr<Interface> next)
    {
        std::lock_guard<std::mutex> lock(mutex());
        auto previous = std::move(slot());
        slot() = std::move(next);
        return previous;
    }

private:
    static std::shared_ptr<Interface>& slot()
    {
        static std::shared_ptr<Interface> held;
        return held;
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
};

// Opens web and mail addresses and local folders with the desktop's default programs.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns at once; false when the desktop refused at once.
    virtual bool open(const QUrl& url) = 0;

    static UrlOpener& shared();
    static std::shared_ptr<UrlOpener> replace(std::shared_ptr<UrlOpener> opener);
    // A local folder or file as a file URL (names like "R&D" or "Scans #2" stay intact).
    static bool openLocal(const QString& path) { return shared().open(QUrl::fromLocalFile(path)); }
};

// The file manager showing a file selected in its folder: org.freedesktop.FileManager1 over the
// session bus (asynchronous), else the folder opened by the UrlOpener.
class FileReveal {
public:
    virtual ~FileReveal() = default;
    virtual void reveal(const QString& path) = 0;

    static FileReveal& shared();
    static std::shared_ptr<FileReveal> replace(std::shared_ptr<FileReveal> reveal);
};

// The desktop's file choosers.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An empty text when the user cancelled.
    virtual QString existingDirectory(QWidget* parent, const QString& title, const QString& start) = 0;
    virtual QString openFile(QWidget* parent, const QString& title, const QString& start, const QString& filter) = 0;

    // One folder, chosen in a modal dialog (no files, no multiple selection).
    struct FolderRequest {
        QString title;                  // what the dialog asks for
        QString confirm;                // the title of its confirm button
        QString start;                  // the folder it opens in
        bool canCreateFolders = false;  // whether the user may make a new folder in it
    };
    // An empty text when the user cancelled.
    virtual QString chooseFolder(QWidget* parent, const FolderRequest& request) = 0;

    static FileDialogs& shared();
    static std::shared_ptr<FileDialogs> replace(std::shared_ptr<FileDialogs> dialogs);
};
