/*
 * Measures the distance between two references such as points, lines, circles or other shapes with
 * a centre. Each reference fills its own point group, and a circle or arc also leaves its radius
 * in m_radius under the same index. Calculate picks a helper by the two types in the option data;
 * the helper adds two result points, from which the distance and its X and Y difference are taken.
 * Most of the remaining methods serve those two points as a line for drawing, further constructs
 * and export. The radii are archived and copied with the object because Calculate cannot derive
 * them from the stored points.
 */
#include <gaugeengine/CGEConstructObjectDistance.h>

#include "GEConstructFrame.h"
#include "GEConstructReferencePair.h"
#include "GEConstructLineKinds.h"

#include <gaugeengine/CGEConstructObjectDistanceEx.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEResultDiff.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqmath/Geometry3D.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryIntersect.h>

#include <algorithm>
#include <cmath>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_DISTANCE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectDistance(manager));
});

using O = CGEConstructObjectDistance;

// Points closer than this (relative) are one place: fitted centres differ in their last digits.
constexpr double kSamePlace = 1e-9;

// A distance counts as a line because it too has two ends; GetConstructLine below supplies them.
bool isLine(GEObjectType t) { return t == GEOBJECT_LINE || t == GEOBJECT_DISTANCE; }
bool isCircle(GEObjectType t) { return t == GEOBJECT_CIRCLE || t == GEOBJECT_ARC; }
// The range tests here and further down depend on the order of the GEObjectType values, so a new
// type must be placed with care.
bool isShape(GEObjectType t) { return t >= GEOBJECT_ELLIPSE && t <= GEOBJECT_PLANE && t != GEOBJECT_ARC; }

// The construct points of a reference by its type; the radius of a circle or arc.
void takePoints(CGEMeasureBase* m, GEObjectType type, LQPoint3DArray& points, double& radius)
{
    LQPoint3D p;
    if (type == GEOBJECT_POINT) {
        if (m->GetConstructPoint(&p))
            points.Add(p);
    } else if (isLine(type)) {
        m->GetConstructLine(&points);
    } else if (isCircle(type)) {
        if (m->GetConstructCenterPoint(&p))
            points.Add(p);
        radius = m->GetResultRadius();
    } else if (type > GEOBJECT_NONE && type <= GEOBJECT_PLANE) {
        if (m->GetConstructCenterPoint(&p))
            points.Add(p);
    }
}

// Of the two, the nearer to p (ties to the second) or the farther (ties to the second).
LQPoint3D pick(const LQPoint3D& x1, const LQPoint3D& x2, const LQPoint3D& p, bool nearer)
{
    const double d1 = GetDistanceXY(x1, p), d2 = GetDistanceXY(x2, p);
    return (nearer ? d2 <= d1 : d2 >= d1) ? x2 : x1;
}

} // namespace

CGEConstructObjectDistance::CGEConstructObjectDistance() : CGEConstructObjectDistance(nullptr) {}

CGEConstructObjectDistance::CGEConstructObjectDistance(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_DISTANCE));
    // The object is measure and graphic line in one, so it names itself as its own graphic object.
    SetGraphicObject(this);
    CGEConstructObjectDistance::Initialize();
}

// The assignment goes through the CLQGraphicObjectBase overload below, which copies the graphic
// part, the measure part and the radii.
CGEConstructObjectDistance::CGEConstructObjectDistance(CGEConstructObjectDistance& other)
    : CGEConstructObjectDistance(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectDistance::Initialize()
{
    CLQGraphicObjectLine::Initialize();
    GEConstructLineKinds::InitializeShape(*this, true, true);
    // Two steps, one per reference; they match the groups 0 and 1 that Calculate reads.
    SetMeasureStep(2);
    GetResults().Add(new CGEResultLength(CLQGUID(GEID_RESULT_DISTANCE), this));
    GetResults().Add(new CGEResultDiff(CLQGUID(GEID_RESULT_DISTANCE_DIFFERENCE), this));
    m_radius[0] = m_radius[1] = 0.0;
    CGEOptionDataDistance record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_DISTANCE, false);
    return 1;
}

// Without a record any two supported types are answered with kAll and the geometry is not looked
// at. With a record the types are stored and the answer is narrowed to the distances that make
// sense for the pair.
int O::QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataDistance* record)
{
    if (measures.GetSize() != 2 || !measures[0] || !measures[1])
        return 0;
    const GEObjectType t[2] = {CGEHelper::GetObjectType(measures[0]), CGEHelper::GetObjectType(measures[1])};
    for (GEObjectType type : t)
        if (type < GEOBJECT_POINT || type > GEOBJECT_DISTANCE)
            return 0;
    if (!record)
        return kAll;
    // Stored before the pair is judged, so the line-line query receives a record that already
    // holds both types. GetDeviceMinCount and Calculate later depend on the same two entries.
    record->SetObjectType(t[0], 0);
    record->SetObjectType(t[1], 1);
    LQPoint3D c[2];
    const bool centres =
        measures[0]->GetConstructCenterPoint(&c[0]) && measures[1]->GetConstructCenterPoint(&c[1]);
    int answer = kAll;
    if (isShape(t[0]) && isShape(t[1]) && centres)
        answer = kCentre;
    else if (isLine(t[0]) && isLine(t[1]))
        return CGEConstructObjectDistanceEx::QueryCanConstruct(measures, record);
    else if (!isCircle(t[0]) && !isCircle(t[1]))
        answer = kCentre;
    else if (centres &&
             GetDistanceXY(c[0], c[1]) <= kSamePlace * std::max({1.0, std::fabs(c[0].X), std::fabs(c[0].Y)}))
        answer = kCentre; // concentric: only the centre distance is a distance
    record->SetOption(static_cast<unsigned long>(answer));
    return answer;
}

int O::GetDeviceMinCount(int group)
{
    auto* option = dynamic_cast<CGEOptionDataDistance*>(GetOptionData());
    // A group of -1 stands for the current step. A line needs its two ends, every other supported
    // type one point; a group other than 0 or 1 needs none.
    if (group == -1)
        group = GetCurrentStep();
    if (!option || group < 0 || group > 1)
        return 0;
    const GEObjectType t = option->GetObjectType(group);
    if (isLine(t))
        return 2;
    return t >= GEOBJECT_POINT && t <= GEOBJECT_PLANE ? 1 : 0;
}

void O::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::TakeReferencePair<CGEOptionDataDistance>(
        *this, measures, [this](CGEMeasureBase* m, GEObjectType type, int i, LQPoint3DArray& points) {
            // The radius goes to the slot of its reference, so m_radius[i] belongs to point group
            // i.
            takePoints(m, type, points, m_radius[i]);
        });
}

int O::Calculate()
{
    CGEMeasureBase::Calculate();
    auto* option = dynamic_cast<CGEOptionDataDistance*>(GetOptionData());
    LQPoint3DArray g0, g1;
    if (!option || !GEConstructFrame::PlanePoints(*this, 0, 1, g0) ||
        !GEConstructFrame::PlanePoints(*this, 1, 1, g1))
        return GEConstructFrame::Fail(*this);
    const GEObjectType t1 = option->GetObjectType(0), t2 = option->GetObjectType(1);
    if (t1 < GEOBJECT_POINT || t1 > GEOBJECT_DISTANCE || t2 < GEOBJECT_POINT || t2 > GEOBJECT_DISTANCE)
        return GEConstructFrame::Fail(*this);
    int done = 0;
    // The pairs are sorted so that each helper sees its arguments in a fixed order: a line before
    // a circle, a point before a line or circle. The result points follow the helper and not the
    // selection, so for a line and then a point the first result is still the point.
    if (isLine(t1)) {
        // Two lines have no calculation in this class and end in failure below.
        if (isLine(t2))
            done = 0;
        else if (isCircle(t2))
            done = CalculateLineCircle(g0, g1, m_radius[1]);
        else
            done = CalculatePointLine(g1, g0);
    } else if (isCircle(t1)) {
        if (isLine(t2))
            done = CalculateLineCircle(g1, g0, m_radius[0]);
        else if (isCircle(t2))
            done = CalculateCircleCircle(g0, m_radius[0], g1, m_radius[1]);
        else
            done = CalculatePointCircle(g1, g0, m_radius[0]);
    } else if (isLine(t2)) {
        done = CalculatePointLine(g0, g1);
    } else if (isCircle(t2)) {
        done = CalculatePointCircle(g0, g1, m_radius[1]);
    } else {
        done = CalculatePointPoint(g0, g1);
    }
    // Two result points are needed for the values below, so a helper's success alone is not
    // enough.
    if (!done || GetResultPointCount() < 2)
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    const LQPoint3D p0 = CGEMeasureBase::GetResultPoint(0), p1 = CGEMeasureBase::GetResultPoint(1);
    SetResultDistance(GetDistance(p0, p1));
    SetResultDistanceDiff(GetDifferenceXY(p0, p1));
    return 1;
}

// Also serves shapes other than circles, arcs and lines, since takePoints has reduced them to
// their centre.
int O::CalculatePointPoint(const LQPoint3DArray& a, const LQPoint3DArray& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0;
    AddResultPoint(a[0]);
    AddResultPoint(b[0]);
    return 1;
}

// The point comes first in the results, the foot of its perpendicular second.
int O::CalculatePointLine(const LQPoint3DArray& point, const LQPoint3DArray& line)
{
    LQPoint3D foot;
    if (point.IsEmpty() || line.GetSize() < 2 || GetPerpendicularPoint(line[0], line[1], point[0], foot) < 1)
        return 0;
    AddResultPoint(point[0]);
    AddResultPoint(foot);
    return 1;
}

// The circle is cut by the line from the point through its centre, and the option chooses between
// the cuts. For centre (0,0), radius 5 and point (8,0) the cuts are (5,0) and (-5,0), so the
// minimum is 3, the maximum 13 and the centre distance 8.
int O::CalculatePointCircle(const LQPoint3DArray& point, const LQPoint3DArray& centre, double radius)
{
    if (point.IsEmpty() || centre.IsEmpty())
        return 0;
    const unsigned long option = GetOptionData() ? GetOptionData()->GetOption() : 0;
    LQPoint3D chosen = centre[0];
    if (option == kMinimum || option == kMaximum) {
        LQPoint3D x1, x2;
        if (GetIntersectingPointFromCircleLine(centre[0], radius, point[0], centre[0], x1, x2) < 1)
            return 0;
        chosen = pick(x1, x2, point[0], option == kMinimum);
    } else if (option != kCentre) {
        return 0;
    }
    AddResultPoint(point[0]);
    AddResultPoint(chosen);
    return 1;
}

// Measured along the perpendicular from the centre to the line. For the X axis, centre (0,8) and
// radius 5 the foot is (0,0) and the cuts are (0,3) and (0,13): minimum 3, maximum 13, centre
// distance 8.
int O::CalculateLineCircle(const LQPoint3DArray& line, const LQPoint3DArray& centre, double radius)
{
    LQPoint3D foot;
    if (line.GetSize() < 2 || centre.IsEmpty() ||
        GetPerpendicularPoint(line[0], line[1], centre[0], foot) <= 0)
        return 0;
    const unsigned long option = GetOptionData() ? GetOptionData()->GetOption() : 0;
    LQPoint3D chosen = centre[0];
    if (option == kMinimum || option == kMaximum) {
        LQPoint3D x1, x2;
        // A line through the centre leaves no direction from the foot.
        if (GetDistanceXY(foot, centre[0]) <= kSamePlace * std::max(1.0, radius) ||
            GetIntersectingPointFromCircleLine(centre[0], radius, foot, centre[0], x1, x2) != 2)
            return 0;
        chosen = pick(x1, x2, foot, option == kMinimum);
    } else if (option != kCentre) {
        return 0;
    }
    AddResultPoint(foot);
    AddResultPoint(chosen);
    return 1;
}

// Both circles are cut by the line through their centres, and each takes the cut nearer to or
// farther from the other's centre. Centres at 0 and 20 with radii 5 and 3 give 5 and 17 for the
// minimum, distance 12, and -5 and 23 for the maximum, distance 28. Overlapping circles still give
// a positive length: radii 15 and 10 yield 15 and 10, distance 5.
int O::CalculateCircleCircle(const LQPoint3DArray& c1, double r1, const LQPoint3DArray& c2, double r2)
{
    if (c1.IsEmpty() || c2.IsEmpty())
        return 0;
    const unsigned long option = GetOptionData() ? GetOptionData()->GetOption() : 0;
    LQPoint3D p0 = c1[0], p1 = c2[0];
    if (option == kMinimum || option == kMaximum) {
        LQPoint3D x1, x2, y1, y2;
        // Both circles must be cut twice, as pick compares two real candidates.
        if (GetIntersectingPointFromCircleLine(c1[0], r1, c1[0], c2[0], x1, x2) != 2 ||
            GetIntersectingPointFromCircleLine(c2[0], r2, c1[0], c2[0], y1, y2) != 2)
            return 0;
        p0 = pick(x1, x2, c2[0], option == kMinimum);
        p1 = pick(y1, y2, c1[0], option == kMinimum);
    } else if (option != kCentre) {
        return 0;
    }
    AddResultPoint(p0);
    AddResultPoint(p1);
    return 1;
}

// Only the segment b limits the crossing; it may lie beyond the ends of a0 and a1. x is written on
// success alone, so the caller's value survives a miss.
int O::HasIntersectPoint(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                         LQPoint3D& x)
{
    LQPoint3D found;
    if (GetIntersectingPoint(a0, a1, b0, b1, found) <= 0 || !PtInLine(found, b0, b1))
        return 0;
    x = found;
    return 1;
}

int O::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    // The finishing step runs only after the base calculation has succeeded.
    GEConstructLineKinds::FinishDistanceCalculate(*this, flags, true);
    return 1;
}

void O::ResetDrawPoints() { GEConstructLineKinds::ResetDrawPoints(*this, 2); }

void O::GetResultPoints(LQPoint3DArray& points) { GEConstructLineKinds::FlatResultPoints(*this, 2, points); }

void O::SetDevicePoints(LQPoint3DArray& points)
{
    GEConstructLineKinds::SetGroupPoints(*this, points);
    SetDeviceMinCount(static_cast<int>(points.GetSize()), 0);
}

// A null point only asks whether a result exists. The ratio must be finite, but it is not limited
// to the range from 0 to 1 here.
int O::GetConstructSegmentPoint(LQPoint3D* point, double ratio)
{
    if (GetResultPointCount() < 2 || !std::isfinite(ratio))
        return 0;
    if (point)
        *point = GetSegmentPoint(CGEMeasureBase::GetResultPoint(0), CGEMeasureBase::GetResultPoint(1), ratio);
    return 1;
}

int O::GetConstructLine(LQPoint3DArray* points)
{
    if (GetResultPointCount() < 2)
        return 0;
    // The ends are appended and not assigned, so a caller that expects exactly two must pass an
    // empty array.
    if (points) {
        points->Add(CGEMeasureBase::GetResultPoint(0));
        points->Add(CGEMeasureBase::GetResultPoint(1));
    }
    return 1;
}

GE_DEFINE_DISTANCE_KIND_RESULTS(CGEConstructObjectDistance)

CLQGraphicObjectBase* O::GetGraphicClone(CLQGraphicObjectManager* target)
{
    return GEConstructLineKinds::GraphicClone(*this, new CLQGraphicObjectLine(target), 2, target);
}

int O::GetBoundRect(LQRectF& rect, int nested)
{
    // Until creation is complete the bounds come from the device points.
    return IsCreatingComplete() ? CLQGraphicObjectBase::GetBoundRect(rect, nested) : GetDeviceBoundRect(rect);
}

int O::Read(CLQArchiveElement* element)
{
    CLQArchiveElement* child = CGEMeasureArchive::Read(*this, *this, element, GE_ARCHIVE_CONSTRUCT_DISTANCE);
    // Both radii are read into locals first, so a missing attribute leaves the members unchanged.
    // The names must match those used in Write.
    double r[2] = {};
    if (!child || !ReadArchiveAttribute(child, "Radius1", r[0]) ||
        !ReadArchiveAttribute(child, "Radius2", r[1]))
        return 0;
    m_radius[0] = r[0];
    m_radius[1] = r[1];
    return 1;
}

int O::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* child = CGEMeasureArchive::Write(*this, *this, element, GE_ARCHIVE_CONSTRUCT_DISTANCE);
    return child && WriteArchiveAttribute(child, "Radius1", m_radius[0]) &&
                   WriteArchiveAttribute(child, "Radius2", m_radius[1])
               ? 1
               : 0;
}

void* O::WriteDXF(void* model, void* layer)
{
    return GEConstructLineKinds::WriteLineDXF(*this, model, layer, "Distance",
                                              GEConstructLineKinds::kDXFByLayer, false);
}

CLQGraphicObjectBase& O::operator=(CLQGraphicObjectBase& other)
{
    if (&other == this)
        return *this;
    // The qualified call runs the base part only; the measure side and the radii have to be copied
    // separately.
    CLQGraphicObjectBase::operator=(other);
    if (auto* measure = dynamic_cast<CGEMeasureBase*>(&other))
        CGEMeasureBase::operator=(*measure);
    // A source of another class has no radii to give, so the present ones are kept.
    if (auto* same = dynamic_cast<O*>(&other))
        m_radius[0] = same->m_radius[0], m_radius[1] = same->m_radius[1];
    return *this;
}

// Entered when the object is assigned as a measure: the measure part and the radii are copied
// here, without a call to the graphic assignment.
CGEMeasureBase& O::operator=(CGEMeasureBase& other)
{
    if (&other == this)
        return *this;
    CGEMeasureBase::operator=(other);
    if (auto* same = dynamic_cast<O*>(&other))
        m_radius[0] = same->m_radius[0], m_radius[1] = same->m_radius[1];
    return *this;
}

CLQGraphicObjectBase* O::GetClone() { return new O(*this); }
