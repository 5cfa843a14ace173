#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QMessageBox;
class QPushButton;
class WatchFolderMonitor;
class WerbungKarte;

// The Filing page of the settings window: what happens with processed files besides renaming —
// an extra tag, the sidecar format, the end-of-batch notification, the watched folder with its
// subfolders, the files already in it and a target folder, and how the application stays
// available (tray icon, tray-only mode, login item, keeping the computer awake). Everything about
// the watched folder goes through the folder monitor; the page never touches its bookmarks.
class FilingPage : public QWidget {
    Q_OBJECT
public:
    struct Services {
        WatchFolderMonitor* monitor = nullptr;    // none: the application's monitor
        std::function<bool()> trayAvailable;      // none: whether the desktop has a system tray
        std::function<void()> applySleepSetting;  // none: the application's sleep prevention
    };

    explicit FilingPage(QWidget* parent = nullptr);
    FilingPage(Services services, QWidget* parent = nullptr);

    // The page in its scroll area, as the settings window shows it.
    static QWidget* create(QWidget* parent);

    // Folder choices through the desktop's folder dialog; a cancelled dialog changes nothing.
    void chooseWatchFolder();
    void chooseOutputFolder();

    // "Process Existing Files…": the confirmation for the files the monitor offers now. It stays
    // open (window-modal) until it is answered; every way of closing it ends the offer.
    void offerExistingFiles();
    QMessageBox* existingFilesPrompt() const { return m_prompt; }
    const std::optional<QStringList>& vorhandene() const { return m_vorhandene; }

    // Points the folder-access requests of the pipeline (a rename or sidecar write that was
    // refused) at the desktop's folder dialog. Once at start-up.
    static void installFolderAccessPanel();

    // The path as the page shows it: the home folder written as "~".
    static QString displayPath(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    Services m_services;
    WatchFolderMonitor& m_monitor;
    QCheckBox* m_watch;
    QLabel* m_folder;
    QCheckBox* m_subfolders;
    QWidget* m_existingRow;
    QWidget* m_outputRow;
    QLabel* m_output;
    QPushButton* m_removeOutput;
    WerbungKarte* m_watchCard;
    QLabel* m_error;
    QCheckBox* m_login;
    std::optional<QStringList> m_vorhandene;
    QMessageBox* m_prompt = nullptr;
};
