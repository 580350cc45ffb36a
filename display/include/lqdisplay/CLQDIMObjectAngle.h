#pragma once
// The angle an arc spans (style 151): two extension lines out of the arc's circle and an arc with
// arrows at both ends, the text turned along it. The record's first pivot is the centre and the x of
// the second the radius. Handles 0 and 1 are the arc's ends.

#include <lqdisplay/CLQDIMObjectBase.h>

class LQDISPLAY_EXPORT CLQDIMObjectAngle : public CLQDIMObjectBase
{
public:
    CLQDIMObjectAngle();
    CLQDIMObjectAngle(CLQDIMObjectAngle& other);
    explicit CLQDIMObjectAngle(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 8; }
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    // Shifted with its shape, then laid out anew from the shape's pivots.
    void MoveNestedOffset(LQPointF offset) override;
    void SetDIMData(CLQDIMBaseData& data) override;
    CLQGraphicObjectBase* GetClone() override;
};
