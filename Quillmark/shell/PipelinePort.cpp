#include "Quillmark/shell/PipelinePort.h"

#include "pipeline/FileProcessor.h"

PipelinePort& PipelinePort::application()
{
    static FileProcessorPort* port = new FileProcessorPort(FileProcessor::shared());
    return *port;
}

FileProcessorPort::FileProcessorPort(FileProcessor& processor, QObject* parent)
    : PipelinePort(parent)
    , m_processor(processor)
{
    connect(&processor, &FileProcessor::countersChanged, this, &PipelinePort::countersChanged);
}

void FileProcessorPort::enqueue(const QStringList& paths) { m_processor.enqueue(paths); }
void FileProcessorPort::stop() { m_processor.stop(); }
void FileProcessorPort::resume() { m_processor.resume(); }
int FileProcessorPort::activeCount() const { return m_processor.activeCount(); }
int FileProcessorPort::totalCount() const { return m_processor.totalCount(); }
int FileProcessorPort::completedCount() const { return m_processor.completedCount(); }
int FileProcessorPort::lastBatchFailed() const { return m_processor.lastBatchFailed(); }
bool FileProcessorPort::wasStopped() const { return m_processor.wasStopped(); }
bool FileProcessorPort::canResume() const { return m_processor.canResume(); }
int FileProcessorPort::stoppedCount() const { return int(m_processor.stoppedQueue().size()); }
bool FileProcessorPort::isIdle() const { return m_processor.isIdle(); }
void FileProcessorPort::endRun() { m_processor.endRun(); }
