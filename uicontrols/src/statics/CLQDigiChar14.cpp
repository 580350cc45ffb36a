/*
 * Defines a fourteen-segment character from five shapes per style, placed directly or mirrored.
 * DefineSegments picks the plain or the smooth table and hands it to Build. Both tables must keep
 * one order, because the bit patterns in CLQDigiStatic.cpp count on it: upper centre stroke, four
 * diagonals, lower centre stroke, two middle halves, left posts, bottom, right posts, top.
 */
#include <lquiex/CLQDigiChar14.h>

#include <iterator>

namespace {

using P = CLQDigiSegment::Point;
constexpr BYTE M = CLQDigiSegment::PT_MOVETO;
constexpr BYTE L = CLQDigiSegment::PT_LINETO;
// A run of these points lists samples along a curve, not Bezier control points; traceSegment fits
// one cubic to the run.
constexpr BYTE S = CLQDigiSegment::PT_BEZIERTO;

// Centred on x = 24, so a mirror in x would not move it; mirrored in y it spans 42 to 69.
const P strokePlain[] = {{M, 20, 13}, {L, 20, 36}, {L, 24, 40}, {L, 28, 36}, {L, 28, 13}};
const P strokeSmooth[] = {{M, 20, 12}, {L, 20, 25}, {S, 22, 36}, {S, 23, 39}, {S, 24, 40},
                          {S, 25, 39}, {S, 26, 36}, {L, 28, 25}, {L, 28, 12}, {S, 26, 10},
                          {S, 24, 9},  {S, 22, 10}, {L, 20, 12}};
const P diagonalPlain[] = {{M, 5, 5}, {L, 15, 35}, {L, 20, 37}, {L, 18, 25}};
const P diagonalSmooth[] = {{M, 10, 10}, {S, 10, 13}, {S, 11, 20}, {S, 13, 28}, {L, 21, 38},
                            {L, 21, 37}, {S, 19, 26}, {S, 15, 16}, {S, 11, 10}, {L, 10, 10}};
const P halfPlain[] = {{M, 6, 41}, {L, 14, 45}, {L, 18, 45}, {L, 22, 41}, {L, 18, 37}, {L, 14, 37}};
const P halfSmooth[] = {{M, 8, 41}, {L, 12, 45}, {L, 16, 45}, {L, 23, 41}, {L, 16, 37}, {L, 12, 37}};
const P postPlain[] = {{M, 4, 7}, {L, 4, 40}, {L, 11, 36}, {L, 11, 26}};
const P postSmooth[] = {{M, 4, 7},   {L, 4, 39},  {S, 5, 40}, {S, 6, 40}, {S, 9, 37},
                        {S, 11, 33}, {L, 11, 25}, {S, 9, 14}, {S, 5, 6},  {L, 4, 7}};
const P capPlain[] = {{M, 6, 4}, {L, 11, 11}, {L, 37, 11}, {L, 42, 4}};
// The notch in the middle, up to y = 7, leaves room for the rounded top of strokeSmooth at y = 9.
const P capSmooth[] = {{M, 8, 4},   {S, 7, 5},  {S, 7, 6},  {S, 9, 8},  {S, 12, 9},  {L, 14, 11},
                       {L, 19, 11}, {S, 21, 9}, {S, 24, 7}, {S, 27, 9}, {L, 29, 11}, {L, 34, 11},
                       {S, 36, 9},  {S, 39, 8}, {S, 41, 6}, {S, 41, 5}, {L, 40, 4}};

// Gives a shape's pointer and point count as two initialisers; it works for arrays, not pointers.
#define SHAPE(s) s, static_cast<int>(std::size(s))

} // namespace

void CLQDigiChar14::DefineSegments(WORD bits, DWORD style)
{
    static const Placement plain[] = {
        {SHAPE(strokePlain), false, false},  {SHAPE(diagonalPlain), false, false},
        {SHAPE(diagonalPlain), true, false}, {SHAPE(diagonalPlain), false, true},
        {SHAPE(diagonalPlain), true, true},  {SHAPE(strokePlain), false, true},
        {SHAPE(halfPlain), false, false},    {SHAPE(halfPlain), true, false},
        {SHAPE(postPlain), false, false},    {SHAPE(postPlain), false, true},
        {SHAPE(capPlain), false, true},      {SHAPE(postPlain), true, true},
        {SHAPE(postPlain), true, false},     {SHAPE(capPlain), false, false},
    };
    static const Placement smooth[] = {
        {SHAPE(strokeSmooth), false, false},  {SHAPE(diagonalSmooth), false, false},
        {SHAPE(diagonalSmooth), true, false}, {SHAPE(diagonalSmooth), false, true},
        {SHAPE(diagonalSmooth), true, true},  {SHAPE(strokeSmooth), false, true},
        {SHAPE(halfSmooth), false, false},    {SHAPE(halfSmooth), true, false},
        {SHAPE(postSmooth), false, false},    {SHAPE(postSmooth), false, true},
        {SHAPE(capSmooth), false, true},      {SHAPE(postSmooth), true, true},
        {SHAPE(postSmooth), true, false},     {SHAPE(capSmooth), false, false},
    };
    // 14 must equal the number of entries in both tables.
    Build((style & LQDIGI_SMOOTH) ? smooth : plain, 14, bits, style);
}
