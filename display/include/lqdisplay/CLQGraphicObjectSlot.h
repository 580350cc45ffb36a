#pragma once
// A slot on a rectangle p0..p3: straight sides p0-p1 and p2-p3, half-circle ends centred on the
// middles of p3-p0 and p1-p2. Created as the rectangle. With a radius or diameter annotation nested it
// also shows the end circle on p3-p0 dashed.

#include <lqdisplay/CLQGraphicObjectRectangle.h>

class LQDISPLAY_EXPORT CLQGraphicObjectSlot : public CLQGraphicObjectRectangle
{
public:
    CLQGraphicObjectSlot();
    CLQGraphicObjectSlot(CLQGraphicObjectSlot& other);
    explicit CLQGraphicObjectSlot(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;

public:
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF rect) override;

protected:
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;

public:
    // The slot's bound path united with the squares of both end circles.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // Length, area, label and radius styles of the slot.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

protected:
    // 1 when a nested dimension annotation shows a radius or diameter.
    virtual int HasRadiusInfo();
};
