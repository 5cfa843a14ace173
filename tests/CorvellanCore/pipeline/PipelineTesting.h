#pragma once

#include "content/AppLanguage.h"
#include "content/LocalizedContent.h"
#include "foundation/CoreServices.h"
#include "foundation/LogManager.h"
#include "pipeline/FileProcessor.h"
#include "reading/ReaderProcess.h"

#include "support/QtPrinters.h"
#include "support/ScriptedModel.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A processor of its own with its own log, the scripted model in the hooks and a folder of
// documents; English interface and content.
class PipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLanguage::setPreferredLocalizationsOverride(QStringList { QStringLiteral("en") });
        log = std::make_unique<LogManager>(logDir.path());
        processor = std::make_unique<FileProcessor>(*log);
        // The whole suite runs a second time with the reader process the application uses.
        if (qEnvironmentVariable("QM_TEST_READER") == u"process")
            processor->setReader(std::make_shared<ProcessDocumentReader>());
        watchBatches();
        QObject::connect(processor.get(), &FileProcessor::documentProcessed, processor.get(),
                         [this](const QVariantMap& info) { processed.append(info); });
    }

    void TearDown() override
    {
        processor.reset();
        CoreServices::batchCompleted.set(nullptr);
        CoreServices::processingSettingsProvider.set(nullptr);
        AppLanguage::setPreferredLocalizationsOverride(std::nullopt);
    }

    // Records every batch end. Set anew before each batch: a scripted model empties every hook when
    // it goes.
    void watchBatches()
    {
        CoreServices::batchCompleted.set([this](int succeeded, int failed) { batches.append({ succeeded, failed }); });
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The naming request answers with this date, type and details.
    ScriptedModel::Rule& answerNaming(const QString& json)
    {
        return model.onSystem(LocalizedContent::table(AppLanguage::en).analysisSystemMessage).reply(json);
    }

    // Lets the event loop run until `done` holds (or the time is up).
    template <typename Done>
    bool waitFor(Done done, int milliseconds = 60000)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    // Queues the paths and waits until the batch has ended (hook called) or stopped.
    bool runBatch(const QStringList& paths)
    {
        watchBatches();
        const qsizetype before = batches.size();
        const bool stoppedBefore = processor->wasStopped();
        processor->enqueue(paths);
        return waitFor([&] { return batches.size() > before || (!stoppedBefore && processor->wasStopped()); });
    }

    // The log's entries reach it through the event loop.
    QStringList messages() const
    {
        QCoreApplication::processEvents();
        QStringList all;
        for (const LogEntry& entry : log->entries())
            all.append(entry.message);
        return all;
    }

    bool logged(const QString& message) const { return messages().contains(message); }

    QStringList files() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir logDir;
    QTemporaryDir dir;
    std::unique_ptr<LogManager> log;
    ScriptedModel model;
    std::unique_ptr<FileProcessor> processor;
    QList<std::pair<int, int>> batches;
    QList<QVariantMap> processed;
};
