#pragma once
// The piece of line that joins one of two selected lines to their crossing: from the crossing to the
// nearer end of the line that does not hold it, or, when neither holds it, from the nearer end of the
// first (option 0x100) or second (0x1000) line to the crossing. Its length is the distance result.
// Stored as the measured line.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectLine.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectAttachLine : public CGEMeasureObjectLine
{
public:
    enum Option : unsigned long
    {
        kAttachFirst = 0x100,
        kAttachSecond = 0x1000,
    };

    CGEConstructObjectAttachLine();
    explicit CGEConstructObjectAttachLine(CLQGraphicObjectManager* manager);
    CGEConstructObjectAttachLine(CGEConstructObjectAttachLine& other);

    // Exactly two measured lines (object type 2) that cross: the crossing on both segments 0, on one
    // 0x100, on neither 0x1100; parallel lines or anything else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;
    // Fails for parallel lines, without a record, and for a crossing on neither segment with an option
    // other than 0x100 or 0x1000.
    int Calculate() override;

public:
    int GetDeviceMinCount(int) override { return 4; }
    CLQGraphicObjectBase* GetClone() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
};
