#include <gaugeengine/CGEEditObjectDisplayWnd.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

void CGEEditObjectDisplayWnd::SetPanning(bool panning)
{
    m_panning = panning;
    if (m_manager)
        m_manager->SetState(panning ? LQGOM_STATE_NONE : LQGOM_STATE_SELECT_EDIT);
    // The kit's modes: the hand drags the view, the cross hands the mouse to the manager (selection).
    SetActionMode(panning ? LQDWAM_HAND : LQDWAM_CROSS);
}

void CGEEditObjectDisplayWnd::OnRButtonDown(UINT flags, CPoint point)
{
    SetPanning(true);
    CLQDisplayWnd::OnRButtonDown(flags, point);
}

void CGEEditObjectDisplayWnd::OnRButtonUp(UINT flags, CPoint point)
{
    CLQDisplayWnd::OnRButtonUp(flags, point);
    SetPanning(false);
}
