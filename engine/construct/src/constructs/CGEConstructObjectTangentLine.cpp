/*
 * Finds the tangent lines from a point to a circle, or those common to two circles, and reports
 * the one chosen by index. QueryCanConstruct can do a trial calculation that records which lines
 * exist and how many. AddMeasures stores one point or centre per group and the radii in m_radius,
 * and Calculate solves the same geometry again and starts its results at the chosen line.
 * Candidate lines travel as consecutive pairs of points in one flat array, so line i occupies
 * entries 2i and 2i + 1.
 */
#include <gaugeengine/CGEConstructObjectTangentLine.h>

#include "GEConstructFrame.h"
#include "GEConstructReferencePair.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryIntersect.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_TANGENT_LINE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectTangentLine(manager));
});

using O = CGEConstructObjectTangentLine;

// The names pair up by position with m_radius[0] and m_radius[1], and both Read and Write use
// them; reordering them would swap the radii of stored constructs.
const char* const kKeys[] = {"Radius1", "Radius2"};

bool isCircle(GEObjectType t) { return t == GEOBJECT_CIRCLE || t == GEOBJECT_ARC; }

// The lines of a common-tangent routine: only those that exist join the output.
int commonTangents(int count, const LQPoint3D (&q)[4], int one, int two, LQPoint3DArray& out)
{
    for (int i = 0; i < count && i < 2; ++i) {
        out.Add(q[2 * i]);
        out.Add(q[2 * i + 1]);
    }
    return count >= 2 ? two : (count == 1 ? one : 0);
}

} // namespace

CGEConstructObjectTangentLine::CGEConstructObjectTangentLine()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_TANGENT_LINE));
    CGEConstructObjectTangentLine::Initialize();
}

CGEConstructObjectTangentLine::CGEConstructObjectTangentLine(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_TANGENT_LINE));
    CGEConstructObjectTangentLine::Initialize();
}

CGEConstructObjectTangentLine::CGEConstructObjectTangentLine(CGEConstructObjectTangentLine& other)
    : CGEConstructObjectTangentLine(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectTangentLine::Initialize()
{
    SetMeasureStep(2);
    m_radius[0] = m_radius[1] = 0.0;
    CGEOptionDataTangentLine record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_TANGENT_LINE, false);
    return 1;
}

// Both supported kinds need a single position, the point itself or the centre; 0 marks a type that
// cannot take part.
int O::GetDeviceMinCount(GEObjectType type) { return type == GEOBJECT_POINT || isCircle(type) ? 1 : 0; }

int O::GetDeviceMinCount(int group)
{
    auto* option = dynamic_cast<CGEOptionDataTangentLine*>(GetOptionData());
    // Here -1 means the current step; after that, just groups 0 and 1 exist, and their types come
    // from the option record.
    if (group == -1)
        group = GetCurrentStep();
    if (!option || group < 0 || group > 1)
        return 0;
    return GetDeviceMinCount(option->GetObjectType(group));
}

// Appends at most one position. The radius is written for circles and arcs alone, so for a point
// the caller's value stays as it was. Nothing is appended when the measure cannot supply its
// position, which callers detect by the size of the array.
void O::AddMeasures(CGEMeasureBase* measure, LQPoint3DArray& points, double* radius)
{
    if (!measure)
        return;
    LQPoint3D p;
    const GEObjectType type = CGEHelper::GetObjectType(measure);
    if (type == GEOBJECT_POINT && measure->GetConstructPoint(&p))
        points.Add(p);
    else if (isCircle(type) && measure->GetConstructCenterPoint(&p)) {
        points.Add(p);
        *radius = measure->GetResultRadius();
    }
}

// Without a record this is a quick test on types. With one, it also fills in the option, the
// object types and the line count, and its answer then names the lines that were found, which may
// be 0 even for acceptable types.
int O::QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataTangentLine* record)
{
    if (measures.GetSize() != 2 || !measures[0] || !measures[1])
        return 0;
    const GEObjectType types[2] = {CGEHelper::GetObjectType(measures[0]),
                                   CGEHelper::GetObjectType(measures[1])};
    int points = 0, circles = 0;
    for (GEObjectType t : types) {
        points += t == GEOBJECT_POINT;
        circles += isCircle(t);
    }
    // Both measures must be a point or a circle, and two points are refused because they offer no
    // circle to touch.
    if (points + circles != 2 || points == 2)
        return 0;
    int answer = points ? kPointCircle : kTwoCircles;
    if (!record)
        return answer;
    record->SetOption(static_cast<unsigned long>(answer));
    LQPoint3DArray groups[2];
    double radius[2] = {};
    for (int i = 0; i < 2; ++i) {
        record->SetObjectType(types[i], i);
        AddMeasures(measures[i], groups[i], &radius[i]);
        // Leaving here keeps what was written to the record so far: the provisional option and the
        // types up to this measure.
        if (groups[i].GetSize() < GetDeviceMinCount(types[i]))
            return 0;
    }
    LQPoint3DArray found;
    // The provisional option is replaced by the lines that really exist. The mask matters for two
    // circles; the point and circle branch ignores it.
    answer = Calculate(groups[0], groups[1], types[0], types[1], found, radius, kTwoCircles);
    record->SetOption(static_cast<unsigned long>(answer));
    // Two points make one line, so eight points found are counted as 4.
    record->SetCount(static_cast<int>(found.GetSize() / 2));
    return answer;
}

// Appends internal tangents before external ones, and a line's index depends on that order. If
// both kinds give two lines, index 2 is the first external tangent, but with the external kind
// requested alone that same line has index 0.
int O::Calculate(const LQPoint3DArray& aIn, const LQPoint3DArray& bIn, GEObjectType ta, GEObjectType tb,
                 LQPoint3DArray& out, const double* radius, unsigned long mask)
{
    if (aIn.GetSize() < 1 || bIn.GetSize() < 1)
        return 0;
    LQPoint3D a = aIn[0], b = bIn[0];
    // The tangents are solved in the plane, so any height of the inputs is dropped.
    a.Z = b.Z = 0.0;
    // The point is passed first whichever way round the measures came, and the radius index
    // follows the circle's position.
    if (ta == GEOBJECT_POINT && isCircle(tb))
        return CalculatePointCircle(a, b, radius[1], out);
    if (tb == GEOBJECT_POINT && isCircle(ta))
        return CalculatePointCircle(b, a, radius[0], out);
    if (!isCircle(ta) || !isCircle(tb))
        return 0;
    int answer = 0;
    // Either flag of a pair requests both lines of that kind. Summing the answers works as a
    // combination of flags as long as the internal and external values share no bits.
    if (mask & (kInternalFirst | kInternalSecond))
        answer += CalculateInTangentCircleCircle(a, radius[0], b, radius[1], out);
    if (mask & (kExternalFirst | kExternalSecond))
        answer += CalculateExTangentCircleCircle(a, radius[0], b, radius[1], out);
    return answer;
}

int O::CalculatePointCircle(const LQPoint3D& point, const LQPoint3D& centre, double radius,
                            LQPoint3DArray& out)
{
    LQPoint3D t1, t2;
    const int count = GetTangentLinesFromCirclePoint(centre, radius, point, t1, t2);
    if (count < 1)
        return 0;
    const LQPoint3D from(point.X, point.Y, 0.0);
    // Each line runs from the given point to its touching point, so the start is repeated for the
    // second line.
    out.Add(from);
    out.Add(t1);
    if (count < 2)
        return kPointFirst;
    out.Add(from);
    out.Add(t2);
    return kPointFirst | kPointSecond;
}

int O::CalculateInTangentCircleCircle(const LQPoint3D& c1, double r1, const LQPoint3D& c2, double r2,
                                      LQPoint3DArray& out)
{
    LQPoint3D q[4];
    const int count = GetInternalTangentLinesFromTwoCircles(c1, r1, c2, r2, q[0], q[1], q[2], q[3]);
    return commonTangents(count, q, kInternalFirst, kInternalFirst | kInternalSecond, out);
}

int O::CalculateExTangentCircleCircle(const LQPoint3D& c1, double r1, const LQPoint3D& c2, double r2,
                                      LQPoint3DArray& out)
{
    LQPoint3D q[4];
    const int count = GetExteriorTangentLinesFromTwoCircles(c1, r1, c2, r2, q[0], q[1], q[2], q[3]);
    return commonTangents(count, q, kExternalFirst, kExternalFirst | kExternalSecond, out);
}

void O::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::TakeReferencePair<CGEOptionDataTangentLine>(
        *this, measures, [this](CGEMeasureBase* m, GEObjectType, int i, LQPoint3DArray& points) {
            // The index from TakeReferencePair ties each radius to its group, matching the way
            // Calculate hands m_radius and the groups on.
            AddMeasures(m, points, &m_radius[i]);
        });
}

int O::Calculate()
{
    CGEMeasureBase::Calculate();
    auto* option = dynamic_cast<CGEOptionDataTangentLine*>(GetOptionData());
    LQPoint3DArray a, b, found;
    if (!option || !GEConstructFrame::PlanePoints(*this, 0, 1, a) ||
        !GEConstructFrame::PlanePoints(*this, 1, 1, b))
        return GEConstructFrame::Fail(*this);
    // Index 1 skips the first two points and starts at entry 2, which needs at least four points
    // found.
    const INT_PTR skip = 2 * static_cast<INT_PTR>(option->GetIndex());
    // The index must name a line that was found.
    if (!Calculate(a, b, option->GetObjectType(0), option->GetObjectType(1), found, m_radius,
                   option->GetOption()) ||
        skip < 0 || skip + 2 > found.GetSize())
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    // The chosen line becomes results 0 and 1, and the lines found after it follow. With four
    // lines and index 1, entries 2 to 7 are added. The distance below relies on the chosen line
    // being first.
    for (INT_PTR i = skip; i < found.GetSize(); ++i)
        AddResultPoint(found[i]);
    SetResultDistance(GetDistance(CGEMeasureBase::GetResultPoint(0), CGEMeasureBase::GetResultPoint(1)));
    SetResultStraightness(0.0);
    return 1;
}

int O::Read(CLQArchiveElement* element)
{
    return GEConstructFrame::ReadValues(element, CGEMeasureArchive::Read(*this, *this, element, kArchiveName),
                                        GE_ARCHIVE_CONSTRUCT_TANGENT_LINE, kKeys, m_radius, 2);
}

int O::Write(CLQArchiveElement* element)
{
    return GEConstructFrame::WriteValues(element,
                                         CGEMeasureArchive::Write(*this, *this, element, kArchiveName),
                                         GE_ARCHIVE_CONSTRUCT_TANGENT_LINE, kKeys, m_radius, 2);
}

CLQGraphicObjectBase& O::operator=(CLQGraphicObjectBase& other)
{
    CGEMeasureObjectLine::operator=(other);
    // Without the radii a copy would keep the zeros from Initialize and could not reproduce the
    // tangents. Other classes have none to give, so the current values remain.
    if (auto* same = dynamic_cast<O*>(&other))
        m_radius[0] = same->m_radius[0], m_radius[1] = same->m_radius[1];
    return *this;
}

CGEMeasureBase& O::operator=(CGEMeasureBase& other)
{
    CGEMeasureObjectLine::operator=(other);
    // The measure overload repeats the copy because it does not pass through the one above.
    if (auto* same = dynamic_cast<O*>(&other))
        m_radius[0] = same->m_radius[0], m_radius[1] = same->m_radius[1];
    return *this;
}

CLQGraphicObjectBase* O::GetClone() { return new O(*this); }
