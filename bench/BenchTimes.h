#pragma once
// A console reporter that keeps every run, so that a benchmark can print ratios of two runs after the
// table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class BenchTimesReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred)
                m_runs.insert_or_assign(run.benchmark_name(), run);
        ConsoleReporter::ReportRuns(runs);
    }
    // The last run of that full name (an aggregate ends in "_median" and the like); null when none.
    const Run* Find(const std::string& name) const
    {
        const auto it = m_runs.find(name);
        return it == m_runs.end() ? nullptr : &it->second;
    }
    // Time of ours over time of theirs (benchmarks registered with UseRealTime); -1 when one is missing.
    double Ratio(const std::string& ours, const std::string& theirs) const
    {
        const Run *a = Find(ours + "/real_time"), *b = Find(theirs + "/real_time");
        return a && b && a->run_type == Run::RT_Iteration && b->run_type == Run::RT_Iteration &&
                       b->GetAdjustedRealTime() > 0
                   ? a->GetAdjustedRealTime() / b->GetAdjustedRealTime()
                   : -1;
    }
    void PrintRatio(const char* what, const std::string& ours, const std::string& theirs,
                    int width = 44) const
    {
        const double r = Ratio(ours, theirs);
        if (r >= 0)
            std::printf("%-*s %6.2f\n", width, what, r);
    }

    // CPU time of ours over theirs, each divided by its counter `per` when it has one (pages painted...).
    void PrintCpuRatioPer(const char* what, const std::string& ours, const std::string& theirs,
                          const char* per = "pages", int width = 44) const
    {
        const auto time = [&](const std::string& name) {
            const Run* run = Find(name);
            if (!run || run->run_type != Run::RT_Iteration)
                return -1.0;
            const auto counter = run->counters.find(per);
            const double n = counter == run->counters.end() ? 1.0 : static_cast<double>(counter->second);
            return run->GetAdjustedCPUTime() / n;
        };
        const double a = time(ours), b = time(theirs);
        if (a >= 0 && b > 0)
            std::printf("%-*s %6.2f\n", width, what, a / b);
    }

private:
    std::map<std::string, Run> m_runs;
};
