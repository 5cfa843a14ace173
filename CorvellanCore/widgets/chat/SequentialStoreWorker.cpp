#include "widgets/chat/SequentialStoreWorker.h"

#include <QCoreApplication>
#include <QThread>

namespace {
void stopShared();
}

SequentialStoreWorker& SequentialStoreWorker::shared()
{
    // Made on the GUI thread with the application object alive; stopped (after its last job) as
    // that object goes, before the statics it may use are destroyed.
    static SequentialStoreWorker* worker = [] {
        auto* made = new SequentialStoreWorker;
        if (QCoreApplication* app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        qAddPostRoutine(stopShared);
        return made;
    }();
    return *worker;
}

namespace {
void stopShared()
{
    SequentialStoreWorker::shared().stop();
}
} // namespace

SequentialStoreWorker::SequentialStoreWorker()
    : m_thread([this] { loop(); })
{
}

void SequentialStoreWorker::run(QObject* receiver, std::function<void()> job, std::function<void(std::exception_ptr)> done)
{
    // The relay is this object, which lives on the GUI thread for the whole run: the check that
    // the receiver still exists happens there, never on the worker's thread.
    QPointer<QObject> target(receiver);
    auto task = [this, target, job = std::move(job), done = std::move(done)] {
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        if (!done)
            return;
        QMetaObject::invokeMethod(
            this,
            [target, done, error] {
                if (target)
                    done(error);
            },
            Qt::QueuedConnection);
    };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopping) {
            m_jobs.push_back(std::move(task));
            m_changed.notify_all();
            return;
        }
    }
    // After the application object went there is no GUI to keep free: the job runs here.
    task();
}

void SequentialStoreWorker::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void SequentialStoreWorker::loop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_busy = true;
        }
        job();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
        }
        m_changed.notify_all();
    }
}

void SequentialStoreWorker::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}
