#pragma once
// Style codes of the graphic objects. They are stored as numbers in overlay and settings files of several
// subsystems, so every value is fixed.

// Dash pattern of a line; the patterns are in pen widths.
enum LQDashStyle : int
{
    LQDS_SOLID = 0,
    LQDS_DASH = 1,       // {5, 2}
    LQDS_DOT = 2,        // {2, 2}
    LQDS_DASHDOT = 3,    // {5, 2, 2, 2}
    LQDS_DASHDOTDOT = 4, // {5, 2, 2, 2, 2, 2}
};

// Line caps: the low 16 bits choose the start cap, the same bits shifted by 16 the end cap. Where several
// bits of one end are set the lowest wins.
enum LQArrowStyle : unsigned int
{
    LQAS_START_FLAT = 0x1,
    LQAS_START_ARROW = 0x2,
    LQAS_START_ARROW_NF = 0x4,
    LQAS_START_SQUARE = 0x8,
    LQAS_START_ROUND = 0x10,
    LQAS_START_DIAMOND = 0x20,
    LQAS_START_ARROW_LINE = 0x40,
    LQAS_END_FLAT = 0x10000,
    LQAS_END_ARROW = 0x20000,
    LQAS_END_ARROW_NF = 0x40000,
    LQAS_END_SQUARE = 0x80000,
    LQAS_END_ROUND = 0x100000,
    LQAS_END_DIAMOND = 0x200000,
    LQAS_END_ARROW_LINE = 0x400000,
    LQAS_DEFAULT = 0x10001, // flat at both ends
};

// Text placement in a rectangle (bits).
enum LQAlignStyle : int
{
    LQALIGN_LEFT = 0x1,
    LQALIGN_HCENTER = 0x2,
    LQALIGN_RIGHT = 0x4,
    LQALIGN_TOP = 0x8,
    LQALIGN_BOTTOM = 0x10,
    LQALIGN_VCENTER = 0x20,
};

// Which classes of the property chain a property has (bits).
enum LQPropertyType : int
{
    LQPT_BASE = 1,
    LQPT_LINE = 2,
    LQPT_FILL = 4,
    LQPT_TEXT = 8,
};

// Head of a GDI arrow (CLQGraphicObjectDrawUtil::DrawArrow); other values draw nothing.
enum LQArrowCap : int
{
    LQAC_FILLED = 2,
    LQAC_OPEN = 4,
};

// -1 a solid fill, otherwise a GDI+ hatch style number.
using LQFillPattern = int;
constexpr LQFillPattern LQFP_SOLID = -1;

// Stored, copied and compared only.
enum LQLineStyle : int
{
    LQLS_DEFAULT = 0,
};
enum LQLineCap : int
{
    LQLC_DEFAULT = 0,
};
enum LQDashCap : int
{
    LQDC_DEFAULT = 0,
};
