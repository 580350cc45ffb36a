#pragma once
// Concentric circles around the centre at each radius step until they pass the farthest canvas
// corner (at most 50), with the axes and the step as a stacked label.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectRadius : public CLQChartObjectBase
{
public:
    CLQChartObjectRadius();
    explicit CLQChartObjectRadius(CLQGraphicObjectManager* manager);
    CLQChartObjectRadius(CLQChartObjectRadius& other);
    ~CLQChartObjectRadius() override;
    CLQChartObjectRadius& operator=(CLQChartObjectRadius& other);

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
