#pragma once

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// Runs store calls for the views one after another on a thread of its own, in the order they
// were given (a delete given after a save runs after it), so that the GUI thread never waits for
// the store. A job's outcome reaches its receiver on the GUI thread as a queued call, and not at
// all once the receiver is gone; the jobs themselves run even then. One worker serves the whole
// process; it finishes the jobs still waiting when the application object goes.
class SequentialStoreWorker : public QObject {
    Q_OBJECT
public:
    static SequentialStoreWorker& shared();

    // Runs job() on the worker; then done(error) on the GUI thread, error empty when the job
    // returned normally. Call from the GUI thread.
    void run(QObject* receiver, std::function<void()> job, std::function<void(std::exception_ptr)> done = {});
    // Blocks until every job given so far has run (for a program that must wait, such as a test).
    void waitUntilIdle();

    // Runs the jobs still waiting, then ends the thread; later jobs run on the caller's thread.
    void stop();

private:
    SequentialStoreWorker();
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
