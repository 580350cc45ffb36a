#pragma once
// A fan of angle lines: for each angle a V through the centre, symmetric to the vertical axis,
// with the opening angle labelled on both sides.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectAngle : public CLQChartObjectBase
{
public:
    CLQChartObjectAngle();
    explicit CLQChartObjectAngle(CLQGraphicObjectManager* manager);
    CLQChartObjectAngle(CLQChartObjectAngle& other);
    ~CLQChartObjectAngle() override;
    CLQChartObjectAngle& operator=(CLQChartObjectAngle& other);

protected:
    int Initialize() override;
    int IsCreatingComplete() override;
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* unused) override;

public:
    void PrepareDrawPath() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
    float GetTextHeight() override;
    void ResetData() override;
};
