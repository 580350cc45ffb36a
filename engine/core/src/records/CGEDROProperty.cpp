/*
 * Holds the number format of a coordinate readout and builds printf formats from it. The plain
 * format fixes only the decimals, while the one made for three values also sets a common width, so
 * that the numbers line up. That width comes from GetDecimalPoint, which measures each value as it
 * will be printed.
 */
#include <gaugeengine/CGEDROProperty.h>

#include <gaugeengine/GEArchive.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Digits before the point of |x| printed with `decimals` decimals, so that rounding up to the next power
// of ten (9.9996 at 3 decimals prints 10.000) is counted; no log10 round-off.
int printedIntegerDigits(double x, int decimals)
{
    // The largest double has 309 digits before the point, so with the point, 20 decimals and the
    // terminator 331 characters are enough.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 20), std::fabs(x));
    const char* point = std::strchr(text, '.');
    // At 0 decimals no point is printed and the whole text counts: 12.4 prints as 12 and gives 2.
    return point ? static_cast<int>(point - text) : static_cast<int>(std::strlen(text));
}

} // namespace

void CGEDROProperty::Initialize()
{
    m_usePCS = 0;
    m_decimals = 3;
    m_minIntegerPlaces = 3;
}

int CGEDROProperty::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    ReadArchiveAttribute(element, "Use PCS", m_usePCS);
    ReadArchiveAttribute(element, "Decimal Size", m_decimals);
    ReadArchiveAttribute(element, "Min DP Over Size", m_minIntegerPlaces);
    return 1;
}

int CGEDROProperty::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Use PCS", m_usePCS);
    WriteArchiveAttribute(element, "Decimal Size", m_decimals);
    WriteArchiveAttribute(element, "Min DP Over Size", m_minIntegerPlaces);
    return 1;
}

CGEDROProperty& CGEDROProperty::operator=(const CGEDROProperty& other)
{
    m_usePCS = other.m_usePCS;
    m_decimals = other.m_decimals;
    m_minIntegerPlaces = other.m_minIntegerPlaces;
    return *this;
}

int CGEDROProperty::operator==(const CGEDROProperty& other) const
{
    return m_usePCS == other.m_usePCS && m_decimals == other.m_decimals &&
           m_minIntegerPlaces == other.m_minIntegerPlaces;
}

void CGEDROProperty::SetDecimalSize(int decimals, int minIntegerPlaces)
{
    m_decimals = decimals;
    m_minIntegerPlaces = minIntegerPlaces;
}

CString CGEDROProperty::GetDecimalFormat() const
{
    CString format;
    // The doubled percent sign leaves a single one in the result: 3 decimals give "%.3f".
    format.Format("%%.%df", m_decimals);
    return format;
}

int CGEDROProperty::GetDecimalPoint(int& integerPlaces, int& decimals, double a, double b, double c) const
{
    int places = 0;
    // A minus sign takes a column of its own, so -12.5 needs 3 places and 7.0 needs 1. The widest
    // of the three values wins.
    for (double x : {a, b, c})
        places = std::max(places, printedIntegerDigits(x, m_decimals) + (x < 0 ? 1 : 0));
    integerPlaces = std::max(places, m_minIntegerPlaces);
    decimals = m_decimals;
    return 1;
}

CString CGEDROProperty::GetDecimalFormat(double a, double b, double c) const
{
    int places = 0;
    int decimals = 0;
    GetDecimalPoint(places, decimals, a, b, c);
    CString format;
    // The extra 1 is the column of the point. With 3 decimals, -1234.5 needs 5 places, so the
    // format is "%9.3f" and prints "-1234.500", exactly 9 characters.
    format.Format("%%%d.%df", places + decimals + 1, decimals);
    return format;
}
