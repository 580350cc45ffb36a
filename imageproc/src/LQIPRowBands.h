#pragma once
// Splits a range of rows into bands run on a small pool of worker threads. Only for work whose result
// does not depend on the order of rows: each band writes its own destination rows and reads nothing
// another band writes.

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lqip {

// Workers started once and kept: starting threads per call costs as much as a 3x3 filter of a
// camera frame. One job at a time; a caller that finds the pool busy runs its bands itself.
//
// Bands are claimed one at a time, the caller taking part, and the caller waits only for bands that a
// worker has actually claimed: on a busy machine a worker that wakes late finds nothing left to do
// instead of holding up the caller until the scheduler gets round to it.
class BandPool
{
public:
    static BandPool& Instance()
    {
        static BandPool pool;
        return pool;
    }
    int Size() const { return static_cast<int>(m_workers.size()) + 1; }

    // Runs task(0) .. task(count - 1), the caller taking part; false when the pool is busy.
    bool Run(int count, const std::function<void(int)>& task)
    {
        if (count <= 0)
            return true;
        if (count > kMaxBands)
            return false;
        std::unique_lock<std::mutex> job(m_jobMutex, std::try_to_lock);
        if (!job.owns_lock())
            return false;
        std::uint32_t gen;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            gen = ++m_generation;
            m_task.store(&task, std::memory_order_relaxed);
            m_finished.store(0, std::memory_order_relaxed);
            m_state.store(pack(gen, count, 0), std::memory_order_release);
        }
        m_wake.notify_all();
        work(gen);
        for (int done; (done = m_finished.load(std::memory_order_acquire)) != count;)
            m_finished.wait(done, std::memory_order_acquire);
        return true;
    }

private:
    static constexpr int kMaxBands = 0xffff;

    // Job state in one word, so that a claim can never pair one job's index with another job's count.
    static std::uint64_t pack(std::uint32_t gen, int count, int next)
    {
        return (static_cast<std::uint64_t>(gen) << 32) | (static_cast<std::uint64_t>(count) << 16) |
               static_cast<std::uint64_t>(next);
    }

    static int threadCount()
    {
        // LQIP_THREADS caps the pool (1: everything on the calling thread); otherwise the CPUs this
        // process may run on, which a container or taskset can make fewer than the machine's.
        if (const char* env = std::getenv("LQIP_THREADS")) {
            const int n = std::atoi(env);
            if (n >= 1)
                return std::min(n, 32);
        }
        int n = 0;
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof(set), &set) == 0)
            n = CPU_COUNT(&set);
        if (n < 1)
            n = static_cast<int>(std::thread::hardware_concurrency());
        return std::clamp(n, 1, 32);
    }

    BandPool()
    {
        const int n = threadCount();
        for (int i = 1; i < n; ++i)
            m_workers.emplace_back([this] { loop(); });
    }
    ~BandPool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (auto& t : m_workers)
            t.join();
    }

    // Runs bands of job `gen` until none is left; a job that has moved on is left alone.
    void work(std::uint32_t gen)
    {
        std::uint64_t s = m_state.load(std::memory_order_acquire);
        for (;;) {
            if (static_cast<std::uint32_t>(s >> 32) != gen)
                return;
            const int count = static_cast<int>((s >> 16) & 0xffff);
            const int next = static_cast<int>(s & 0xffff);
            if (next >= count)
                return;
            if (!m_state.compare_exchange_weak(s, s + 1, std::memory_order_acq_rel, std::memory_order_acquire))
                continue;
            // The caller of this job waits for this band, so the task is still alive.
            (*m_task.load(std::memory_order_relaxed))(next);
            if (m_finished.fetch_add(1, std::memory_order_acq_rel) + 1 == count)
                m_finished.notify_all();
            s = m_state.load(std::memory_order_acquire);
        }
    }
    void loop()
    {
        std::uint32_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop)
                    return;
                seen = m_generation;
            }
            work(seen);
        }
    }

    std::vector<std::thread> m_workers;
    std::mutex m_jobMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<std::uint64_t> m_state{0};
    std::atomic<int> m_finished{0};
    std::atomic<const std::function<void(int)>*> m_task{nullptr};
    std::uint32_t m_generation = 0;
    bool m_stop = false;
};

// fn(first, last) is called for disjoint bands covering [first, last). Small jobs (fewer than
// minPixels pixels) run on the caller's thread. An exception of a band is rethrown after all have ended.
template <class Fn>
void ForEachRowBand(int first, int last, long long pixelsPerRow, Fn&& fn, long long minPixels = 1 << 16)
{
    const int rows = last - first;
    if (rows <= 0)
        return;
    const long long total = static_cast<long long>(rows) * std::max(1LL, pixelsPerRow);
    BandPool& pool = BandPool::Instance();
    // A few bands per thread even out threads that start late.
    long long bands = std::min<long long>(static_cast<long long>(pool.Size()) * 3, total / minPixels);
    bands = std::min<long long>(bands, rows);
    if (bands <= 1) {
        fn(first, last);
        return;
    }
    const int n = static_cast<int>(bands);
    std::vector<std::exception_ptr> errors(n);
    const std::function<void(int)> task = [&](int i) {
        const int a = first + static_cast<int>(static_cast<long long>(rows) * i / n);
        const int b = first + static_cast<int>(static_cast<long long>(rows) * (i + 1) / n);
        try {
            fn(a, b);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    if (!pool.Run(n, task))
        for (int i = 0; i < n; ++i)
            task(i);
    for (auto& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace lqip
