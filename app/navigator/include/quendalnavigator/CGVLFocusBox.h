#pragma once
// The focus box: a small square on the centre of the displayed image and a crosshair of two long axes
// through it, turned about the centre by its one handle (point 0). It lives in display pixels of the
// zoomed canvas (canvas pixels times the display scale), so it keeps its size at every magnification.

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQGUID.h>

class CGVLFocusBoxManager;

// {1A234E67-1FE5-4066-A7A5-6338A017357F}
extern const CLQGUID GVLGUID_FOCUS_BOX;

class CGVLFocusBox : public CLQGraphicObjectBase
{
public:
    explicit CGVLFocusBox(CLQGraphicObjectManager* manager);
    ~CGVLFocusBox() override;

protected:
    // One point, the handle, at (W - 10, H / 2) of the displayed canvas.
    int Initialize() override;

public:
    void RemoveAll() override {}

protected:
    int IsCreatingComplete() override { return TRUE; }
    void DrawLine(Gdiplus::Graphics& g, float scale, Gdiplus::GraphicsPath& path) override;

public:
    // The axes, the two squares and the vertical axis-mover arrow; an empty path without a manager, a
    // display window or a positive units per pixel.
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;

protected:
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;

public:
    // The handle moved by the offset and kept in the right half of the displayed canvas.
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    // The handle point within the rectangle (display pixels), while the units per pixel are positive.
    int HitTest(LQRectF rect) override;
    void MoveTo(LQPointF) override {}
    void MoveOffset(LQPointF offset) override;
    int OnPreCreate() override;
    // Display pixels: the north-south cursor over the 16 x 16 handle square, the move cursor elsewhere.
    int OnSetCursor(const LQPointF& point) override;
    int OnKeyDown(UINT, UINT, UINT) override { return FALSE; }

    // The handle back at (W - 10, H / 2), after a zoom.
    void ResetHandle();
    // Turns the handle about the centre onto the angle of the mouse point (display pixels); nothing
    // while the mouse is left of the centre or on its vertical.
    void DragHandle(const LQPointF& mouse);

    // The displayed canvas in display pixels (canvas size times scale); (0, 0) without a display window.
    LQSizeF GetDisplaySize() const;
    // Degrees of the line from the centre to the point, atan(dy / dx) with y down; 0 for the centre itself,
    // +90 or -90 on the vertical through it.
    static double AxisAngle(const LQPointF& centre, const LQPointF& point);

private:
    CGVLFocusBoxManager* FocusManager() const;
    bool IsScaled() const;
};
