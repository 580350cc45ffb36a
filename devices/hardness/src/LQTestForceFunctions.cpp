#include <lqhardnessmanager/LQTestForceFunctions.h>

#include <lqbase/CLQString.h>

#include <lqdata/LQNumeric.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

const char* suffix(LQTestForceType unit)
{
    switch (unit) {
    case LQTF_KGF:
        return " kgf";
    case LQTF_N:
        return " N";
    case LQTF_GF:
        return " gf";
    case LQTF_MN:
        return " mN";
    }
    return "";
}

// Decimals that leave five significant digits, at least 0.
int significantDecimals(double value)
{
    const int decimals = 5 - lq::IntegerLength(value);
    return decimals > 0 ? decimals : 0;
}

} // namespace

double ConvertTestForce(double value, LQTestForceType from, LQTestForceType to)
{
    double gf = 0;
    switch (from) {
    case LQTF_KGF:
        gf = value * 1000;
        break;
    case LQTF_N:
        gf = value * LQ_GRAVITY_INVERSE * 1000;
        break;
    case LQTF_GF:
        gf = value;
        break;
    case LQTF_MN:
        gf = value * LQ_GRAVITY_INVERSE;
        break;
    default:
        return 0;
    }
    switch (to) {
    case LQTF_KGF:
        return gf * 0.001;
    case LQTF_N:
        return gf * 0.001 * LQ_GRAVITY;
    case LQTF_GF:
        return gf;
    case LQTF_MN:
        return gf * LQ_GRAVITY;
    }
    return 0;
}

double LQF_RoundHalfAway(double value, int decimals)
{
    // Doubles this large have no fraction left to round (and scaling them could overflow).
    if (!std::isfinite(value) || std::fabs(value) >= 4.5e15)
        return value;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    const double scale = std::pow(10.0, decimals + 1);
    const double shifted = value >= 0 ? (value * scale + 5) * 0.1 : (value * scale - 5) * 0.1;
    // Truncated in double: values beyond the integer types stay what they are.
    return std::trunc(shifted) / std::pow(10.0, decimals);
}

double GetTestForceConvertValue(double gf, LQTestForceType unit)
{
    const double value = ConvertTestForce(gf, LQTF_GF, unit);
    return LQF_RoundHalfAway(value, significantDecimals(value));
}

double GetTestForceConvertValue(const CString& text, LQTestForceType unit)
{
    const char* begin = text.GetString();
    const char* end = begin + text.GetLength();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0;
    const auto parsed = std::from_chars(begin, end, value);
    if (parsed.ec != std::errc() || !std::isfinite(value))
        return 0;
    return LQF_RoundHalfAway(ConvertTestForce(value, unit, LQTF_GF), 1);
}

CString GetTestForceConvertValueString(double gf, LQTestForceType unit, int decimals)
{
    if (unit < LQTF_KGF || unit > LQTF_MN)
        return CString();
    if (!std::isfinite(gf))
        gf = 0;
    if (decimals >= 0) {
        const double value = LQF_RoundHalfAway(ConvertTestForce(gf, LQTF_GF, unit), decimals);
        return CLQString::DataToString(value, decimals) + suffix(unit);
    }
    switch (unit) {
    case LQTF_KGF: {
        const double value = gf * 0.001;
        std::string text = CLQString::DataToString(value, value > 1 ? 1 : 5).GetString();
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return CString(text.c_str()) + suffix(unit);
    }
    case LQTF_N:
    case LQTF_MN: {
        const double value = ConvertTestForce(gf, LQTF_GF, unit);
        const int c = significantDecimals(value);
        return CLQString::DataToString(LQF_RoundHalfAway(value, c), c) + suffix(unit);
    }
    case LQTF_GF:
        if (gf >= 1)
            return CLQString::DataToString(std::trunc(gf), 0) + suffix(unit);
        return CLQString::DataToString(gf, 2) + suffix(unit);
    }
    return CString();
}
