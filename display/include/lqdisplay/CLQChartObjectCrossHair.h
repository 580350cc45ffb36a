#pragma once
// A cross hair: the two axes through the centre with ticks every interval value, labelled with
// the values along the axes.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectCrossHair : public CLQChartObjectBase
{
public:
    CLQChartObjectCrossHair();
    explicit CLQChartObjectCrossHair(CLQGraphicObjectManager* manager);
    CLQChartObjectCrossHair(CLQChartObjectCrossHair& other);
    ~CLQChartObjectCrossHair() override;
    CLQChartObjectCrossHair& operator=(CLQChartObjectCrossHair& other);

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
