#pragma once
// Preview of the rectangle through a picked line (its two end points are the first side's points) and
// three points, one on each other side.

#include <gaugeengine/CGEOptionObjectRectangle5Points.h>

class GAUGEENGINE_EXPORT CGEOptionObjectRectangleLine3Points : public CGEOptionObjectRectangle5Points
{
public:
    explicit CGEOptionObjectRectangleLine3Points(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectRectangleLine3Points(CGEOptionObjectRectangleLine3Points& other);

    // At least four elements of which exactly one is a line or distance and exactly three are points
    // (other kinds are not counted); on success that line moves to the front of the selection, the others
    // keeping their order.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    CLQGraphicObjectBase* GetClone() override;
};
