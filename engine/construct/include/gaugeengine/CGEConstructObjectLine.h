#pragma once
// A constructed line: fitted through points (option 16), the tangent of a circle at the record's tangent
// angle (256), the perpendicular from a point to a line (4096: the point and its foot) or the parallel to
// a line through a point (65536). Stored as the measured line plus a child "Construct Object Line" with
// the circle's "Radius".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectLine.h>

class CGEMeasurePtrArray;
class CGEOptionDataLine;

class GAUGEENGINE_EXPORT CGEConstructObjectLine : public CGEMeasureObjectLine
{
public:
    enum Option : unsigned long
    {
        kFit = 0x10,
        kTangent = 0x100,
        kPerpendicular = 0x1000,
        kParallel = 0x10000,
    };

    CGEConstructObjectLine();
    explicit CGEConstructObjectLine(CLQGraphicObjectManager* manager);
    CGEConstructObjectLine(CGEConstructObjectLine& other);

    // Two or more points only: 16; one point and one line or distance: 69632; circles or arcs only: 256;
    // one polyline or polygon: 16; else 0. The record, when given, takes the answer, multi mode for a fit
    // of more than two points, and for 69632 the types of the first two measures.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataLine* record = nullptr);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int GetDeviceMinCount(int group) override;
    int HasProfileOption() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;

    double GetRadius() const { return m_radius; }

protected:
    // The perpendicular (4096) or parallel (65536) of the point group's point to the line group's line
    // into the result points; 0 when the library finds none.
    virtual int CalculatePointLine(int pointGroup, int lineGroup, unsigned long option);

private:
    double m_radius = 0.0;
};
