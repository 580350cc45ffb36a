#pragma once
// One character of a segment display: its width in design units, its lit segments (bit i lights
// segment i) and the segment outlines. The kinds build their segments in DefineSegments.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQDigiSegment.h>

#include <vector>

// Style bits of the segment display.
constexpr DWORD LQDIGI_SMOOTH = 0x01;
constexpr DWORD LQDIGI_14SEGMENT = 0x02;
constexpr DWORD LQDIGI_KEEP_ASPECT = 0x04;
constexpr DWORD LQDIGI_HIDE_OFF = 0x08;
constexpr DWORD LQDIGI_BORDER = 0x10;

class LQUIEX_EXPORT CLQDigiChar
{
public:
    CLQDigiChar() = default;
    virtual ~CLQDigiChar();
    CLQDigiChar(const CLQDigiChar&) = default;
    CLQDigiChar& operator=(const CLQDigiChar&) = default;

    // Replaces the segments with those of the kind, in the style's shapes.
    virtual void DefineSegments(WORD bits, DWORD style);

    int GetWidth() const { return m_width; }
    WORD GetBits() const { return m_bits; }
    int GetSegmentCount() const { return m_count; }
    const std::vector<CLQDigiSegment>& GetSegments() const { return m_segments; }
    BOOL IsHideOff() const { return m_hideOff; }
    bool IsLit(int segment) const { return (m_bits >> segment) & 1; }

protected:
    // One segment per (shape, mirrored left-right, mirrored top-bottom).
    struct Placement
    {
        const CLQDigiSegment::Point* shape;
        int count;
        bool mirrorX;
        bool mirrorY;
    };
    void Build(const Placement* placements, int count, WORD bits, DWORD style);

    int m_width = 49;
    WORD m_bits = 0;
    std::vector<CLQDigiSegment> m_segments;
    int m_count = 0;
    BOOL m_hideOff = FALSE;
};
