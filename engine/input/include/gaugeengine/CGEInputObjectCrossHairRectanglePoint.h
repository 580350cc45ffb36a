#pragma once
// The cross-hair rectangle point: the point result of the rectangle through five taken positions (two on the
// first side, one on each other side); the caption shows the stack's progress.

#include <gaugeengine/CGEInputObjectCrossHairPoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectCrossHairRectanglePoint : public CGEInputObjectCrossHairPoint
{
public:
    CGEInputObjectCrossHairRectanglePoint();
    explicit CGEInputObjectCrossHairRectanglePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectCrossHairRectanglePoint(CGEInputObjectCrossHairRectanglePoint& other);

    int AddResultStack(LQPoint3D position) override;
    int GetResultStackMinCount() override { return 5; }
    CLQGraphicObjectBase* GetClone() override;
};
