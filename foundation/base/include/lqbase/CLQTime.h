#pragma once
// A signed 32-bit count of microseconds (about +-35 min 47 s) and its split into clock parts. Longer
// durations wrap modulo 2^32; parts of a negative count are negative.

#include <lqbase/lqbase_export.h>

#include <cstdint>

class LQBASE_EXPORT CLQTime
{
public:
    CLQTime() = default;
    explicit CLQTime(int total) : m_nTotal(total) {}
    CLQTime(int hours, int minutes, int seconds, int milliseconds, int microseconds);

    void SetTotalTime(int total) { m_nTotal = total; }
    int GetTotalTime() const { return m_nTotal; }

    int GetHour() const;
    int GetMin() const;
    int GetSec() const;
    int GetMiliSec() const;
    int GetMicroSec() const;

private:
    std::int32_t m_nTotal = 0;
};
