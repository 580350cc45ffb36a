/*
 * Translates mouse input from canvas pixels to the box's display pixels and turns it into a drag.
 * A button press captures the mouse and selects the box if its handle is hit, moves with the
 * button held turn the selected box, and the release deselects it, so the selection itself is the
 * drag state. The display scale is read anew for each event.
 */
#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <quendalnavigator/CGVLFocusBox.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <win32/WindowInput.h>

CGVLFocusBoxManager::CGVLFocusBoxManager() = default;

CLQGraphicObjectBase* CGVLFocusBoxManager::CreateObject(const CLQGUID& kind)
{
    // The base is asked first, so a kind it can make itself is not looked at here.
    if (CLQGraphicObjectBase* object = CLQGraphicObjectManager::CreateObject(kind))
        return object;
    if (kind == GVLGUID_FOCUS_BOX)
        return new CGVLFocusBox(this);
    return nullptr;
}

// Without a display window the factor is 1, and canvas pixels pass through unchanged.
float CGVLFocusBoxManager::Scale() const { return m_displayWnd ? m_displayWnd->GetScale() : 1.0F; }

CGVLFocusBox* CGVLFocusBoxManager::FocusBox()
{
    // Looks at index 0 alone; a focus box further back in the list is not found here, whereas
    // ResetHandles walks the whole list.
    if (m_objects.GetCount() < 1)
        return nullptr;
    return dynamic_cast<CGVLFocusBox*>(m_objects.GetAt(0));
}

int CGVLFocusBoxManager::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!IsShow() || !m_displayWnd)
        return FALSE;
    // The box lives in display pixels, so the cursor (canvas pixels) is scaled up at every magnification.
    const LQPoint cursor = m_displayWnd->GetCursorPos(1);
    const float s = Scale();
    const LQPointF point(static_cast<float>(cursor.X) * s, static_cast<float>(cursor.Y) * s);
    // The select state wins over the creating state. The first selected object that sets a cursor
    // ends the search; if none does, the creating branch is not tried.
    if (m_state & LQGOM_STATE_SELECT_EDIT) {
        for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
            if (m_selectedObjects[i] && m_selectedObjects[i]->OnSetCursor(point))
                return TRUE;
        return FALSE;
    }
    if ((m_state & LQGOM_STATE_CREATING) && m_creating)
        return m_creating->OnSetCursor(point);
    return FALSE;
}

void CGVLFocusBoxManager::OnKillFocus(CWnd*)
{
    // The capture is given up only when this window holds it, so another window's capture stays in
    // place.
    if (m_displayWnd && CWnd::GetCapture() == m_displayWnd)
        CWnd::ReleaseCapture();
}

void CGVLFocusBoxManager::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        if (m_selectedObjects[i])
            m_selectedObjects[i]->OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGVLFocusBoxManager::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        if (m_selectedObjects[i])
            m_selectedObjects[i]->OnKeyUp(nChar, nRepCnt, nFlags);
}

void CGVLFocusBoxManager::OnLButtonDown(UINT, const LQPointF& point)
{
    // Captured before the hit test, and also when the handle is missed, so that moves and the
    // release outside the window still arrive; OnLButtonUp gives the capture back.
    if (m_displayWnd && m_displayWnd->GetSafeHwnd())
        m_displayWnd->SetCapture();
    const float s = Scale();
    // At scale 0.5 a click on canvas point (780, 200) becomes (390, 100), and the square tested
    // runs from (385, 95) to (395, 105).
    if (SelectObjects(LQRectF(point.X * s - 5.0F, point.Y * s - 5.0F, 10.0F, 10.0F), 1, 1) > 0)
        RepaintCanvas();
}

void CGVLFocusBoxManager::OnLButtonUp(UINT, const LQPointF&)
{
    if (m_displayWnd && CWnd::GetCapture() == m_displayWnd)
        CWnd::ReleaseCapture();
    // Deselecting ends the drag: a later move with the button down does nothing until a press hits
    // the handle again.
    if (CGVLFocusBox* box = FocusBox())
        UnSelectObject(box);
}

void CGVLFocusBoxManager::OnMouseMove(UINT flags, const LQPointF& point)
{
    CGVLFocusBox* box = FocusBox();
    if (!box)
        return;
    const float s = Scale();
    const LQPointF q(point.X * s, point.Y * s);
    if ((flags & MK_LBUTTON) && box->IsSelected()) {
        box->DragHandle(q);
        RepaintCanvas();
    }
    // Comes after the drag, so the cursor is chosen against the handle's new place.
    box->OnSetCursor(q);
}

double CGVLFocusBoxManager::GetAxisAngle()
{
    CGVLFocusBox* box = FocusBox();
    if (!box)
        return 0.0;
    // Centre and handle are both in display pixels of the same scale, so the angle does not depend
    // on the zoom, provided the handles were reset after the last zoom change.
    const LQSizeF size = box->GetDisplaySize();
    return CGVLFocusBox::AxisAngle(LQPointF(size.Width * 0.5F, size.Height * 0.5F), box->GetPoint(0));
}

void CGVLFocusBoxManager::ResetHandles()
{
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        if (auto* box = dynamic_cast<CGVLFocusBox*>(m_objects.GetAt(i)))
            box->ResetHandle();
}
