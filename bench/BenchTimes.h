#pragma once
// A console reporter that keeps the real time of every run, so that a benchmark can print ratios of two
// runs after the table.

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
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Time of ours over time of theirs (benchmarks registered with UseRealTime); -1 when one is missing.
    double Ratio(const std::string& ours, const std::string& theirs) const
    {
        const auto a = m_times.find(ours + "/real_time"), b = m_times.find(theirs + "/real_time");
        return a != m_times.end() && b != m_times.end() && b->second > 0 ? a->second / b->second : -1;
    }
    void PrintRatio(const char* what, const std::string& ours, const std::string& theirs) const
    {
        const double r = Ratio(ours, theirs);
        if (r >= 0)
            std::printf("%-44s %6.2f\n", what, r);
    }

private:
    std::map<std::string, double> m_times;
};
