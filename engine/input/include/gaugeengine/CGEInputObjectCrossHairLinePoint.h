#pragma once
// The cross-hair line point: the middle of two taken positions; the caption shows the stack's progress.

#include <gaugeengine/CGEInputObjectCrossHairPoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectCrossHairLinePoint : public CGEInputObjectCrossHairPoint
{
public:
    CGEInputObjectCrossHairLinePoint();
    explicit CGEInputObjectCrossHairLinePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectCrossHairLinePoint(CGEInputObjectCrossHairLinePoint& other);

    int AddResultStack(LQPoint3D position) override;
    int GetResultStackMinCount() override { return 2; }
    CLQGraphicObjectBase* GetClone() override;
};
