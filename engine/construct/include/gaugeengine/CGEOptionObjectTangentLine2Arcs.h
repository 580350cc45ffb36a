#pragma once
// The tangent-line preview of two arcs: the two-circle preview with each arc drawn over its full circle.

#include <gaugeengine/CGEOptionObjectTangentLine2Circles.h>
#include <gaugeengine/CGEOptionObjectTwoArcAngles.h>

class GAUGEENGINE_EXPORT CGEOptionObjectTangentLine2Arcs
    : public CGEOptionObjectTwoArcAngles<CGEOptionObjectTangentLine2Circles>
{
public:
    explicit CGEOptionObjectTangentLine2Arcs(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectTangentLine2Arcs(CGEOptionObjectTangentLine2Arcs& other);

    CLQGraphicObjectBase* GetClone() override;
};
