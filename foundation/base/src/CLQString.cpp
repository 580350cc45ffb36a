#include <lqbase/CLQString.h>

#include "CNumericLocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

template <class T> CString toDecimal(T value)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return CString(buf, static_cast<int>(r.ptr - buf));
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Saturating parse of the leading decimal integer, as atoi reads it.
LONGLONG parseInteger(const char* text)
{
    if (!text)
        return 0;
    while (isBlank(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<LONGLONG>::max()) + 1
                                         : std::uint64_t(std::numeric_limits<LONGLONG>::max());
    std::uint64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        const unsigned digit = static_cast<unsigned>(*text - '0');
        if (value > (limit - digit) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + digit;
    }
    if (negative)
        return value == limit ? std::numeric_limits<LONGLONG>::min() : -static_cast<LONGLONG>(value);
    return static_cast<LONGLONG>(value);
}

int clampToInt(LONGLONG v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

CString format(const char* fmt, int precision, double value)
{
    lq::CNumericScope scope;
    CString text;
    text.Format(fmt, precision, value);
    return text;
}

} // namespace

CLQString::~CLQString() = default;

CString CLQString::IntToString(int value) { return toDecimal(value); }
CString CLQString::LongToString(LONG value) { return toDecimal(value); }
CString CLQString::LLongToString(LONGLONG value) { return toDecimal(value); }
CString CLQString::BYTEToString(BYTE value) { return toDecimal(static_cast<unsigned>(value)); }
CString CLQString::WORDToString(WORD value) { return toDecimal(static_cast<unsigned>(value)); }
CString CLQString::DWORDToString(DWORD value) { return toDecimal(value); }
CString CLQString::QWORDToString(ULONGLONG value) { return toDecimal(value); }

CString CLQString::FloatToString(float value) { return format("%.*g", 10, value); }
CString CLQString::DoubleToString(double value, int digits) { return format("%.*g", digits, value); }
CString CLQString::DataToString(const double& value, int decimals)
{
    return format("%.*f", decimals < 0 ? 0 : decimals, value);
}

int CLQString::StringToInt(const char* text) { return clampToInt(parseInteger(text)); }
LONG CLQString::StringToLong(const char* text) { return clampToInt(parseInteger(text)); }
LONGLONG CLQString::StringToLLong(const char* text) { return parseInteger(text); }
ULONGLONG CLQString::StringToQWORD(const char* text) { return static_cast<ULONGLONG>(parseInteger(text)); }
BYTE CLQString::StringToBYTE(const char* text) { return static_cast<BYTE>(StringToInt(text)); }
WORD CLQString::StringToWORD(const char* text) { return static_cast<WORD>(StringToInt(text)); }
DWORD CLQString::StringToDWORD(const char* text) { return static_cast<DWORD>(parseInteger(text)); }

double CLQString::StringToDouble(const char* text)
{
    if (!text)
        return 0.0;
    return strtod_l(text, nullptr, lq::cLocale());
}

int CLQString::IsOneNumber(const char* text, double* value)
{
    if (!text)
        return 0;
    char* end = nullptr;
    const double number = strtod_l(text, &end, lq::cLocale());
    if (end == text)
        return 0;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r' || *end == '\f' || *end == '\v')
        ++end;
    if (*end)
        return 0;
    if (value)
        *value = number;
    return 1;
}

float CLQString::StringToFloat(const char* text) { return static_cast<float>(StringToDouble(text)); }

int CLQString::HexStringToInt(const char* text)
{
    if (!text)
        return 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text += 2;
    std::uint32_t value = 0;
    for (;; ++text) {
        const char c = *text;
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            break;
        value = value * 16u + digit;
    }
    return static_cast<int>(value);
}

double CLQString::StringToData(const char* text, int decimals)
{
    double scale = 1.0;
    double base = 10.0;
    for (unsigned e = decimals < 0 ? 0u - static_cast<unsigned>(decimals) : static_cast<unsigned>(decimals);
         e; e >>= 1) {
        if (e & 1u)
            scale *= base;
        base *= base;
    }
    if (decimals < 0)
        scale = 1.0 / scale;
    const double scaled = std::round(StringToDouble(text) * scale);
    if (std::isnan(scaled))
        return 0.0;
    const double limited = std::clamp(scaled, double(std::numeric_limits<std::int32_t>::min()),
                                      double(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(limited) / scale;
}

CString CLQString::FindNLeft(char ch, int include) const
{
    const int pos = m_strText.Find(ch);
    if (pos < 0)
        return CString();
    return m_strText.Left(include ? pos + 1 : pos);
}

CString CLQString::FindNRight(char ch, int include) const
{
    const int pos = m_strText.Find(ch);
    if (pos < 0)
        return CString();
    return m_strText.Mid(include ? pos : pos + 1);
}

CString CLQString::FindNLeft(const char* delimiter) const
{
    if (!delimiter)
        return CString();
    const int pos = m_strText.Find(delimiter);
    return pos < 0 ? CString() : m_strText.Left(pos);
}

CString CLQString::FindNRight(const char* delimiter) const
{
    if (!delimiter)
        return CString();
    const int pos = m_strText.Find(delimiter);
    return pos < 0 ? CString() : m_strText.Mid(pos + static_cast<int>(std::strlen(delimiter)));
}

CString CLQString::FindNCenter(char first, char second, int include) const
{
    return CLQString(FindNRight(first, include)).FindNLeft(second, include);
}
