#pragma once

#include <QObject>
#include <QStringList>

class FileProcessor;

// What the windows need of the document pipeline: hand in files, stop, resume, and the batch
// counters with their change signal. The application uses the pipeline itself; tests use fakes.
class PipelinePort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void enqueue(const QStringList& paths) = 0;
    virtual void stop() = 0;
    virtual void resume() = 0;

    virtual int activeCount() const = 0;
    virtual int totalCount() const = 0;
    virtual int completedCount() const = 0;
    virtual int lastBatchFailed() const = 0;
    virtual bool wasStopped() const = 0;
    virtual bool canResume() const = 0;
    virtual int stoppedCount() const = 0;
    // No file queued and none in work: nothing is being moved or written.
    virtual bool isIdle() const = 0;
    // The run ends normally (the application quits): what the pipeline noted of the file in work
    // is cleared, so the next start does not take this run for one that ended in that file.
    virtual void endRun() {}

    // The pipeline the application runs (FileProcessor::shared()).
    static PipelinePort& application();

signals:
    void countersChanged();
};

// The document pipeline behind the port.
class FileProcessorPort final : public PipelinePort {
    Q_OBJECT
public:
    explicit FileProcessorPort(FileProcessor& processor, QObject* parent = nullptr);

    void enqueue(const QStringList& paths) override;
    void stop() override;
    void resume() override;
    int activeCount() const override;
    int totalCount() const override;
    int completedCount() const override;
    int lastBatchFailed() const override;
    bool wasStopped() const override;
    bool canResume() const override;
    int stoppedCount() const override;
    bool isIdle() const override;
    void endRun() override;

private:
    FileProcessor& m_processor;
};
