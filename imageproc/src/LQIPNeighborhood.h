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
// rect.right - 1 + after, each pixel outside the image read at the nearest border pixel.
class PaddedBand
{
public:
    PaddedBand(const CLQImageBase& src, const CRect& rect, int first, int last, int before, int after)
        : m_bpp(src.GetByteCount()), m_cols(rect.Width() + before + after), m_y0(first - before),
          m_x0(rect.left - before)
    {
        const int rows = last - first + before + after;
        m_pitch = static_cast<std::size_t>(m_cols) * m_bpp;
        m_buf.resize(m_pitch * rows);
        const int w = src.Width(), h = src.Height();
        // Columns [inA, inB) of the band read the image directly; the rest repeat the edge pixels.
        const int inA = std::clamp(-m_x0, 0, m_cols);
        const int inB = std::clamp(w - m_x0, inA, m_cols);
        for (int r = 0; r < rows; ++r) {
            const BYTE* s = src.GetLine(std::clamp(m_y0 + r, 0, h - 1));
            BYTE* d = m_buf.data() + m_pitch * r;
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
    }
    // Padded copy of source row y (any row of the band's reach).
    const BYTE* Row(int y) const { return m_buf.data() + m_pitch * (y - m_y0); }
    int Cols() const { return m_cols; }
    std::size_t Pitch() const { return m_pitch; }

private:
    int m_bpp;
    int m_cols;
    int m_y0;
    int m_x0;
    std::size_t m_pitch = 0;
    std::vector<BYTE> m_buf;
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
