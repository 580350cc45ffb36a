#pragma once
// A rectangular grid: lines at the width and height spacings from the centre over the canvas,
// with the two spacings as stacked labels.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectGrid : public CLQChartObjectBase
{
public:
    CLQChartObjectGrid();
    explicit CLQChartObjectGrid(CLQGraphicObjectManager* manager);
    CLQChartObjectGrid(CLQChartObjectGrid& other);
    ~CLQChartObjectGrid() override;
    CLQChartObjectGrid& operator=(CLQChartObjectGrid& other);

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
