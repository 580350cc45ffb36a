#pragma once
// The distance preview of a line and a circle: the point-and-circle preview measured from the foot of the
// centre on the line.

#include <gaugeengine/CGEOptionObjectDistancePointCircle.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistanceLineCircle : public CGEOptionObjectDistancePointCircle
{
public:
    explicit CGEOptionObjectDistanceLineCircle(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistanceLineCircle(CGEOptionObjectDistanceLineCircle& other);

    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;

protected:
    CGEOptionObjectDistanceLineCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int GetInputNeeded() const override { return 4; }
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
};
