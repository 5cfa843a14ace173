#include "Quillmark/CrashReporter.h"
#include "Quillmark/CrashSignalHandler.h"
#include "Quillmark/DebugLog.h"
#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "foundation/LogManager.h"
#include "pipeline/FileProcessor.h"
#include "pipeline/WorkGuard.h"
#include "support/ScriptedModel.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList queued()
{
    return QDir(CrashReporter::pendingDirectory()).entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
}

// A copy of this process, forked now, dies of a fault; the crash handler is uninstalled here
// afterwards. True when the copy died of a signal.
bool crashACopy()
{
    const pid_t child = ::fork();
    if (child == 0) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
        ::_exit(0);
    }
    CrashSignalHandler::uninstall();
    int wstatus = 0;
    ::waitpid(child, &wstatus, 0);
    return WIFSIGNALED(wstatus);
}

class CrashReporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(CrashReporter::pendingDirectory()).removeRecursively();
        for (const char* key : { "crashReportsEnabled", "crashReportsAsked", "hasCompletedOnboarding" })
            UserDefaults::standard().remove(QLatin1String(key));
        CrashReporter::setEndpoint(server.url(QStringLiteral("/app/diagnostic/")), "0A1B2C3D-0000-4000-8000-00000000C0DE");
    }
    void TearDown() override
    {
        CrashReporter::waitForUploads();
        CrashReporter::setEndpoint(QUrl(), QByteArray());
        CrashReporter::setConsentPresenter({});
        CrashSignalHandler::uninstall();
    }
    int status = 204;
    TestHttpServer server { [this](TestHttpServer::Exchange& e) { e.respond(status); } };
};

TEST_F(CrashReporterTest, CrashOfTheLastRunIsQueuedWithConsentAndDeletedWithout)
{
    QM_SKIP_UNDER_ADDRESS_SANITIZER();
    for (bool agreed : { false, true }) {
        SCOPED_TRACE(agreed ? "consent" : "no consent");
        UserDefaults::standard().setBool(SettingsKeys::crashReportsEnabled, agreed);
        status = 500; // keep what is queued
        const QString records = CrashReporter::signalDirectory();
        ASSERT_TRUE(CrashSignalHandler::install(records));
        ASSERT_TRUE(crashACopy());
        ASSERT_EQ(QDir(records).entryList({ "*.json" }, QDir::Files).size(), 1);

        CrashReporter::shared().start();
        CrashReporter::waitForUploads();
        EXPECT_TRUE(CrashSignalHandler::isInstalled());
        EXPECT_TRUE(QDir(records).entryList({ "*.json" }, QDir::Files).isEmpty());
        const QStringList reports = queued();
        ASSERT_EQ(reports.size(), agreed ? 1 : 0);
        if (agreed) {
            const QJsonObject report = QJsonDocument::fromJson(TestEnvironment::readFile(CrashReporter::pendingDirectory() + "/" + reports.first())).object();
            EXPECT_EQ(report.value("app").toString(), QStringLiteral("Quillmark-Linux"));
            EXPECT_EQ(report.value("payload").toObject().value("signalName").toString(), QStringLiteral("SIGSEGV"));
            EXPECT_TRUE(report.value("receivedAt").toString().endsWith(QLatin1Char('Z')));
            EXPECT_FALSE(report.contains("environment"));
            EXPECT_EQ(int(QFile(CrashReporter::pendingDirectory() + "/" + reports.first()).permissions()) & 0x77, 0);
        }
        CrashSignalHandler::uninstall();
    }
}

// The application dies while the pipeline works on a file: the report the next start makes of it
// names the file and the step it was in, inside the report's payload.
TEST_F(CrashReporterTest, TheReportOfACrashInsideAFileNamesTheFile)
{
    QM_SKIP_UNDER_ADDRESS_SANITIZER();
    UserDefaults::standard().setBool(SettingsKeys::crashReportsEnabled, true);
    status = 500; // keep what is queued
    AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
    QTemporaryDir dir;
    LogManager log(dir.filePath(QStringLiteral("logs")));
    FileProcessor processor(log);
    processor.guardWork(dir.filePath(QStringLiteral("data")));
    CrashReporter::shared().start();
    ScriptedModel model;
    ScriptedModel::Gate gate;
    model.onSystem(LocalizedContent::table(AppLanguage::en).analysisSystemMessage)
        .reply(QStringLiteral(R"({"date": "2024-05-01", "type": "Letter", "details": "Stadtwerke"})"))
        .blockUntil(gate);
    const QString letter = dir.filePath(QStringLiteral("Brief \"März\".txt"));
    ASSERT_TRUE(TestEnvironment::writeFile(letter, "A letter from the Stadtwerke"));
    processor.enqueue({ letter });
    QDeadlineTimer deadline(30000);
    while (gate.entered() < 1 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(gate.entered(), 1);

    // A copy of the application at this moment dies of a fault.
    ASSERT_TRUE(crashACopy());
    gate.release();
    while (!processor.isIdle() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    CrashReporter::shared().start();
    CrashReporter::waitForUploads();
    WorkGuard::noted.reset();
    AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
    const QStringList reports = queued();
    ASSERT_EQ(reports.size(), 1);
    const QJsonObject report = QJsonDocument::fromJson(TestEnvironment::readFile(CrashReporter::pendingDirectory() + "/" + reports.first())).object();
    EXPECT_EQ(report.value("app").toString(), QStringLiteral("Quillmark-Linux"));
    const QJsonObject payload = report.value("payload").toObject();
    EXPECT_EQ(payload.value("signalName").toString(), QStringLiteral("SIGSEGV"));
    EXPECT_EQ(payload.value("fileInWork").toObject(),
              (QJsonObject { { "name", QStringLiteral("Brief \"März\".txt") }, { "step", QStringLiteral("naming") } }));
}

TEST_F(CrashReporterTest, UploadDeletesWhatTheEndpointTookAndKeepsTheRest)
{
    UserDefaults::standard().setBool(SettingsKeys::crashReportsEnabled, true);
    status = 500;
    CrashReporter::shared().didReceive({ "{\"crash\":1}", "not json \xff" });
    CrashReporter::waitForUploads();
    const QStringList kept = queued();
    ASSERT_EQ(kept.size(), 2);
    const QList<TestHttpServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.first().path(), "/app/diagnostic/");
    EXPECT_EQ(requests.first().header("X-Corvellan-Key"), "0A1B2C3D-0000-4000-8000-00000000C0DE");
    EXPECT_EQ(requests.first().header("Content-Type"), "application/json");
    QStringList payloads;
    for (const QString& name : kept)
        payloads.append(QJsonDocument::fromJson(TestEnvironment::readFile(CrashReporter::pendingDirectory() + "/" + name)).object().value("payload").isString()
                            ? QStringLiteral("text")
                            : QStringLiteral("json"));
    payloads.sort();
    EXPECT_EQ(payloads, (QStringList { "json", "text" }));

    status = 204;
    CrashReporter::uploadPending();
    CrashReporter::waitForUploads();
    EXPECT_TRUE(queued().isEmpty());

    // Without consent nothing is stored; an endpoint over plain http elsewhere is never used.
    UserDefaults::standard().setBool(SettingsKeys::crashReportsEnabled, false);
    CrashReporter::shared().didReceive({ "{}" });
    EXPECT_TRUE(queued().isEmpty());
    UserDefaults::standard().setBool(SettingsKeys::crashReportsEnabled, true);
    CrashReporter::setEndpoint(QUrl(QStringLiteral("http://example.invalid/app/diagnostic/")), "k");
    const int before = server.requests().size();
    CrashReporter::shared().didReceive({ "{}" });
    CrashReporter::waitForUploads();
    EXPECT_EQ(queued().size(), 1);
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(CrashReporterTest, QueueKeepsTheFiftyNewest)
{
    UserDefaults::standard().setBool(SettingsKeys::crashReportsEnabled, true);
    CrashReporter::setEndpoint(QUrl(QStringLiteral("http://example.invalid/")), "k"); // nothing sent
    const QString folder = CrashReporter::pendingDirectory();
    for (int i = 0; i < 50; ++i)
        TestEnvironment::writeFile(folder + QStringLiteral("/2020-01-01T00-00-%1Z-X.json").arg(i, 2, 10, QLatin1Char('0')), "{}");
    TestEnvironment::writeFile(folder + QStringLiteral("/notes.txt"), "kept");
    CrashReporter::shared().didReceive({ "{}" });
    const QStringList reports = queued();
    EXPECT_EQ(reports.size(), 50);
    EXPECT_FALSE(reports.contains(QStringLiteral("2020-01-01T00-00-00Z-X.json")));
    EXPECT_TRUE(reports.contains(QStringLiteral("2020-01-01T00-00-01Z-X.json")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.txt")));
}

TEST_F(CrashReporterTest, ConsentQuestion)
{
    struct Case {
        const char* name;
        std::optional<bool> asked;
        bool onboarded;
        bool enabled;
        std::optional<bool> answer; // the user's answer when the question is shown
        bool shown;
        bool enabledAfter;
        std::optional<bool> askedAfter;
    };
    const QList<Case> cases {
        { "settled before (stored false)", false, true, false, std::nullopt, false, false, false },
        { "setup not completed", std::nullopt, false, false, std::nullopt, false, false, std::nullopt },
        { "already enabled", std::nullopt, true, true, std::nullopt, false, true, true },
        { "answered send", std::nullopt, true, false, true, true, true, true },
        { "answered don't send", std::nullopt, true, false, false, true, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults& d = UserDefaults::standard();
        d.remove("crashReportsAsked");
        if (c.asked)
            d.setBool("crashReportsAsked", *c.asked);
        d.setBool(SettingsKeys::hasCompletedOnboarding, c.onboarded);
        d.setBool(SettingsKeys::crashReportsEnabled, c.enabled);
        bool shown = false;
        CrashReporter::setConsentPresenter([&](const CrashReporter::ConsentQuestion& q, std::function<void(bool)> answered) {
            shown = true;
            EXPECT_EQ(q.message, QStringLiteral("Send crash reports to Veltane?"));
            EXPECT_FALSE(q.informativeText.contains(QLatin1String("MetricKit")));
            answered(c.answer.value_or(false));
        });
        CrashReporter::askOnceIfNeeded(std::chrono::milliseconds(0));
        QTest::qWait(20);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(d.boolValue(SettingsKeys::crashReportsEnabled), c.enabledAfter);
        EXPECT_EQ(d.hasStoredValue("crashReportsAsked"), c.askedAfter.has_value());
        if (c.askedAfter) {
            EXPECT_EQ(d.boolValue("crashReportsAsked"), *c.askedAfter);
        }
    }
}

TEST(CrashReporterFlags, LaunchFlagValues)
{
    const QList<std::pair<QStringList, bool>> cases {
        { { "app", "-screenshotMode", "YES" }, true }, { { "app", "-screenshotMode", "1" }, true },
        { { "app", "-screenshotMode", "true" }, true }, { { "app", "-screenshotMode", "2" }, true },
        { { "app", "-screenshotMode", "NO" }, false }, { { "app", "-screenshotMode", "Yes" }, false },
        { { "app", "-screenshotMode" }, false }, { { "app", "--screenshotMode", "YES" }, false }, { { "app" }, false },
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(CrashReporter::launchFlag(QStringLiteral("screenshotMode"), arguments), expected) << arguments.join(' ').toStdString();
}

} // namespace
