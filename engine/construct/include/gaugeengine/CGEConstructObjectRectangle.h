#pragma once
// A rectangle fitted by the measured rectangle through the points of selected measures, grouped by the
// record's point order: five points (option 1), more points (16), one line and three points (256) or one
// line and more points (4096). Stored as the measured rectangle.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectRectangle.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectRectangle : public CGEMeasureObjectRectangle
{
public:
    enum Option : unsigned long
    {
        k5Points = 0x1,
        kMultiPoints = 0x10,
        kLine3Points = 0x100,
        kLineMultiPoints = 0x1000,
    };

    CGEConstructObjectRectangle();
    explicit CGEConstructObjectRectangle(CLQGraphicObjectManager* manager);
    CGEConstructObjectRectangle(CGEConstructObjectRectangle& other);

    // Four or more measures, each a point, line or distance: no line and five points 1, more 16; one line
    // and three points 256, more 4096; else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    // Fails when the point order names an index outside the selection.
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
