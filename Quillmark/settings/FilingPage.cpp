#include "Quillmark/settings/FilingPage.h"

#include "Quillmark/settings/ExistingFilesPrompt.h"
#include "Quillmark/settings/PageLayout.h"
#include "Quillmark/shell/QuillmarkApp.h"
#include "Quillmark/shell/SleepPreventer.h"
#include "Quillmark/ui/BoundControls.h"
#include "widgets/Seams.h"
#include "widgets/SegmentedControl.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "pipeline/SandboxFolderAccess.h"
#include "pipeline/WatchFolderMonitor.h"
#include "platform/LoginItem.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using PageLayout::column;
using PageLayout::finished;
using PageLayout::note;
using MessageFormat::localized;

namespace {

// A path on one line in the secondary colour, shortened in the middle when it does not fit; its
// text stays the whole path.
class PathLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override { return { fontMetrics().horizontalAdvance(QStringLiteral("M…M")) * 4, QLabel::minimumSizeHint().height() }; }
    QSize sizeHint() const override { return { fontMetrics().horizontalAdvance(text()) + 2, QLabel::sizeHint().height() }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
        style()->drawItemText(&painter, contentsRect(), int(Qt::AlignLeft | Qt::AlignVCenter), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

PathLabel* pathLabel(const QString& name, QWidget* parent)
{
    auto* label = new PathLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QPushButton* button(const QString& title, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(name);
    return b;
}

// A row of its own: the text takes the free width, the buttons sit at its end.
QWidget* row(QWidget* parent, QWidget* lead, std::initializer_list<QWidget*> trailing)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lead, 1);
    for (QWidget* w : trailing)
        layout->addWidget(w);
    return widget;
}

QString chosenFolder(QWidget* parent, const QString& title, const QString& confirm, const QString& start, bool canCreate)
{
    FileDialogs::FolderRequest request;
    request.title = title;
    request.confirm = confirm;
    request.start = start;
    request.canCreateFolders = canCreate;
    return FileDialogs::shared().chooseFolder(parent, request);
}

} // namespace

FilingPage::FilingPage(QWidget* parent) : FilingPage(Services {}, parent) {}

FilingPage::FilingPage(Services services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_monitor(m_services.monitor ? *m_services.monitor : WatchFolderMonitor::shared())
{
    if (!m_services.trayAvailable)
        m_services.trayAvailable = [] { return QuillmarkApp::trayAvailable(); };
    if (!m_services.applySleepSetting)
        m_services.applySleepSetting = [] { SleepPreventer::shared().applyCurrentSetting(); };

    QVBoxLayout* layout = column(this);
    layout->addWidget(note(localized("What happens with processed files: everything you drop onto the window or place in the watched folder "
                                "is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a "
                                "notification, the watched folder itself, and whether the app stays available in the system tray and "
                                "after login."),
                           this, false));

    // Extra tags.
    auto* form = new QFormLayout;
    auto* tags = new DefaultsLineEdit(SettingsKeys::extraFinderTags, QString(), this);
    tags->setPlaceholderText(QStringLiteral("Quillmark"));
    tags->setObjectName(QStringLiteral("extra-finder-tags"));
    form->addRow(localized("Tag for every processed file"), tags);
    layout->addLayout(form);
    layout->addWidget(note(localized("Added to every file Quillmark processes, whatever its document type – for example to find all of them "
                                "in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty "
                                "for none."),
                           this));

    // Sidecar file.
    auto* sidecarLabel = new QLabel(localized("Also save extracted data as a separate file (a so-called sidecar file)"), this);
    sidecarLabel->setWordWrap(true);
    layout->addWidget(sidecarLabel);
    auto* sidecar = new SegmentedControl({ localized("None"), localized("JSON"), localized("CSV") }, this);
    const QStringList formats { QStringLiteral("none"), QStringLiteral("json"), QStringLiteral("csv") };
    sidecar->setCurrentIndex(std::max(0, int(formats.indexOf(UserDefaults::standard().stringValue(SettingsKeys::sidecarFormat, formats[0])))));
    auto* sidecarCard = new WerbungKarte(Werbung::Anlass::sidecar, localized("Fields from a hundred receipts as a table, sums, Excel: Corvellan "
                                                                        "reads them for you."),
                                         true, this);
    sidecarCard->setWanted(sidecar->currentIndex() != 0);
    connect(sidecar, &SegmentedControl::currentChanged, this, [formats, sidecarCard](int index) {
        UserDefaults::standard().setString(SettingsKeys::sidecarFormat, formats.value(index, formats[0]));
        sidecarCard->setWanted(index != 0);
    });
    layout->addWidget(sidecar, 0, Qt::AlignLeft);
    layout->addWidget(sidecarCard);
    layout->addWidget(note(localized("Saves a small companion file next to every document processed via drag & drop – same name, different "
                                "extension (e.g. \"Invoice.pdf\" → \"Invoice.json\"). It contains everything the AI extracted: document "
                                "type, tags, barcodes, extraction fields and the recognized text. The document itself remains "
                                "untouched, and existing files are never overwritten."),
                           this));

    // Notification.
    layout->addWidget(new DefaultsCheckBox(localized("Show notification when complete"), SettingsKeys::notificationsEnabled, true, this));
    layout->addWidget(note(localized("Shows a desktop notification once all dropped files have been processed."), this));

    // Watched folder.
    m_watch = new QCheckBox(localized("Watch a folder"), this);
    m_watch->setObjectName(QStringLiteral("watch-folder-toggle"));
    connect(m_watch, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            m_monitor.setEnabled(false);
        else if (m_monitor.hasBookmark())
            m_monitor.setEnabled(true);
        else
            chooseWatchFolder();
        refresh();
    });
    layout->addWidget(m_watch);

    m_folder = pathLabel(QStringLiteral("watch-folder-path"), this);
    auto* choose = button(localized("Choose Folder…"), QStringLiteral("watch-folder-choose"), this);
    connect(choose, &QPushButton::clicked, this, &FilingPage::chooseWatchFolder);
    layout->addWidget(row(this, m_folder, { choose }));

    m_subfolders = new QCheckBox(localized("Include subfolders"), this);
    m_subfolders->setObjectName(QStringLiteral("watch-folder-subfolders"));
    m_subfolders->setToolTip(localized("Also watch every folder inside the watched folder. Files already in the subfolders when you switch this "
                                  "on are left untouched. With a target folder, processed files keep their subfolder there."));
    connect(m_subfolders, &QCheckBox::clicked, this, [this](bool on) {
        m_monitor.setIncludeSubfolders(on);
        refresh();
    });
    layout->addWidget(m_subfolders);

    auto* existingText = new QLabel(localized("Files that were already in the folder are left untouched."), this);
    existingText->setWordWrap(true);
    existingText->setForegroundRole(QPalette::PlaceholderText);
    auto* processExisting = button(localized("Process Existing Files…"), QStringLiteral("watch-folder-process-existing"), this);
    connect(processExisting, &QPushButton::clicked, this, &FilingPage::offerExistingFiles);
    m_existingRow = row(this, existingText, { processExisting });
    layout->addWidget(m_existingRow);

    m_output = pathLabel(QStringLiteral("watch-folder-output-path"), this);
    m_removeOutput = button(localized("Remove"), QStringLiteral("watch-folder-output-remove"), this);
    connect(m_removeOutput, &QPushButton::clicked, this, [this] {
        m_monitor.clearOutputFolder();
        refresh();
    });
    auto* chooseOutput = button(localized("Choose Target Folder…"), QStringLiteral("watch-folder-output-choose"), this);
    connect(chooseOutput, &QPushButton::clicked, this, &FilingPage::chooseOutputFolder);
    m_outputRow = row(this, m_output, { m_removeOutput, chooseOutput });
    layout->addWidget(m_outputRow);
    m_watchCard = new WerbungKarte(Werbung::Anlass::ueberwachung, localized("Corvellan can watch the filing too: documents land in the "
                                                                       "knowledge store right away and can be asked."),
                                   true, this);
    layout->addWidget(m_watchCard);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("watch-folder-error"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    QFont caption = m_error->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_error->setFont(caption);
    m_error->setStyleSheet(QStringLiteral("color: #c86400;"));
    layout->addWidget(m_error);

    // Tray, login, keeping awake.
    auto* tray = new DefaultsCheckBox(localized("Show icon in the system tray"), SettingsKeys::menuBarIconEnabled, false, this);
    auto* trayOnly = new DefaultsCheckBox(localized("Keep running in the system tray when the window is closed (no taskbar entry)"),
                                          SettingsKeys::menuBarOnlyMode, false, this);
    trayOnly->setObjectName(QStringLiteral("settings-tray-only"));
    const bool hasTray = m_services.trayAvailable();
    trayOnly->setEnabled(hasTray);
    QLabel* noTray = nullptr;
    if (!hasTray) {
        // The shell reads the tray settings as off without a tray, so the mode could only hide the app.
        noTray = note(localized("This desktop has no system tray, so Quillmark can't keep running in it. Closing the window quits the app "
                           "unless a folder is watched."),
                      this);
        noTray->setObjectName(QStringLiteral("settings-tray-unavailable"));
    }
    const auto followTray = [trayOnly, noTray](bool on) {
        trayOnly->setVisible(on);
        if (noTray)
            noTray->setVisible(on);
    };
    followTray(tray->isChecked());
    connect(tray, &QCheckBox::toggled, trayOnly, [followTray](bool on) {
        if (!on)
            UserDefaults::standard().setBool(SettingsKeys::menuBarOnlyMode, false);
        followTray(on);
    });
    layout->addWidget(tray);
    layout->addWidget(trayOnly);
    if (noTray)
        layout->addWidget(noTray);

    // The login item is read whenever the page is shown and changed only by a click.
    auto* login = new QCheckBox(localized("Launch Quillmark at login"), this);
    m_login = login;
    login->setObjectName(QStringLiteral("watch-folder-login"));
    login->setChecked(LoginItem::isEnabled());
    connect(login, &QCheckBox::clicked, login, [login](bool on) {
        const QString failure = LoginItem::setEnabled(on);
        if (!failure.isEmpty()) {
            LogManager::shared().log(MessageFormat::localized("Could not change the login item: %1").arg(failure),
                                     LogLevel::error);
            const QSignalBlocker block(login);
            login->setChecked(LoginItem::isEnabled());
        }
    });
    layout->addWidget(login);
    auto* awake = new DefaultsCheckBox(localized("Keep this computer awake while Quillmark is running"), SettingsKeys::preventSleep, false, this);
    connect(awake, &QCheckBox::toggled, this, [this] { m_services.applySleepSetting(); });
    layout->addWidget(awake);
    layout->addWidget(note(localized("A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the "
                                "target folder of a document scanner. Files that are already in the folder when you select it are left "
                                "untouched; subfolders only if you include them. Processing waits until a file has been fully written. "
                                "Files that arrive while the app is closed are picked up the next time it launches – enable launching at "
                                "login so the folder is watched whenever you are logged in."),
                           this));

    connect(&m_monitor, &WatchFolderMonitor::stateChanged, this, &FilingPage::refresh);
    refresh();
}

QWidget* FilingPage::create(QWidget* parent)
{
    auto* page = new FilingPage;
    return finished(page, qobject_cast<QVBoxLayout*>(page->layout()), parent);
}

void FilingPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_login->setChecked(LoginItem::isEnabled());
}

QString FilingPage::displayPath(const QString& path)
{
    const QString home = QDir::homePath();
    if (home.size() > 1 && (path == home || path.startsWith(home + QLatin1Char('/'))))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

void FilingPage::refresh()
{
    m_watch->setChecked(m_monitor.isWatching());
    const std::optional<QString> folder = m_monitor.folderDisplayPath();
    m_folder->setText(folder ? displayPath(*folder) : localized("No folder selected"));
    m_folder->update();
    m_subfolders->setChecked(m_monitor.includeSubfolders());
    m_existingRow->setVisible(m_monitor.isWatching());
    const bool saved = m_monitor.hasBookmark();
    m_outputRow->setVisible(saved);
    m_watchCard->setWanted(saved);
    const std::optional<QString> output = m_monitor.outputFolderDisplayPath();
    m_output->setText(output ? MessageFormat::fmt(localized("Move processed files to: %@"), displayPath(*output))
                             : localized("Processed files stay in the watched folder"));
    m_output->update();
    m_removeOutput->setVisible(output.has_value());
    const std::optional<QString> error = m_monitor.lastError();
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

void FilingPage::chooseWatchFolder()
{
    const QString chosen = chosenFolder(this, localized("Choose the folder to watch"), localized("Watch This Folder"),
                                        m_monitor.folderDisplayPath().value_or(QDir::homePath()), false);
    if (!chosen.isEmpty())
        m_monitor.selectFolder(chosen);
    refresh();
}

void FilingPage::chooseOutputFolder()
{
    const QString chosen = chosenFolder(this, localized("Choose the folder for processed files"), localized("Move Processed Files Here"),
                                        m_monitor.outputFolderDisplayPath().value_or(m_monitor.folderDisplayPath().value_or(QDir::homePath())),
                                        true);
    if (!chosen.isEmpty())
        m_monitor.selectOutputFolder(chosen);
    refresh();
}

void FilingPage::offerExistingFiles()
{
    if (m_prompt)
        return;
    m_vorhandene = m_monitor.vorhandeneDateien();
    const qint64 count = m_vorhandene->size();
    // Title and message from the files offered and the monitor's state at this moment.
    auto* box = new QMessageBox(count >= 1 ? QMessageBox::Warning : QMessageBox::Information, ExistingFilesPrompt::title(count),
                                ExistingFilesPrompt::title(count), QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("watch-folder-existing-prompt"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(ExistingFilesPrompt::message(count, m_monitor.includeSubfolders(), m_monitor.folderDisplayPath()));
    QPushButton* process = nullptr;
    if (count >= 1) {
        box->addButton(QMessageBox::Cancel)->setText(localized("Cancel"));
        process = box->addButton(localized("Process"), QMessageBox::AcceptRole);
        box->setDefaultButton(process);
    } else {
        box->addButton(QMessageBox::Ok)->setText(localized("OK"));
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box, process] {
        const QStringList files = m_vorhandene.value_or(QStringList());
        const bool confirmed = process && box->clickedButton() == process;
        m_vorhandene.reset();
        m_prompt = nullptr;
        if (confirmed)
            m_monitor.vorhandeneVerarbeiten(files);
    });
    m_prompt = box;
    box->open();
}

void FilingPage::installFolderAccessPanel()
{
    SandboxFolderAccess::folderPanel.set([](const QString& folder, const QString& message, const QString& confirm) -> std::optional<QString> {
        const QString chosen = chosenFolder(QApplication::activeWindow(), message, confirm, folder, false);
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    });
    SandboxFolderAccess::shared().installAsAccessRequest();
}
