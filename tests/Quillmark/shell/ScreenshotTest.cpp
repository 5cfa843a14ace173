/*
 * Puts the shell's windows, menus and popovers into one state after another with fake
 * collaborators and saves a picture of each state. The first test does the work but skips itself
 * unless QM_SHELL_CHILD is "shots"; the second starts it as a child under Xvfb with that value
 * set. The main window, pipeline and watch are reused from shot to shot, so a step builds on the
 * state the one before it left, and moving a block changes the pictures after it. The saved files
 * are checked for their size at the end, not for how they look.
 */
#include "FakeOnboardingModels.h"
#include "FakePipeline.h"
#include "FakeWatch.h"

#include "Quillmark/MLXClient.h"
#include "Quillmark/shell/DropZone.h"

#include "Quillmark/shell/AboutPanel.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/OnboardingView.h"
#include "Quillmark/shell/ProcessingView.h"
#include "Quillmark/shell/MenuBarExtra.h"
#include "Quillmark/ui/HilfeKnopf.h"
#include "widgets/Popover.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/FakeSecretBackend.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(ScreenshotChild, EveryWindowAndState)
{
    if (qEnvironmentVariable("QM_SHELL_CHILD") != QLatin1String("shots"))
        GTEST_SKIP() << "runs under Xvfb as a child of Screenshots.UnderXvfb";
    QCoreApplication::setApplicationName(QStringLiteral("Quillmark")); // as the application names itself
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    // Stored before the presenter is built: without the flag it starts out presented, and the main
    // window would open the assistant as a sheet over the first shots.
    defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    LogManager log(dir.filePath(QStringLiteral("logs")));
    FakePipeline pipeline;
    OnboardingPresenter onboarding(defaults);
    // The empty braces leave the menu callbacks unset, which is enough here because the menus are
    // opened for a picture but no entry is triggered.
    MainWindow window(pipeline, log, onboarding, {}, nullptr, &defaults);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList written;
    written << Screenshot::save(&window, QStringLiteral("main-idle"));
    // The arguments are active, total and completed, then failed, stopped and resumable. This call
    // means 2 files in work and 3 of 5 done; the next one means stopped with 2 of 5 done, 1 of
    // them failed, and 3 left to resume.
    pipeline.set(2, 5, 3);
    written << Screenshot::save(&window, QStringLiteral("main-processing"));
    pipeline.set(0, 5, 2, 1, true, 3);
    written << Screenshot::save(&window, QStringLiteral("main-stopped"));
    pipeline.set(0, 4, 4, 1);
    log.log(QStringLiteral("2026-01-05 - Invoice - Stadtwerke.pdf"), LogLevel::success);
    log.log(QStringLiteral("Could not read scan.tiff"), LogLevel::error);
    window.processingView()->setLogVisible(true);
    QTest::qWait(100);
    written << Screenshot::save(&window, QStringLiteral("main-done-log"));
    window.processingView()->setLogVisible(false);

    // A watched folder with an outside name, the model loading for the first file, a drag over the zone.
    FakeWatch watch;
    watch.folder = QStringLiteral("/home/user/Documents/R&D Scans #2");
    watch.bookmark = true;
    watch.setEnabled(true);
    window.processingView()->setWatchStatus(&watch);
    // The indicator is shared by the whole process, so this call is paired with endLoad() below;
    // left open, the loading state would carry over into the later shots.
    ModelLoadIndicator::shared().beginLoad();
    pipeline.set(3, 3, 0);
    QMimeData drag;
    drag.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf")) });
    DropZone* zone = window.processingView()->dropZone();
    // The event is sent straight to the zone, so no mouse has to move. It only points to the mime
    // data, which therefore has to live as long as the event is in use.
    QDragEnterEvent enter(zone->rect().center(), Qt::CopyAction, &drag, Qt::LeftButton, {});
    QCoreApplication::sendEvent(zone, &enter);
    written << Screenshot::save(&window, QStringLiteral("main-watching-loading-drag"));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(zone, &leave);
    ModelLoadIndicator::shared().endLoad();

    // Names longer than the header: shortened, never cut.
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("ollama"));
    UserDefaults::standard().setString(SettingsKeys::ollamaModel, QStringLiteral("hf.co/someone/Qwen3-30B-A3B-Instruct-2507-GGUF:Q4_K_M-with-a-long-tail"));
    watch.folder = QStringLiteral("/home/user/Documents/Scans from the office printer on the second floor");
    watch.setEnabled(true);
    written << Screenshot::save(&window, QStringLiteral("main-long-names"));
    // These two settings went into the standard store, not into this test's own file, so they are
    // taken out again by hand.
    UserDefaults::standard().remove(SettingsKeys::provider);
    UserDefaults::standard().remove(SettingsKeys::ollamaModel);

    // The application's two menus, opened from the window's menu bar.
    for (QAction* entry : window.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        // Making the entry active opens its menu without blocking, so the test goes on and can
        // save the menu while it is up.
        window.menuBar()->setActiveAction(entry);
        QTest::qWait(100);
        // The mnemonic mark is dropped for the file name: "&Help" gives "main-menu-help".
        written << Screenshot::save(menu, QStringLiteral("main-menu-") + entry->text().remove(QLatin1Char('&')).toLower());
        menu->hide();
    }
    // The watch is declared after the window and so is destroyed before it; detaching it here
    // leaves the view without a pointer to a dead object.
    window.processingView()->setWatchStatus(nullptr);

    AboutPanel::show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutPanel::window()));
    written << Screenshot::save(AboutPanel::window(), QStringLiteral("about"));

    MenuBarContent tray(pipeline, &watch, {});
    pipeline.set(3, 3, 0);
    // popup() returns at once, where exec() would block until the menu was closed and the picture
    // would not be taken.
    tray.menu()->popup(QPoint(50, 50));
    QTest::qWait(100);
    written << Screenshot::save(tray.menu(), QStringLiteral("tray-menu"));
    tray.menu()->hide();

    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* help = new HilfeKnopf(QStringLiteral("The name the model gives the document type; it becomes part of the file name and the tag. A long explanation wraps inside its column and is never cut off."));
    layout->addWidget(help);
    page.resize(360, 80);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    help->click();
    QTest::qWait(100);
    written << Screenshot::save(help->popover(), QStringLiteral("help-popover"));
    help->popover()->hide();

    // The setup assistant, page by page, and its model card in each of its forms.
    ScopedFakeSecrets secrets;
    FakeOnboardingModels models;
    OnboardingView assistant({}, nullptr, &defaults, &models);
    assistant.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&assistant));
    // The wait lets a page change or a new model state be laid out and painted before the picture
    // is taken.
    const auto shot = [&](const char* name) {
        QTest::qWait(100);
        written << Screenshot::save(&assistant, QString::fromLatin1(name));
    };
    // Buttons are found by object name, so a rename in the assistant has to be followed here.
    const auto press = [&](const char* id) { assistant.findChild<QPushButton*>(QString::fromLatin1(id))->click(); };
    shot("onboarding-welcome");
    press("onboarding-get-started");
    shot("onboarding-model");
    OnboardingDownloadState state;
    state.isDownloading = true;
    state.downloadingModelID = QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit");
    // The fraction agrees with the byte counts: 2,135,000,000 of 5,000,000,000 is 0.427.
    state.downloadProgress = 0.427;
    state.downloadBytes = LocalModelManager::Bytes { 2'135'000'000, 5'000'000'000 };
    models.set(state);
    shot("onboarding-model-downloading");
    // Starting from an empty state keeps the download fields set above from showing through in the
    // failed card.
    state = {};
    state.downloadError = QStringLiteral("The model hub could not be reached: Could not resolve host: huggingface.co");
    state.lastDownloadModelID = QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit");
    models.set(state);
    shot("onboarding-model-failed");
    state = {};
    state.downloadedModelIDs = { QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit") };
    models.set(state);
    shot("onboarding-model-downloaded");
    assistant.findChild<QToolButton*>(QStringLiteral("onboarding-more-options"))->click();
    auto* scroll = assistant.findChild<QScrollArea*>(QStringLiteral("onboarding-model-scroll"));
    QTest::mouseClick(assistant.findChild<QWidget*>(QStringLiteral("onboarding-card-server")), Qt::LeftButton);
    // Choosing a card changes the layout, and Qt posts that work for later. Delivering it now
    // gives the server address field its final place, which the scroll below depends on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scroll->ensureWidgetVisible(assistant.findChild<QWidget*>(QStringLiteral("onboarding-server-url")));
    shot("onboarding-model-server");
    QWidget* anthropic = assistant.findChild<QWidget*>(QStringLiteral("onboarding-card-anthropic"));
    scroll->ensureWidgetVisible(anthropic);
    QTest::mouseClick(anthropic, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scroll->ensureWidgetVisible(assistant.findChild<QWidget*>(QStringLiteral("onboarding-open-settings")));
    shot("onboarding-model-key");
    press("onboarding-continue");
    shot("onboarding-mehr");
    // A file that was not written reports size 0, so this catches a failed save as well as a
    // nearly empty image.
    for (const QString& file : written)
        EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
}

TEST(Screenshots, UnderXvfb)
{
    if (!TestEnvironment::hasProgram(QStringLiteral("xvfb-run")))
        GTEST_SKIP() << "xvfb-run (xvfb) is not installed";
    // The filter and the variable's value have to match the test above, or the child would skip
    // itself. The result is an error text, empty on success.
    const QString fehler = Screenshot::runUnderXvfb(QStringLiteral("ScreenshotChild.*"), QStringLiteral("QM_SHELL_CHILD"), QStringLiteral("shots"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
}
