/*
 * Holds one character as a list of segments plus a bit mask for the lit ones. Subclasses pass
 * Build a placement table whose order the bits follow.
 */
#include <lquiex/CLQDigiChar.h>

CLQDigiChar::~CLQDigiChar() = default;

void CLQDigiChar::DefineSegments(WORD bits, DWORD style) { Build(nullptr, 0, bits, style); }

void CLQDigiChar::Build(const Placement* placements, int count, WORD bits, DWORD style)
{
    m_segments.clear();
    for (int i = 0; i < count; ++i)
        m_segments.emplace_back(placements[i].shape, placements[i].count, placements[i].mirrorX,
                                placements[i].mirrorY);
    m_count = count;
    m_bits = bits;
    m_hideOff = (style & LQDIGI_HIDE_OFF) ? TRUE : FALSE;
}
