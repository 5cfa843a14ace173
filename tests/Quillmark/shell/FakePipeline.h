/*
 * Lets a test play the pipeline by setting counters, which the getters return, and by reading back
 * the recorded requests.
 */
#pragma once

#include "Quillmark/shell/PipelinePort.h"

#include <functional>

// A pipeline whose counters the test sets; it records what it was asked to do.
class FakePipeline : public PipelinePort {
public:
    // Adds one entry per call, so the grouping of the paths stays visible.
    void enqueue(const QStringList& paths) override { requests << paths; }
    void stop() override
    {
        // Counted before the callback, which may then already read the new number.
        ++stops;
        if (onStop)
            onStop();
    }
    void resume() override { ++resumes; }
    int activeCount() const override { return active; }
    int totalCount() const override { return total; }
    int completedCount() const override { return completed; }
    int lastBatchFailed() const override { return failed; }
    bool wasStopped() const override { return stopped; }
    // With 2 resumable and 1 active this is false, as it is with nothing to resume.
    bool canResume() const override { return resumable > 0 && active == 0; }
    int stoppedCount() const override { return resumable; }
    bool isIdle() const override { return idle; }

    // Omitted arguments reset their fields; idle stays untouched. The signal comes last, so
    // listeners see the complete new state.
    void set(int a, int t, int c, int f = 0, bool s = false, int r = 0)
    {
        active = a, total = t, completed = c, failed = f, stopped = s, resumable = r;
        emit countersChanged();
    }

    QList<QStringList> requests;
    int stops = 0;
    int resumes = 0;
    int active = 0, total = 0, completed = 0, failed = 0, resumable = 0;
    bool stopped = false;
    bool idle = true;
    std::function<void()> onStop;
};
