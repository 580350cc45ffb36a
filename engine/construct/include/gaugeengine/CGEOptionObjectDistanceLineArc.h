#pragma once
// The distance preview of a line and an arc: the circle's preview with the arc drawn over its full circle.

#include <gaugeengine/CGEOptionObjectArcAngles.h>
#include <gaugeengine/CGEOptionObjectDistanceLineCircle.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistanceLineArc
    : public CGEOptionObjectArcAngles<CGEOptionObjectDistanceLineCircle>
{
public:
    explicit CGEOptionObjectDistanceLineArc(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistanceLineArc(CGEOptionObjectDistanceLineArc& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    void PrepareInputPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
};
