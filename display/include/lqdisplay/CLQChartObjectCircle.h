#pragma once
// One circle of the interval value as radius around the centre, with a centre cross and the
// radius as a stacked label. One handle, the centre.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectCircle : public CLQChartObjectBase
{
public:
    CLQChartObjectCircle();
    explicit CLQChartObjectCircle(CLQGraphicObjectManager* manager);
    CLQChartObjectCircle(CLQChartObjectCircle& other);
    ~CLQChartObjectCircle() override;
    CLQChartObjectCircle& operator=(CLQChartObjectCircle& other);

protected:
    int Initialize() override;
    int IsCreatingComplete() override;
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* unused) override;

public:
    void PrepareDrawPath() override;
    void PrepareTextPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
    void ResetData() override;

protected:
    LQRectF m_circle;
};
