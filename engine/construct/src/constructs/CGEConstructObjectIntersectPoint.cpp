/*
 * Finds the points where two measured shapes meet and keeps those from a chosen index onwards.
 * AddMeasures turns each reference into points plus radii and angles, which are held in m_values
 * between calls. The long Calculate sorts the pair by rank and hands it to one routine per pair of
 * kinds, each adding its crossings to a shared list. QueryCanConstruct runs the same search on
 * local data to count the candidates, while the plain Calculate runs it on the stored data and
 * picks by index. The order in which candidates are added therefore decides which point a stored
 * index means.
 */
#include <gaugeengine/CGEConstructObjectIntersectPoint.h>

#include "GEConstructFrame.h"
#include "GEConstructReferencePair.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryIntersect.h>

#include <utility>

namespace {

GEMeasureCreatorRegistration
    registration(GEID_CONSTRUCT_INTERSECT_POINT, [](CLQGraphicObjectManager* manager) {
        return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectIntersectPoint(manager));
    });

using O = CGEConstructObjectIntersectPoint;

// The keys come in pairs, first reference then second, one pair per row of m_values. Read and
// Write address them as 2 * i and 2 * i + 1, so their order must follow the rows.
const char* const kKeys[] = {"Radius1",       "Radius2",    "Major Radius1", "Major Radius2", "Minor Radius1",
                             "Minor Radius2", "Angle1",     "Angle2",        "Start Angle1",  "Start Angle2",
                             "End Angle1",    "End Angle2", "Sweep Angle1",  "Sweep Angle2"};

// The pair routines' order of kinds; distances count as lines and arcs as circles.
enum Rank
{
    // The ranks count up from 0 and serve as digits of the pair code in Calculate, so they must
    // stay consecutive.
    kLine,
    kCircle,
    kEllipse,
    kRectangle,
    kSlot,
    kPolyline,
    kPolygon,
    // Standing last, this value equals the number of real ranks, 7, and is the base of the pair
    // code. A new kind has to go before it.
    kNoRank
};

Rank rankOf(GEObjectType type)
{
    switch (type) {
    case GEOBJECT_LINE:
    case GEOBJECT_DISTANCE:
        return kLine;
    case GEOBJECT_CIRCLE:
    case GEOBJECT_ARC:
        return kCircle;
    case GEOBJECT_ELLIPSE:
        return kEllipse;
    case GEOBJECT_RECTANGLE:
        return kRectangle;
    case GEOBJECT_SLOT:
        return kSlot;
    case GEOBJECT_POLYLINE:
        return kPolyline;
    case GEOBJECT_POLYGON:
        return kPolygon;
    default:
        return kNoRank;
    }
}

// Adds as many of the two points as the count says and turns the count into 1 or 0. A zero or
// negative count from a geometry routine adds nothing.
int appendCount(LQPoint3DArray& out, const LQPoint3D& x1, const LQPoint3D& x2, int count)
{
    if (count > 0)
        out.Add(x1);
    if (count > 1)
        out.Add(x2);
    return count > 0 ? 1 : 0;
}

// Segments between consecutive points; a polygon also closes from the last to the first.
LQPoint3DArray segmentsOf(const LQPoint3DArray& points, bool closed)
{
    // The result is a flat list in which each two entries form one segment. Three points give 4
    // entries when open and 6 when closed; fewer than two points give an empty list.
    LQPoint3DArray ends;
    const INT_PTR n = points.GetSize();
    for (INT_PTR i = 0; i + 1 < n; ++i) {
        ends.Add(points[i]);
        ends.Add(points[i + 1]);
    }
    // With two points the closing segment would be the same one backwards, so it is left out.
    if (closed && n > 2) {
        ends.Add(points[n - 1]);
        ends.Add(points[0]);
    }
    return ends;
}

// Returns the edges as pairs of ends, or an empty list when there are too few corners or the split
// fails. The callers' loops then do nothing.
LQPoint3DArray rectangleEdges(const LQPoint3DArray& rect)
{
    LQPoint3DArray edges;
    if (rect.GetSize() < 4 || !GetLinesFromRectangle(rect, edges))
        edges.RemoveAll();
    return edges;
}

// Returns four points, a0 to a1 for one straight side and b0 to b1 for the other, or an empty list
// on failure.
LQPoint3DArray slotSides(const LQPoint3DArray& slot)
{
    LQPoint3DArray sides;
    LQPoint3D a0, a1, b0, b1;
    if (slot.GetSize() >= 4 && GetLinesFromSlot(slot[0], slot[1], slot[2], slot[3], a0, a1, b0, b1) > 0)
        for (const LQPoint3D& p : {a0, a1, b0, b1})
            sides.Add(p);
    return sides;
}

// A slot's end arcs, four points each: centre, start, middle, end.
struct Arcs
{
    LQPoint3D p[8];
    double r = 0.0;
    // Stays 0 when the slot cannot be split, so loops over the arcs do not touch the unset points.
    int count = 0;
};

Arcs slotArcs(const LQPoint3DArray& slot)
{
    Arcs a;
    // One call fills both arcs, four points each, and the single radius they share.
    if (slot.GetSize() >= 4 && GetArcsFromSlot(slot[0], slot[1], slot[2], slot[3], a.p[0], a.p[1], a.p[2],
                                               a.p[3], a.p[4], a.p[5], a.p[6], a.p[7], a.r) > 0)
        a.count = 2;
    return a;
}

// Every segment of the first list (outer) against every one of the second, taken when on both.
void segmentsAgainstSegments(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out)
{
    // Both lists hold pairs of ends, hence the step of 2, and an unpaired last point is ignored.
    for (INT_PTR i = 0; i + 1 < a.GetSize(); i += 2)
        for (INT_PTR k = 0; k + 1 < b.GetSize(); k += 2) {
            LQPoint3D x;
            // The crossing is taken from the lines through the ends, so it must also be tested
            // against both segments. One that falls on a shared corner can be added once for each
            // segment meeting there.
            if (GetIntersectingPoint(a[i], a[i + 1], b[k], b[k + 1], x) > 0 && PtInLine(x, a[i], a[i + 1]) &&
                PtInLine(x, b[k], b[k + 1]))
                out.Add(LQPoint3D(x.X, x.Y, 0.0));
        }
}

// Every arc (outer) against every segment, taken when on the segment (the routine keeps the arc's own).
void arcsAgainstSegments(const Arcs& arcs, const LQPoint3DArray& segments, LQPoint3DArray& out)
{
    for (int j = 0; j < arcs.count; ++j) {
        // The second arc starts four points further on, at p[4].
        const LQPoint3D* arc = arcs.p + 4 * j;
        for (INT_PTR k = 0; k + 1 < segments.GetSize(); k += 2) {
            LQPoint3D x[2];
            const int n = GetIntersectingPointFromArcLine(arc[0], arcs.r, arc[1], arc[2], arc[3], segments[k],
                                                          segments[k + 1], x[0], x[1]);
            // A count of zero or less skips the loop, so the unset points are not read.
            for (int m = 0; m < n; ++m)
                if (PtInLine(x[m], segments[k], segments[k + 1]) &&
                    PtInArc(arc[0], arc[1], arc[2], arc[3], x[m]))
                    out.Add(x[m]);
        }
    }
}

// Every segment (outer) against every arc, taken when on the segment.
void segmentsAgainstArcs(const LQPoint3DArray& segments, const Arcs& arcs, LQPoint3DArray& out)
{
    // The nesting is the reverse of arcsAgainstSegments, so the candidates come out segment by
    // segment. Swapping the loops would change which point a stored index picks.
    for (INT_PTR k = 0; k + 1 < segments.GetSize(); k += 2)
        for (int j = 0; j < arcs.count; ++j) {
            const LQPoint3D* arc = arcs.p + 4 * j;
            LQPoint3D x[2];
            const int n = GetIntersectingPointFromArcLine(arc[0], arcs.r, arc[1], arc[2], arc[3], segments[k],
                                                          segments[k + 1], x[0], x[1]);
            for (int m = 0; m < n; ++m)
                if (PtInLine(x[m], segments[k], segments[k + 1]))
                    out.Add(x[m]);
        }
}

// The output list may already hold points from earlier calls, so success is judged by growth and
// not by its size.
int grew(const LQPoint3DArray& out, INT_PTR before) { return out.GetSize() > before ? 1 : 0; }

// Serves slot with polyline and slot with polygon, the closed flag being the difference. The
// straight sides are searched before the end arcs, which fixes the candidate order.
int slotWithChain(const LQPoint3DArray& slot, const LQPoint3DArray& poly, bool closed, LQPoint3DArray& out)
{
    const INT_PTR before = out.GetSize();
    const LQPoint3DArray segments = segmentsOf(poly, closed);
    segmentsAgainstSegments(slotSides(slot), segments, out);
    arcsAgainstSegments(slotArcs(slot), segments, out);
    return grew(out, before);
}

// Serves both polyline and polygon, going edge by edge around the rectangle. A rectangle that
// cannot be split gives no edges and thus the answer 0.
int rectangleWithChain(const LQPoint3DArray& rect, const LQPoint3DArray& poly, bool closed,
                       LQPoint3DArray& out)
{
    const INT_PTR before = out.GetSize();
    segmentsAgainstSegments(rectangleEdges(rect), segmentsOf(poly, closed), out);
    return grew(out, before);
}

} // namespace

CGEConstructObjectIntersectPoint::CGEConstructObjectIntersectPoint()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_INTERSECT_POINT));
    CGEConstructObjectIntersectPoint::Initialize();
}

CGEConstructObjectIntersectPoint::CGEConstructObjectIntersectPoint(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_INTERSECT_POINT));
    CGEConstructObjectIntersectPoint::Initialize();
}

CGEConstructObjectIntersectPoint::CGEConstructObjectIntersectPoint(CGEConstructObjectIntersectPoint& other)
    : CGEConstructObjectIntersectPoint(other.GetGraphicManager())
{
    // Initialize has zeroed m_values by now, and this assignment fills them from the other object
    // because the operator of this class copies them as well.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectIntersectPoint::Initialize()
{
    SetMeasureStep(2);
    // A reference fills in just the values its kind has, so the others must start from a known 0.
    // The loop variable is a reference, as a copy would leave the array unchanged.
    for (auto& pair : m_values)
        pair[0] = pair[1] = 0.0;
    CGEOptionDataIntersectPoint record;
    SetOptionData(record);
    GEConstructFrame::InitializePointOfKind(*this, GEID_CONSTRUCT_INTERSECT_POINT);
    return 1;
}

// The fewest points a kind needs: a line has two ends, while a circle or ellipse has just its
// centre, since radii and angles travel separately. An unknown kind gives 0, so callers must
// reject it by other means.
int CGEConstructObjectIntersectPoint::GetDeviceMinCount(GEObjectType type)
{
    switch (rankOf(type)) {
    case kLine:
        return 2;
    case kCircle:
    case kEllipse:
        return 1;
    case kRectangle:
    case kSlot:
        return 4;
    case kPolyline:
    case kPolygon:
        return 3;
    default:
        return 0;
    }
}

int CGEConstructObjectIntersectPoint::GetDeviceMinCount(int group)
{
    auto* option = dynamic_cast<CGEOptionDataIntersectPoint*>(GetOptionData());
    // A group of -1 stands for the step being created. The range test comes after this, so a
    // current step beyond the second group gives 0 too.
    if (group == -1)
        group = GetCurrentStep();
    if (!option || group < 0 || group > 1)
        return 0;
    // The minimum depends on the kind stored in the option for this group, so the option must hold
    // the kinds before this is asked.
    return GetDeviceMinCount(option->GetObjectType(group));
}

// Writes just the values that belong to the measure's kind and leaves the rest alone, so callers
// should zero them first. A measure that cannot supply its points adds none, which the later count
// checks notice.
void CGEConstructObjectIntersectPoint::AddMeasures(CGEMeasureBase* measure, LQPoint3DArray& points,
                                                   double* radius, double* major, double* minor,
                                                   double* angle, double* start, double* end, double* sweep)
{
    if (!measure)
        return;
    LQPoint3D p;
    LQPoint3DArray got;
    switch (CGEHelper::GetObjectType(measure)) {
    // The ends go through a local array and are added to the caller's points if the measure
    // reports success.
    case GEOBJECT_LINE:
    case GEOBJECT_DISTANCE:
        if (measure->GetConstructLine(&got))
            points.Append(got);
        break;
    case GEOBJECT_CIRCLE:
        if (measure->GetConstructCenterPoint(&p))
            points.Add(p);
        *radius = measure->GetResultRadius();
        break;
    case GEOBJECT_ELLIPSE:
        if (measure->GetConstructCenterPoint(&p))
            points.Add(p);
        *major = measure->GetResultMajorRadius();
        *minor = measure->GetResultMinorRadius();
        *angle = measure->GetResultAngle();
        break;
    case GEOBJECT_RECTANGLE:
        if (measure->GetConstructRectangle(&got))
            points.Append(got);
        break;
    // A slot is passed on as four points like a rectangle, with its radius beside them.
    case GEOBJECT_SLOT:
        if (measure->GetConstructRectangle(&got))
            points.Append(got);
        *radius = measure->GetResultRadius();
        break;
    // The start, end and sweep angles are stored with the arc although the crossing search does
    // not use them.
    case GEOBJECT_ARC:
        if (measure->GetConstructCenterPoint(&p))
            points.Add(p);
        *radius = measure->GetResultRadius();
        *start = measure->GetResultStartAngle();
        *end = measure->GetResultEndAngle();
        *sweep = measure->GetResultSweepAngle();
        break;
    // Here the points replace what the caller's array held, where the other kinds append.
    case GEOBJECT_POLYLINE:
    case GEOBJECT_POLYGON:
        if (measure->GetConstructPolyPoints(&got))
            points.Copy(got);
        break;
    default:
        break;
    }
}

int CGEConstructObjectIntersectPoint::QueryCanConstruct(CGEMeasurePtrArray& measures,
                                                        CGEOptionDataIntersectPoint* record)
{
    if (measures.GetSize() != 2 || !measures[0] || !measures[1])
        return 0;
    const GEObjectType types[2] = {CGEHelper::GetObjectType(measures[0]),
                                   CGEHelper::GetObjectType(measures[1])};
    // The test leans on the enumeration order from GEOBJECT_LINE to GEOBJECT_POLYGON, with
    // distances let in separately.
    for (GEObjectType t : types)
        if (t != GEOBJECT_DISTANCE && (t < GEOBJECT_LINE || t > GEOBJECT_POLYGON))
            return 0;
    // Without a record the answer rests on the types alone; whether the shapes really meet is then
    // not checked.
    if (!record)
        return 1;
    // The values start at 0 and live in a local array, so a query does not disturb m_values.
    double v[kValueCount][2] = {};
    LQPoint3DArray points[2];
    for (int i = 0; i < 2; ++i) {
        // The kinds are written before the later checks, so a refusal can still leave them changed
        // in the record.
        record->SetObjectType(types[i], i);
        AddMeasures(measures[i], points[i], &v[kRadius][i], &v[kMajor][i], &v[kMinor][i], &v[kAngle][i],
                    &v[kStart][i], &v[kEnd][i], &v[kSweep][i]);
        if (points[i].GetSize() < GetDeviceMinCount(types[i]))
            return 0;
    }
    LQPoint3DArray found;
    // The same search as in the real calculation, so a pair that does not meet is refused here
    // already.
    if (!Calculate(points[0], points[1], types[0], types[1], found, v[kRadius], v[kMajor], v[kMinor],
                   v[kAngle], v[kStart], v[kEnd], v[kSweep]))
        return 0;
    // The number of candidates bounds the index that can be chosen later; with 4 found, 0 to 3 are
    // valid.
    record->SetCount(static_cast<int>(found.GetSize()));
    return 1;
}

// Finds the crossings of two shapes given as points and values, where entry 0 of each value array
// belongs to the first shape and entry 1 to the second. The last three arrays, the arc angles, are
// ignored, so an arc is treated as its full circle.
int CGEConstructObjectIntersectPoint::Calculate(const LQPoint3DArray& aIn, const LQPoint3DArray& bIn,
                                                GEObjectType ta, GEObjectType tb, LQPoint3DArray& out,
                                                const double* radius, const double* major,
                                                const double* minor, const double* angle, const double*,
                                                const double*, const double*)
{
    LQPoint3DArray a, b;
    // The inputs are const, so the preparation for the plane is done on copies.
    a.Copy(aIn);
    b.Copy(bIn);
    CGEHelper::Prepare2DPoints(a);
    CGEHelper::Prepare2DPoints(b);
    Rank ra = rankOf(ta), rb = rankOf(tb);
    int ia = 0, ib = 1;
    // Both kinds must be known and have enough points before the pair routines index into them.
    if (ra == kNoRank || rb == kNoRank || a.GetSize() < GetDeviceMinCount(ta) ||
        b.GetSize() < GetDeviceMinCount(tb))
        return 0;
    const LQPoint3DArray* pa = &a;
    const LQPoint3DArray* pb = &b;
    // Puts the lower rank first so that one routine serves both orders. The value indices must
    // swap along with the points: a circle given before a line ends up as B with ib = 0, and
    // radius[0] is still its own. Equal ranks keep their order.
    if (ra > rb) {
        std::swap(ra, rb);
        std::swap(pa, pb);
        std::swap(ia, ib);
    }
    const LQPoint3DArray& A = *pa;
    const LQPoint3DArray& B = *pb;
    // Each pair gets its own number because the ranks stay below the base of 7. A circle with a
    // slot is 1 * 7 + 4 = 11.
    switch (ra * kNoRank + rb) {
    case kLine* kNoRank + kLine:
        // The helpers from here on add to out and answer 1 or 0, which is passed straight back to
        // the caller.
        return CalculateLineLine(A, B, out);
    case kLine* kNoRank + kCircle:
        return CalculateLineCircle(A, B, radius[ib], out);
    case kLine* kNoRank + kEllipse:
        return CalculateLineEllipse(A, B, major[ib], minor[ib], angle[ib], out);
    case kLine* kNoRank + kRectangle:
        return CalculateLineRectangle(A, B, out);
    case kLine* kNoRank + kSlot:
        return CalculateLineSlot(A, B, radius[ib], out);
    case kLine* kNoRank + kPolyline:
        return CalculateLinePolyline(A, B, out);
    case kLine* kNoRank + kPolygon:
        return CalculateLinePolygon(A, B, out);
    case kCircle* kNoRank + kCircle:
        // With two shapes of the same rank both value entries are needed, the first through ia and
        // the second through ib.
        return CalculateCircleCircle(A, radius[ia], B, radius[ib], out);
    case kCircle* kNoRank + kEllipse:
        return CalculateCircleEllipse(A, radius[ia], B, major[ib], minor[ib], angle[ib], out);
    case kCircle* kNoRank + kRectangle:
        return CalculateCircleRectangle(A, radius[ia], B, out);
    case kCircle* kNoRank + kSlot:
        return CalculateCircleSlot(A, radius[ia], B, radius[ib], out);
    case kCircle* kNoRank + kPolyline:
        return CalculateCirclePolyline(A, radius[ia], B, out);
    case kCircle* kNoRank + kPolygon:
        return CalculateCirclePolygon(A, radius[ia], B, out);
    case kEllipse* kNoRank + kEllipse:
        return CalculateEllipseEllipse(A, major[ia], minor[ia], angle[ia], B, major[ib], minor[ib], angle[ib],
                                       out);
    case kEllipse* kNoRank + kRectangle:
        return CalculateEllipseRectangle(A, major[ia], minor[ia], angle[ia], B, out);
    case kEllipse* kNoRank + kSlot:
        return CalculateEllipseSlot(A, major[ia], minor[ia], angle[ia], B, radius[ib], out);
    case kEllipse* kNoRank + kPolyline:
        return CalculateEllipsePolyline(A, major[ia], minor[ia], angle[ia], B, out);
    case kEllipse* kNoRank + kPolygon:
        return CalculateEllipsePolygon(A, major[ia], minor[ia], angle[ia], B, out);
    case kRectangle* kNoRank + kRectangle:
        return CalculateRectangleRectangle(A, B, out);
    case kRectangle* kNoRank + kSlot:
        return CalculateRectangleSlot(A, B, radius[ib], out);
    case kRectangle* kNoRank + kPolyline:
        return CalculateRectanglePolyline(A, B, out);
    case kRectangle* kNoRank + kPolygon:
        return CalculateRectanglePolygon(A, B, out);
    case kSlot* kNoRank + kSlot:
        return CalculateSlotSlot(A, radius[ia], B, radius[ib], out);
    case kSlot* kNoRank + kPolyline:
        return CalculateSlotPolyline(A, radius[ia], B, out);
    case kSlot* kNoRank + kPolygon:
        return CalculateSlotPolygon(A, radius[ia], B, out);
    case kPolyline* kNoRank + kPolyline:
        return CalculatePolylinePolyline(A, B, out);
    case kPolyline* kNoRank + kPolygon:
        return CalculatePolylinePolygon(A, B, out);
    case kPolygon* kNoRank + kPolygon:
        return CalculatePolygonPolygon(A, B, out);
    default:
        return 0;
    }
}

int O::CalculateLineLine(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out)
{
    LQPoint3D x;
    // The crossing is not tested against the ends, unlike in segmentsAgainstSegments, so lines may
    // meet beyond the stretch that was measured.
    if (a.GetSize() < 2 || b.GetSize() < 2 || GetIntersectingPoint(a[0], a[1], b[0], b[1], x) <= 0)
        return 0;
    out.Add(LQPoint3D(x.X, x.Y, 0.0));
    return 1;
}

int O::CalculateLineCircle(const LQPoint3DArray& l, const LQPoint3DArray& c, double r, LQPoint3DArray& out)
{
    LQPoint3D x1, x2;
    if (l.GetSize() < 2 || c.GetSize() < 1)
        return 0;
    // x1 and x2 are bound by reference, so the geometry call has filled them before appendCount
    // reads them.
    return appendCount(out, x1, x2, GetIntersectingPointFromCircleLine(c[0], r, l[0], l[1], x1, x2));
}

int O::CalculateLineEllipse(const LQPoint3DArray& l, const LQPoint3DArray& c, double major, double minor,
                            double angle, LQPoint3DArray& out)
{
    LQPoint3D x1, x2;
    if (l.GetSize() < 2 || c.GetSize() < 1)
        return 0;
    // The ellipse is given by its centre, both radii and its angle; at most two points are taken
    // over.
    return appendCount(out, x1, x2,
                       GetIntersectingPointFromEllipseLine(c[0], major, minor, angle, l[0], l[1], x1, x2));
}

int O::CalculateLineRectangle(const LQPoint3DArray& l, const LQPoint3DArray& rect, LQPoint3DArray& out)
{
    // The library replaces its output; the construct appends.
    LQPoint3DArray found;
    // Nothing reaches the caller's list when the routine reports no crossing.
    if (l.GetSize() < 2 || GetIntersectingPointFromRectLine(rect, l[0], l[1], found) <= 0)
        return 0;
    out.Append(found);
    return 1;
}

int O::CalculateLineSlot(const LQPoint3DArray& l, const LQPoint3DArray& slot, double, LQPoint3DArray& out)
{
    // The slot's radius is not used, since the routine works from its four points. The length test
    // comes first and keeps l[0] and l[1] from being read in a short array.
    return l.GetSize() >= 2 && GetIntersectingPointFromSlotLine(slot, l[0], l[1], out) > 0 ? 1 : 0;
}

int O::CalculateLinePolyline(const LQPoint3DArray& l, const LQPoint3DArray& poly, LQPoint3DArray& out)
{
    return l.GetSize() >= 2 && GetIntersectingPointFromPolylineLine(poly, l[0], l[1], out) > 0 ? 1 : 0;
}

// The polygon goes in as its bare corner list; closing it is left to the routine, unlike in
// segmentsOf.
int O::CalculateLinePolygon(const LQPoint3DArray& l, const LQPoint3DArray& poly, LQPoint3DArray& out)
{
    return l.GetSize() >= 2 && GetIntersectingPointFromPolygonLine(poly, l[0], l[1], out) > 0 ? 1 : 0;
}

int O::CalculateCircleCircle(const LQPoint3DArray& c1, double r1, const LQPoint3DArray& c2, double r2,
                             LQPoint3DArray& out)
{
    LQPoint3D x1, x2;
    if (c1.GetSize() < 1 || c2.GetSize() < 1)
        return 0;
    // Two circles give at most two points, added in the order in which the routine returns them.
    return appendCount(out, x1, x2, GetIntersectingPointFromTwoCircle(c1[0], r1, c2[0], r2, x1, x2));
}

int O::CalculateCircleEllipse(const LQPoint3DArray& c, double r, const LQPoint3DArray& e, double major,
                              double minor, double angle, LQPoint3DArray& out)
{
    // Both sizes are tested first because the centres are read from element 0. The points go
    // straight into out, as their number can exceed the two that appendCount handles.
    return c.GetSize() && e.GetSize() &&
                   GetIntersectingPointFromCircleEllipse(c[0], r, e[0], major, minor, angle, out) > 0
               ? 1
               : 0;
}

int O::CalculateCircleRectangle(const LQPoint3DArray& c, double r, const LQPoint3DArray& rect,
                                LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromCircleRect(c[0], r, rect, out) > 0 ? 1 : 0;
}

int O::CalculateCircleSlot(const LQPoint3DArray& c, double r, const LQPoint3DArray& slot, double,
                           LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromCircleSlot(c[0], r, slot, out) > 0 ? 1 : 0;
}

int O::CalculateCirclePolyline(const LQPoint3DArray& c, double r, const LQPoint3DArray& poly,
                               LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromCirclePolyline(c[0], r, poly, out) > 0 ? 1 : 0;
}

int O::CalculateCirclePolygon(const LQPoint3DArray& c, double r, const LQPoint3DArray& poly,
                              LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromCirclePolygon(c[0], r, poly, out) > 0 ? 1 : 0;
}

int O::CalculateEllipseEllipse(const LQPoint3DArray& c1, double major1, double minor1, double angle1,
                               const LQPoint3DArray& c2, double major2, double minor2, double angle2,
                               LQPoint3DArray& out)
{
    // Each ellipse brings its own centre, radii and angle, so swapping just some of them between
    // the two would mix the shapes.
    return c1.GetSize() && c2.GetSize() &&
                   GetIntersectingPointFromTwoEllipse(c1[0], major1, minor1, angle1, c2[0], major2, minor2,
                                                      angle2, out) > 0
               ? 1
               : 0;
}

int O::CalculateEllipseRectangle(const LQPoint3DArray& c, double major, double minor, double angle,
                                 const LQPoint3DArray& rect, LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromEllipseRect(c[0], major, minor, angle, rect, out) > 0 ? 1
                                                                                                        : 0;
}

int O::CalculateEllipseSlot(const LQPoint3DArray& c, double major, double minor, double angle,
                            const LQPoint3DArray& slot, double, LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromEllipseSlot(c[0], major, minor, angle, slot, out) > 0 ? 1
                                                                                                        : 0;
}

int O::CalculateEllipsePolyline(const LQPoint3DArray& c, double major, double minor, double angle,
                                const LQPoint3DArray& poly, LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromEllipsePolyline(c[0], major, minor, angle, poly, out) > 0
               ? 1
               : 0;
}

int O::CalculateEllipsePolygon(const LQPoint3DArray& c, double major, double minor, double angle,
                               const LQPoint3DArray& poly, LQPoint3DArray& out)
{
    return c.GetSize() && GetIntersectingPointFromEllipsePolygon(c[0], major, minor, angle, poly, out) > 0
               ? 1
               : 0;
}

int O::CalculateRectangleRectangle(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out)
{
    const INT_PTR before = out.GetSize();
    // The edges of a are the outer loop, so the candidates follow the first rectangle around.
    segmentsAgainstSegments(rectangleEdges(a), rectangleEdges(b), out);
    return grew(out, before);
}

int O::CalculateRectangleSlot(const LQPoint3DArray& rect, const LQPoint3DArray& slot, double,
                              LQPoint3DArray& out)
{
    const INT_PTR before = out.GetSize();
    const LQPoint3DArray edges = rectangleEdges(rect);
    // Without edges there is nothing to test, so the slot is not split at all.
    if (edges.IsEmpty())
        return 0;
    // The end arcs are searched before the sides, the other way round from slotWithChain. The
    // order matters to a stored index.
    segmentsAgainstArcs(edges, slotArcs(slot), out);
    segmentsAgainstSegments(edges, slotSides(slot), out);
    return grew(out, before);
}

int O::CalculateRectanglePolyline(const LQPoint3DArray& rect, const LQPoint3DArray& poly, LQPoint3DArray& out)
{
    return rectangleWithChain(rect, poly, false, out);
}

int O::CalculateRectanglePolygon(const LQPoint3DArray& rect, const LQPoint3DArray& poly, LQPoint3DArray& out)
{
    return rectangleWithChain(rect, poly, true, out);
}

// Searches in four passes: sides with sides, arcs of a with sides of b, arcs of b with sides of a,
// and arcs with arcs. The radii passed in are not used; slotArcs derives them from the points.
int O::CalculateSlotSlot(const LQPoint3DArray& a, double, const LQPoint3DArray& b, double,
                         LQPoint3DArray& out)
{
    const INT_PTR before = out.GetSize();
    const LQPoint3DArray sidesA = slotSides(a), sidesB = slotSides(b);
    const Arcs arcsA = slotArcs(a), arcsB = slotArcs(b);
    segmentsAgainstSegments(sidesA, sidesB, out);
    arcsAgainstSegments(arcsA, sidesB, out);
    arcsAgainstSegments(arcsB, sidesA, out);
    for (int i = 0; i < arcsA.count; ++i)
        for (int k = 0; k < arcsB.count; ++k) {
            const LQPoint3D* p = arcsA.p + 4 * i;
            const LQPoint3D* q = arcsB.p + 4 * k;
            LQPoint3D x[2];
            // The arcs are first crossed as full circles, so a point counts when it lies on both
            // arcs. One on the open side of either slot end is dropped.
            const int n = GetIntersectingPointFromTwoCircle(p[0], arcsA.r, q[0], arcsB.r, x[0], x[1]);
            for (int m = 0; m < n; ++m)
                if (PtInArc(p[0], p[1], p[2], p[3], x[m]) && PtInArc(q[0], q[1], q[2], q[3], x[m]))
                    out.Add(x[m]);
        }
    // One answer covers all four passes, so a single crossing from any of them is enough.
    return grew(out, before);
}

int O::CalculateSlotPolyline(const LQPoint3DArray& slot, double, const LQPoint3DArray& poly,
                             LQPoint3DArray& out)
{
    // The false leaves the chain open, so no segment joins the last point to the first.
    return slotWithChain(slot, poly, false, out);
}

int O::CalculateSlotPolygon(const LQPoint3DArray& slot, double, const LQPoint3DArray& poly,
                            LQPoint3DArray& out)
{
    return slotWithChain(slot, poly, true, out);
}

int O::CalculatePolylinePolyline(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out)
{
    return GetIntersectingPointFromTwoPolylines(a, b, out) > 0 ? 1 : 0;
}

int O::CalculatePolylinePolygon(const LQPoint3DArray& polyline, const LQPoint3DArray& polygon,
                                LQPoint3DArray& out)
{
    // The polyline has to come first and the polygon second, which the rank order in Calculate
    // provides.
    return GetIntersectingPointFromPolylinePolygon(polyline, polygon, out) > 0 ? 1 : 0;
}

int O::CalculatePolygonPolygon(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out)
{
    return GetIntersectingPointFromTwoPolygons(a, b, out) > 0 ? 1 : 0;
}

void CGEConstructObjectIntersectPoint::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::TakeReferencePair<CGEOptionDataIntersectPoint>(
        *this, measures, [this](CGEMeasureBase* m, GEObjectType, int i, LQPoint3DArray& points) {
            // The index i picks the column, so the values of the first and second reference stay
            // apart. They are kept in the object because Calculate later has just the points in
            // the groups.
            AddMeasures(m, points, &m_values[kRadius][i], &m_values[kMajor][i], &m_values[kMinor][i],
                        &m_values[kAngle][i], &m_values[kStart][i], &m_values[kEnd][i], &m_values[kSweep][i]);
        });
}

int CGEConstructObjectIntersectPoint::Calculate()
{
    CGEMeasureBase::Calculate();
    auto* option = dynamic_cast<CGEOptionDataIntersectPoint*>(GetOptionData());
    LQPoint3DArray a, b;
    // Each reference has its own point group. How many points a kind needs is checked inside the
    // long Calculate.
    if (!option || !GEConstructFrame::PlanePoints(*this, 0, 0, a) ||
        !GEConstructFrame::PlanePoints(*this, 1, 0, b))
        return GEConstructFrame::Fail(*this);
    double v[kValueCount][2];
    for (int i = 0; i < kValueCount; ++i)
        v[i][0] = m_values[i][0], v[i][1] = m_values[i][1];
    LQPoint3DArray found;
    // The index counts from 0 in the order the pair routine added its candidates.
    const int index = option->GetIndex();
    // The candidate kept must be one of those found; no other is made up.
    if (!Calculate(a, b, option->GetObjectType(0), option->GetObjectType(1), found, v[kRadius], v[kMajor],
                   v[kMinor], v[kAngle], v[kStart], v[kEnd], v[kSweep]) ||
        index < 0 || index >= found.GetSize())
        return GEConstructFrame::Fail(*this);
    // Reached after the search and the index check have both passed, so a failed run adds no
    // result points.
    SetCalcFailed(0);
    // The chosen candidate becomes the first result point and the later ones follow it. With 3
    // found and index 1, found[1] and found[2] are added and found[0] is left out.
    for (INT_PTR i = index; i < found.GetSize(); ++i)
        AddResultPoint(found[i]);
    return 1;
}

// The outcome of reading the base data is passed on to ReadValues, which then handles the values
// of this class.
int CGEConstructObjectIntersectPoint::Read(CLQArchiveElement* element)
{
    double values[2 * kValueCount];
    if (!GEConstructFrame::ReadValues(element, CGEMeasureArchive::Read(*this, *this, element, kArchiveName),
                                      GE_ARCHIVE_CONSTRUCT_INTERSECT_POINT, kKeys, values, 2 * kValueCount))
        return 0;
    // Copied after a successful read, so a failed one leaves m_values as they were. Row 3, for
    // example, comes from entries 6 and 7.
    for (int i = 0; i < kValueCount; ++i)
        m_values[i][0] = values[2 * i], m_values[i][1] = values[2 * i + 1];
    return 1;
}

int CGEConstructObjectIntersectPoint::Write(CLQArchiveElement* element)
{
    double values[2 * kValueCount];
    // The same layout as in Read; changing one without the other would mix up the values of the
    // two references.
    for (int i = 0; i < kValueCount; ++i)
        values[2 * i] = m_values[i][0], values[2 * i + 1] = m_values[i][1];
    // The base data is written while the arguments are worked out, so it is done before
    // WriteValues starts on the values.
    return GEConstructFrame::WriteValues(
        element, CGEMeasureArchive::Write(*this, *this, element, kArchiveName),
        GE_ARCHIVE_CONSTRUCT_INTERSECT_POINT, kKeys, values, 2 * kValueCount);
}

// Copies the one piece of state this class adds to its base, both columns of each row.
void CGEConstructObjectIntersectPoint::CopyValues(CGEConstructObjectIntersectPoint& other)
{
    for (int i = 0; i < kValueCount; ++i)
        m_values[i][0] = other.m_values[i][0], m_values[i][1] = other.m_values[i][1];
}

CLQGraphicObjectBase& CGEConstructObjectIntersectPoint::operator=(CLQGraphicObjectBase& other)
{
    CGEMeasureObjectPoint::operator=(other);
    // The cast gives null for an object of another class, whose values do not exist; m_values then
    // stay unchanged. Self-assignment skips the copy.
    if (auto* same = dynamic_cast<CGEConstructObjectIntersectPoint*>(&other); same && same != this)
        CopyValues(*same);
    return *this;
}

// The same copy for callers who hold the object as a measure. Both overloads must carry m_values,
// or a copy made through one of the bases would lose the radii and angles.
CGEMeasureBase& CGEConstructObjectIntersectPoint::operator=(CGEMeasureBase& other)
{
    CGEMeasureObjectPoint::operator=(other);
    if (auto* same = dynamic_cast<CGEConstructObjectIntersectPoint*>(&other); same && same != this)
        CopyValues(*same);
    return *this;
}

CLQGraphicObjectBase* CGEConstructObjectIntersectPoint::GetClone()
{
    // Returns a new object with the same manager, built by the copy constructor and so including
    // m_values.
    return new CGEConstructObjectIntersectPoint(*this);
}
