/*
 * Shows one part of a horizontal bitmap strip, scaled to fit and centred on a filled background.
 * The SetBitmap overloads load the image and work out the part size, SetBitmapIndex picks the
 * part, and paintEvent reads that state on the next repaint. Tip calls and the background brush
 * are handed to the decoration object.
 */
#include <lquiex/CLQSplitStatic.h>

#include "StaticDecoration.h"

#include <gdi/SysColor.h>

#include <QPainter>

#include <algorithm>

IMPLEMENT_DYNAMIC(CLQSplitStatic, CStatic)

CLQSplitStatic::CLQSplitStatic() : CLQResizeFont(this), m_decoration(std::make_unique<StaticDecoration>(this))
{
}
CLQSplitStatic::~CLQSplitStatic() = default;

BOOL CLQSplitStatic::SetBitmap(UINT id, int partWidth, int partHeight)
{
    // Zero is refused before loading, so the current image and part sizes stay as they are.
    if (partWidth == 0)
        return FALSE;
    LoadImageA(id);
    const int width = GetBMPWidth(), height = GetBMPHeight();
    // A negative size means the whole extent of the bitmap. A strip 100 pixels wide with parts of
    // 16 gives 6 parts, the 4 left over being ignored; a width of -1 gives one part.
    m_partWidth = partWidth < 0 ? width : partWidth;
    m_partHeight = partHeight < 0 ? height : partHeight;
    m_partCount = m_partWidth > 0 ? width / m_partWidth : 0;
    update();
    return TRUE;
}

BOOL CLQSplitStatic::SetBitmap(HBITMAP bitmap)
{
    if (!LoadImageA(bitmap))
        return FALSE;
    m_partWidth = GetBMPWidth();
    m_partHeight = GetBMPHeight();
    m_partCount = 1;
    update();
    return TRUE;
}

void CLQSplitStatic::SetBitmapIndex(UINT index)
{
    if (index == m_index)
        return;
    m_index = index;
    update();
}

void CLQSplitStatic::SetBKColor(COLORREF colour, BOOL redraw)
{
    m_background = colour;
    // The colour is stored even before the window exists, and a later paint picks it up.
    if (redraw && m_hWnd)
        Invalidate(TRUE);
}

void CLQSplitStatic::SetTextColor(COLORREF colour, BOOL redraw)
{
    m_text = colour;
    if (redraw && m_hWnd)
        Invalidate(TRUE);
}

void CLQSplitStatic::SetTipText(UINT id) { m_decoration->SetTipText(id); }
void CLQSplitStatic::SetTipText(const char* text) { m_decoration->SetTipText(text); }
void CLQSplitStatic::EnableToolTips(BOOL enable) { m_decoration->EnableToolTips(enable); }
CToolTipCtrl* CLQSplitStatic::GetToolTipCtrl() { return m_decoration->GetToolTipCtrl(); }

BOOL CLQSplitStatic::CtlColor(CtlColors& colors)
{
    // 0xFFFFFFFF marks a colour as unset. Both must be set before this control overrides the
    // colours.
    if (m_text == 0xFFFFFFFF || m_background == 0xFFFFFFFF)
        return FALSE;
    m_decoration->Brush(m_background);
    colors.text = m_text;
    colors.background = m_background;
    return TRUE;
}

void CLQSplitStatic::OnSize(UINT type, int cx, int cy)
{
    CStatic::OnSize(type, cx, cy);
    if (IsResizeFontEnabled())
        ResizeFont();
}

void CLQSplitStatic::paintEvent(QPaintEvent*)
{
    // Also keeps the divisions for the scale below away from zero.
    if (m_partWidth <= 0 || m_partHeight <= 0)
        return;
    QPainter painter(this);
    const COLORREF fill = m_background != 0xFFFFFFFF ? m_background : GetSysColor(COLOR_BTNFACE);
    painter.fillRect(rect(), QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    if (!IsImageReady())
        return;
    // The smaller ratio keeps the whole part visible. A 16x16 part in a 40x24 control gets
    // min(1.5, 2.5) = 1.5, so it is drawn 24x24 at x = 8, y = 0.
    const double scale = std::min(double(height()) / m_partHeight, double(width()) / m_partWidth);
    const int w = static_cast<int>(m_partWidth * scale), h = static_cast<int>(m_partHeight * scale);
    const QRect target((width() - w) / 2, (height() - h) / 2, w, h);
    painter.drawImage(target, GetImage(),
                      QRect(m_partWidth * static_cast<int>(m_index), 0, m_partWidth, m_partHeight));
}
