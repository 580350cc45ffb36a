#pragma once
// The minimum edge point of a box: of the edge points of the profiles across the box, the one
// nearest the side p5-p4 (where the profiles start), as one device point.
// Stored as the box edge point.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputObjectBoxEdgePoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectMinEdgePoint : public CGEInputObjectBoxEdgePoint
{
public:
    CGEInputObjectMinEdgePoint() : CGEInputObjectMinEdgePoint(nullptr) {}
    explicit CGEInputObjectMinEdgePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectMinEdgePoint(CGEInputObjectMinEdgePoint& other);

    int Process() override;
    CLQGraphicObjectBase* GetClone() override;
};
