#pragma once
// One segment outline of a segment-display character: points on the design grid (x right from 0,
// y down from 0 to 82) with their path point kinds. Copies are deep.

#include <lquiex/lquiex_export.h>

#include <win32/Types.h>

#include <vector>

class LQUIEX_EXPORT CLQDigiSegment
{
public:
    // Path point kinds.
    static constexpr BYTE PT_MOVETO = 6;
    static constexpr BYTE PT_LINETO = 2;
    static constexpr BYTE PT_BEZIERTO = 4; // a curve sample of the smooth shapes

    struct Point
    {
        BYTE kind;
        int x;
        int y;
    };

    CLQDigiSegment() = default;
    // The shape mirrored left-right (x to 48 - x) and/or top-bottom (y to 82 - y).
    CLQDigiSegment(const Point* shape, int count, bool mirrorX, bool mirrorY);

    int GetCount() const { return m_count; }
    const std::vector<POINT>& GetPoints() const { return m_points; }
    const std::vector<BYTE>& GetTypes() const { return m_types; }

private:
    std::vector<POINT> m_points;
    std::vector<BYTE> m_types;
    int m_count = 0;
};
