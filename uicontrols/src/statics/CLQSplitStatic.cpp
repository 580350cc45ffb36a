/*
 * Paints a static control that shows either an icon from its own image list or one part of a
 * bitmap cut into parts side by side, with m_index choosing which. The setters store state and ask
 * for a repaint; paintEvent reads that state and gives the image list precedence over the bitmap.
 * Tooltips and the background brush are left to StaticDecoration, and 0xFFFFFFFF in a colour
 * member means that no colour is set.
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

void CLQSplitStatic::SetImageList(CImageList* list)
{
    // The old images go first, so a null or empty list leaves none and paintEvent falls back to
    // the bitmap part. The first image sets the size of the new list.
    m_imageList.DeleteImageList();
    const QImage* first = list ? list->Image(0) : nullptr;
    if (first && m_imageList.Create(first->width(), first->height(), ILC_COLOR32 | ILC_MASK,
                                    list->GetImageCount(), 0)) {
        for (int i = 0; i < list->GetImageCount(); ++i)
            m_imageList.Add(*list->Image(i));
    }
    update();
}

BOOL CLQSplitStatic::SetBitmap(UINT id, int partWidth, int partHeight)
{
    if (partWidth == 0)
        return FALSE;
    LoadImageA(id);
    const int width = GetBMPWidth(), height = GetBMPHeight();
    m_partWidth = partWidth < 0 ? width : partWidth;
    m_partHeight = partHeight < 0 ? height : partHeight;
    // Whole parts count: a bitmap 100 wide with parts of 32 gives 3. A negative size was replaced
    // above by that of the bitmap.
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
    // Both colours must be set; with one alone the control reports no colours of its own.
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
    const bool hasParts = m_partWidth > 0 && m_partHeight > 0;
    if (!hasParts && m_imageList.GetImageCount() == 0)
        return;
    QPainter painter(this);
    const COLORREF fill = m_background != 0xFFFFFFFF ? m_background : GetSysColor(COLOR_BTNFACE);
    const QColor fillColour(GetRValue(fill), GetGValue(fill), GetBValue(fill));
    painter.fillRect(rect(), fillColour);
    if (const QImage* image = m_imageList.Image(static_cast<int>(m_index))) {
        // Transparent pixels show the background; the icon fills the control less a one-pixel margin.
        QImage area(32, 32, QImage::Format_ARGB32_Premultiplied);
        area.fill(fillColour);
        QPainter(&area).drawImage(0, 0, *image);
        painter.drawImage(rect().adjusted(1, 1, -1, -1), area);
        return;
    }
    if (!hasParts || !IsImageReady())
        return;
    // The smaller ratio keeps the whole part visible and in proportion: a 32 by 32 part in a 100
    // by 40 control scales by 1.25 to 40 by 40 and starts at x 30.
    const double scale = std::min(double(height()) / m_partHeight, double(width()) / m_partWidth);
    const int w = static_cast<int>(m_partWidth * scale), h = static_cast<int>(m_partHeight * scale);
    const QRect target((width() - w) / 2, (height() - h) / 2, w, h);
    painter.drawImage(target, GetImage(),
                      QRect(m_partWidth * static_cast<int>(m_index), 0, m_partWidth, m_partHeight));
}
