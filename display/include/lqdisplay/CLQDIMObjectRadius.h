#pragma once
// A radius or semi-axis (styles 101 to 108): a line from the circle (or the centre) to a landing with the
// text beside it. A negative stand-off puts the handle inside the circle. Handle 0 is the landing's start.

#include <lqdisplay/CLQDIMObjectBase.h>

class LQDISPLAY_EXPORT CLQDIMObjectRadius : public CLQDIMObjectBase
{
public:
    CLQDIMObjectRadius();
    CLQDIMObjectRadius(CLQDIMObjectRadius& other);
    explicit CLQDIMObjectRadius(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 3; }
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    // Around the centre for a circle; along the axis (never beyond the centre) for a semi-axis.
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    void SetDIMData(CLQDIMBaseData& data) override;
    CLQGraphicObjectBase* GetClone() override;

protected:
    // The stand-off direction: pivot angle plus angle (degrees).
    float Direction() const { return m_data.GetPivotAngle() + m_data.GetAngle(); }
    // The point on the pivot circle at the direction d (the first layout points).
    LQPointF CirclePoint(float d);
    // The handle's new position projected onto the line point 0 to point 1; false beyond the centre.
    bool ProjectOnAxis(LQPointF moved, LQPointF& projection);
    // The stand-off of the layout point from the circle point: negative inside the pivot length.
    float SignedStandOff(LQPointF circlePoint, LQPointF point);
};
