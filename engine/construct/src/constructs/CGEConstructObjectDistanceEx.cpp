/*
 * Measures the distance between two reference lines and keeps three points for drawing it: an end
 * on each line and the middle between them. AddMeasures gathers the line ends of each reference
 * into its own point group, and Calculate reads two plane points from group 0 and two from group
 * 1. The lines are then classed as parallel or crossing, and any other class fails. The drawing,
 * export and clone methods work from the three stored points, so their number and order must agree
 * with what Calculate adds.
 */
#include <gaugeengine/CGEConstructObjectDistanceEx.h>

#include "GEConstructFrame.h"
#include "GEConstructReferencePair.h"
#include "GEConstructLineKinds.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEResultDiff.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryIntersect.h>

namespace {

// Registers the creator while static objects are built. The cast makes the lambda return the
// graphic base pointer rather than a pointer to this class.
GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_DISTANCE_EX, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectDistanceEx(manager));
});

using O = CGEConstructObjectDistanceEx;

// Drops Z and narrows to float, so the class of two lines depends on X and Y alone.
LQPointF flat(const LQPoint3D& p) { return LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)); }

// The kind of two lines, judged in single precision as the bisector previews do.
int lineType(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1)
{
    LQPointF x;
    // The point written to x is not used; the callers need the class of the pair alone.
    return GetAngleBisectorLineType(flat(a0), flat(a1), flat(b0), flat(b1), x);
}

} // namespace

CGEConstructObjectDistanceEx::CGEConstructObjectDistanceEx() : CGEConstructObjectDistanceEx(nullptr) {}

CGEConstructObjectDistanceEx::CGEConstructObjectDistanceEx(CLQGraphicObjectManager* manager)
    : CGEGraphicObject2LinesEx(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_DISTANCE_EX));
    // The object is a measure and a graphic at once, so it is set as its own graphic object.
    SetGraphicObject(this);
    CGEConstructObjectDistanceEx::Initialize();
}

CGEConstructObjectDistanceEx::CGEConstructObjectDistanceEx(CGEConstructObjectDistanceEx& other)
    : CGEConstructObjectDistanceEx(other.GetGraphicManager())
{
    // The delegated constructor has already run Initialize, so this assignment replaces defaults.
    // The cast picks the overload that copies both the graphic and the measure side.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectDistanceEx::Initialize()
{
    CGEGraphicObject2LinesEx::Initialize();
    GEConstructLineKinds::InitializeShape(*this, false, false);
    SetMeasureStep(2);
    // Two points for each of the two groups, the same number Calculate asks for per group.
    SetDeviceMinCount(2, 0);
    SetDeviceMinCount(2, 1);
    GetResults().Add(new CGEResultLength(CLQGUID(GEID_RESULT_DISTANCE), this));
    GetResults().Add(new CGEResultDiff(CLQGUID(GEID_RESULT_DISTANCE_DIFFERENCE), this));
    CGEOptionDataDistance record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_DISTANCE_EX, false);
    return 1;
}

// Answers kParallel or kCrossing for two usable lines and 0 otherwise. The ends of all non-null
// measures run into one array, of which the first four points are judged.
int O::QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataDistance* record)
{
    LQPoint3DArray ends;
    for (CGEMeasureBase* m : measures)
        if (m)
            m->GetConstructLine(&ends);
    // This early exit leaves the record as it was, while a pair of another class further down
    // writes 0 into it.
    if (ends.GetSize() < 4)
        return 0;
    int answer = 0;
    switch (lineType(ends[0], ends[1], ends[2], ends[3])) {
    case LQBLT_PARALLEL:
        answer = kParallel;
        break;
    case LQBLT_CROSSING:
        answer = kCrossing;
        break;
    default:
        break;
    }
    if (record)
        record->SetOption(static_cast<unsigned long>(answer));
    return answer;
}

void O::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::TakeReferencePair<CGEOptionDataDistance>(
        *this, measures,
        [](CGEMeasureBase* m, GEObjectType, int, LQPoint3DArray& points) { m->GetConstructLine(&points); });
}

int O::Calculate()
{
    CGEMeasureBase::Calculate();
    auto* option = dynamic_cast<CGEOptionDataDistance*>(GetOptionData());
    LQPoint3DArray A, B;
    if (!option || !GEConstructFrame::PlanePoints(*this, 0, 2, A) ||
        !GEConstructFrame::PlanePoints(*this, 1, 2, B))
        return GEConstructFrame::Fail(*this);
    // The class comes from single precision but the construction below uses doubles, so each
    // geometry call is still checked for failure.
    const int type = lineType(A[0], A[1], B[0], B[1]);
    LQPoint3D p0, p1, mid;
    double distance = 0.0;
    if (type == LQBLT_PARALLEL) {
        LQPoint3D m0, m1;
        // For parallel lines the bisector is the line midway between them. With lines on y = 0 and
        // y = 4 and the bisector's middle at (5, 2), the feet are (5, 0) and (5, 4) and the
        // distance is 4.
        if (GetAngleBisectorLine(A[0], A[1], B[0], B[1], m0, m1) <= 0)
            return GEConstructFrame::Fail(*this);
        mid = GetMiddlePoint(m0, m1);
        if (GetPerpendicularPoint(A[0], A[1], mid, p0) <= 0 ||
            GetPerpendicularPoint(B[0], B[1], mid, p1) <= 0)
            return GEConstructFrame::Fail(*this);
        distance = GetDistance(p0, p1);
    } else if (type == LQBLT_CROSSING) {
        LQPoint3D d0, d1, e0, e1, e, f, fe, ff, r0, r1;
        switch (option->GetOption()) {
        // An option still at kParallel is treated like kMiddles when the lines turn out to cross.
        case kMiddles:
        case kParallel:
            e = GetMiddlePoint(A[0], A[1]);
            f = GetMiddlePoint(B[0], B[1]);
            break;
        case kFirstPoints:
            e = A[0];
            f = B[0];
            break;
        case kSecondPoints:
            e = A[1];
            f = B[1];
            break;
        default:
            return GEConstructFrame::Fail(*this);
        }
        if (GetAngleBisectorLine(A[0], A[1], B[0], B[1], d0, d1, 0) <= 0)
            return GEConstructFrame::Fail(*this);
        // The distance is the sum of both points' perpendicular distances to bisector 0. With that
        // bisector on the x axis, e = (4, 3) and f = (6, -4.5) give 3 + 4.5 = 7.5, and mid lies
        // halfway between the feet, at (5, 0).
        distance = GetPerpendicularDistance(d0, d1, e, &fe) + GetPerpendicularDistance(d0, d1, f, &ff);
        mid = GetMiddlePoint(fe, ff);
        // The drawn ends lie where a parallel to bisector 1 through mid meets both lines. In the
        // example above, with bisector 1 upright and the lines crossing at the origin, they are
        // (5, 3.75) and (5, -3.75), again 7.5 apart.
        if (GetAngleBisectorLine(A[0], A[1], B[0], B[1], e0, e1, 1) <= 0 ||
            GetParallelLines(e0, e1, mid, r0, r1) <= 0 || GetIntersectingPoint(r0, r1, A[0], A[1], p0) <= 0 ||
            GetIntersectingPoint(r0, r1, B[0], B[1], p1) <= 0)
            return GEConstructFrame::Fail(*this);
    } else {
        return GEConstructFrame::Fail(*this);
    }
    // The failure flag is cleared after the last step that can fail, so no half-built result is
    // marked good.
    SetCalcFailed(0);
    // The loop works on copies, which keeps the order p0, p1, mid while Z is set to 0.
    for (LQPoint3D p : {p0, p1, mid}) {
        p.Z = 0.0;
        AddResultPoint(p);
    }
    SetResultDistance(distance);
    // The X and Y difference is set for parallel lines alone; a crossing pair gets no difference
    // here.
    if (type == LQBLT_PARALLEL)
        SetResultDistanceDiff(GetDifferenceXY(p0, p1));
    return 1;
}

int O::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    // The finishing step runs once the base calculation has reported success.
    GEConstructLineKinds::FinishDistanceCalculate(*this, flags, false);
    return 1;
}

void O::ResetDrawPoints() { GEConstructLineKinds::ResetDrawPoints(*this, 3); }

void O::GetResultPoints(LQPoint3DArray& points) { GEConstructLineKinds::FlatResultPoints(*this, 3, points); }

void O::SetDevicePoints(LQPoint3DArray& points) { GEConstructLineKinds::SetGroupPoints(*this, points); }

GE_DEFINE_DISTANCE_KIND_RESULTS(CGEConstructObjectDistanceEx)

CLQGraphicObjectBase* O::GetGraphicClone(CLQGraphicObjectManager* target)
{
    // The clone is a plain two-line graphic without this class's measuring code, and it takes over
    // the symbol before the shared helper fills it.
    auto* clone = new CGEGraphicObject2LinesEx(target);
    clone->SetGeometrySymbol(GetGeometrySymbol());
    return GEConstructLineKinds::GraphicClone(*this, clone, 3, target);
}

int O::GetBoundRect(LQRectF& rect, int nested)
{
    // Until creation is complete the bounds come from the device points instead of the finished
    // graphic.
    return IsCreatingComplete() ? CLQGraphicObjectBase::GetBoundRect(rect, nested) : GetDeviceBoundRect(rect);
}

int O::Read(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Read(*this, *this, element, GE_ARCHIVE_CONSTRUCT_DISTANCE_EX) ? 1 : 0;
}

int O::Write(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Write(*this, *this, element, GE_ARCHIVE_CONSTRUCT_DISTANCE_EX) ? 1 : 0;
}

void* O::WriteDXF(void* model, void* layer)
{
    return GEConstructLineKinds::WriteLineDXF(*this, model, layer, "DistanceEx", GetDXFColor(), false);
}

CLQGraphicObjectBase& O::operator=(CLQGraphicObjectBase& other)
{
    if (&other == this)
        return *this;
    CGEGraphicObjectSymbolDIM::operator=(other);
    // The other object may be a pure graphic. The cast then gives null and the measure side keeps
    // its values.
    if (auto* measure = dynamic_cast<CGEMeasureBase*>(&other))
        CGEMeasureBase::operator=(*measure);
    return *this;
}

// Copies the measure side alone; the graphic side stays as it is.
CGEMeasureBase& O::operator=(CGEMeasureBase& other)
{
    if (&other != this)
        CGEMeasureBase::operator=(other);
    return *this;
}

CLQGraphicObjectBase* O::GetClone() { return new O(*this); }
