#pragma once
// A rectangle drawn by its centre axis p0-p1 and a half width: p2..p5 are the corners, p2 and p3 on
// one side, p4 and p5 their mirror images across the axis. Handles: 0 = p2, 1 = mid(p2, p3), 2 = p3,
// 3 = p1, 4 = p4, 5 = mid(p4, p5), 6 = p5, 7 = p0, 8 the rotation handle.

#include <lqdisplay/CLQGraphicObjectRectangle.h>

class LQDISPLAY_EXPORT CLQGraphicObjectRectangleEx : public CLQGraphicObjectRectangle
{
public:
    CLQGraphicObjectRectangleEx();
    CLQGraphicObjectRectangleEx(CLQGraphicObjectRectangleEx& other);
    explicit CLQGraphicObjectRectangleEx(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override { return 1; }
    int IsCreatingComplete() override { return GetPointCount() > 5; }

public:
    void AddPoint(const LQPointF& point) override;
    // Two points give p0, p1, p1, p0 as corners; four add the mirrored 2 p1 - p3 and 2 p0 - p2.
    int PrepareDrawPoints(LQPointFArray& points, float scale) override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;

protected:
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;

public:
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    // Box styles on the corners p2..p5.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

protected:
    // The six scaled points of the figure; 0 when the stored points define none (not 2, 4 or 6).
    int PrepareFigurePoints(LQPointFArray& points);
    // p3 and p2 for the half width at target: p3 = target + p1 - e (e its foot on the axis), p2 beside
    // p0 the same way.
    void SetHalfWidth(LQPointF target);
};
