/*
 * Stores a date as a double of days since 1899-12-30 with the time of day as its fraction, and
 * converts to and from calendar fields. SetDateTime checks the fields and packs them; Split undoes
 * that, and the getters and Format all read through it. Both directions pass through day counts
 * from 1970-01-01, shifted by kEpochShift. The status decides whether fields can be read at all.
 */
#include <mfc/COleDateTime.h>

#include <cmath>
#include <ctime>

namespace {

constexpr double kMinDate = -657434.0;     // 1 January 100
constexpr double kMaxDate = 2958465.99999; // 31 December 9999, 23:59:59
// Days from 1970-01-01 to 1899-12-30.
constexpr long kEpochShift = -25569;

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    // The year is taken to start in March, which puts the leap day at its end; January and
    // February thus count to the year before.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days, and 719468 is the distance from 0000-03-01 to
    // 1970-01-01. For 2000-03-01 the era is 5 and doe 0, giving 730485 - 719468 = 11017.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// The inverse of DaysFromCivil. For z = 0 the era is 4, yoe 369 and doy 306, so mp is 10 and the
// result is 1 January 1970.
void CivilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long>(yoe) + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

} // namespace

COleDateTime::COleDateTime(double date) : m_dt(date)
{
    // Written as a negated range test so that NaN, which fails every comparison, is also invalid.
    if (!(date >= kMinDate && date <= kMaxDate))
        m_status = invalid;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The month is checked before the day because DaysInMonth indexes its table with it.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    const long days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochShift;
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before day 0 the fraction still counts forward in the day but is stored away from zero:
    // 1899-12-29 06:00 is day -1 and time 0.25, stored as -1.25.
    m_dt = days >= 0 ? days + time : days - time;
    m_status = valid;
    return 0;
}

// Turns the stored form into a continuous scale, where -1.25 becomes -1 + 0.25 = -0.75.
double COleDateTime::Linear() const
{
    const double day = std::trunc(m_dt);
    return day + std::fabs(m_dt - day);
}

bool COleDateTime::Split(Fields& f) const
{
    if (m_status != valid)
        return false;
    // Whole seconds on a forward-running scale, rounded so that fields read back as they were stored.
    const long long total = std::llround(Linear() * 86400.0);
    long long day = total / 86400;
    long long seconds = total % 86400;
    // Division truncates toward zero, so earlier times need a borrowed day: -0.75 gives -64800
    // seconds and day 0, corrected to 21600 seconds, or 06:00, and day -1.
    if (seconds < 0) {
        seconds += 86400;
        --day;
    }
    const long z = static_cast<long>(day) + kEpochShift;
    CivilFromDays(z, f.year, f.month, f.day);
    f.hour = static_cast<int>(seconds / 3600);
    f.minute = static_cast<int>(seconds % 3600 / 60);
    f.second = static_cast<int>(seconds % 60);
    // 1970-01-01 was a Thursday (5 in 1 = Sunday counting).
    f.dayOfWeek = static_cast<int>(((z % 7) + 7 + 4) % 7) + 1;
    return true;
}

int COleDateTime::GetYear() const
{
    Fields f{};
    return Split(f) ? f.year : -1;
}
int COleDateTime::GetMonth() const
{
    Fields f{};
    return Split(f) ? f.month : -1;
}
int COleDateTime::GetDay() const
{
    Fields f{};
    return Split(f) ? f.day : -1;
}
int COleDateTime::GetHour() const
{
    Fields f{};
    return Split(f) ? f.hour : -1;
}
int COleDateTime::GetMinute() const
{
    Fields f{};
    return Split(f) ? f.minute : -1;
}
int COleDateTime::GetSecond() const
{
    Fields f{};
    return Split(f) ? f.second : -1;
}
int COleDateTime::GetDayOfWeek() const
{
    Fields f{};
    return Split(f) ? f.dayOfWeek : -1;
}

CString COleDateTime::Format(const char* format) const
{
    // Tested before Split, which fails for a null date as well and would lead to the invalid text.
    if (m_status == null)
        return CString();
    Fields f{};
    if (!Split(f))
        return CString("Invalid DateTime");
    if (!format || !*format)
        return CString();
    std::tm t{};
    t.tm_year = f.year - 1900;
    t.tm_mon = f.month - 1;
    t.tm_mday = f.day;
    t.tm_hour = f.hour;
    t.tm_min = f.minute;
    t.tm_sec = f.second;
    t.tm_wday = f.dayOfWeek - 1;
    t.tm_yday = static_cast<int>(DaysFromCivil(f.year, f.month, f.day) - DaysFromCivil(f.year, 1, 1));
    char buffer[256];
    // strftime returns 0 when the text does not fit the buffer, which yields an empty string.
    const std::size_t n = std::strftime(buffer, sizeof(buffer), format, &t);
    return CString(buffer, static_cast<int>(n));
}
