#pragma once
// Upper half circles around the centre at the width step until they pass the farther top corner,
// and below the horizontal axis a grid at the width and height steps.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectRadiusGrid : public CLQChartObjectBase
{
public:
    CLQChartObjectRadiusGrid();
    explicit CLQChartObjectRadiusGrid(CLQGraphicObjectManager* manager);
    CLQChartObjectRadiusGrid(CLQChartObjectRadiusGrid& other);
    ~CLQChartObjectRadiusGrid() override;
    CLQChartObjectRadiusGrid& operator=(CLQChartObjectRadiusGrid& other);

protected:
    int Initialize() override;
    int IsCreatingComplete() override;
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* unused) override;

public:
    void RemoveAll() override;
    void PrepareDrawPath() override;
    void PrepareTextPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
    void ResetData() override;

protected:
    LQRectFArray m_circles;
};
