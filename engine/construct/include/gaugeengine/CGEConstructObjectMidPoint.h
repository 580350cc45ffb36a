#pragma once
// The middle between two elements: a point itself, a line's or distance's middle, a shape's centre.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPoint.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectMidPoint : public CGEMeasureObjectPoint
{
public:
    CGEConstructObjectMidPoint();
    explicit CGEConstructObjectMidPoint(CLQGraphicObjectManager* manager);
    CGEConstructObjectMidPoint(CGEConstructObjectMidPoint& other);

    // 1 for exactly two measures, neither a plane, distance-ex, angle, Z difference nor relation.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    int GetDefaultMinCount(int) override { return 2; }
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
