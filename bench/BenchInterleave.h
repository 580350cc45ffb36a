#pragma once
// Times two sides of a comparison in alternating repetitions, so that a change of load on a shared machine
// falls on both: each repetition times one side and then the other (the first side alternating), each
// over enough calls to fill a slice of time, and the medians are taken over the repetitions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

struct SideBySide
{
    double ours = 0;   // median seconds per call
    double theirs = 0; // median seconds per call
    double ratio = 0;  // median of the per-repetition ratios ours / theirs
    int repetitions = 0;
};

// The repetitions of every side-by-side: 15 unless --lq_reps=N (N >= 15) is given; the flag is taken out
// of argv before the benchmark library sees it.
inline int& BenchRepetitions()
{
    static int reps = 15;
    return reps;
}

inline void BenchTakeRepetitionsFlag(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--lq_reps=", 10) == 0)
            BenchRepetitions() = std::max(15, std::atoi(argv[i] + 10));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

inline double BenchMedian(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : 0.5 * (v[h - 1] + v[h]);
}

// `slice` seconds of calls per side and repetition (at least one call).
inline SideBySide BenchInterleaved(const std::function<void()>& ours, const std::function<void()>& theirs,
                                   double slice = 0.02, int repetitions = 0)
{
    using Clock = std::chrono::steady_clock;
    const int reps = repetitions > 0 ? repetitions : BenchRepetitions();
    const auto calls = [&](const std::function<void()>& f) {
        const auto t0 = Clock::now();
        f(); // also the warm-up
        const double one = std::chrono::duration<double>(Clock::now() - t0).count();
        return std::max(1, static_cast<int>(slice / std::max(one, 1e-9)));
    };
    const int na = calls(ours), nb = calls(theirs);
    const auto time = [](const std::function<void()>& f, int n) {
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i)
            f();
        return std::chrono::duration<double>(Clock::now() - t0).count() / n;
    };
    std::vector<double> a, b, r;
    for (int k = 0; k < reps; ++k) {
        double ta = 0, tb = 0;
        if (k % 2 == 0) {
            ta = time(ours, na);
            tb = time(theirs, nb);
        } else {
            tb = time(theirs, nb);
            ta = time(ours, na);
        }
        a.push_back(ta);
        b.push_back(tb);
        r.push_back(tb > 0 ? ta / tb : 0);
    }
    return {BenchMedian(a), BenchMedian(b), BenchMedian(r), reps};
}

// Puts a side-by-side into a benchmark's counters (milliseconds and the ratio) and its manual time.
inline void BenchReport(benchmark::State& state, const SideBySide& s)
{
    state.SetIterationTime(s.ours);
    state.counters["ours_ms"] = s.ours * 1e3;
    state.counters["peer_ms"] = s.theirs * 1e3;
    state.counters["ratio"] = s.ratio;
}
