/*
 * Builds the colon and the decimal point from three square dots. Bits 0 and 1 light the upper and
 * lower dot of a colon, bit 2 the point near the base line.
 */
#include <lquiex/CLQDigiCharColon.h>

namespace {

using P = CLQDigiSegment::Point;
constexpr BYTE M = CLQDigiSegment::PT_MOVETO;
constexpr BYTE L = CLQDigiSegment::PT_LINETO;

const P upper[] = {{M, 4, 23}, {L, 4, 32}, {L, 13, 32}, {L, 13, 23}};
const P lower[] = {{M, 4, 50}, {L, 4, 59}, {L, 13, 59}, {L, 13, 50}};
const P point[] = {{M, 4, 68}, {L, 4, 77}, {L, 13, 77}, {L, 13, 68}};

} // namespace

void CLQDigiCharColon::DefineSegments(WORD bits, DWORD style)
{
    // Plain shapes only: the dots have no curves.
    static const Placement dots[] = {
        {upper, 4, false, false}, {lower, 4, false, false}, {point, 4, false, false}};
    Build(dots, 3, bits, style);
}
