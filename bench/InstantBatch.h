#pragma once

// What the pipeline benchmarks share: a model that answers at once, and a batch run to its end.
#include "foundation/CoreServices.h"
#include "pipeline/FileProcessor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QStringList>

namespace InstantBatch {

// The chat hook answers at once; every answer names another date (counted in `counter`), so no
// two files compete for one name.
inline void answerInstantly(int& counter)
{
    CoreServices::chatHandler.set([&counter](const auto&, const auto&, const auto&, const auto&, const auto&, const auto&) {
        const int n = ++counter;
        return QStringLiteral(R"({"date": "2024-01-%1", "type": "Invoice", "details": "No %2"})")
            .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
            .arg(n);
    });
}

// Queues the paths and lets the event loop run (looking every `pollMs`) until the batch ended;
// the seconds it took.
inline double run(FileProcessor& processor, const QStringList& paths, int pollMs)
{
    bool done = false;
    CoreServices::batchCompleted.set([&done](int, int) { done = true; });
    QElapsedTimer timer;
    timer.start();
    processor.enqueue(paths);
    QDeadlineTimer deadline(600000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, pollMs);
    return timer.nsecsElapsed() / 1e9;
}

} // namespace InstantBatch
