#pragma once

#include "PipelineTesting.h"

#include "foundation/CoreLog.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "pipeline/WatchFolderMonitor.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <mutex>

#include <sys/stat.h>

// A watched folder, a target folder and a bystander folder that no test may change, a monitor of
// its own with short intervals and a clock that tests can move on, and a model that names every
// text file after the word following "ID:" in it.
class WatchTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        QDir().mkpath(watched());
        QDir().mkpath(target());
        QDir().mkpath(bystander());
        ASSERT_TRUE(TestEnvironment::writeFile(bystander() + "/keep.txt", "ID:bystander"));
        ASSERT_TRUE(TestEnvironment::writeFile(bystander() + "/scan.pdf", "%PDF-1.4 bystander %%EOF"));
        bystanderBefore = snapshot(bystander());
        defaults = std::make_unique<UserDefaults>(settingsDir.filePath("defaults.json"));
        makeMonitor();
        answerById();
        CoreLog::setSink([this](const QString& category, const QString& line) {
            std::lock_guard<std::mutex> lock(coreMutex);
            coreLines.append(category + ": " + line);
        });
    }

    void TearDown() override
    {
        CoreLog::setSink(nullptr);
        monitor.reset();
        EXPECT_EQ(snapshot(bystander()), bystanderBefore) << "the bystander folder changed";
        PipelineTest::TearDown();
    }

    void makeMonitor()
    {
        monitor = std::make_unique<WatchFolderMonitor>(*processor, *log, *defaults);
        WatchFolderMonitor::Timing timing;
        timing.stabilityMs = 150;
        timing.rescanMs = 1000;
        timing.eventLatencyMs = 20;
        monitor->setTiming(timing);
        monitor->setClock([this] { return clockOffset + qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                     std::chrono::steady_clock::now().time_since_epoch()).count()); });
    }

    // Every naming request answers with a type made of the "ID:" word of the text.
    void answerById()
    {
        namingRule = &answerNamingWith([](const ScriptedModel::Call& call) {
            static const QRegularExpression id(QStringLiteral("ID:(\\w+)"));
            const QString word = id.match(call.user).captured(1);
            return QStringLiteral(R"({"date": "2024-05-01", "type": "Letter", "details": "%1"})").arg(word.isEmpty() ? "none" : word);
        });
    }
    ScriptedModel::Rule& answerNamingWith(std::function<QString(const ScriptedModel::Call&)> answer)
    {
        return model.onSystem(LocalizedContent::table(AppLanguage::en).analysisSystemMessage).replyWith(std::move(answer));
    }

    QString watched() const { return dir.filePath("watched"); }
    QString target() const { return dir.filePath("target"); }
    QString bystander() const { return dir.filePath("bystander"); }
    static QString named(const QString& id) { return "2024-05-01 - Letter - " + id + ".txt"; }

    // Name -> content of every file below a folder (hidden ones included).
    static QMap<QString, QByteArray> snapshot(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            struct stat st {};
            if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
                continue; // a pipe would block the reader; links are not content of their own
            files.insert(QDir(folder).relativeFilePath(file), TestEnvironment::readFile(file));
        }
        return files;
    }

    // Every content that went into the watched folder is still somewhere in the watched or the
    // target folder (renamed and moved, or left where it was).
    void expectNothingLost(const QList<QByteArray>& contents)
    {
        QList<QByteArray> found = snapshot(watched()).values() + snapshot(target()).values();
        for (const QByteArray& content : contents) {
            const qsizetype at = found.indexOf(content);
            EXPECT_GE(at, 0) << "lost: " << content.left(60).toStdString();
            if (at >= 0)
                found.removeAt(at);
        }
    }

    void watch(const QString& folder, bool subfolders = false)
    {
        monitor->setIncludeSubfolders(subfolders);
        monitor->selectFolder(folder);
        ASSERT_TRUE(monitor->isWatching()) << monitor->lastError().value_or("").toStdString();
    }

    // Waits until the pipeline has gone idle with `count` documents announced, with the monitor
    // having looked at least once after that.
    bool waitForProcessed(int count, int milliseconds = 30000)
    {
        return waitFor([&] { return processed.size() >= count && processor->isIdle() && !monitor->isLooking(); },
                       milliseconds);
    }
    // Lets the monitor look `n` more times (events, the stability timer and the regular look).
    void settle(int looks = 3)
    {
        for (int i = 0; i < looks; ++i) {
            const int before = monitor->looksFinished();
            monitor->scan();
            waitFor([&] { return monitor->looksFinished() > before && !monitor->isLooking(); }, 10000);
        }
        QCoreApplication::processEvents();
    }

    int coreCount(const QString& line)
    {
        std::lock_guard<std::mutex> lock(coreMutex);
        return int(coreLines.count(line));
    }
    // Lines matching a pattern, for lines whose figures depend on timing (a file first seen
    // while its writer is still at work shows fewer bytes).
    int coreCount(const QRegularExpression& pattern)
    {
        std::lock_guard<std::mutex> lock(coreMutex);
        int n = 0;
        for (const QString& line : coreLines)
            n += pattern.match(line).hasMatch();
        return n;
    }
    int namingCalls() const
    {
        int n = 0;
        for (const ScriptedModel::Call& call : model.calls())
            n += call.system == LocalizedContent::table(AppLanguage::en).analysisSystemMessage;
        return n;
    }

    // Quits and starts again: a new processor and monitor on the same settings.
    void restart()
    {
        monitor.reset();
        processor.reset();
        processor = std::make_unique<FileProcessor>(*log);
        QObject::connect(processor.get(), &FileProcessor::documentProcessed, processor.get(),
                         [this](const QVariantMap& info) { processed.append(info); });
        makeMonitor();
    }

    // Watches, and lets one.txt and two.txt be queued together, the first held in its model call.
    void holdTwoFilesInThePipeline(ScriptedModel::Gate& gate)
    {
        watch(watched());
        namingRule->blockUntil(gate);
        ASSERT_TRUE(TestEnvironment::writeFile(watched() + "/one.txt", "ID:one"));
        ASSERT_TRUE(TestEnvironment::writeFile(watched() + "/two.txt", "ID:two"));
        ASSERT_TRUE(waitFor([&] { return gate.entered() >= 1 && processor->totalCount() == 2; }));
    }

    // Lets the event loop run for a while (the writer's pause).
    static void pause(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    ScriptedModel::Rule* namingRule = nullptr;
    QTemporaryDir settingsDir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<WatchFolderMonitor> monitor;
    QMap<QString, QByteArray> bystanderBefore;
    std::atomic<qint64> clockOffset { 0 };
    std::mutex coreMutex;
    QStringList coreLines;
};
