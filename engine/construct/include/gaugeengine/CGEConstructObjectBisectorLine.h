#pragma once
// The bisector of two crossing lines (options 16 and 256: the geometry library's choice 0 and 1) or the
// mid line of two parallel ones (option 1), from the two points of each line in selection order.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectLine.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectBisectorLine : public CGEMeasureObjectLine
{
public:
    enum Option : unsigned long
    {
        kMidLine = 0x1,
        kBisector1 = 0x10,
        kBisector2 = 0x100,
    };
    // Below this crossing angle (degrees), lines crossing outside both segments offer one bisector.
    static constexpr double kNarrowAngle = 10.0;

    CGEConstructObjectBisectorLine();
    explicit CGEConstructObjectBisectorLine(CLQGraphicObjectManager* manager);
    CGEConstructObjectBisectorLine(CGEConstructObjectBisectorLine& other);

    // Exactly two lines or distances: parallel 1; crossing outside both segments at below 10 degrees 16;
    // crossing otherwise 272; else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    int GetDeviceMinCount(int) override { return 4; }
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
