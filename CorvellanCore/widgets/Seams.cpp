/*
 * Supplies the default desktop implementations behind the three replaceable interfaces: opening
 * URLs, revealing files and choosing files or folders. Callers go through the static shared()
 * functions, which create the default on first use unless replace() has put another object in.
 * Revealing a file falls back on the URL opener, and does so through its shared() as well, so a
 * replaced opener also receives those calls.
 */
#include "widgets/Seams.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>

namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class DBusFileReveal final : public FileReveal {
public:
    void reveal(const QString& path) override
    {
        const QString folder = QFileInfo(path).absolutePath();
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Without a session bus there is nobody to ask, so the folder is opened directly.
        if (!bus.isConnected()) {
            UrlOpener::openLocal(folder);
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("ShowItems"));
        call << QStringList { QUrl::fromLocalFile(path).toString() } << QString();
        // The call does not block; an error reply, or none within 5000 ms, reaches the handler
        // below as an error.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
        // The handler runs after reveal() has returned, hence the copy of folder. The watcher has
        // no parent and must delete itself, with deleteLater() because it is still emitting its
        // signal.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher* w) {
            if (w->isError())
                UrlOpener::openLocal(folder);
            w->deleteLater();
        });
    }
};

class QtFileDialogs final : public FileDialogs {
public:
    QString existingDirectory(QWidget* parent, const QString& title, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(parent, title, start);
    }
    QString openFile(QWidget* parent, const QString& title, const QString& start, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, start, filter);
    }
    QString chooseFolder(QWidget* parent, const FolderRequest& request) override
    {
        QFileDialog dialog(parent, request.title, request.start);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        // Qt's ReadOnly option is what takes away the making of folders, so the request's flag
        // goes in negated.
        dialog.setOption(QFileDialog::ReadOnly, !request.canCreateFolders);
        if (!request.confirm.isEmpty())
            dialog.setLabelText(QFileDialog::Accept, request.confirm);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace

// Each pair of interface and default has its own slot and mutex. shared() and replace() must name
// the same pair, or they would work on different objects.
UrlOpener& UrlOpener::shared() { return SeamSlot<UrlOpener, DesktopUrlOpener>::shared(); }
std::shared_ptr<UrlOpener> UrlOpener::replace(std::shared_ptr<UrlOpener> opener)
{
    // Before the first shared() the slot is empty, so an empty pointer comes back; handing that to
    // replace() later restores the default.
    return SeamSlot<UrlOpener, DesktopUrlOpener>::replace(std::move(opener));
}
FileReveal& FileReveal::shared() { return SeamSlot<FileReveal, DBusFileReveal>::shared(); }
std::shared_ptr<FileReveal> FileReveal::replace(std::shared_ptr<FileReveal> reveal)
{
    return SeamSlot<FileReveal, DBusFileReveal>::replace(std::move(reveal));
}
FileDialogs& FileDialogs::shared() { return SeamSlot<FileDialogs, QtFileDialogs>::shared(); }
std::shared_ptr<FileDialogs> FileDialogs::replace(std::shared_ptr<FileDialogs> dialogs)
{
    return SeamSlot<FileDialogs, QtFileDialogs>::replace(std::move(dialogs));
}
