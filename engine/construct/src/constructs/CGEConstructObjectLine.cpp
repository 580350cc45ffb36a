/*
 * Builds a line out of measures that already exist: a fit through points or a polyline, a tangent
 * to a circle, or a perpendicular or parallel through a point. QueryCanConstruct derives the
 * possible options from the selected types, AddMeasures turns the measures into device points, and
 * Calculate works out the result from those points. The option record steers all three, and
 * m_radius carries the circle size from AddMeasures to Calculate and through the archive.
 */
#include <gaugeengine/CGEConstructObjectLine.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

#include <cmath>

namespace {

// Runs during static initialization, so the kind ID is tied to its creator before any explicit
// call into this class.
GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_LINE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectLine(manager));
});

// A distance has two ends just like a line, so both count as a line reference throughout.
bool isLine(GEObjectType type) { return type == GEOBJECT_LINE || type == GEOBJECT_DISTANCE; }

} // namespace

CGEConstructObjectLine::CGEConstructObjectLine()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_LINE));
    CGEConstructObjectLine::Initialize();
}

CGEConstructObjectLine::CGEConstructObjectLine(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_LINE));
    CGEConstructObjectLine::Initialize();
}

CGEConstructObjectLine::CGEConstructObjectLine(CGEConstructObjectLine& other)
    : CGEConstructObjectLine(other.GetGraphicManager())
{
    // Delegation has already set the shape and defaults, so this assignment must come last;
    // otherwise Initialize would reset the copied m_radius to 0.0.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectLine::Initialize()
{
    m_radius = 0.0;
    CGEOptionDataLine record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_LINE, false);
    return 1;
}

// Returns a mask of possible options, or 0 when the selection cannot form a line. An empty list
// matches no rule and also gives 0. The record is optional and is left untouched when the answer
// is 0.
int CGEConstructObjectLine::QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataLine* record)
{
    int points = 0, lines = 0, circles = 0, shapes = 0, polys = 0;
    for (CGEMeasureBase* m : measures) {
        // A null entry is mapped to GEOBJECT_NONE and so rejects the whole selection through the
        // default case.
        switch (m ? CGEHelper::GetObjectType(m) : GEOBJECT_NONE) {
        case GEOBJECT_POINT:
            ++points;
            break;
        case GEOBJECT_LINE:
        case GEOBJECT_DISTANCE:
            ++lines;
            break;
        case GEOBJECT_CIRCLE:
        case GEOBJECT_ARC:
            ++circles;
            break;
        case GEOBJECT_ELLIPSE:
        case GEOBJECT_RECTANGLE:
        case GEOBJECT_SLOT:
            // Counted but matched by no rule below, so a selection containing one of these yields
            // 0.
            ++shapes;
            break;
        case GEOBJECT_POLYLINE:
        case GEOBJECT_POLYGON:
            ++polys;
            break;
        default:
            return 0;
        }
    }
    const int total = static_cast<int>(measures.GetSize());
    int answer = 0;
    // Comparing with the total keeps mixtures out: three points give kFit, one point plus one line
    // gives both kPerpendicular and kParallel, and two points plus a line give 0.
    if (points >= 2 && points == total)
        answer = kFit;
    else if (points == 1 && lines == 1 && total == 2)
        answer = kPerpendicular | kParallel;
    else if (circles >= 1 && circles == total)
        answer = kTangent;
    else if (polys == 1 && total == 1)
        answer = kFit;
    if (record && answer) {
        record->SetOption(static_cast<unsigned long>(answer));
        // Two points define the line exactly, so multi mode is set only from three points on or
        // for a polyline or polygon.
        if (answer == kFit && (points > 2 || polys))
            record->SetMultiModes(1);
        if (answer == (kPerpendicular | kParallel)) {
            // Types are kept in selection order, because Calculate uses them to tell which group
            // holds the point.
            record->SetObjectType(CGEHelper::GetObjectType(measures[0]), 0);
            record->SetObjectType(CGEHelper::GetObjectType(measures[1]), 1);
        }
    }
    return answer;
}

void CGEConstructObjectLine::AddMeasures(CGEMeasurePtrArray& measures)
{
    auto* option = dynamic_cast<CGEOptionDataLine*>(GetOptionData());
    CGEMeasureBase* first = GEConstructFrame::FirstMeasure(measures);
    if (!option || !first) {
        GEConstructFrame::Fail(*this);
        return;
    }
    // The comparisons below test for equality, so a mask with both kPerpendicular and kParallel
    // set enters neither branch; a single option has to be chosen beforehand.
    const unsigned long value = option->GetOption();
    LQPoint3D p;
    if (value == kTangent) {
        // Only the first measure is used for a tangent, even if several circles were selected.
        if (first->GetConstructCenterPoint(&p)) {
            // The device points hold just the centre, so the radius has to be kept separately for
            // Calculate.
            m_radius = first->GetResultRadius();
            GEConstructFrame::AddPoint(*this, p);
        }
    } else if (value == kPerpendicular || value == kParallel) {
        SetMeasureStep(2);
        option->SetMeasureStep(2); // read back with both groups
        int index = 0;
        for (CGEMeasureBase* m : measures) {
            if (!m || index >= 2)
                continue;
            const GEObjectType type = CGEHelper::GetObjectType(m);
            // The type is stored before the points go in, since GetDeviceMinCount derives the size
            // of each group from it. Null entries do not use up an index.
            option->SetObjectType(type, index++);
            LQPoint3DArray ends;
            if (type == GEOBJECT_POINT && m->GetConstructPoint(&p))
                GEConstructFrame::AddPoint(*this, p);
            else if (isLine(type) && m->GetConstructLine(&ends))
                for (INT_PTR i = 0; i < ends.GetSize(); ++i)
                    GEConstructFrame::AddPoint(*this, ends[i]);
        }
    } else {
        // A single measure can only supply a fit through its own vertices; otherwise each measure
        // contributes one point.
        if (measures.GetSize() == 1) {
            LQPoint3DArray points;
            if (first->GetConstructPolyPoints(&points))
                for (INT_PTR i = 0; i < points.GetSize(); ++i)
                    GEConstructFrame::AddPoint(*this, points[i]);
        } else {
            for (CGEMeasureBase* m : measures)
                if (m && m->GetConstructPoint(&p))
                    GEConstructFrame::AddPoint(*this, p);
        }
        if (option->IsMultiModes())
            FinishMultiMode();
    }
    // Catches every branch above: a measure that could not deliver its geometry adds no points,
    // which leaves the object unfinished.
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectLine::GetDeviceMinCount(int group)
{
    auto* option = dynamic_cast<CGEOptionDataLine*>(GetOptionData());
    const unsigned long value = option ? option->GetOption() : 0;
    if (value == kTangent)
        return 1;
    if (value != kPerpendicular && value != kParallel)
        return CGEMeasureObjectLine::GetDeviceMinCount(group);
    // A negative group means the current step. With a point selected first and a line second,
    // group 0 needs 1 point and group 1 needs 2.
    const GEObjectType type = option->GetObjectType(group < 0 ? GetCurrentStep() : group);
    if (type == GEOBJECT_POINT)
        return 1;
    return isLine(type) ? 2 : 0;
}

int CGEConstructObjectLine::HasProfileOption()
{
    CGEOptionDataBase* option = GetOptionData();
    if (!option || option->GetOption() != kFit)
        return 0;
    return CGEMeasureObjectLine::HasProfileOption();
}

int CGEConstructObjectLine::Calculate()
{
    auto* option = dynamic_cast<CGEOptionDataLine*>(GetOptionData());
    // The comma expression still runs the base calculation, then returns the value of Fail.
    if (!option)
        return CGEMeasureBase::Calculate(), GEConstructFrame::Fail(*this);
    const unsigned long value = option->GetOption();
    if (value != kTangent && value != kPerpendicular && value != kParallel)
        return CGEMeasureObjectLine::Calculate();
    // Calls the root class directly, bypassing the line calculation of CGEMeasureObjectLine,
    // because the ends are constructed here instead of fitted.
    CGEMeasureBase::Calculate();
    if (value == kTangent) {
        LQPoint3DArray points;
        const double angle = option->GetTangentAngle();
        // A NaN or infinite angle is stopped here, before it can spread into the touch point and
        // both ends.
        if (!GEConstructFrame::PlanePoints(*this, 0, 1, points) || !std::isfinite(angle))
            return GEConstructFrame::Fail(*this);
        const LQPoint3D touch = GetPointFromCircle(points[0], m_radius, angle);
        LQPoint3D e0, e1;
        if (GetTangentLinesFromCircle(points[0], m_radius, touch, e0, e1) <= 0)
            return GEConstructFrame::Fail(*this);
        AddResultPoint(e0);
        AddResultPoint(e1);
    } else {
        const GEObjectType t0 = option->GetObjectType(0), t1 = option->GetObjectType(1);
        int done = 0;
        // The point may sit in either group, so the arguments are swapped to always pass the point
        // group first.
        if (t0 == GEOBJECT_POINT && isLine(t1))
            done = CalculatePointLine(0, 1, value);
        else if (isLine(t0) && t1 == GEOBJECT_POINT)
            done = CalculatePointLine(1, 0, value);
        if (!done)
            return GEConstructFrame::Fail(*this);
    }
    SetCalcFailed(0);
    // Must follow the adding of both result points, as the length is measured between them; ends
    // (0,0,0) and (3,4,0) give 5.
    SetResultDistance(GetDistance(CGEMeasureBase::GetResultPoint(0), CGEMeasureBase::GetResultPoint(1)));
    SetResultStraightness(0.0);
    return 1;
}

// Adds both ends only after the geometry succeeds, so a return of 0 leaves no partial result. For
// a perpendicular from (4,3) to the line (0,0)-(10,0), the ends are (4,3) and the foot (4,0).
int CGEConstructObjectLine::CalculatePointLine(int pointGroup, int lineGroup, unsigned long option)
{
    LQPoint3DArray point, line;
    if (!GEConstructFrame::PlanePoints(*this, pointGroup, 1, point) ||
        !GEConstructFrame::PlanePoints(*this, lineGroup, 2, line))
        return 0;
    LQPoint3D q0, q1;
    if (option == kPerpendicular) {
        if (GetPerpendicularPoint(line[0], line[1], point[0], q1) < 1)
            return 0;
        q0 = point[0];
    } else if (option != kParallel || GetParallelLines(line[0], line[1], point[0], q0, q1) < 1)
        return 0;
    AddResultPoint(q0);
    AddResultPoint(q1);
    return 1;
}

int CGEConstructObjectLine::Read(CLQArchiveElement* element)
{
    // The base read is an argument, so it completes before ReadRadius runs; Write keeps the same
    // order.
    return GEConstructFrame::ReadRadius(element, CGEMeasureArchive::Read(*this, *this, element, kArchiveName),
                                        GE_ARCHIVE_CONSTRUCT_LINE, m_radius);
}

int CGEConstructObjectLine::Write(CLQArchiveElement* element)
{
    return GEConstructFrame::WriteRadius(element,
                                         CGEMeasureArchive::Write(*this, *this, element, kArchiveName),
                                         GE_ARCHIVE_CONSTRUCT_LINE, m_radius);
}

CLQGraphicObjectBase& CGEConstructObjectLine::operator=(CLQGraphicObjectBase& other)
{
    CGEMeasureObjectLine::operator=(other);
    // Another kind of measure may be assigned too; it has no such radius, so the present value
    // stays.
    if (auto* same = dynamic_cast<CGEConstructObjectLine*>(&other))
        m_radius = same->m_radius;
    return *this;
}

CGEMeasureBase& CGEConstructObjectLine::operator=(CGEMeasureBase& other)
{
    CGEMeasureObjectLine::operator=(other);
    if (auto* same = dynamic_cast<CGEConstructObjectLine*>(&other))
        m_radius = same->m_radius;
    return *this;
}

CLQGraphicObjectBase* CGEConstructObjectLine::GetClone() { return new CGEConstructObjectLine(*this); }
