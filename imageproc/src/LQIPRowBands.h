#pragma once
// Splits a range of rows into bands run on worker threads. Only for work whose result does not depend on
// the order of rows: each band writes its own destination rows and reads nothing another band writes.

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace lqip {

// fn(first, last) is called for disjoint bands covering [first, last). Small jobs (fewer than
// minPixels pixels) run on the caller's thread. An exception of a band is rethrown after all have ended.
template <class Fn>
void ForEachRowBand(int first, int last, long long pixelsPerRow, Fn&& fn, long long minPixels = 1 << 16)
{
    const int rows = last - first;
    if (rows <= 0)
        return;
    const long long total = static_cast<long long>(rows) * std::max(1LL, pixelsPerRow);
    int threads = static_cast<int>(std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 32u));
    threads = static_cast<int>(std::min<long long>(threads, std::max(1LL, total / minPixels)));
    threads = std::min(threads, rows);
    if (threads <= 1) {
        fn(first, last);
        return;
    }
    std::vector<std::thread> pool;
    std::vector<std::exception_ptr> errors(threads);
    pool.reserve(threads - 1);
    auto run = [&](int i) {
        const int a = first + static_cast<int>(static_cast<long long>(rows) * i / threads);
        const int b = first + static_cast<int>(static_cast<long long>(rows) * (i + 1) / threads);
        try {
            fn(a, b);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(run, i);
    run(0);
    for (auto& t : pool)
        t.join();
    for (auto& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace lqip
