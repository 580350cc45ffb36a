#pragma once
// Preview of the slot fitted through a picked line and many points assigned to the sides; side 0 starts
// with the line's two end points and is drawn as the line.

#include <gaugeengine/CGEOptionObjectSlotMultiPoints.h>

class GAUGEENGINE_EXPORT CGEOptionObjectSlotLineMultiPoints : public CGEOptionObjectSlotMultiPoints
{
public:
    explicit CGEOptionObjectSlotLineMultiPoints(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectSlotLineMultiPoints(CGEOptionObjectSlotLineMultiPoints& other);

    // The test of the rectangle from a line and many points (the line moves to the front).
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    CLQGraphicObjectBase* GetClone() override;
};
