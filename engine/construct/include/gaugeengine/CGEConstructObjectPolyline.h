#pragma once
// A polyline through the points of three or more selected points, in selection order: one group in multi
// mode, closed once the points are in. Stored as the measured polyline.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPolyline.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectPolyline : public CGEMeasureObjectPolyline
{
public:
    explicit CGEConstructObjectPolyline(CLQGraphicObjectManager* manager = nullptr);
    CGEConstructObjectPolyline(CGEConstructObjectPolyline& other);

    // Three or more measures, all points: 1; else 0. The polygon's test too.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
