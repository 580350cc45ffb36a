#pragma once
// The tangent preview of an arc: the circle's preview with the arc drawn over its full circle.

#include <gaugeengine/CGEOptionObjectArcAngles.h>
#include <gaugeengine/CGEOptionObjectLineCircle.h>

class GAUGEENGINE_EXPORT CGEOptionObjectLineArc : public CGEOptionObjectArcAngles<CGEOptionObjectLineCircle>
{
public:
    explicit CGEOptionObjectLineArc(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectLineArc(CGEOptionObjectLineArc& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    void PrepareInputPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
};
