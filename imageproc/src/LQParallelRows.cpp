#include "LQParallelRows.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include <sched.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LQ_PAUSE() _mm_pause()
#else
#define LQ_PAUSE() std::this_thread::yield()
#endif

namespace lqcc {
namespace {

constexpr long long kMinPixels = 1 << 18;
// Chunks per thread: small enough that a worker the scheduler puts aside mid-chunk holds up little.
constexpr int kChunksPerThread = 8;
// Rounds of pause a worker polls for the next job before it sleeps (some tens of microseconds), so that
// conversions following one another do not pay a wake-up each.
constexpr int kWorkerSpins = 4000;
constexpr int kCallerSpins = 20000;

// CPUs the calling thread may run on (a CPU set given with taskset or by a container counts, unlike
// hardware_concurrency).
int AllowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::max(1, CPU_COUNT(&set));
}

// Workers wait on a job counter (a futex, after a short poll); a job is a row count split into chunks
// that the caller and the workers claim with one atomic increment each. No lock is taken per job.
class RowPool
{
public:
    RowPool()
    {
        const int workers = std::min(AllowedCpus(), 16) - 1;
        for (int i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { Work(); });
    }
    ~RowPool()
    {
        m_stop.store(true);
        m_generation.fetch_add(1);
        m_generation.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    int Workers() const { return static_cast<int>(m_threads.size()); }

    // false when another job holds the pool; the caller then runs the job itself.
    bool Run(int rows, int helpers, const std::function<void(int, int)>& fn)
    {
        bool expected = false;
        if (!m_busy.compare_exchange_strong(expected, true))
            return false;
        m_fn = &fn;
        m_rows = rows;
        m_chunks = std::min(rows, kChunksPerThread * (helpers + 1));
        m_helpers.store(helpers);
        m_next.store(0);
        m_remaining.store(m_chunks);
        m_open.store(true);
        m_generation.fetch_add(1);
        m_generation.notify_all();
        Chunks();
        // Only the claimed chunks are waited for; a worker that wakes later finds the job closed.
        WaitForZero(m_remaining);
        m_open.store(false);
        WaitForZero(m_active);
        m_fn = nullptr;
        m_busy.store(false);
        return true;
    }

private:
    static void WaitForZero(std::atomic<int>& counter)
    {
        for (int i = 0; i < kCallerSpins; ++i) {
            if (counter.load(std::memory_order_acquire) == 0)
                return;
            LQ_PAUSE();
        }
        for (int v = counter.load(); v != 0; v = counter.load())
            counter.wait(v);
    }

    static void Release(std::atomic<int>& counter)
    {
        if (counter.fetch_sub(1, std::memory_order_acq_rel) == 1)
            counter.notify_all();
    }

    void Chunks()
    {
        for (;;) {
            const int c = m_next.fetch_add(1, std::memory_order_relaxed);
            if (c >= m_chunks)
                return;
            const int first = static_cast<int>(static_cast<long long>(m_rows) * c / m_chunks);
            const int last = static_cast<int>(static_cast<long long>(m_rows) * (c + 1) / m_chunks);
            (*m_fn)(first, last);
            Release(m_remaining);
        }
    }

    void Work()
    {
        uint32_t seen = m_generation.load();
        for (;;) {
            uint32_t now = m_generation.load(std::memory_order_acquire);
            for (int i = 0; i < kWorkerSpins && now == seen; ++i) {
                LQ_PAUSE();
                now = m_generation.load(std::memory_order_acquire);
            }
            if (now == seen) {
                m_generation.wait(seen);
                continue;
            }
            seen = now;
            if (m_stop.load())
                return;
            // Registered before the job is looked at, so that the caller cannot close it underneath.
            m_active.fetch_add(1);
            if (m_open.load() && m_generation.load() == seen && m_helpers.fetch_sub(1) > 0)
                Chunks();
            Release(m_active);
        }
    }

    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_open{false};
    std::atomic<uint32_t> m_generation{0};
    std::atomic<int> m_helpers{0};
    std::atomic<int> m_next{0};
    std::atomic<int> m_remaining{0};
    std::atomic<int> m_active{0};
    const std::function<void(int, int)>* m_fn = nullptr;
    int m_rows = 0;
    int m_chunks = 0;
    std::vector<std::thread> m_threads;
};

RowPool& Pool()
{
    static RowPool pool;
    return pool;
}

} // namespace

void ParallelRows(int rows, int pixelsPerRow, const std::function<void(int, int)>& fn)
{
    if (rows <= 0)
        return;
    if (static_cast<long long>(rows) * pixelsPerRow < kMinPixels || rows < 2) {
        fn(0, rows);
        return;
    }
    RowPool& pool = Pool();
    const int helpers = std::min(pool.Workers(), AllowedCpus() - 1);
    if (helpers <= 0 || !pool.Run(rows, helpers, fn))
        fn(0, rows);
}

} // namespace lqcc
