/*
 * Draws the outline of a rectangle over its owner's image. Pen and visibility are copied from the
 * program's settings at construction, while the scale is read from the owner at each draw, so the
 * outline follows a zoom.
 */
#include <quendalimage/CGVLAOIOverlay.h>

#include <quendalsettings/CGVLConfig.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <mfc/CBrush.h>
#include <mfc/CDC.h>
#include <mfc/CPen.h>

#include <gdi/GdiObjects.h>

#include <utility>

CGVLAOIOverlay::CGVLAOIOverlay()
    : m_nPenStyle(CGVLConfig::AOIProperty.m_nPenStyle), m_nPenWeight(CGVLConfig::AOIProperty.m_nPenWeight),
      m_crPenColor(CGVLConfig::AOIProperty.m_crPenColor), m_rect(0, 0, 0, 0),
      m_bShow(CGVLConfig::AOIProperty.m_nShow)
{
}

void CGVLAOIOverlay::Draw(CDC* dc) const
{
    if (!dc || !m_bShow || !m_pOwner)
        return;
    const float scale = m_pOwner->GetScale();
    CPen pen(m_nPenStyle, m_nPenWeight, m_crPenColor);
    // Rectangle fills its inside with the selected brush; a hollow one leaves the image visible.
    const LOGBRUSH hollow{BS_HOLLOW, 0, 0};
    CBrush brush;
    brush.CreateBrushIndirect(&hollow);
    const HGDIOBJ oldPen = dc->SelectObject(&pen);
    const HGDIOBJ oldBrush = dc->SelectObject(&brush);
    // The cast cuts towards zero: 101 at scale 0.5 gives 50.
    const auto scaled = [scale](LONG v) { return static_cast<int>(static_cast<float>(v) * scale); };
    // A rectangle given the wrong way round is drawn normalised.
    int left = scaled(m_rect.left), top = scaled(m_rect.top);
    int right = scaled(m_rect.right), bottom = scaled(m_rect.bottom);
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    dc->Rectangle(left, top, right, bottom);
    // The old objects go back before the local pen and brush are destroyed, as a GDI object must
    // not be deleted while selected.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}
