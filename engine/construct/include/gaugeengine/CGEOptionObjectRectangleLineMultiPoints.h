#pragma once
// Preview of the rectangle fitted through a picked line and many points assigned to the sides; side 0
// starts with the line's two end points and is drawn as the line.

#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>

class GAUGEENGINE_EXPORT CGEOptionObjectRectangleLineMultiPoints : public CGEOptionObjectRectangleMultiPoints
{
public:
    explicit CGEOptionObjectRectangleLineMultiPoints(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectRectangleLineMultiPoints(CGEOptionObjectRectangleLineMultiPoints& other);

    // At least five elements of which exactly one is a line or distance and at least four are points
    // (other kinds are not counted); on success that line moves to the front of the selection.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    CLQGraphicObjectBase* GetClone() override;
};
