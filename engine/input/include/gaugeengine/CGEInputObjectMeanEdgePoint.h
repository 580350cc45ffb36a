#pragma once
// The mean edge point of a box: of the edge points of the profiles across the box, the one
// whose distance from the side p5-p4 is nearest the mean distance, as one device point.
// Stored as the box edge point.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputObjectBoxEdgePoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectMeanEdgePoint : public CGEInputObjectBoxEdgePoint
{
public:
    CGEInputObjectMeanEdgePoint() : CGEInputObjectMeanEdgePoint(nullptr) {}
    explicit CGEInputObjectMeanEdgePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectMeanEdgePoint(CGEInputObjectMeanEdgePoint& other);

    int Process() override;
    CLQGraphicObjectBase* GetClone() override;
};
