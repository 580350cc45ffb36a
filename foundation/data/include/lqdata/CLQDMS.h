#pragma once
// An angle in whole arc seconds, shown and entered as degrees, minutes and seconds. The parts are
// always derived from the total and carry its sign (-3661 s is -1 deg -1 min -1 s). Stored as four
// int32: total, degrees, minutes, seconds.

#include <lqdata/lqdata_export.h>

#include <mfc/CString.h>

class LQDATA_EXPORT CLQDMS
{
public:
    CLQDMS() = default;
    explicit CLQDMS(int totalSeconds) { SetDMS(totalSeconds); }
    CLQDMS(int degrees, int minutes, int seconds) { SetDMS(degrees, minutes, seconds); }
    // Decimal degrees, truncated toward zero to whole seconds.
    explicit CLQDMS(double degrees) { SetAngle(degrees); }
    explicit CLQDMS(float degrees) { SetAngle(degrees); }
    CLQDMS(const CLQDMS& other) { SetDMS(other.m_degrees, other.m_minutes, other.m_seconds); }
    CLQDMS& operator=(const CLQDMS& other);

    void SetDMS(int totalSeconds);
    // The magnitudes are summed; the angle is negative when any part is. Saturates at the int32 range.
    void SetDMS(int degrees, int minutes, int seconds);
    // "[-]d[.m[.s]]": "+" ignored, the part after a single full stop is minutes, 3 or more full stops
    // give 0, an empty text leaves the angle unchanged. Never fails.
    void SetDMS(const char* text);
    // Beyond the int32 range of seconds the total saturates; NaN gives 0.
    void SetAngle(double degrees);
    void SetAngle(float degrees) { SetAngle(static_cast<double>(degrees)); }

    // Recomputes the parts from the total.
    void CheckDMS();
    static void CheckDMS(CLQDMS& angle) { angle.CheckDMS(); }

    // Decimal degrees.
    void GetAngle(double& degrees) const;
    void GetAngle(float& degrees) const;
    // "d.m.s" without padding, "-" in front of negative angles; with degreesOnly nonzero and no minutes
    // and seconds, "d" alone.
    CString GetDMS(int degreesOnly) const;
    // A printf format with one integer conversion, applied to the part's magnitude; GetDegree puts "-"
    // in front of a negative angle. Any other format gives an empty text.
    CString GetDegree(const char* format) const;
    CString GetMinute(const char* format) const;
    CString GetSecond(const char* format) const;

    int Total() const { return m_total; }
    int Degrees() const { return m_degrees; }
    int Minutes() const { return m_minutes; }
    int Seconds() const { return m_seconds; }

    // Plain int32 arithmetic on the totals (wrapping at the range's ends).
    CLQDMS& operator+=(const CLQDMS& other);
    CLQDMS& operator-=(const CLQDMS& other);
    CLQDMS operator+(const CLQDMS& other) const;
    CLQDMS operator-(const CLQDMS& other) const;
    CLQDMS operator+() const { return *this; }
    CLQDMS operator-() const;

    int operator==(const CLQDMS& o) const { return m_total == o.m_total; }
    int operator!=(const CLQDMS& o) const { return m_total != o.m_total; }
    int operator<(const CLQDMS& o) const { return m_total < o.m_total; }
    int operator>(const CLQDMS& o) const { return m_total > o.m_total; }
    int operator<=(const CLQDMS& o) const { return m_total <= o.m_total; }
    int operator>=(const CLQDMS& o) const { return m_total >= o.m_total; }

private:
    int m_total = 0;
    int m_degrees = 0;
    int m_minutes = 0;
    int m_seconds = 0;
};

static_assert(sizeof(CLQDMS) == 16);
