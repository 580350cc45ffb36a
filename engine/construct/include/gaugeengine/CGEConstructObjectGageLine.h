#pragma once
// The chord of the record's gage distance G that spans the angle of two crossing lines, where a gauge of
// that width rests: its ends lie on both lines at G / (2 sin(h)) from the crossing, h half the angle.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectLine.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectGageLine : public CGEMeasureObjectLine
{
public:
    CGEConstructObjectGageLine();
    explicit CGEConstructObjectGageLine(CLQGraphicObjectManager* manager);
    CGEConstructObjectGageLine(CGEConstructObjectGageLine& other);

    // Exactly two lines or distances: 1 (the gage circle's test too); else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);
    // The sine of degrees, reduced to (-180, 180]: exactly 0 at 0 and 180, 1 at 90, -1 at -90.
    static double SineOfDegrees(double degrees);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    int GetDeviceMinCount(int) override { return 4; }
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
