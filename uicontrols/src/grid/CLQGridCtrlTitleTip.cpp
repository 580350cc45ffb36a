// The grid's title tip over clipped cell texts.

#include <lquiex/CLQGridCtrl.h>

void CLQGridCtrl::ShowTitleTip(CRect tipRect, LPCTSTR text, int xOffset, LPRECT hoverRect,
                               const LOGFONT* font, COLORREF textColour, COLORREF backColour)
{
    m_TitleTip.Show(tipRect, text, xOffset, hoverRect, font, textColour, backColour);
}

void CLQGridCtrl::HideTitleTip()
{
    if (m_TitleTip.IsCreated())
        m_TitleTip.Hide();
}
