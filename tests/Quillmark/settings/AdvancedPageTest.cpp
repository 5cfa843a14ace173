#include "Quillmark/settings/AdvancedPage.h"
#include "Quillmark/settings/EventWait.h"
#include "Quillmark/settings/SettingsPages.h"
#include "Quillmark/shell/UpdaterService.h"
#include "foundation/LogManager.h"
#include "foundation/UserDefaults.h"
#include "support/TestHttpsServer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Fixture {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    LogManager log { dir.filePath(QStringLiteral("logs")) };
    TestHttpsServer server;
    int shown = 0;

    std::unique_ptr<UpdaterService> service(const QString& feed)
    {
        auto updater = std::make_unique<UpdaterService>(UpdaterService::Setup { feed, QStringLiteral("2.1"), QStringLiteral("57") }, defaults, log);
        updater->checker().setSslConfiguration(TestHttpsServer::clientConfiguration());
        updater->setPresenter([this](const UpdateCheckResult&, bool) { ++shown; });
        return updater;
    }
};

struct Rows {
    std::unique_ptr<QWidget> section;
    QLabel* version;
    QLabel* lastCheck;
    QPushButton* checkNow;
    QCheckBox* automatic;

    explicit Rows(UpdaterService& updater)
        : section(AdvancedPage::updateSection(updater, nullptr))
        , version(section->findChild<QLabel*>(QStringLiteral("settings-version")))
        , lastCheck(section->findChild<QLabel*>(QStringLiteral("settings-last-check")))
        , checkNow(section->findChild<QPushButton*>(QStringLiteral("settings-check-updates")))
        , automatic(section->findChild<QCheckBox*>(QStringLiteral("settings-automatic-updates")))
    {
        section->resize(600, 200);
        section->show();
    }
    bool complete() const { return version && lastCheck && checkNow && automatic; }
};

struct LocaleScope {
    QLocale previous;
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous); }
};

TEST(AdvancedPageUpdates, WithoutAFeedShowsTheVersionAndKeepsCheckNowDisabled)
{
    Fixture f;
    auto updater = f.service(QString());
    Rows rows(*updater);
    ASSERT_TRUE(rows.complete());
    EXPECT_EQ(rows.version->text(), QStringLiteral("Version 2.1 (57)"));
    EXPECT_EQ(rows.lastCheck->text(), QStringLiteral("Never checked"));
    EXPECT_FALSE(rows.checkNow->isEnabled());
    rows.checkNow->click();
    EXPECT_FALSE(updater->checker().isChecking());

    // A date from an earlier build that had a feed is still shown.
    const LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    f.defaults.setDouble(UpdaterService::lastCheckTimeKey, Date::fromQDateTime(QDateTime(QDate(2026, 12, 31), QTime(14, 5))).timeIntervalSinceReferenceDate());
    EXPECT_EQ(rows.lastCheck->text(), QStringLiteral("Last checked 31 Dec 2026, 14:05"));
    EXPECT_FALSE(rows.checkNow->isEnabled());
}

TEST(AdvancedPageUpdates, CheckNowIsDisabledWhileACheckRunsAndTheDateFollows)
{
    Fixture f;
    if (!TestHttpsServer::canMakeCertificate())
        GTEST_SKIP() << "openssl could not make a certificate";
    ASSERT_TRUE(f.server.isReady());
    f.server.setAnswer(QStringLiteral("/appcast.xml"),
                       { 200, "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel><item>"
                              "<sparkle:shortVersionString>2.1</sparkle:shortVersionString></item></channel></rss>" });
    auto updater = f.service(f.server.url(QStringLiteral("/appcast.xml")).toString());
    Rows rows(*updater);
    ASSERT_TRUE(rows.complete());
    EXPECT_EQ(rows.lastCheck->text(), QStringLiteral("Never checked"));
    EXPECT_TRUE(rows.checkNow->isEnabled());

    f.server.hold(true);
    rows.checkNow->click();
    EXPECT_FALSE(rows.checkNow->isEnabled());
    ASSERT_TRUE(waitFor([&] { return f.server.waiting() == 1; }));
    EXPECT_FALSE(rows.checkNow->isEnabled());
    f.server.release();
    ASSERT_TRUE(waitFor([&] { return rows.checkNow->isEnabled(); }));
    EXPECT_EQ(f.shown, 1);
    EXPECT_TRUE(rows.lastCheck->text().startsWith(QStringLiteral("Last checked "))) << rows.lastCheck->text().toStdString();
    EXPECT_EQ(rows.lastCheck->text(), AdvancedPage::lastCheckedText(updater->lastUpdateCheckDate()));
}

TEST(AdvancedPageUpdates, AutomaticSwitchIsWrittenOnlyByAClickAndFollowsTheService)
{
    Fixture f;
    auto updater = f.service(QString());
    {
        Rows rows(*updater);
        ASSERT_TRUE(rows.complete());
        EXPECT_FALSE(rows.automatic->isChecked());
        EXPECT_FALSE(f.defaults.hasStoredValue(UpdaterService::automaticChecksKey));
        rows.automatic->click();
        EXPECT_TRUE(f.defaults.boolValue(UpdaterService::automaticChecksKey));
        EXPECT_TRUE(updater->automatisch());
        updater->setAutomatisch(false);
        EXPECT_FALSE(rows.automatic->isChecked());
    }
    // The service outlives the window; the next window shows its state.
    updater->setAutomatisch(true);
    Rows again(*updater);
    EXPECT_TRUE(again.automatic->isChecked());
}

TEST(AdvancedPageUpdates, TheAdvancedPageCarriesTheSectionOfTheSharedService)
{
    Fixture f;
    auto updater = f.service(QString());
    UpdaterService::setShared(updater.get());
    std::unique_ptr<QWidget> page(SettingsPages::advanced(nullptr));
    UpdaterService::setShared(nullptr);
    auto* checkNow = page->findChild<QPushButton*>(QStringLiteral("settings-check-updates"));
    ASSERT_TRUE(checkNow);
    EXPECT_FALSE(checkNow->isEnabled());
    auto* version = page->findChild<QLabel*>(QStringLiteral("settings-version"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), QStringLiteral("Version 2.1 (57)"));
}

} // namespace
