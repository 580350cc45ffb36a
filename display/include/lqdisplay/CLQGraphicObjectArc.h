#pragma once
// The arc from p0 through p1 to p2, created by three clicks like the three-point circle. With a radius,
// diameter or circularity annotation nested it also shows its full circle dashed and is hit anywhere on
// that circle.

#include <lqdisplay/CLQGraphicObjectCircleEx.h>

class LQDISPLAY_EXPORT CLQGraphicObjectArc : public CLQGraphicObjectCircleEx
{
public:
    CLQGraphicObjectArc();
    CLQGraphicObjectArc(CLQGraphicObjectArc& other);
    explicit CLQGraphicObjectArc(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;

public:
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF rect) override;

protected:
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;

public:
    // With the full circle shown its bounds, else those of the arc's bound path.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // Radius styles (centre, radius), arc angle (centre and (radius, radius), pivot angle the start
    // angle, the data's angle the sweep) and the two end labels.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

protected:
    // 1 when a nested dimension annotation shows a radius, diameter or circularity.
    virtual int HasCircleInfo();
};
