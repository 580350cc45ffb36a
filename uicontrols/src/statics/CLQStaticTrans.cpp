/*
 * Gives a static control text and background colours, and repaints the parent behind it when
 * either is set.
 */
#include <lquiex/CLQStaticTrans.h>

void CLQStaticTrans::SetTextColor(COLORREF colour)
{
    m_text = colour;
    RepaintBehind();
}

void CLQStaticTrans::SetBackColor(COLORREF colour)
{
    m_background = colour;
    RepaintBehind();
}

void CLQStaticTrans::RepaintBehind()
{
    if (!m_hWnd)
        return;
    // With a transparent background the parent's pixels show through, so they are refreshed too.
    if (QWidget* parent = parentWidget())
        parent->update(geometry().adjusted(2, 2, -2, -2));
    update();
}

BOOL CLQStaticTrans::CtlColor(CtlColors& colors)
{
    colors.text = m_text;
    colors.background = m_background; // CLR_NONE leaves the parent showing
    return TRUE;
}
