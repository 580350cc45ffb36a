#pragma once
// Upper half circles at the radius step and the Vs of the angle record around the centre, with
// the step as a stacked label and the angles on both sides.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectRadiusAngle : public CLQChartObjectBase
{
public:
    CLQChartObjectRadiusAngle();
    explicit CLQChartObjectRadiusAngle(CLQGraphicObjectManager* manager);
    CLQChartObjectRadiusAngle(CLQChartObjectRadiusAngle& other);
    ~CLQChartObjectRadiusAngle() override;
    CLQChartObjectRadiusAngle& operator=(CLQChartObjectRadiusAngle& other);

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
    float GetTextHeight() override;
    void ResetData() override;

protected:
    LQRectFArray m_circles;
    CLQDMSArray m_angles;
};
