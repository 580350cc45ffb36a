#pragma once
// A rectangle drawn by its first side p0-p1 and then a width at right angles to it: click, move,
// click, move, click. Finished it behaves as the box.

#include <lqdisplay/CLQGraphicObjectBox.h>

class LQDISPLAY_EXPORT CLQGraphicObjectRectangle : public CLQGraphicObjectBox
{
public:
    CLQGraphicObjectRectangle();
    CLQGraphicObjectRectangle(CLQGraphicObjectRectangle& other);
    explicit CLQGraphicObjectRectangle(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;

public:
    void AddPoint(const LQPointF& point) override;
    // Two points give the degenerate rectangle p0, p1, p1, p0; three the fourth corner p0 + p2 - p1.
    int PrepareDrawPoints(LQPointFArray& points, float scale) override;
    void PrepareDrawPath() override;

    void MoveControlHandleOffset(int index, LQPointF offset) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
};
