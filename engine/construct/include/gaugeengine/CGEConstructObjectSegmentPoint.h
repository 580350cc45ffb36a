#pragma once
// A point at a ratio along a line or distance (option 256), or at an angle (degrees) on a circle or arc
// (option 4096), from the first measure. Stored as the measured point plus a child
// "Construct Object Segment Point" with the circle's "Radius".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPoint.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectSegmentPoint : public CGEMeasureObjectPoint
{
public:
    enum Option : unsigned long
    {
        kOnLine = 0x100,
        kOnCircle = 0x1000,
    };

    CGEConstructObjectSegmentPoint();
    explicit CGEConstructObjectSegmentPoint(CLQGraphicObjectManager* manager);
    CGEConstructObjectSegmentPoint(CGEConstructObjectSegmentPoint& other);

    // 256 when all measures are lines or distances, 4096 when all are circles or arcs, else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    // 0 when the child or its radius is missing.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;

    double GetRadius() const { return m_radius; }

private:
    double m_radius = 0.0;
};
