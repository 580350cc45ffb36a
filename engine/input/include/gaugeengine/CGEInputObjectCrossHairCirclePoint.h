#pragma once
// The cross-hair circle point: the centre of the circle through three taken positions; collinear positions
// deliver nothing and start a new stack; the caption shows the stack's progress.

#include <gaugeengine/CGEInputObjectCrossHairPoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectCrossHairCirclePoint : public CGEInputObjectCrossHairPoint
{
public:
    CGEInputObjectCrossHairCirclePoint();
    explicit CGEInputObjectCrossHairCirclePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectCrossHairCirclePoint(CGEInputObjectCrossHairCirclePoint& other);

    int AddResultStack(LQPoint3D position) override;
    int GetResultStackMinCount() override { return 3; }
    CLQGraphicObjectBase* GetClone() override;
};
