/*
 * Measures text and frames rectangles through the GDI calls; a null brush draws nothing.
 */
#include <mfc/CDC.h>

#include <mfc/CBrush.h>

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(m_hDC, text, count, &size);
    return size;
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (brush)
        ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}
