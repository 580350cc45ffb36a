#pragma once
// The cross-hair intersect point: the crossing of the line through positions 1 and 2 with the line through
// positions 3 and 4, in single precision; parallel lines deliver nothing; the caption shows the stack's
// progress.

#include <gaugeengine/CGEInputObjectCrossHairPoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectCrossHairIntersectPoint : public CGEInputObjectCrossHairPoint
{
public:
    CGEInputObjectCrossHairIntersectPoint();
    explicit CGEInputObjectCrossHairIntersectPoint(CLQGraphicObjectManager* manager);
    CGEInputObjectCrossHairIntersectPoint(CGEInputObjectCrossHairIntersectPoint& other);

    int AddResultStack(LQPoint3D position) override;
    int GetResultStackMinCount() override { return 4; }
    CLQGraphicObjectBase* GetClone() override;
};
