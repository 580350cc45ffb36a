#pragma once
// The distance preview of a point and an arc: the circle's preview with the arc drawn over its full circle.

#include <gaugeengine/CGEOptionObjectArcAngles.h>
#include <gaugeengine/CGEOptionObjectDistancePointCircle.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistancePointArc
    : public CGEOptionObjectArcAngles<CGEOptionObjectDistancePointCircle>
{
public:
    explicit CGEOptionObjectDistancePointArc(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistancePointArc(CGEOptionObjectDistancePointArc& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    void PrepareInputPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
};
