#pragma once
// An arc fitted by the measured arc through three selected points in the record's point order (option
// 1), or through all selected points or one polyline's corners (16, multi mode). Stored as the measured
// arc.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectArc.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectArc : public CGEMeasureObjectArc
{
public:
    enum Option : unsigned long
    {
        k3Points = 0x1,
        kMultiPoints = 0x10,
    };

    CGEConstructObjectArc();
    explicit CGEConstructObjectArc(CLQGraphicObjectManager* manager);
    CGEConstructObjectArc(CGEConstructObjectArc& other);

    // Three or more measures, all points: exactly three 1, more 16; one or two measures whose first is a
    // polyline or polygon: 16; else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    // Without a point order: the corners of a polyline or polygon among one to three measures, else every
    // measure's point. Fails when the point order names an index outside the selection.
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
