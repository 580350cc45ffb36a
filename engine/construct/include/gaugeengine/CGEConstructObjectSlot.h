#pragma once
// A slot fitted by the measured slot through grouped points as the rectangle construct groups them, or
// spanned by two circles or arcs (option 65536): their centres joined by straight sides at the mean of
// their radii. Stored as the measured slot, whose "Radius" keeps that mean.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectSlot.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectSlot : public CGEMeasureObjectSlot
{
public:
    enum Option : unsigned long
    {
        k5Points = 0x1,
        kMultiPoints = 0x10,
        kLine3Points = 0x100,
        kLineMultiPoints = 0x1000,
        kTwoCircles = 0x10000,
    };

    CGEConstructObjectSlot();
    explicit CGEConstructObjectSlot(CLQGraphicObjectManager* manager);
    CGEConstructObjectSlot(CGEConstructObjectSlot& other);

    // Exactly two circles or arcs: 65536; four or more measures: as the rectangle construct; else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    // Two circles: after the second centre the slot calculates, is finished, and group 1 stays current.
    int AddDevicePoint(LQPoint3D point, int group) override;
    // 1 for every group of two circles, and for the end arcs of five points or of a line and three points.
    int GetDeviceMinCount(int group) override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;

private:
    int IsTwoCircles();
};
