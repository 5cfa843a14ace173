#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace qrt {

// A fixed set of worker threads for the model's kernels. parallelFor hands out task indices from
// one shared counter, so uneven tasks balance themselves; the calling thread works too and a job
// ends as soon as its tasks are done, whether or not every worker woke up for it (on a busy
// machine some may not get a processor in time). Between jobs the workers spin for a short while
// (a decoding step issues hundreds of jobs a second) and then sleep until the next job. One job
// runs at a time: parallelFor is not re-entrant and is called from one thread at a time.
class ThreadPool {
public:
    // threads = 0 picks the number of processors the process may run on.
    explicit ThreadPool(int threads = 0);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The process-wide pool the models share.
    static ThreadPool& shared();

    int threadCount() const { return int(m_workers.size()) + 1; }

    // Calls fn(task, thread) for every task in [0, count); thread is in [0, threadCount()).
    template <typename Fn>
    void parallelFor(int64_t count, Fn&& fn)
    {
        if (count <= 0)
            return;
        if (count == 1 || m_workers.empty()) {
            for (int64_t i = 0; i < count; ++i)
                fn(i, 0);
            return;
        }
        run(count, [](void* ctx, int64_t task, int thread) { (*static_cast<Fn*>(ctx))(task, thread); }, &fn);
    }

    // Calls fn(begin, end) over [0, count) in ranges of `grain` items (the last may be shorter):
    // elementwise work over rows, split so each task is worth handing to another thread.
    template <typename Fn>
    void parallelRanges(int64_t count, int64_t grain, Fn&& fn)
    {
        grain = grain < 1 ? 1 : grain;
        const int64_t tasks = (count + grain - 1) / grain;
        parallelFor(tasks, [&](int64_t i, int) { fn(i * grain, i * grain + grain < count ? i * grain + grain : count); });
    }

private:
    using TaskFn = void (*)(void*, int64_t, int);
    void run(int64_t count, TaskFn fn, void* ctx);
    void workerLoop(int index);
    // Claims and runs tasks of the job published as `epoch`; returns when none is left.
    void work(uint64_t epoch, int thread);

    // The current job in one word: epoch (24 bits), task count (20 bits), next task (20 bits).
    // A worker claims a task only while the word still names its job, so a worker that wakes
    // late never runs a task of the wrong job.
    static constexpr int CountBits = 20;
    static constexpr uint64_t Mask = (uint64_t(1) << CountBits) - 1;
    std::vector<std::thread> m_workers;
    // The word every thread claims tasks from and the count of tasks done lie in cache lines of
    // their own: each task changes both, and sharing one line with each other (or the job's function,
    // which every task reads) would move it between the processors twice a task.
    alignas(64) std::atomic<uint64_t> m_job { 0 };
    alignas(64) std::atomic<int64_t> m_done { 0 };
    alignas(64) uint64_t m_epoch = 0;
    TaskFn m_fn = nullptr;
    void* m_ctx = nullptr;
    std::atomic<bool> m_stop { false };
};

} // namespace qrt
