#pragma once
// Preview of the slot through a picked line (the first straight side's points) and three points, on the
// first end arc, the second side and the second end arc.

#include <gaugeengine/CGEOptionObjectSlot5Points.h>

class GAUGEENGINE_EXPORT CGEOptionObjectSlotLine3Points : public CGEOptionObjectSlot5Points
{
public:
    explicit CGEOptionObjectSlotLine3Points(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectSlotLine3Points(CGEOptionObjectSlotLine3Points& other);

    // The test of the rectangle from a line and three points (the line moves to the front).
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    CLQGraphicObjectBase* GetClone() override;
};
