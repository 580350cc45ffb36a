/*
 * Defines a seven-segment digit from point tables, plain or smooth. Both placement tables run in
 * the order the bit patterns expect: top, upper left, upper right, middle, lower left, lower
 * right, bottom.
 */
#include <lquiex/CLQDigiChar7.h>

#include <iterator>

namespace {

using P = CLQDigiSegment::Point;
constexpr BYTE M = CLQDigiSegment::PT_MOVETO;
constexpr BYTE L = CLQDigiSegment::PT_LINETO;
constexpr BYTE S = CLQDigiSegment::PT_BEZIERTO;

const P topPlain[] = {{M, 5, 4}, {L, 12, 11}, {L, 36, 11}, {L, 43, 4}};
const P topSmooth[] = {{M, 6, 4}, {S, 5, 5}, {S, 5, 6}, {S, 8, 9}, {L, 12, 11}, {L, 36, 11}, {L, 39, 4}};
// One shape serves all four posts: mirroring in x moves its outer edge from 4 to 44.
const P verticalPlain[] = {{M, 4, 6}, {L, 4, 40}, {L, 11, 36}, {L, 11, 13}};
const P upperLeftSmooth[] = {{M, 4, 9},  {L, 4, 39},  {S, 6, 40}, {S, 7, 40},
                             {S, 9, 38}, {L, 11, 36}, {L, 11, 12}};
// Not a mirrored upperLeftSmooth: this post also fills the corner that topSmooth leaves free,
// since the bar ends at x = 39 on the right.
const P upperRightSmooth[] = {{M, 37, 36}, {S, 39, 38}, {S, 41, 40}, {L, 42, 40}, {L, 44, 39},
                              {L, 44, 6},  {S, 42, 4},  {S, 41, 4},  {S, 39, 8},  {L, 37, 12}};
const P middlePlain[] = {{M, 6, 41}, {L, 14, 45}, {L, 34, 45}, {L, 42, 41}, {L, 34, 37}, {L, 14, 37}};
const P middleSmooth[] = {{M, 8, 41}, {L, 12, 45}, {L, 36, 45}, {L, 40, 41}, {L, 36, 37}, {L, 12, 37}};

#define SHAPE(s) s, static_cast<int>(std::size(s))

} // namespace

void CLQDigiChar7::DefineSegments(WORD bits, DWORD style)
{
    static const Placement plain[] = {
        {SHAPE(topPlain), false, false},     {SHAPE(verticalPlain), false, false},
        {SHAPE(verticalPlain), true, false}, {SHAPE(middlePlain), false, false},
        {SHAPE(verticalPlain), false, true}, {SHAPE(verticalPlain), true, true},
        {SHAPE(topPlain), false, true},
    };
    static const Placement smooth[] = {
        {SHAPE(topSmooth), false, false},        {SHAPE(upperLeftSmooth), false, false},
        {SHAPE(upperRightSmooth), false, false}, {SHAPE(middleSmooth), false, false},
        {SHAPE(upperLeftSmooth), false, true},   {SHAPE(upperRightSmooth), false, true},
        {SHAPE(topSmooth), false, true},
    };
    // LQDIGI_SMOOTH affects just the shapes; Build reads LQDIGI_HIDE_OFF from the same style.
    Build((style & LQDIGI_SMOOTH) ? smooth : plain, 7, bits, style);
}
