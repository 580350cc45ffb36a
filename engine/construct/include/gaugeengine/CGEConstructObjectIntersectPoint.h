#pragma once
// Where two elements cross: any two of line, distance, circle, arc (as its full circle), ellipse,
// rectangle, slot, polyline and polygon. All candidates are found in a fixed order; the construct keeps
// the one of its record's index as result point 0, the later ones behind it. Group i holds the construct
// points of reference i. Stored as the measured point plus a child "Construct Object Intersect Point"
// with the references' radii and angles.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPoint.h>
#include <gaugeengine/GEObjectType.h>

class CGEMeasurePtrArray;
class CGEOptionDataIntersectPoint;

class GAUGEENGINE_EXPORT CGEConstructObjectIntersectPoint : public CGEMeasureObjectPoint
{
public:
    CGEConstructObjectIntersectPoint();
    explicit CGEConstructObjectIntersectPoint(CLQGraphicObjectManager* manager);
    CGEConstructObjectIntersectPoint(CGEConstructObjectIntersectPoint& other);

    // 1 for exactly two elements of types 2 to 9 or 11; with a record also both must give their points
    // and cross: the types and the number of candidates go into the record.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataIntersectPoint* record);
    // Appends the measure's construct points for its type (a polyline's replace `points`) and stores its
    // values; nothing for a null measure or a getter that answers 0.
    static void AddMeasures(CGEMeasureBase* measure, LQPoint3DArray& points, double* radius, double* major,
                            double* minor, double* angle, double* start, double* end, double* sweep);
    // Construct points a type needs: line and distance 2, circle, ellipse and arc 1, rectangle and slot 4,
    // polyline and polygon 3, others 0.
    static int GetDeviceMinCount(GEObjectType type);
    // The crossings of a (type ta) and b (type tb), both taken in XY, appended to out; each value pointer
    // addresses a pair (0 for a, 1 for b). Nonzero when at least one point was found.
    static int Calculate(const LQPoint3DArray& a, const LQPoint3DArray& b, GEObjectType ta, GEObjectType tb,
                         LQPoint3DArray& out, const double* radius, const double* major, const double* minor,
                         const double* angle, const double* start, const double* end, const double* sweep);

    // The pair routines: a line is two points, a circle its centre array and radius, an ellipse its
    // centre array, major and minor radius and angle, the others their point arrays (a slot's radius is
    // not used). Each appends and answers nonzero on success.
    static int CalculateLineLine(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out);
    static int CalculateLineCircle(const LQPoint3DArray& l, const LQPoint3DArray& c, double r,
                                   LQPoint3DArray& out);
    static int CalculateLineEllipse(const LQPoint3DArray& l, const LQPoint3DArray& c, double major,
                                    double minor, double angle, LQPoint3DArray& out);
    static int CalculateLineRectangle(const LQPoint3DArray& l, const LQPoint3DArray& rect,
                                      LQPoint3DArray& out);
    static int CalculateLineSlot(const LQPoint3DArray& l, const LQPoint3DArray& slot, double r,
                                 LQPoint3DArray& out);
    static int CalculateLinePolyline(const LQPoint3DArray& l, const LQPoint3DArray& poly,
                                     LQPoint3DArray& out);
    static int CalculateLinePolygon(const LQPoint3DArray& l, const LQPoint3DArray& poly, LQPoint3DArray& out);
    static int CalculateCircleCircle(const LQPoint3DArray& c1, double r1, const LQPoint3DArray& c2, double r2,
                                     LQPoint3DArray& out);
    static int CalculateCircleEllipse(const LQPoint3DArray& c, double r, const LQPoint3DArray& e,
                                      double major, double minor, double angle, LQPoint3DArray& out);
    static int CalculateCircleRectangle(const LQPoint3DArray& c, double r, const LQPoint3DArray& rect,
                                        LQPoint3DArray& out);
    static int CalculateCircleSlot(const LQPoint3DArray& c, double r, const LQPoint3DArray& slot, double sr,
                                   LQPoint3DArray& out);
    static int CalculateCirclePolyline(const LQPoint3DArray& c, double r, const LQPoint3DArray& poly,
                                       LQPoint3DArray& out);
    static int CalculateCirclePolygon(const LQPoint3DArray& c, double r, const LQPoint3DArray& poly,
                                      LQPoint3DArray& out);
    static int CalculateEllipseEllipse(const LQPoint3DArray& c1, double major1, double minor1, double angle1,
                                       const LQPoint3DArray& c2, double major2, double minor2, double angle2,
                                       LQPoint3DArray& out);
    static int CalculateEllipseRectangle(const LQPoint3DArray& c, double major, double minor, double angle,
                                         const LQPoint3DArray& rect, LQPoint3DArray& out);
    static int CalculateEllipseSlot(const LQPoint3DArray& c, double major, double minor, double angle,
                                    const LQPoint3DArray& slot, double sr, LQPoint3DArray& out);
    static int CalculateEllipsePolyline(const LQPoint3DArray& c, double major, double minor, double angle,
                                        const LQPoint3DArray& poly, LQPoint3DArray& out);
    static int CalculateEllipsePolygon(const LQPoint3DArray& c, double major, double minor, double angle,
                                       const LQPoint3DArray& poly, LQPoint3DArray& out);
    static int CalculateRectangleRectangle(const LQPoint3DArray& a, const LQPoint3DArray& b,
                                           LQPoint3DArray& out);
    static int CalculateRectangleSlot(const LQPoint3DArray& rect, const LQPoint3DArray& slot, double sr,
                                      LQPoint3DArray& out);
    static int CalculateRectanglePolyline(const LQPoint3DArray& rect, const LQPoint3DArray& poly,
                                          LQPoint3DArray& out);
    static int CalculateRectanglePolygon(const LQPoint3DArray& rect, const LQPoint3DArray& poly,
                                         LQPoint3DArray& out);
    static int CalculateSlotSlot(const LQPoint3DArray& a, double ra, const LQPoint3DArray& b, double rb,
                                 LQPoint3DArray& out);
    static int CalculateSlotPolyline(const LQPoint3DArray& slot, double sr, const LQPoint3DArray& poly,
                                     LQPoint3DArray& out);
    static int CalculateSlotPolygon(const LQPoint3DArray& slot, double sr, const LQPoint3DArray& poly,
                                    LQPoint3DArray& out);
    static int CalculatePolylinePolyline(const LQPoint3DArray& a, const LQPoint3DArray& b,
                                         LQPoint3DArray& out);
    static int CalculatePolylinePolygon(const LQPoint3DArray& polyline, const LQPoint3DArray& polygon,
                                        LQPoint3DArray& out);
    static int CalculatePolygonPolygon(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out);

protected:
    int Initialize() override;
    int Calculate() override;

public:
    using CGEMeasureObjectPoint::Calculate;
    // The minimum of the type the record holds for the group (-1: the current one); 0 without record.
    int GetDeviceMinCount(int group) override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    // 0 when the point's element or the child (or one of its values) is missing.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    // The references' values, index 0 the first: radius, major, minor, angle, start, end, sweep.
    enum Value
    {
        kRadius,
        kMajor,
        kMinor,
        kAngle,
        kStart,
        kEnd,
        kSweep,
        kValueCount
    };
    double GetValue(Value value, int reference) const { return m_values[value][reference & 1]; }

private:
    void CopyValues(CGEConstructObjectIntersectPoint& other);

    double m_values[kValueCount][2] = {};
};
