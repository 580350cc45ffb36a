#include <quendalimage/CGVLAOIOverlay.h>

#include <quendalsettings/CGVLConfig.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <mfc/CBrush.h>
#include <mfc/CDC.h>
#include <mfc/CPen.h>

#include <gdi/GdiObjects.h>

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
    const LOGBRUSH hollow{BS_HOLLOW, 0, 0};
    CBrush brush;
    brush.CreateBrushIndirect(&hollow);
    const HGDIOBJ oldPen = dc->SelectObject(&pen);
    const HGDIOBJ oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(static_cast<int>(static_cast<float>(m_rect.left) * scale),
                  static_cast<int>(static_cast<float>(m_rect.top) * scale),
                  static_cast<int>(static_cast<float>(m_rect.right) * scale),
                  static_cast<int>(static_cast<float>(m_rect.bottom) * scale));
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}
