/*
 * Turns angles between direction conventions, for degrees in double and for CLQDMS, whose total is
 * handled as whole arcseconds. The turning conversions subtract the angle from a fixed offset and
 * reduce it to one turn; the intersect conversions fold a direction to its angle of at most 90
 * degrees with an axis.
 */
#include <lqmath/LQAngleConversion.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kFullTurn = 360 * 3600;
constexpr std::int64_t kHalfTurn = kFullTurn / 2;
constexpr std::int64_t kQuarterTurn = kFullTurn / 4;

// Into [0, 360).
double reduce(double degrees)
{
    if (!std::isfinite(degrees))
        return std::numeric_limits<double>::quiet_NaN();
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0)
        r += 360.0;
    // A tiny negative r, such as -1e-20, rounds to exactly 360.0 once the turn is added, so it
    // becomes 0 to keep the upper bound open.
    return r >= 360.0 ? 0.0 : r;
}

// % keeps the dividend's sign: -1 stays -1, and adding a turn gives 1295999.
std::int64_t reduce(std::int64_t seconds) { return ((seconds % kFullTurn) + kFullTurn) % kFullTurn; }

double intersectX(double degrees)
{
    // A line repeats after half a turn: 200 becomes 20, and 135 folds to 45. NaN stays NaN.
    const double q = std::fmod(reduce(degrees), 180.0);
    return q <= 90.0 ? q : 180.0 - q;
}

std::int64_t intersectX(std::int64_t seconds)
{
    const std::int64_t q = reduce(seconds) % kHalfTurn;
    return q <= kQuarterTurn ? q : kHalfTurn - q;
}

CLQDMS fromSeconds(std::int64_t seconds) { return CLQDMS(static_cast<int>(seconds)); }

std::int64_t seconds(const CLQDMS& angle) { return angle.Total(); }

} // namespace

double ConvertCWToCCW(double degrees) { return reduce(-degrees); }
double ConvertPolarToPolar90(double degrees) { return reduce(90.0 - degrees); }
double ConvertPolarToPolar180(double degrees) { return reduce(180.0 - degrees); }
double ConvertPolarToPolar270(double degrees) { return reduce(270.0 - degrees); }
double ConvertPolarToPolar360(double degrees) { return reduce(360.0 - degrees); }
double ConvertPolarToIntersectX(double degrees) { return intersectX(degrees); }
// Never negative, since intersectX stays within 0 to 90.
double ConvertPolarToIntersectY(double degrees) { return 90.0 - intersectX(degrees); }

CLQDMS ConvertCWToCCW(const CLQDMS& angle) { return fromSeconds(reduce(-seconds(angle))); }
CLQDMS ConvertPolarToPolar90(const CLQDMS& angle)
{
    return fromSeconds(reduce(kQuarterTurn - seconds(angle)));
}
CLQDMS ConvertPolarToPolar180(const CLQDMS& angle) { return fromSeconds(reduce(kHalfTurn - seconds(angle))); }
CLQDMS ConvertPolarToPolar270(const CLQDMS& angle)
{
    return fromSeconds(reduce(3 * kQuarterTurn - seconds(angle)));
}
CLQDMS ConvertPolarToPolar360(const CLQDMS& angle) { return fromSeconds(reduce(kFullTurn - seconds(angle))); }
CLQDMS ConvertPolarToIntersectX(const CLQDMS& angle) { return fromSeconds(intersectX(seconds(angle))); }
CLQDMS ConvertPolarToIntersectY(const CLQDMS& angle)
{
    return fromSeconds(kQuarterTurn - intersectX(seconds(angle)));
}
