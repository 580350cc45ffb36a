#pragma once
// A marked point: one click creates it; drawn as a cross-hair of 8 canvas pixels and hit in the 16 x 16
// canvas square around it. Four control handles, of which only the first has a position.

#include <lqdisplay/CLQGraphicObjectBase.h>

class LQDISPLAY_EXPORT CLQGraphicObjectPoint : public CLQGraphicObjectBase
{
public:
    CLQGraphicObjectPoint();
    CLQGraphicObjectPoint(CLQGraphicObjectPoint& other);
    explicit CLQGraphicObjectPoint(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 0; }

public:
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    // LQDIM_LABEL_POINT: the point.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
};
