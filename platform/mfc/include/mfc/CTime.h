/*
 * Holds a time_t and converts it to local calendar fields anew on each getter call, so results
 * follow the process's time zone.
 */
#pragma once
// The framework's absolute time: seconds since 1970-01-01 UTC, read back as local time.

#include <ctime>

class CTime
{
public:
    CTime() = default;
    explicit CTime(std::time_t time) : m_time(time) {}

    std::time_t GetTime() const { return m_time; }
    int GetYear() const { return local().tm_year + 1900; }
    int GetMonth() const { return local().tm_mon + 1; }
    int GetDay() const { return local().tm_mday; }
    int GetHour() const { return local().tm_hour; }
    int GetMinute() const { return local().tm_min; }
    int GetSecond() const { return local().tm_sec; }

    bool operator==(const CTime&) const = default;

private:
    std::tm local() const
    {
        std::tm t{};
        // localtime_r fills the local t, so concurrent getters share no static buffer.
        localtime_r(&m_time, &t);
        return t;
    }

    std::time_t m_time = 0;
};
