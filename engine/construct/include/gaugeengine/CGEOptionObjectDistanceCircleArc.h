#pragma once
// The distance preview of a circle and an arc: the two-circle preview with the arc over the second circle.

#include <gaugeengine/CGEOptionObjectArcAngles.h>
#include <gaugeengine/CGEOptionObjectDistance2Circles.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistanceCircleArc
    : public CGEOptionObjectArcAngles<CGEOptionObjectDistance2Circles>
{
public:
    explicit CGEOptionObjectDistanceCircleArc(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistanceCircleArc(CGEOptionObjectDistanceCircleArc& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    void PrepareInputPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
};
