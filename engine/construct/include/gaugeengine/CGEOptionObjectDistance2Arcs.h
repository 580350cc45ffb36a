#pragma once
// The distance preview of two arcs: the two-circle preview with each arc drawn over its full circle.

#include <gaugeengine/CGEOptionObjectDistance2Circles.h>
#include <gaugeengine/CGEOptionObjectTwoArcAngles.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistance2Arcs
    : public CGEOptionObjectTwoArcAngles<CGEOptionObjectDistance2Circles>
{
public:
    explicit CGEOptionObjectDistance2Arcs(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistance2Arcs(CGEOptionObjectDistance2Arcs& other);

    CLQGraphicObjectBase* GetClone() override;
};
