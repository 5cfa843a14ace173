/*
 * Saves pictures of the settings pages and checks that none needs more width than the window
 * gives. The two tests form a pair: the outer one needs xvfb-run and starts the child test, which
 * skips itself unless QM_SETTINGS_CHILD holds "shots". The child fills the shared defaults and the
 * folder monitor first, so that the pages have something to show. It then opens a new window for
 * each shot, saves it and measures its scroll areas.
 */
#include "Quillmark/AppSettings.h"
#include "Quillmark/doctypes/DocumentTypesPage.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "pipeline/WatchFolderMonitor.h"
#include "support/FakeSecretBackend.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every page at the window's default size, the Filing page with everything it can show: a watched
// folder with a target folder, the sidecar card and the tray rows.
TEST(SettingsScreenshotChild, EveryPage)
{
    if (qEnvironmentVariable("QM_SETTINGS_CHILD") != QLatin1String("shots"))
        GTEST_SKIP() << "runs under Xvfb as a child of SettingsScreenshots.UnderXvfb";
    ScopedFakeSecrets secrets;
    AppSettings::reloadAccessKeys();
    DocumentTypesPage::installieren();
    // The watched folders live in here, so the monitor has to be stopped before this goes out of
    // scope.
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Scans")));
    QDir().mkpath(dir.filePath(QStringLiteral("Filed/Documents from the scanner with a long folder name")));
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setString(SettingsKeys::sidecarFormat, QStringLiteral("json"));
    defaults.setBool(SettingsKeys::menuBarIconEnabled, true);
    WatchFolderMonitor::shared().selectFolder(dir.filePath(QStringLiteral("Scans")));
    WatchFolderMonitor::shared().selectOutputFolder(dir.filePath(QStringLiteral("Filed/Documents from the scanner with a long folder name")));
    ASSERT_TRUE(WatchFolderMonitor::shared().isWatching());

    struct Shot {
        SettingsTab tab;
        QString provider;
        QString name;
        QString modelSource {}; // the local-model picker's source; none: the catalog
    };
    const QList<Shot> shots {
        { SettingsTab::languageModel, QStringLiteral("localMLX"), QStringLiteral("settings-languageModel") },
        { SettingsTab::languageModel, QStringLiteral("localMLX"), QStringLiteral("settings-languageModel-custom"), QStringLiteral("custom") },
        { SettingsTab::languageModel, QStringLiteral("openrouter"), QStringLiteral("settings-languageModel-openrouter") },
        { SettingsTab::languageModel, QStringLiteral("appleIntelligence"), QStringLiteral("settings-languageModel-system") },
        { SettingsTab::prompt, {}, QStringLiteral("settings-prompt") },
        { SettingsTab::documentTypes, {}, QStringLiteral("settings-documentTypes") },
        { SettingsTab::filing, {}, QStringLiteral("settings-filing") },
        { SettingsTab::advanced, {}, QStringLiteral("settings-advanced") },
        { SettingsTab::corvellan, {}, QStringLiteral("settings-corvellan") },
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name.toStdString());
        // An empty provider leaves the previous one stored, so the pages from the prompt on are
        // drawn with "appleIntelligence", the last one set.
        if (!shot.provider.isEmpty())
            defaults.setString(SettingsKeys::provider, shot.provider);
        // Removed rather than skipped, or the "custom" source of the second shot would carry over
        // into the later ones.
        if (shot.modelSource.isEmpty())
            defaults.remove(SettingsKeys::mlxModelSource);
        else
            defaults.setString(SettingsKeys::mlxModelSource, shot.modelSource);
        // Selected before the window is built, so the new window opens on this page.
        SettingsWindowState::shared().setSelectedTab(shot.tab);
        SettingsWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(150);
        EXPECT_EQ(window.size(), QSize(860, 620));
        QStringList written { Screenshot::save(&window, shot.name) };
        // A page never needs more width than the window gives it: nothing is cut at the side and
        // nothing scrolls sideways. A page that scrolls a list of its own is checked on that list.
        QWidget* page = window.currentPage();
        // Only direct children count here, which leaves out scroll areas nested deeper in the
        // page. A page that is itself a scroll area is measured instead of its children.
        QList<QScrollArea*> areas = page->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly);
        if (auto* area = qobject_cast<QScrollArea*>(page))
            areas = { area };
        if (shot.tab == SettingsTab::documentTypes) {
            // Without this the loop below would pass unnoticed if the page had no scroll area.
            EXPECT_EQ(areas.size(), 1);
        }
        for (QScrollArea* area : areas) {
            EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width());
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
            // A range above 0 means the content is taller than the viewport, so a second picture
            // shows the bottom, for example "settings-filing-end".
            if (area->verticalScrollBar()->maximum() > 0) {
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                written << Screenshot::save(&window, shot.name + QStringLiteral("-end"));
            }
        }
        // A missing file has size 0 and fails here as well as a nearly empty one.
        for (const QString& file : written)
            EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
    }
    WatchFolderMonitor::shared().stop();
}

TEST(SettingsScreenshots, UnderXvfb)
{
    if (!TestEnvironment::hasProgram(QStringLiteral("xvfb-run")))
        GTEST_SKIP() << "xvfb-run (xvfb) is not installed";
    const QString failure = Screenshot::runUnderXvfb(QStringLiteral("SettingsScreenshotChild.*"), QStringLiteral("QM_SETTINGS_CHILD"),
                                                     QStringLiteral("shots"));
    // An empty string means the child run succeeded; otherwise the text becomes the failure
    // message.
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

} // namespace
