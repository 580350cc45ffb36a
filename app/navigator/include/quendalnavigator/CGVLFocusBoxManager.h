#pragma once
// The graphic-object manager of an image window's focus box: one CGVLFocusBox, shown only during the
// navigator's alignment step. Its mouse handlers take canvas pixels and hand the box display pixels.

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/LQSizeF.h>

class CGVLFocusBoxManager : public CLQGraphicObjectManager
{
public:
    CGVLFocusBoxManager();

    // The shapes as the base makes them; GVLGUID_FOCUS_BOX a new focus box; null otherwise.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;
    // While shown: the cursor position (display pixels) to the selected objects in the select state, to
    // the object under creation while creating; FALSE otherwise.
    int OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Canvas pixels: selects the focus box when its handle is within 5 display pixels.
    void OnLButtonDown(UINT flags, const LQPointF& point) override;
    void OnLButtonUp(UINT flags, const LQPointF& point) override;
    // Canvas pixels: with the left button down and the box selected the handle follows the mouse.
    void OnMouseMove(UINT flags, const LQPointF& point) override;

    // Calibration of the window's image; the box is drawn and hit only while both are greater than 0.
    void SetUnitsPerPixel(float width, float height) { m_unitsPerPixel = LQSizeF(width, height); }
    LQSizeF GetUnitsPerPixel() const { return m_unitsPerPixel; }
    // Degrees of the axis through the centre and the focus box's handle; 0 without a focus box.
    double GetAxisAngle();
    // Every object's handle back at its start (after a zoom).
    void ResetHandles();

private:
    // The first object when it is the focus box.
    class CGVLFocusBox* FocusBox();
    float Scale() const;

    LQSizeF m_unitsPerPixel{1.0F, 1.0F};
};
