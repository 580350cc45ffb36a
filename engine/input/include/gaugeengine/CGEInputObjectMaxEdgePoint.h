#pragma once
// The maximum edge point of a box: of the edge points of the profiles across the box, the one
// farthest from the side p5-p4 (where the profiles start), as one device point.
// Stored as the box edge point.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputObjectBoxEdgePoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectMaxEdgePoint : public CGEInputObjectBoxEdgePoint
{
public:
    CGEInputObjectMaxEdgePoint() : CGEInputObjectMaxEdgePoint(nullptr) {}
    explicit CGEInputObjectMaxEdgePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectMaxEdgePoint(CGEInputObjectMaxEdgePoint& other);

    int Process() override;
    CLQGraphicObjectBase* GetClone() override;
};
