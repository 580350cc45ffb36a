#pragma once
// Splits a range of rows into bands run on a small pool of worker threads. Only for work whose result
// does not depend on the order of rows: each band writes its own destination rows and reads nothing
// another band writes.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lqip {

// Workers started once and kept: starting threads per call costs as much as a 3x3 filter of a
// camera frame. One job at a time; a caller that finds the pool busy runs its bands itself.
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
        std::unique_lock<std::mutex> job(m_jobMutex, std::try_to_lock);
        if (!job.owns_lock())
            return false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_task = &task;
            m_count = count;
            m_next = 0;
            m_active = static_cast<int>(m_workers.size());
            ++m_generation;
        }
        m_wake.notify_all();
        work();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] { return m_active == 0; });
        m_task = nullptr;
        return true;
    }

private:
    BandPool()
    {
        const unsigned n = std::min(std::max(1u, std::thread::hardware_concurrency()), 32u);
        for (unsigned i = 1; i < n; ++i)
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
    void work()
    {
        for (int i; (i = m_next.fetch_add(1)) < m_count;)
            (*m_task)(i);
    }
    void loop()
    {
        unsigned seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop)
                    return;
                seen = m_generation;
            }
            work();
            std::lock_guard<std::mutex> lock(m_mutex);
            if (--m_active == 0)
                m_done.notify_one();
        }
    }

    std::vector<std::thread> m_workers;
    std::mutex m_jobMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_task = nullptr;
    std::atomic<int> m_next{0};
    int m_count = 0;
    int m_active = 0;
    unsigned m_generation = 0;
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
