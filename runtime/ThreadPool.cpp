#include "runtime/ThreadPool.h"

#include <algorithm>
#include <chrono>

#include <sched.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QM_PAUSE() _mm_pause()
#else
#define QM_PAUSE() ((void)0)
#endif

namespace qrt {

namespace {

// The processors this process may run on (its affinity mask, which taskset, cgroups and
// containers narrow), so that spinning workers never outnumber them.
int usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

ThreadPool::ThreadPool(int threads)
{
    if (threads <= 0)
        threads = usableProcessors();
    for (int i = 1; i < threads; ++i)
        m_workers.emplace_back([this, i] { workerLoop(i); });
}

ThreadPool::~ThreadPool()
{
    m_stop.store(true);
    m_job.fetch_add(uint64_t(1) << (2 * CountBits));
    m_job.notify_all();
    for (auto& t : m_workers)
        t.join();
}

ThreadPool& ThreadPool::shared()
{
    static ThreadPool pool;
    return pool;
}

void ThreadPool::work(uint64_t epoch, int thread)
{
    uint64_t v = m_job.load(std::memory_order_acquire);
    for (;;) {
        if ((v >> (2 * CountBits)) != epoch)
            return;
        const uint64_t next = v & Mask;
        const uint64_t count = (v >> CountBits) & Mask;
        if (next >= count)
            return;
        if (m_job.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
            m_fn(m_ctx, int64_t(next), thread);
            m_done.fetch_add(1, std::memory_order_acq_rel);
            v = m_job.load(std::memory_order_acquire);
        }
    }
}

void ThreadPool::run(int64_t count, TaskFn fn, void* ctx)
{
    for (int64_t base = 0; base < count; base += int64_t(Mask)) {
        const int64_t n = std::min<int64_t>(int64_t(Mask), count - base);
        struct Offset {
            TaskFn fn;
            void* ctx;
            int64_t base;
        } offset { fn, ctx, base };
        if (base == 0 && n == count) {
            m_fn = fn;
            m_ctx = ctx;
        } else {
            m_fn = [](void* c, int64_t task, int thread) {
                auto* o = static_cast<Offset*>(c);
                o->fn(o->ctx, o->base + task, thread);
            };
            m_ctx = &offset;
        }
        m_done.store(0, std::memory_order_relaxed);
        const uint64_t epoch = ++m_epoch & ((uint64_t(1) << (64 - 2 * CountBits)) - 1);
        m_job.store((epoch << (2 * CountBits)) | (uint64_t(n) << CountBits), std::memory_order_release);
        m_job.notify_all();
        work(epoch, 0);
        // The last tasks run on other threads. On a busy machine one of them may wait for a
        // processor: after a short spin the caller yields its own, which that thread may get.
        for (int spins = 0; m_done.load(std::memory_order_acquire) < n; ++spins) {
            if (spins < 4096)
                QM_PAUSE();
            else
                std::this_thread::yield();
        }
    }
}

void ThreadPool::workerLoop(int index)
{
    uint64_t seen = 0;
    for (;;) {
        uint64_t v = m_job.load(std::memory_order_acquire);
        if ((v >> (2 * CountBits)) == seen) {
            // Spin briefly: the next job of a decoding step follows within microseconds.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
            int spins = 0;
            while (((v = m_job.load(std::memory_order_acquire)) >> (2 * CountBits)) == seen) {
                QM_PAUSE();
                if (++spins % 64 == 0 && std::chrono::steady_clock::now() > until)
                    m_job.wait(v, std::memory_order_acquire);
            }
        }
        if (m_stop.load())
            return;
        seen = v >> (2 * CountBits);
        work(seen, index);
    }
}

} // namespace qrt
