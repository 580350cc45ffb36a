#pragma once
// The centre of one element (the factory makes one per selected measure).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPoint.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectCenterPoint : public CGEMeasureObjectPoint
{
public:
    CGEConstructObjectCenterPoint();
    explicit CGEConstructObjectCenterPoint(CLQGraphicObjectManager* manager);
    CGEConstructObjectCenterPoint(CGEConstructObjectCenterPoint& other);

    // 1 when there is at least one measure and every one delivers a centre; else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    // The first measure's centre only.
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
