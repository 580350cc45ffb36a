#pragma once
// A line tangent to a circle (an arc counts as its circle): from a point to its touching point, or common
// to two circles. The option bit names the family, the record's index the line within it (0-based); the
// chosen line's two points lead the result points. Stored as the measured line plus a child
// "Construct Object Tangent Line" with the radii "Radius1" and "Radius2".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectLine.h>
#include <gaugeengine/GEObjectType.h>

class CGEMeasurePtrArray;
class CGEOptionDataTangentLine;

class GAUGEENGINE_EXPORT CGEConstructObjectTangentLine : public CGEMeasureObjectLine
{
public:
    enum Option : unsigned long
    {
        kPointFirst = 0x1,
        kPointSecond = 0x10,
        kInternalFirst = 0x100,
        kInternalSecond = 0x1000,
        kExternalFirst = 0x10000,
        kExternalSecond = 0x100000,
        kPointCircle = kPointFirst | kPointSecond,
        kTwoCircles = kInternalFirst | kInternalSecond | kExternalFirst | kExternalSecond,
    };

    CGEConstructObjectTangentLine();
    explicit CGEConstructObjectTangentLine(CLQGraphicObjectManager* manager);
    CGEConstructObjectTangentLine(CGEConstructObjectTangentLine& other);

    // Exactly two elements, points, circles or arcs: a point and a circle 17, two circles 1118464. With a
    // record the answer is what the geometry gives (the bits of the tangents found), and the record takes
    // it, the types and the number of lines.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataTangentLine* record);
    // The lines' points (two per line) appended to out; the bits of the lines found, 0 for none.
    static int Calculate(const LQPoint3DArray& a, const LQPoint3DArray& b, GEObjectType ta, GEObjectType tb,
                         LQPoint3DArray& out, const double* radius, unsigned long mask);
    // From the point to each touching point: 1 for one line, 17 for two.
    static int CalculatePointCircle(const LQPoint3D& point, const LQPoint3D& centre, double radius,
                                    LQPoint3DArray& out);
    // The common tangents crossing between the circles: 256 for one line, 4352 for two.
    static int CalculateInTangentCircleCircle(const LQPoint3D& c1, double r1, const LQPoint3D& c2, double r2,
                                              LQPoint3DArray& out);
    // Those keeping both circles on one side: 65536 for one line (touching inside), 1114112 for two.
    static int CalculateExTangentCircleCircle(const LQPoint3D& c1, double r1, const LQPoint3D& c2, double r2,
                                              LQPoint3DArray& out);
    // A point's construct point, or a circle's or arc's centre with its radius; nothing otherwise.
    static void AddMeasures(CGEMeasureBase* measure, LQPoint3DArray& points, double* radius);
    // 1 for point, circle and arc, else 0.
    static int GetDeviceMinCount(GEObjectType type);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    using CGEMeasureObjectLine::Calculate;
    int GetDeviceMinCount(int group) override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    // 0 when the line's element or the child (or a radius) is missing.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    double GetRadius(int reference) const { return m_radius[reference & 1]; }

private:
    double m_radius[2] = {};
};
