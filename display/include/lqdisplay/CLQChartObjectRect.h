#pragma once
// A rectangle frame: lines at the width and height values on both sides of the centre, with a
// centre cross and the two values as stacked labels. One handle, the centre.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectRect : public CLQChartObjectBase
{
public:
    CLQChartObjectRect();
    explicit CLQChartObjectRect(CLQGraphicObjectManager* manager);
    CLQChartObjectRect(CLQChartObjectRect& other);
    ~CLQChartObjectRect() override;
    CLQChartObjectRect& operator=(CLQChartObjectRect& other);

protected:
    int Initialize() override;
    int IsCreatingComplete() override;
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* unused) override;

public:
    void PrepareDrawPath() override;
    void PrepareTextPath() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
    void ResetData() override;
};
