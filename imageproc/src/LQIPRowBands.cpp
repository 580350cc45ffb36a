#include "LQIPRowBands.h"

#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LQ_PAUSE() _mm_pause()
#else
#define LQ_PAUSE() std::this_thread::yield()
#endif

namespace lqip {
namespace {

constexpr int kMaxThreads = 32;
// Rounds of pause a worker polls for the next job before it sleeps (some tens of microseconds).
constexpr int kWorkerSpins = 2000;
// Rounds of pause the caller polls for the bands still running before it sleeps.
constexpr int kCallerSpins = 20000;

// CPUs the calling thread may run on, which taskset or a container can make fewer than the machine's.
int AllowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// LQIP_THREADS caps the pool (1: everything on the calling thread); otherwise the CPUs this process may
// run on when the pool starts.
int PoolThreads()
{
    if (const char* env = std::getenv("LQIP_THREADS")) {
        const int n = std::atoi(env);
        if (n >= 1)
            return std::min(n, kMaxThreads);
    }
    return std::clamp(AllowedCpus(), 1, kMaxThreads);
}

// Workers started once and kept: starting threads per call costs as much as a 3x3 filter of a camera
// frame. One job at a time; a caller that finds the pool busy (another thread's job, or a band that
// starts a job of its own) runs its bands itself.
//
// Bands are claimed one at a time with one compare-and-swap on a word holding the job number, the band
// count and the next band, so that a worker that wakes late can never pair one job's band with another
// job's count. The caller takes part and waits only for bands that a worker has actually claimed: on a
// busy machine a worker that wakes late finds nothing left to do instead of holding up the caller until
// the scheduler gets round to it.
class BandPool
{
public:
    static BandPool& Instance()
    {
        static BandPool pool;
        return pool;
    }

    int Size() const { return static_cast<int>(m_workers.size()) + 1; }

    void Run(int count, const std::function<void(int)>& task)
    {
        if (count <= 0)
            return;
        bool idle = false;
        if (count > kMaxBands || m_workers.empty() || !m_busy.compare_exchange_strong(idle, true)) {
            for (int i = 0; i < count; ++i)
                task(i);
            return;
        }
        std::uint32_t gen;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            gen = ++m_generation;
            m_task.store(&task, std::memory_order_relaxed);
            m_finished.store(0, std::memory_order_relaxed);
            m_state.store(Pack(gen, count, 0), std::memory_order_release);
        }
        m_wake.notify_all();
        Work(gen);
        // The bands still running are short: polling for them first spares the caller a sleep and a
        // wake-up, which on a busy machine can cost more than the whole job.
        int done = m_finished.load(std::memory_order_acquire);
        for (int i = 0; i < kCallerSpins && done != count; ++i) {
            LQ_PAUSE();
            done = m_finished.load(std::memory_order_acquire);
        }
        for (; done != count; done = m_finished.load(std::memory_order_acquire))
            m_finished.wait(done, std::memory_order_acquire);
        m_busy.store(false, std::memory_order_release);
    }

private:
    static constexpr int kMaxBands = 0xffff;

    static std::uint64_t Pack(std::uint32_t gen, int count, int next)
    {
        return (static_cast<std::uint64_t>(gen) << 32) | (static_cast<std::uint64_t>(count) << 16) |
               static_cast<std::uint64_t>(next);
    }

    BandPool()
    {
        const int n = PoolThreads();
        for (int i = 1; i < n; ++i) {
            try {
                m_workers.emplace_back([this] { Loop(); });
            } catch (const std::system_error&) {
                break; // fewer threads than asked for: the caller does the rest
            }
        }
    }
    ~BandPool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_workers)
            t.join();
    }

    // Runs bands of job `gen` until none is left; a job that has moved on is left alone.
    void Work(std::uint32_t gen)
    {
        std::uint64_t s = m_state.load(std::memory_order_acquire);
        for (;;) {
            if (static_cast<std::uint32_t>(s >> 32) != gen)
                return;
            const int count = static_cast<int>((s >> 16) & 0xffff);
            const int next = static_cast<int>(s & 0xffff);
            if (next >= count)
                return;
            if (!m_state.compare_exchange_weak(s, s + 1, std::memory_order_acq_rel,
                                               std::memory_order_acquire))
                continue;
            // The caller of this job waits for this band, so the task is still alive.
            (*m_task.load(std::memory_order_relaxed))(next);
            if (m_finished.fetch_add(1, std::memory_order_acq_rel) + 1 == count)
                m_finished.notify_all();
            s = m_state.load(std::memory_order_acquire);
        }
    }

    void Loop()
    {
        std::uint32_t seen = 0;
        for (;;) {
            // A short poll first, so that operations following one another do not pay a wake-up each.
            std::uint32_t gen = seen;
            for (int i = 0; i < kWorkerSpins && gen == seen; ++i) {
                LQ_PAUSE();
                gen = static_cast<std::uint32_t>(m_state.load(std::memory_order_acquire) >> 32);
            }
            if (gen == seen) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop)
                    return;
                gen = m_generation;
            }
            seen = gen;
            Work(seen);
        }
    }

    std::vector<std::thread> m_workers;
    std::atomic<bool> m_busy{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<std::uint64_t> m_state{0};
    std::atomic<int> m_finished{0};
    std::atomic<const std::function<void(int)>*> m_task{nullptr};
    std::uint32_t m_generation = 0;
    bool m_stop = false;
};

} // namespace

int RowBandThreads()
{
    const int pool = BandPool::Instance().Size();
    return pool > 1 ? std::min(pool, AllowedCpus()) : 1;
}

void RunRowBands(int count, const std::function<void(int)>& task) { BandPool::Instance().Run(count, task); }

} // namespace lqip
