#pragma once
// Splits a range of rows into bands run on one process-wide pool of worker threads. Only for work whose
// result does not depend on the order of rows: each band writes its own destination rows and reads
// nothing another band writes.

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

namespace lqip {

// How finely a job is cut: no band gets fewer than `minPixels` pixels, a job gets at most
// `bandsPerThread` bands per thread, so that a thread the scheduler starts late or puts aside holds up
// only a small part of the job, and a job of fewer than `minJobPixels` pixels stays on the calling thread.
// The pixels are the callers' measure of work per row (pixels times taps and the like). Measured on a
// busy machine, waking the pool and waiting for its last band costs up to some hundred microseconds:
// a job of less than about a millisecond on one thread is not worth it.
struct RowBandGrain
{
    long long minPixels = 1 << 16;
    int bandsPerThread = 3;
    long long minJobPixels = 1 << 22;
};

// For maps of one pixel to one pixel (colour conversions and controls), a few nanoseconds a pixel:
// threads only from two megapixels on, and fine bands, so that the threads of such short jobs end close
// together.
inline constexpr RowBandGrain kPixelMapGrain{1 << 15, 8, 1 << 21};

// Threads a job started from the calling thread may use: the pool's, but no more than the CPUs this
// thread may run on (taskset, a container, or the thread's own affinity).
int RowBandThreads();

// Runs task(0) .. task(count - 1) on the pool, the caller taking part, and returns when all have ended.
// Runs them all on the caller when the pool is busy with another job. task must not throw.
void RunRowBands(int count, const std::function<void(int)>& task);

// fn(first, last) is called for disjoint bands covering [first, last). An exception of a band is rethrown
// here once all bands have ended; the first band's in row order wins.
template <class Fn>
void ForEachRowBand(int first, int last, long long pixelsPerRow, Fn&& fn, RowBandGrain grain = {})
{
    const int rows = last - first;
    if (rows <= 0)
        return;
    const long long total = static_cast<long long>(rows) * std::max(1LL, pixelsPerRow);
    long long bands = total < grain.minJobPixels ? 1 : total / std::max(1LL, grain.minPixels);
    bands = std::min<long long>(bands, rows);
    if (bands > 1) {
        const int threads = RowBandThreads();
        bands = threads > 1 ? std::min<long long>(bands, static_cast<long long>(threads) *
                                                             std::max(1, grain.bandsPerThread))
                            : 1;
    }
    if (bands <= 1) {
        fn(first, last);
        return;
    }
    const int n = static_cast<int>(bands);
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(n));
    RunRowBands(n, [&](int i) {
        const int a = first + static_cast<int>(static_cast<long long>(rows) * i / n);
        const int b = first + static_cast<int>(static_cast<long long>(rows) * (i + 1) / n);
        try {
            fn(a, b);
        } catch (...) {
            errors[static_cast<std::size_t>(i)] = std::current_exception();
        }
    });
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}

// Images store their last row first: fn(y) for y from last - 1 down to first walks them in ascending
// addresses, the order the hardware prefetchers follow best. For work whose rows are independent.
template <class Fn> void ForEachRowInMemoryOrder(int first, int last, Fn&& fn)
{
    for (int y = last - 1; y >= first; --y)
        fn(y);
}

} // namespace lqip
