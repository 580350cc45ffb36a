#pragma once
// The ellipse inscribed in a rectangle ex: centre mid(p0, p1), one semi-axis half of p0-p1 along it,
// the other dist(p0, p2) across it. Created and resized as the rectangle ex.

#include <lqdisplay/CLQGraphicObjectRectangleEx.h>

class LQDISPLAY_EXPORT CLQGraphicObjectEllipse : public CLQGraphicObjectRectangleEx
{
public:
    CLQGraphicObjectEllipse();
    CLQGraphicObjectEllipse(CLQGraphicObjectEllipse& other);
    explicit CLQGraphicObjectEllipse(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override { return 1; }

public:
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;

protected:
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;

public:
    // Box, ellipse, focus and axis styles.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
};
