#pragma once
// A circle on the diameter p0-p1: click, move, click, as the line. Handles 0 and 1 are the two ends.
// Hit inside as well when the fill property's hit-test inner is set.

#include <lqdisplay/CLQGraphicObjectBase.h>

class LQDISPLAY_EXPORT CLQGraphicObjectCircle : public CLQGraphicObjectBase
{
public:
    CLQGraphicObjectCircle();
    CLQGraphicObjectCircle(CLQGraphicObjectCircle& other);
    explicit CLQGraphicObjectCircle(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 1; }

public:
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    // The circle's square (inflated by (weight - 1) / 2 for weights above 1), united with the nested
    // objects' bounds when nested is nonzero; 0 while incomplete or for coincident points.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // Radius, diameter, circularity and text styles: the centre, pivot length the radius.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

protected:
    // Centre and radius of the stored figure; 0 when it has none.
    virtual int GetCircle(LQPointF& centre, float& radius);
    // The circle's square with the line weight and nested bounds, as GetBoundRect.
    int GetCircleBoundRect(LQRectF& rect, int nested);
    // Sizing cursor over the handle squares (towards point 0, or point 1 from handle 0), otherwise
    // select-move; the creation cursor while not finished.
    int SetRoundCursor(const LQPointF& point, UINT creationCursor);
};
