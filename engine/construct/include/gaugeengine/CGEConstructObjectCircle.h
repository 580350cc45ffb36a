#pragma once
// A constructed circle: fitted through points (option 1), the circumscribed (16), inscribed (256) or an
// escribed circle (65536, 1048576, 16777216: the one beyond line 1, 2 or 3) of three lines, the circle
// through a rectangle's corners (4096), or the largest circle inside the convex polygon that four or more
// lines enclose (268435456).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectCircle.h>

class CGEMeasurePtrArray;
class CGEOptionDataBase;

class GAUGEENGINE_EXPORT CGEConstructObjectCircle : public CGEMeasureObjectCircle
{
public:
    enum Option : unsigned long
    {
        kFit = 0x1,
        kCircumscribed = 0x10,
        kInscribed = 0x100,
        kRectangle = 0x1000,
        kEscribed1 = 0x10000,
        kEscribed2 = 0x100000,
        kEscribed3 = 0x1000000,
        kLargestInscribed = 0x10000000,
        // What three lines offer.
        kThreeLines = kCircumscribed | kInscribed | kEscribed1 | kEscribed2 | kEscribed3,
    };

    CGEConstructObjectCircle();
    explicit CGEConstructObjectCircle(CLQGraphicObjectManager* manager);
    CGEConstructObjectCircle(CGEConstructObjectCircle& other);

    // One rectangle: 4096; one polyline or polygon: 1 (multi mode); three or more points and lines only:
    // three or more points 1 (multi mode above three), three lines 17891600, four or more lines
    // 268435456; else 0. The record, when given, takes the answer as its option.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataBase* record = nullptr);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    CLQGraphicObjectBase* GetClone() override;
    int GetDeviceMinCount(int group) override;
    int HasProfileOption() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;

    // Radius, diameter, area, circumference, circular-mil area, circularity and profile of a circle of
    // radius r; the circle family's constructs share them.
    static void SetCircleResults(CGEMeasureObjectCircle& circle, double r, const LQSizeD& profile);
};
