#pragma once
// The tangent-line preview of a circle and an arc (the circle first): the two-circle preview with the arc
// over the second circle; SetInfo 0x100 and 0x10000 carry the arc's start and sweep angle.

#include <gaugeengine/CGEOptionObjectArcAngles.h>
#include <gaugeengine/CGEOptionObjectTangentLine2Circles.h>

class GAUGEENGINE_EXPORT CGEOptionObjectTangentLineCircleArc
    : public CGEOptionObjectArcAngles<CGEOptionObjectTangentLine2Circles>
{
public:
    explicit CGEOptionObjectTangentLineCircleArc(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectTangentLineCircleArc(CGEOptionObjectTangentLineCircleArc& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    void PrepareInputPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
};
