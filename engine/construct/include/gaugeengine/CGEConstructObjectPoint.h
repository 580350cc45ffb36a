#pragma once
// A point picked from a set of points (two or more points, or the points of one polyline or polygon): the
// optimum of all (option 1), or the one with the largest (16) or smallest (256) X (65536), Y (1048576),
// distance from the origin (16777216) or angle from the X axis (268435456) in the construct's own
// coordinate system; the earliest of equal points wins.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPoint.h>

class CGEMeasurePtrArray;
class CGEOptionDataBase;

class GAUGEENGINE_EXPORT CGEConstructObjectPoint : public CGEMeasureObjectPoint
{
public:
    enum Option : unsigned long
    {
        kOptimum = 0x1,
        kMaximum = 0x10,
        kMinimum = 0x100,
        kByX = 0x10000,
        kByY = 0x100000,
        kByDistance = 0x1000000,
        kByAngle = 0x10000000,
    };

    CGEConstructObjectPoint();
    explicit CGEConstructObjectPoint(CLQGraphicObjectManager* manager);
    CGEConstructObjectPoint(CGEConstructObjectPoint& other);

    // 1 for two or more points only, or exactly one polyline or polygon; else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
