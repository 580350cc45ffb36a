/*
 * Keeps an angle as a signed count of seconds and derives degrees, minutes and seconds from it.
 * The setters all end in the one that takes total seconds, which refreshes the three parts, so the
 * total is the value that counts. Setting from parts, text or a double clamps to the int range,
 * while arithmetic between angles wraps around.
 */
#include <lqdata/CLQDMS.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

int saturate(long long v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Keeps the low 32 bits, so INT_MAX + 1 becomes INT_MIN.
int wrap(long long v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }

// atoi without its undefined overflow: blanks, an optional sign, digits up to the first other character.
long long readPart(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    long long v = 0;
    // Later digits are still consumed but no longer added once the value passes INT_MAX, so v
    // cannot overflow.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (v <= std::numeric_limits<int>::max())
            v = v * 10 + (s[i] - '0');
    // The cap is one above INT_MAX so that "-2147483648" is still read exactly.
    v = std::min<long long>(v, 1ll + std::numeric_limits<int>::max());
    return saturate(negative ? -v : v);
}

// A caller's format must hold exactly one integer conversion; anything else could read a missing argument.
bool isIntFormat(const char* format)
{
    if (!format)
        return false;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        // "%%" prints a percent sign and takes no argument, so "%d%%" is accepted.
        if (*p == '%')
            continue;
        while (*p && std::string_view("-+ #0").find(*p) != std::string_view::npos)
            ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9')
                ++p;
        }
        // Length modifiers and "*" end up here and are refused. A lone "%" at the end must also
        // return here, or the loop would step past the terminator.
        if (!*p || std::string_view("diouxXc").find(*p) == std::string_view::npos)
            return false;
        ++conversions;
    }
    return conversions == 1;
}

CString formatPart(const char* format, int value)
{
    CString out;
    if (!isIntFormat(format))
        return out;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    out.Format(format, value);
#pragma GCC diagnostic pop
    return out;
}

} // namespace

CLQDMS& CLQDMS::operator=(const CLQDMS& other)
{
    SetDMS(other.m_total);
    return *this;
}

void CLQDMS::SetDMS(int totalSeconds)
{
    m_total = totalSeconds;
    CheckDMS();
}

void CLQDMS::SetDMS(int degrees, int minutes, int seconds)
{
    // Widening before taking the absolute value keeps INT_MIN in range.
    const long long d = std::llabs(degrees), m = std::llabs(minutes), s = std::llabs(seconds);
    const long long total = s + 60 * (m + 60 * d);
    // One negative part makes the whole angle negative: (-1, 30, 0) gives -5400.
    SetDMS(saturate(degrees < 0 || minutes < 0 || seconds < 0 ? -total : total));
}

void CLQDMS::SetDMS(const char* text)
{
    std::string t;
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != '+')
            t.push_back(*p);
    // Null or empty text leaves the current angle as it is.
    if (t.empty())
        return;
    // The sign is taken from the text because "-0.30.0" has zero degrees to carry it; it gives
    // -1800.
    const bool negative = t[0] == '-';
    std::string parts[3];
    int dots = 0;
    for (char c : t) {
        if (c == '.') {
            ++dots;
            continue;
        }
        if (dots < 3)
            parts[dots].push_back(c);
    }
    long long d = 0, m = 0, s = 0;
    // More than two dots sets the angle to 0. The parts are not decimals: "1.5" is 1 degree 5
    // minutes, 3900 seconds.
    if (dots < 3) {
        d = std::llabs(readPart(parts[0]));
        m = readPart(parts[1]);
        s = readPart(parts[2]);
    }
    const long long total = s + 60 * (m + 60 * d);
    SetDMS(saturate(negative ? -total : total));
}

void CLQDMS::SetAngle(double degrees)
{
    // Fractions of a second are cut toward zero. NaN and out-of-range values are handled first,
    // since casting them to int is undefined.
    const double seconds = degrees * 3600.0;
    if (std::isnan(seconds))
        SetDMS(0);
    else if (seconds >= 2147483647.0)
        SetDMS(std::numeric_limits<int>::max());
    else if (seconds <= -2147483648.0)
        SetDMS(std::numeric_limits<int>::min());
    else
        SetDMS(static_cast<int>(seconds));
}

void CLQDMS::CheckDMS()
{
    // Division truncates toward zero, so each nonzero part carries the sign of the total: -3661
    // gives -1, -1, -1.
    m_degrees = m_total / 3600;
    m_minutes = (m_total % 3600) / 60;
    m_seconds = m_total % 60;
}

void CLQDMS::GetAngle(double& degrees) const
{
    degrees = m_seconds * (1.0 / 3600.0) + m_minutes * (1.0 / 60.0) + m_degrees;
}

void CLQDMS::GetAngle(float& degrees) const
{
    double d;
    GetAngle(d);
    degrees = static_cast<float>(d);
}

CString CLQDMS::GetDMS(int degreesOnly) const
{
    // The sign comes from the total, because -1800 has zero degrees and must print as "-0.30.0".
    const char* sign = m_total < 0 ? "-" : "";
    CString out;
    if (degreesOnly && m_minutes == 0 && m_seconds == 0)
        out.Format("%s%d", sign, std::abs(m_degrees));
    else
        out.Format("%s%d.%d.%d", sign, std::abs(m_degrees), std::abs(m_minutes), std::abs(m_seconds));
    return out;
}

CString CLQDMS::GetDegree(const char* format) const
{
    // The sign is added after formatting, so a width such as "%02d" counts digits only: -1800
    // gives "-00".
    CString part = formatPart(format, std::abs(m_degrees));
    if (m_total < 0 && !part.IsEmpty())
        return "-" + part;
    return part;
}

CString CLQDMS::GetMinute(const char* format) const { return formatPart(format, std::abs(m_minutes)); }

CString CLQDMS::GetSecond(const char* format) const { return formatPart(format, std::abs(m_seconds)); }

CLQDMS& CLQDMS::operator+=(const CLQDMS& other)
{
    SetDMS(wrap(static_cast<long long>(m_total) + other.m_total));
    return *this;
}

CLQDMS& CLQDMS::operator-=(const CLQDMS& other)
{
    SetDMS(wrap(static_cast<long long>(m_total) - other.m_total));
    return *this;
}

CLQDMS CLQDMS::operator+(const CLQDMS& other) const
{
    CLQDMS r(*this);
    r += other;
    return r;
}

CLQDMS CLQDMS::operator-(const CLQDMS& other) const
{
    CLQDMS r(*this);
    r -= other;
    return r;
}

// Negating INT_MIN wraps back to INT_MIN.
CLQDMS CLQDMS::operator-() const { return CLQDMS(wrap(-static_cast<long long>(m_total))); }
