#include "runtime/ThreadPool.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QM_PAUSE() _mm_pause()
#else
#define QM_PAUSE() ((void)0)
#endif

ThreadPool::ThreadPool(int threads)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < threads; ++i)
        m_workers.emplace_back([this, i] { workerLoop(i); });
}

ThreadPool::~ThreadPool()
{
    m_stop.store(true);
    m_epoch.fetch_add(1);
    m_epoch.notify_all();
    for (auto& t : m_workers)
        t.join();
}

ThreadPool& ThreadPool::shared()
{
    static ThreadPool pool;
    return pool;
}

void ThreadPool::work(int thread)
{
    for (;;) {
        const int64_t task = m_next.fetch_add(1, std::memory_order_relaxed);
        if (task >= m_count)
            break;
        m_fn(m_ctx, task, thread);
    }
}

void ThreadPool::run(int64_t count, TaskFn fn, void* ctx)
{
    m_count = count;
    m_fn = fn;
    m_ctx = ctx;
    m_next.store(0, std::memory_order_relaxed);
    m_busy.store(int(m_workers.size()), std::memory_order_relaxed);
    m_epoch.fetch_add(1, std::memory_order_release);
    m_epoch.notify_all();
    work(0);
    while (m_busy.load(std::memory_order_acquire) != 0)
        QM_PAUSE();
}

void ThreadPool::workerLoop(int index)
{
    uint64_t seen = 0;
    for (;;) {
        uint64_t epoch = m_epoch.load(std::memory_order_acquire);
        if (epoch == seen) {
            // Spin briefly: the next job of a decoding step follows within microseconds.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
            int spins = 0;
            while ((epoch = m_epoch.load(std::memory_order_acquire)) == seen) {
                QM_PAUSE();
                if (++spins % 64 == 0 && std::chrono::steady_clock::now() > until) {
                    m_epoch.wait(seen, std::memory_order_acquire);
                }
            }
        }
        seen = epoch;
        if (m_stop.load())
            return;
        work(index);
        m_busy.fetch_sub(1, std::memory_order_acq_rel);
    }
}
