#pragma once
// An ellipse fitted through the points of six or more selected points, or through the corners of one
// polyline or polygon; stored as the measured ellipse.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectEllipse.h>

class CGEMeasurePtrArray;
class CGEOptionDataBase;

class GAUGEENGINE_EXPORT CGEConstructObjectEllipse : public CGEMeasureObjectEllipse
{
public:
    // A polyline or polygon needs this many result points (its centroid and six corners).
    static constexpr int kPolyResultPoints = 7;

    CGEConstructObjectEllipse();
    explicit CGEConstructObjectEllipse(CLQGraphicObjectManager* manager);
    CGEConstructObjectEllipse(CGEConstructObjectEllipse& other);

    // Six or more points only: 1, multi mode with more than six; one to five measures whose first is a
    // polyline or polygon of at least seven result points: 1, multi mode; else 0. The record, when given,
    // takes the multi mode found.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataBase* record = nullptr);

protected:
    int Initialize() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
