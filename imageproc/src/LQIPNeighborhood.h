#pragma once
// Shared pieces of the window operators: a band of source rows copied with the border replicated, and a
// view of the source that never aliases the destination.

#include <lqdata/CLQImageBase.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace lqip {

// Rows y - before .. y + after of every row y of [first, last), columns rect.left - before ..
// rect.right - 1 + after, each pixel outside the image read at the nearest border pixel. Only the rows of
// one window are held: a row is copied when first asked for, into the place of a row one window away, so
// the pointers of one window's rows stay valid together and the copies stay in the cache.
class PaddedBand
{
public:
    PaddedBand(const CLQImageBase& src, const CRect& rect, int first, int before, int after)
        : m_src(&src), m_bpp(src.GetByteCount()), m_cols(rect.Width() + before + after), m_y0(first - before),
          m_x0(rect.left - before), m_slots(before + after + 1)
    {
        m_pitch = static_cast<std::size_t>(m_cols) * m_bpp;
        m_buf.reset(new BYTE[m_pitch * m_slots]);
        m_rowOf.assign(static_cast<std::size_t>(m_slots), m_y0 - 1);
    }
    // Padded copy of source row y (any row of the band's reach).
    const BYTE* Row(int y) const
    {
        const int slot = (y - m_y0) % m_slots;
        BYTE* d = m_buf.get() + m_pitch * slot;
        if (m_rowOf[slot] != y) {
            Fill(y, d);
            m_rowOf[slot] = y;
        }
        return d;
    }
    int Cols() const { return m_cols; }
    std::size_t Pitch() const { return m_pitch; }

private:
    void Fill(int y, BYTE* d) const
    {
        const int w = m_src->Width(), h = m_src->Height();
        // Columns [inA, inB) of the band read the image directly; the rest repeat the edge pixels.
        const int inA = std::clamp(-m_x0, 0, m_cols);
        const int inB = std::clamp(w - m_x0, inA, m_cols);
        const BYTE* s = m_src->GetLine(std::clamp(y, 0, h - 1));
        for (int j = 0; j < inA; ++j)
            std::memcpy(d + static_cast<std::size_t>(j) * m_bpp, s, m_bpp);
        if (inB > inA)
            std::memcpy(d + static_cast<std::size_t>(inA) * m_bpp,
                        s + static_cast<std::size_t>(m_x0 + inA) * m_bpp,
                        static_cast<std::size_t>(inB - inA) * m_bpp);
        const BYTE* last = s + static_cast<std::size_t>(w - 1) * m_bpp;
        for (int j = inB; j < m_cols; ++j)
            std::memcpy(d + static_cast<std::size_t>(j) * m_bpp, last, m_bpp);
    }

    const CLQImageBase* m_src;
    int m_bpp;
    int m_cols;
    int m_y0;
    int m_x0;
    int m_slots;
    std::size_t m_pitch = 0;
    std::unique_ptr<BYTE[]> m_buf;
    mutable std::vector<int> m_rowOf;
};

// The source itself, or a copy of it when the operator writes into the same image: window reads must
// see the original pixels whatever order the rows are written in.
inline const CLQImageBase& StableSource(const CLQImageBase& src, const CLQImageBase& dst,
                                        std::unique_ptr<CLQImageBase>& hold)
{
    if (&src != &dst)
        return src;
    hold = std::make_unique<CLQImageBase>(src);
    return *hold;
}

} // namespace lqip
