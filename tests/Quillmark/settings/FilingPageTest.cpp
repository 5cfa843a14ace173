#include "Quillmark/settings/FilingPage.h"

#include "widgets/Seams.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"
#include "pipeline/SandboxFolderAccess.h"
#include "pipeline/WatchFolderMonitor.h"
#include "platform/LoginItem.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The folder dialog: records what it was asked and answers from a list (empty: cancelled).
class FakeFolderDialogs : public FileDialogs {
public:
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return QString(); }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString chooseFolder(QWidget*, const FolderRequest& request) override
    {
        requests.append(request);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QList<FolderRequest> requests;
    QStringList answers;
};

class FilingPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : { "Scans/sub", "Target" })
            QDir().mkpath(dir.filePath(QLatin1String(folder)));
        for (const char* file : { "Scans/one.txt", "Scans/two.txt", "Scans/sub/three.txt" })
            ASSERT_TRUE(TestEnvironment::writeFile(dir.filePath(QLatin1String(file)), QByteArray("ID:") + file));
        previousDialogs = FileDialogs::replace(dialogs);
        for (const QString& key : plainKeys)
            UserDefaults::standard().remove(key);
    }
    void TearDown() override
    {
        FileDialogs::replace(previousDialogs);
        for (const QString& key : plainKeys)
            UserDefaults::standard().remove(key);
    }

    std::unique_ptr<FilingPage> makePage(bool tray = true)
    {
        FilingPage::Services services;
        services.monitor = &monitor;
        services.trayAvailable = [tray] { return tray; };
        services.applySleepSetting = [this] { ++sleepApplied; };
        auto page = std::make_unique<FilingPage>(services);
        page->resize(640, 900);
        page->show();
        return page;
    }
    template <typename T>
    static T* find(FilingPage& page, const char* name)
    {
        T* widget = page.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QString shownText(FilingPage& page, const char* name) { return find<QLabel>(page, name)->text(); }
    static bool shown(FilingPage& page, const char* name) { return find<QWidget>(page, name)->isVisibleTo(&page); }
    static void click(FilingPage& page, const char* name) { find<QAbstractButton>(page, name)->click(); }

    // Opens the existing-files confirmation: its title, message and button texts.
    struct Prompt {
        QString title;
        QString message;
        QStringList buttons;
    };
    static Prompt openPrompt(FilingPage& page)
    {
        click(page, "watch-folder-process-existing");
        QMessageBox* box = page.existingFilesPrompt();
        EXPECT_NE(box, nullptr);
        if (!box)
            return {};
        Prompt prompt { box->text(), box->informativeText(), {} };
        for (QAbstractButton* b : box->buttons())
            prompt.buttons.append(b->text());
        prompt.buttons.sort();
        return prompt;
    }
    static void answerPrompt(FilingPage& page, const QString& buttonText)
    {
        QMessageBox* box = page.existingFilesPrompt();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == buttonText) {
                b->click();
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "no button " << buttonText.toStdString();
    }

    QString scans() const { return dir.filePath(QStringLiteral("Scans")); }
    QString target() const { return dir.filePath(QStringLiteral("Target")); }

    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    LogManager log { dir.filePath(QStringLiteral("logs")) };
    FileProcessor processor { log };
    WatchFolderMonitor monitor { processor, log, defaults };
    std::shared_ptr<FakeFolderDialogs> dialogs = std::make_shared<FakeFolderDialogs>();
    std::shared_ptr<FileDialogs> previousDialogs;
    int sleepApplied = 0;
    const QStringList plainKeys { SettingsKeys::menuBarIconEnabled, SettingsKeys::menuBarOnlyMode, SettingsKeys::preventSleep };
};

TEST_F(FilingPageTest, WatchToggleWithoutAFolderAsksForOneAndACancelStoresNothing)
{
    auto page = makePage();
    EXPECT_EQ(shownText(*page, "watch-folder-path"), QStringLiteral("No folder selected"));
    EXPECT_FALSE(shown(*page, "watch-folder-process-existing"));
    EXPECT_FALSE(shown(*page, "watch-folder-output-choose"));

    click(*page, "watch-folder-toggle");
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].confirm, QStringLiteral("Watch This Folder"));
    EXPECT_FALSE(dialogs->requests[0].canCreateFolders);
    EXPECT_FALSE(find<QCheckBox>(*page, "watch-folder-toggle")->isChecked());
    EXPECT_FALSE(defaults.contains(SettingsKeys::watchFolderEnabled));
    EXPECT_FALSE(monitor.hasBookmark());

    // Chosen through the toggle: watching, files already there left alone, their row offered.
    dialogs->answers = { scans() };
    click(*page, "watch-folder-toggle");
    EXPECT_TRUE(monitor.isWatching());
    EXPECT_TRUE(find<QCheckBox>(*page, "watch-folder-toggle")->isChecked());
    EXPECT_TRUE(defaults.boolValue(SettingsKeys::watchFolderEnabled));
    EXPECT_EQ(shownText(*page, "watch-folder-path"), FilingPage::displayPath(scans()));
    EXPECT_TRUE(shown(*page, "watch-folder-process-existing"));
    EXPECT_TRUE(shown(*page, "watch-folder-output-choose"));
    EXPECT_EQ(processor.totalCount(), 0);

    // Off and on again uses the saved folder without asking.
    click(*page, "watch-folder-toggle");
    EXPECT_FALSE(monitor.isWatching());
    EXPECT_FALSE(defaults.boolValue(SettingsKeys::watchFolderEnabled, true));
    EXPECT_FALSE(shown(*page, "watch-folder-process-existing"));
    EXPECT_TRUE(shown(*page, "watch-folder-output-choose"));
    click(*page, "watch-folder-toggle");
    EXPECT_TRUE(monitor.isWatching());
    EXPECT_EQ(dialogs->requests.size(), 2);

    // A cancelled "Choose Folder…" keeps the folder and the watch.
    click(*page, "watch-folder-choose");
    EXPECT_EQ(dialogs->requests.size(), 3);
    EXPECT_EQ(dialogs->requests[2].start, scans());
    EXPECT_TRUE(monitor.isWatching());
    EXPECT_EQ(monitor.folderPath(), scans());
}

TEST_F(FilingPageTest, ChooseFolderWhileOffStartsWatching)
{
    auto page = makePage();
    dialogs->answers = { target() };
    click(*page, "watch-folder-choose");
    EXPECT_TRUE(monitor.isWatching());
    EXPECT_TRUE(find<QCheckBox>(*page, "watch-folder-toggle")->isChecked());
    EXPECT_EQ(monitor.folderPath(), target());
    EXPECT_TRUE(shown(*page, "watch-folder-process-existing"));
}

TEST_F(FilingPageTest, TargetFolderRowChoosesAndRemoves)
{
    // A saved target folder alone shows no row: it needs a watched folder.
    ASSERT_NO_FATAL_FAILURE(monitor.selectOutputFolder(target()));
    auto page = makePage();
    EXPECT_FALSE(shown(*page, "watch-folder-output-path"));
    monitor.clearOutputFolder();

    dialogs->answers = { scans() };
    click(*page, "watch-folder-choose");
    EXPECT_TRUE(shown(*page, "watch-folder-output-path"));
    EXPECT_EQ(shownText(*page, "watch-folder-output-path"), QStringLiteral("Processed files stay in the watched folder"));
    EXPECT_FALSE(shown(*page, "watch-folder-output-remove"));

    dialogs->answers = { QString() };
    click(*page, "watch-folder-output-choose");
    EXPECT_FALSE(defaults.contains(SettingsKeys::watchFolderOutputBookmark));

    dialogs->answers = { target() };
    click(*page, "watch-folder-output-choose");
    ASSERT_EQ(dialogs->requests.size(), 3);
    EXPECT_EQ(dialogs->requests[2].confirm, QStringLiteral("Move Processed Files Here"));
    EXPECT_TRUE(dialogs->requests[2].canCreateFolders);
    EXPECT_TRUE(defaults.contains(SettingsKeys::watchFolderOutputBookmark));
    EXPECT_EQ(monitor.outputPath(), target());
    EXPECT_EQ(shownText(*page, "watch-folder-output-path"), "Move processed files to: " + FilingPage::displayPath(target()));
    EXPECT_TRUE(shown(*page, "watch-folder-output-remove"));

    click(*page, "watch-folder-output-remove");
    EXPECT_FALSE(defaults.contains(SettingsKeys::watchFolderOutputBookmark));
    EXPECT_EQ(shownText(*page, "watch-folder-output-path"), QStringLiteral("Processed files stay in the watched folder"));
    EXPECT_FALSE(shown(*page, "watch-folder-output-remove"));
    EXPECT_TRUE(monitor.isWatching());
}

TEST_F(FilingPageTest, ExistingFilesWithSubfoldersAreOfferedOnceAndQueuedOnRequest)
{
    auto page = makePage();
    dialogs->answers = { scans() };
    click(*page, "watch-folder-choose");
    const Prompt two = openPrompt(*page);
    EXPECT_EQ(two.title, QStringLiteral("Process 2 existing files?"));
    EXPECT_EQ(two.message, QStringLiteral("2 files in “Scans” will be renamed and tagged. This can't simply be undone."));
    EXPECT_EQ(two.buttons, (QStringList { "Cancel", "Process" }));
    ASSERT_TRUE(page->vorhandene().has_value());
    answerPrompt(*page, QStringLiteral("Cancel"));
    EXPECT_FALSE(page->vorhandene().has_value());
    EXPECT_EQ(page->existingFilesPrompt(), nullptr);
    EXPECT_EQ(processor.totalCount(), 0);

    // Subfolders on: the file below is taken as handled too, the watch goes on.
    click(*page, "watch-folder-subfolders");
    EXPECT_TRUE(monitor.includeSubfolders());
    EXPECT_TRUE(defaults.boolValue(SettingsKeys::watchFolderIncludeSubfolders));
    EXPECT_TRUE(find<QCheckBox>(*page, "watch-folder-subfolders")->isChecked());
    EXPECT_TRUE(monitor.isWatching());
    EXPECT_EQ(processor.totalCount(), 0);

    const Prompt three = openPrompt(*page);
    EXPECT_EQ(three.title, QStringLiteral("Process 3 existing files?"));
    EXPECT_EQ(three.message,
              QStringLiteral("3 files in “Scans” (including subfolders) will be renamed and tagged. This can't simply be undone."));
    const QStringList offered = page->vorhandene().value_or(QStringList());
    answerPrompt(*page, QStringLiteral("Process"));
    EXPECT_FALSE(page->vorhandene().has_value());
    EXPECT_EQ(offered.size(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return processor.totalCount() == 3; }, 10000));
    QStringList lines;
    for (const LogEntry& entry : log.entries())
        lines.append(entry.message);
    EXPECT_TRUE(lines.contains(QStringLiteral("Watched folder: 3 existing file(s) queued on request."))) << lines.join('\n').toStdString();

    const Prompt none = openPrompt(*page);
    EXPECT_EQ(none.title, QStringLiteral("No existing files to process"));
    EXPECT_EQ(none.message, QStringLiteral("Every file in the watched folder has already been processed or is about to be."));
    EXPECT_EQ(none.buttons, QStringList { "OK" });
    answerPrompt(*page, QStringLiteral("OK"));
    EXPECT_FALSE(page->vorhandene().has_value());
    EXPECT_EQ(processor.totalCount(), 3);
    processor.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return processor.isIdle(); }, 10000));
}

TEST_F(FilingPageTest, MonitorErrorsShowAsTheWarningLine)
{
    auto page = makePage();
    EXPECT_FALSE(shown(*page, "watch-folder-error"));

    // A folder that is not there cannot be saved.
    dialogs->answers = { dir.filePath(QStringLiteral("gone")) };
    click(*page, "watch-folder-choose");
    EXPECT_FALSE(monitor.isWatching());
    EXPECT_TRUE(shown(*page, "watch-folder-error"));
    EXPECT_EQ(shownText(*page, "watch-folder-error"), monitor.lastError().value_or(QStringLiteral("(none)")));

    // A saved folder that went away: the toggle stays off with the monitor's reason.
    dialogs->answers = { scans() };
    click(*page, "watch-folder-choose");
    EXPECT_FALSE(shown(*page, "watch-folder-error"));
    click(*page, "watch-folder-toggle");
    ASSERT_TRUE(QDir(scans()).removeRecursively());
    click(*page, "watch-folder-toggle");
    EXPECT_FALSE(find<QCheckBox>(*page, "watch-folder-toggle")->isChecked());
    EXPECT_TRUE(shown(*page, "watch-folder-error"));
    EXPECT_EQ(shownText(*page, "watch-folder-error"), QStringLiteral("The watched folder is no longer accessible. Please choose it again."));
    EXPECT_EQ(dialogs->requests.size(), 2);
}

TEST_F(FilingPageTest, TrayOnlyModeNeedsATray)
{
    struct Case {
        bool tray;
        bool enabled;
        bool reason;
    };
    for (const Case& c : { Case { true, true, false }, Case { false, false, true } }) {
        SCOPED_TRACE(c.tray ? "with a tray" : "without a tray");
        UserDefaults::standard().setBool(SettingsKeys::menuBarIconEnabled, true);
        auto page = makePage(c.tray);
        auto* trayOnly = find<QCheckBox>(*page, "settings-tray-only");
        EXPECT_TRUE(trayOnly->isVisibleTo(page.get()));
        EXPECT_EQ(trayOnly->isEnabled(), c.enabled);
        QLabel* reason = page->findChild<QLabel*>(QStringLiteral("settings-tray-unavailable"));
        EXPECT_EQ(reason != nullptr && reason->isVisibleTo(page.get()), c.reason);
        if (c.enabled) {
            trayOnly->click();
            EXPECT_TRUE(UserDefaults::standard().boolValue(SettingsKeys::menuBarOnlyMode));
        }

        // The icon off takes the mode (and its reason) with it.
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            if (box->text() == QLatin1String("Show icon in the system tray"))
                box->click();
        EXPECT_FALSE(UserDefaults::standard().boolValue(SettingsKeys::menuBarIconEnabled, true));
        EXPECT_FALSE(UserDefaults::standard().boolValue(SettingsKeys::menuBarOnlyMode, true));
        EXPECT_FALSE(trayOnly->isVisibleTo(page.get()));
        EXPECT_FALSE(reason != nullptr && reason->isVisibleTo(page.get()));
    }
}

TEST_F(FilingPageTest, KeepAwakeIsAppliedAtOnce)
{
    auto page = makePage();
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Keep this computer awake while Quillmark is running"))
            box->click();
    EXPECT_TRUE(UserDefaults::standard().boolValue(SettingsKeys::preventSleep));
    EXPECT_EQ(sleepApplied, 1);
}

TEST_F(FilingPageTest, LoginItemIsReadEachTimeThePageIsShown)
{
    auto page = makePage();
    auto* login = find<QCheckBox>(*page, "watch-folder-login");
    EXPECT_FALSE(login->isChecked());
    ASSERT_EQ(LoginItem::setEnabled(true), QString());
    page->hide();
    page->show();
    EXPECT_TRUE(login->isChecked());
    login->click();
    EXPECT_FALSE(LoginItem::isEnabled());
    page->hide();
    page->show();
    EXPECT_FALSE(login->isChecked());
}

TEST_F(FilingPageTest, PathsShowTheHomeFolderAsTilde)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(FilingPage::displayPath(home + "/Scans"), QStringLiteral("~/Scans"));
    EXPECT_EQ(FilingPage::displayPath(home), QStringLiteral("~"));
    EXPECT_EQ(FilingPage::displayPath(home + "x/Scans"), home + "x/Scans");
    EXPECT_EQ(FilingPage::displayPath(QStringLiteral("/srv/scans")), QStringLiteral("/srv/scans"));
}

// A refused rename asks through the folder dialog, starting in the folder in question.
TEST_F(FilingPageTest, FolderAccessRequestOpensTheFolderDialog)
{
    FilingPage::installFolderAccessPanel();
    EXPECT_TRUE(FileProcessor::folderAccessRequest.isSet());
    UserDefaults grants(dir.filePath(QStringLiteral("grants.json")));
    SandboxFolderAccess access(log, grants);

    dialogs->answers = { QString() };
    EXPECT_FALSE(access.ensureWriteAccess(scans()));
    dialogs->answers = { scans() };
    EXPECT_TRUE(access.ensureWriteAccess(scans()));
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[1].start, scans());
    EXPECT_EQ(dialogs->requests[1].confirm, QStringLiteral("Allow Access"));
    EXPECT_TRUE(dialogs->requests[1].title.contains(QLatin1String("needs write access to this folder")))
        << dialogs->requests[1].title.toStdString();
    EXPECT_TRUE(grants.dictionary(SandboxFolderAccess::bookmarksKey).has_value());

    SandboxFolderAccess::folderPanel.reset();
    FileProcessor::folderAccessRequest.reset();
    SidecarWriter::writeAccessRequest.reset();
}

} // namespace
