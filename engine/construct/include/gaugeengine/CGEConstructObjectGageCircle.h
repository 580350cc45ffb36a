#pragma once
// The circle of the record's gage distance as diameter that touches two crossing lines, as a gauge pin
// rests in a V.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectCircle.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectGageCircle : public CGEMeasureObjectCircle
{
public:
    CGEConstructObjectGageCircle();
    explicit CGEConstructObjectGageCircle(CLQGraphicObjectManager* manager);
    CGEConstructObjectGageCircle(CGEConstructObjectGageCircle& other);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    int GetDeviceMinCount(int) override { return 4; }
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
