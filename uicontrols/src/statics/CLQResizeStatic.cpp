/*
 * Static text with its own colour, whose font can follow each resize.
 */
#include <lquiex/CLQResizeStatic.h>

IMPLEMENT_DYNAMIC(CLQResizeStatic, CLQStatic)

void CLQResizeStatic::SetTextColor(COLORREF colour, BOOL redraw)
{
    m_text = colour;
    if (redraw && m_hWnd)
        Invalidate(TRUE);
}

BOOL CLQResizeStatic::CtlColor(CtlColors& colors)
{
    // 0xFFFFFFFF stands for no colour; the text colour applies only when a background colour is
    // set too.
    if (m_text == 0xFFFFFFFF || GetBKColor() == 0xFFFFFFFF)
        return FALSE;
    CLQStatic::CtlColor(colors);
    colors.text = m_text;
    return TRUE;
}

void CLQResizeStatic::OnSize(UINT type, int cx, int cy)
{
    CLQStatic::OnSize(type, cx, cy);
    if (IsResizeFontEnabled())
        ResizeFont();
}
