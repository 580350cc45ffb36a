#pragma once
// Preview of segment points on an arc: the circle preview with the arc drawn over its full circle; the dots
// lie on the full circle by the same angles, the arc only changes what is drawn as the element.

#include <gaugeengine/CGEOptionObjectArcAngles.h>
#include <gaugeengine/CGEOptionObjectSegmentPointCircle.h>

class GAUGEENGINE_EXPORT CGEOptionObjectSegmentPointArc
    : public CGEOptionObjectArcAngles<CGEOptionObjectSegmentPointCircle>
{
public:
    explicit CGEOptionObjectSegmentPointArc(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectSegmentPointArc(CGEOptionObjectSegmentPointArc& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    // Input 0 the full circle, input 1 the arc.
    void PrepareInputPath(float scale) override;
    // The full circle with the second input pen, the arc with the input pen.
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
};
