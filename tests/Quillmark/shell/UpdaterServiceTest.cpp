#include "FakePipeline.h"

#include "Quillmark/settings/EventWait.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/QuillmarkApp.h"
#include "Quillmark/shell/UpdaterService.h"
#include "foundation/SettingsKeys.h"
#include "foundation/LogManager.h"
#include "foundation/UserDefaults.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestHttpsServer.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Outcome = UpdateCheckResult::Outcome;

QByteArray feedOffering(const QByteArray& version)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><link>https://veltane.com/quillmark</link><item><title>Quillmark "
        + version + "</title><sparkle:shortVersionString>" + version + "</sparkle:shortVersionString></item></channel></rss>";
}

struct Shown {
    UpdateCheckResult result;
    bool userInitiated;
};

// A service for an installed 1.9 on a feed served here, recording what it would show.
struct Fixture {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    LogManager log { dir.filePath(QStringLiteral("logs")) };
    TestHttpsServer server;
    QList<Shown> shown;

    std::unique_ptr<UpdaterService> service(const QString& feed)
    {
        auto updater = std::make_unique<UpdaterService>(UpdaterService::Setup { feed, QStringLiteral("1.9"), QStringLiteral("90") }, defaults, log);
        updater->checker().setSslConfiguration(TestHttpsServer::clientConfiguration());
        updater->setPresenter([this](const UpdateCheckResult& result, bool userInitiated) { shown << Shown { result, userInitiated }; });
        return updater;
    }
    std::unique_ptr<UpdaterService> service() { return service(server.url(QStringLiteral("/appcast.xml")).toString()); }
    void offer(const QByteArray& version) { server.setAnswer(QStringLiteral("/appcast.xml"), { 200, feedOffering(version) }); }
    int warnings(const QString& start) const
    {
        int n = 0;
        for (const LogEntry& e : log.entries())
            n += e.level == LogLevel::warning && e.message.startsWith(start);
        return n;
    }
};

#define REQUIRE_TLS_SERVER(fixture)                                             \
    do {                                                                        \
        if (!TestHttpsServer::canMakeCertificate())                             \
            GTEST_SKIP() << "openssl could not make a certificate";             \
        ASSERT_TRUE((fixture).server.isReady());                                \
    } while (0)

TEST(UpdaterService, UserCheckShowsEveryOutcomeAndRecordsTheDate)
{
    Fixture f;
    REQUIRE_TLS_SERVER(f);
    f.offer("1.9");
    auto updater = f.service();
    EXPECT_TRUE(updater->istEingerichtet());
    EXPECT_FALSE(updater->lastUpdateCheckDate());
    EXPECT_TRUE(updater->canCheckForUpdates());

    int changes = 0;
    QObject::connect(updater.get(), &UpdaterService::stateChanged, [&changes] { ++changes; });
    f.server.hold(true);
    const Date before = Date::now();
    updater->checkForUpdates();
    EXPECT_FALSE(updater->canCheckForUpdates());
    EXPECT_GE(changes, 1);
    ASSERT_TRUE(waitFor([&] { return f.server.waiting() == 1; }));
    // A second press while the check runs starts nothing more.
    updater->checkForUpdates();
    f.server.release();
    ASSERT_TRUE(waitFor([&] { return !f.shown.isEmpty(); }));
    EXPECT_EQ(f.server.requests(), 1);
    ASSERT_EQ(f.shown.size(), 1);
    EXPECT_TRUE(f.shown[0].userInitiated);
    EXPECT_EQ(f.shown[0].result.outcome, Outcome::upToDate);
    EXPECT_TRUE(updater->canCheckForUpdates());
    const std::optional<Date> last = updater->lastUpdateCheckDate();
    ASSERT_TRUE(last);
    EXPECT_GE(*last, before);
    EXPECT_LE(*last, Date::now());

    // A failure is shown and logged; the date moves on.
    f.server.setAnswer(QStringLiteral("/appcast.xml"), { 404, "gone" });
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return f.shown.size() == 2; }));
    EXPECT_EQ(f.shown[1].result.outcome, Outcome::failed);
    EXPECT_TRUE(waitFor([&] { return f.warnings(QStringLiteral("Update check failed: ")) == 1; }));
    EXPECT_GE(*updater->lastUpdateCheckDate(), *last);

    // A new service on the same settings (the next launch) knows the date.
    EXPECT_EQ(f.service()->lastUpdateCheckDate(), updater->lastUpdateCheckDate());
}

TEST(UpdaterService, WithoutAFeedNothingCanStart)
{
    Fixture f;
    auto updater = f.service(QString());
    EXPECT_FALSE(updater->istEingerichtet());
    EXPECT_FALSE(updater->canCheckForUpdates());
    updater->setAutomatisch(true);
    updater->checkForUpdates();
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(f.shown.isEmpty());
    EXPECT_FALSE(updater->checker().isChecking());
    EXPECT_FALSE(updater->lastUpdateCheckDate());

    struct Case {
        const char* version;
        const char* build;
        const char* expected;
    };
    for (const Case& c : { Case { "1.4", "27", "1.4 (27)" }, Case { "1.4", "", "1.4" }, Case { "", "", "?" } })
        EXPECT_EQ(UpdaterService::fassung(QString::fromLatin1(c.version), QString::fromLatin1(c.build)), QString::fromLatin1(c.expected));
}

TEST(UpdaterService, AutomaticChecksRunOnceADayAndShowOnlyUpdates)
{
    Fixture f;
    REQUIRE_TLS_SERVER(f);
    f.offer("1.9");
    {
        // Off unless chosen; showing the service writes nothing.
        auto updater = f.service();
        EXPECT_FALSE(updater->automatisch());
        waitFor([] { return false; }, 200);
        EXPECT_EQ(f.server.requests(), 0);
        EXPECT_FALSE(f.defaults.hasStoredValue(UpdaterService::automaticChecksKey));

        // Turned on and never checked: a check at once; "up to date" is not shown.
        updater->setAutomatisch(true);
        ASSERT_TRUE(waitFor([&] { return updater->lastUpdateCheckDate().has_value(); }));
        EXPECT_EQ(f.server.requests(), 1);
        EXPECT_TRUE(f.shown.isEmpty());
    }

    // The next launch keeps the choice; checked an hour ago, it does not check again yet.
    f.defaults.setDouble(UpdaterService::lastCheckTimeKey, Date::now().addingTimeInterval(-3600).timeIntervalSinceReferenceDate());
    {
        auto updater = f.service();
        EXPECT_TRUE(updater->automatisch());
        waitFor([] { return false; }, 300);
        EXPECT_EQ(f.server.requests(), 1);
    }

    // Checked two days ago with a newer release out: the update is shown, as an automatic check.
    f.offer("1.10");
    f.defaults.setDouble(UpdaterService::lastCheckTimeKey, Date::now().addingTimeInterval(-2 * 86400).timeIntervalSinceReferenceDate());
    auto updater = f.service();
    ASSERT_TRUE(waitFor([&] { return !f.shown.isEmpty(); }));
    EXPECT_EQ(f.server.requests(), 2);
    EXPECT_FALSE(f.shown[0].userInitiated);
    EXPECT_EQ(f.shown[0].result.outcome, Outcome::updateAvailable);
    EXPECT_EQ(f.shown[0].result.newest->version, QStringLiteral("1.10"));

    // The user presses "Check" while an automatic check runs: that check's outcome is shown to them.
    updater.reset();
    f.offer("1.9");
    f.server.hold(true);
    f.defaults.setDouble(UpdaterService::lastCheckTimeKey, Date::now().addingTimeInterval(-2 * 86400).timeIntervalSinceReferenceDate());
    updater = f.service();
    ASSERT_TRUE(waitFor([&] { return f.server.waiting() == 1; }));
    updater->checkForUpdates();
    f.server.release();
    ASSERT_TRUE(waitFor([&] { return f.shown.size() == 2; }));
    EXPECT_TRUE(f.shown[1].userInitiated);
    EXPECT_EQ(f.shown[1].result.outcome, Outcome::upToDate);
    EXPECT_EQ(f.server.requests(), 3);

    // Turned off: the switch is stored and no further check is planned.
    updater->setAutomatisch(false);
    EXPECT_FALSE(f.defaults.boolValue(UpdaterService::automaticChecksKey, true));
}

QMessageBox* resultBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible() && box->objectName() == u"update-result")
            return box;
    return nullptr;
}

TEST(UpdaterService, ResultBoxOffersTheReleasePageAndShowsErrorsAsPlainText)
{
    ScopedUrlOpener urls;
    UpdateCheckResult available;
    available.outcome = Outcome::updateAvailable;
    available.installedVersion = QStringLiteral("1.9");
    available.newest = UpdateFeedEntry { QStringLiteral("1.10"), QStringLiteral("110"), QString(), QUrl(QStringLiteral("https://veltane.com/q")) };
    UpdaterService::showResult(available, false);
    QMessageBox* box = resultBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Quillmark 1.10 is available – you have 1.9."));
    QPushButton* open = nullptr;
    for (QAbstractButton* button : box->buttons())
        if (button->text() == u"Open Download Page")
            open = qobject_cast<QPushButton*>(button);
    ASSERT_TRUE(open);
    open->click();
    EXPECT_EQ(urls.opener->opened, QList<QUrl> { QUrl(QStringLiteral("https://veltane.com/q")) });
    ASSERT_TRUE(waitFor([] { return resultBox() == nullptr; }));

    UpdateCheckResult failed;
    failed.error = QStringLiteral("<b>bold</b> & more");
    UpdaterService::showResult(failed, true);
    box = resultBox();
    ASSERT_TRUE(box);
    auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_TRUE(informative);
    EXPECT_EQ(informative->text(), failed.error);
    EXPECT_EQ(informative->textFormat(), Qt::PlainText);
    box->close();
    ASSERT_TRUE(waitFor([] { return resultBox() == nullptr; }));
}

QAction* menuCommand(MainWindow& window, const QString& text)
{
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST(UpdaterService, CheckForUpdatesCommandChecksTheFeedOrSaysThereIsNone)
{
    Fixture f;
    REQUIRE_TLS_SERVER(f);
    f.offer("2.0");
    f.defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    FakePipeline pipeline;
    OnboardingPresenter onboarding(f.defaults);
    QuillmarkApp app({ &pipeline, &f.log, &f.defaults, &onboarding, nullptr });
    MainWindow* window = app.showMainWindow();
    ASSERT_TRUE(window);
    QAction* command = menuCommand(*window, QStringLiteral("Check for Updates…"));
    ASSERT_TRUE(command);

    auto updater = f.service();
    UpdaterService::setShared(updater.get());
    command->trigger();
    ASSERT_TRUE(waitFor([&] { return !f.shown.isEmpty(); }));
    EXPECT_TRUE(f.shown[0].userInitiated);
    EXPECT_EQ(f.shown[0].result.outcome, Outcome::updateAvailable);
    EXPECT_EQ(f.server.requests(), 1);

    // Without a feed the command says so (a modal box, closed here once it shows).
    auto none = f.service(QString());
    UpdaterService::setShared(none.get());
    QString said;
    QTimer::singleShot(0, [&said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text();
            box->accept();
        }
    });
    command->trigger();
    UpdaterService::setShared(nullptr);
    EXPECT_EQ(said, QStringLiteral("This build has no update feed, so it cannot look for updates."));
    EXPECT_EQ(f.shown.size(), 1);
    EXPECT_EQ(f.server.requests(), 1);
}

} // namespace
