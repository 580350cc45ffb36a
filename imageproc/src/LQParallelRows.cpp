#include "LQParallelRows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace lqcc {
namespace {

constexpr long long kMinPixels = 1 << 18;

class RowPool
{
public:
    RowPool()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned workers = std::min(cores, 16u) - 1;
        for (unsigned i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { Work(); });
    }
    ~RowPool()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    int Workers() const { return static_cast<int>(m_threads.size()); }

    // false when another job holds the pool; the caller then runs the job itself.
    bool Run(int rows, const std::function<void(int, int)>& fn)
    {
        std::unique_lock<std::mutex> job(m_jobLock, std::try_to_lock);
        if (!job.owns_lock())
            return false;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_fn = &fn;
            m_rows = rows;
            m_chunks = std::min(rows, 4 * (Workers() + 1));
            m_next.store(0);
            m_finished = 0;
            ++m_generation;
        }
        m_wake.notify_all();
        Chunks();
        // Only the chunks are waited for: a worker that wakes after the job has closed finds nothing to do,
        // so a descheduled worker does not hold the caller up.
        std::unique_lock<std::mutex> lock(m_lock);
        m_done.wait(lock, [this] { return m_finished == m_chunks && m_active == 0; });
        m_fn = nullptr;
        return true;
    }

private:
    void Chunks()
    {
        for (;;) {
            const int c = m_next.fetch_add(1);
            if (c >= m_chunks)
                return;
            const int first = static_cast<int>(static_cast<long long>(m_rows) * c / m_chunks);
            const int last = static_cast<int>(static_cast<long long>(m_rows) * (c + 1) / m_chunks);
            (*m_fn)(first, last);
            std::lock_guard<std::mutex> lock(m_lock);
            if (++m_finished == m_chunks)
                m_done.notify_one();
        }
    }

    void Work()
    {
        unsigned long long seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop)
                    return;
                seen = m_generation;
                if (!m_fn || m_finished == m_chunks)
                    continue;
                ++m_active;
            }
            Chunks();
            std::lock_guard<std::mutex> lock(m_lock);
            if (--m_active == 0)
                m_done.notify_one();
        }
    }

    std::mutex m_jobLock;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int, int)>* m_fn = nullptr;
    int m_rows = 0;
    int m_chunks = 0;
    std::atomic<int> m_next{0};
    int m_finished = 0;
    int m_active = 0;
    unsigned long long m_generation = 0;
    bool m_stop = false;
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
    if (static_cast<long long>(rows) * pixelsPerRow < kMinPixels || rows < 2 || !Pool().Run(rows, fn))
        fn(0, rows);
}

} // namespace lqcc
