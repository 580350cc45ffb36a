/*
 * Does the work for the three kinds that compare two lines: parallelism, perpendicularity and
 * angularity. AddMeasures stores two points per line, and Calculate first builds three result
 * points for the drawing, then computes the value with the formula the kind selects. The drawing
 * depends on how the lines lie, parallel or crossing, and not on the kind. Datum length and angle
 * come from the orientation record, which must be present before calculation.
 */
#include <gaugeengine/CGERelationObjectOrientation.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataOrientation.h>

#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryForm.h>

CGERelationObjectOrientation::CGERelationObjectOrientation(CLQGraphicObjectManager* manager,
                                                           const GERelationKind& kind)
    : CGEGraphicObject2LinesEx(manager), CGERelationBase(kind)
{
    SetShape(CLQGUID(kind.kind));
    // Set ahead of Initialize, since InitializeShape returns at once without a graphic object.
    SetGraphicObject(this);
    CGERelationObjectOrientation::Initialize();
    InitializeMeasure();
}

int CGERelationObjectOrientation::Initialize()
{
    CGEGraphicObject2LinesEx::Initialize();
    InitializeShape();
    return 1;
}

// Adds the geometry symbol to what AssignFrom copies. The derived classes use it for copying and
// for assignment from their own type.
void CGERelationObjectOrientation::AssignRelation(CGERelationObjectOrientation& other)
{
    AssignFrom(other);
    SetGeometrySymbol(other.GetGeometrySymbol());
}

int CGERelationObjectOrientation::GetBoundRect(LQRectF& rect, int nested)
{
    return IsCreatingComplete() ? CLQGraphicObjectBase::GetBoundRect(rect, nested) : GetDeviceBoundRect(rect);
}

int CGERelationObjectOrientation::Read(CLQArchiveElement* element) { return ReadRelation(element); }

int CGERelationObjectOrientation::Write(CLQArchiveElement* element) { return WriteRelation(element); }

void* CGERelationObjectOrientation::WriteDXF(void* model, void* layer)
{
    return WriteRelationDXF(model, layer);
}

CLQGraphicObjectBase& CGERelationObjectOrientation::operator=(CLQGraphicObjectBase& other)
{
    AssignFrom(other);
    return *this;
}

void CGERelationObjectOrientation::AddMeasures(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() != 2)
        return;
    for (INT_PTR i = 0; i < 2; ++i) {
        LQPoint3DArray line;
        // The size test protects the two reads below. A measure that gives no line is left out, so
        // the second group stays short and no result points appear.
        if (!measures[i] || !measures[i]->GetConstructLine(&line) || line.GetSize() < 2)
            continue;
        AddDevicePoint(line[0], -1);
        AddDevicePoint(line[1], -1);
    }
}

int CGERelationObjectOrientation::Calculate()
{
    CGEMeasureBase::Calculate();
    auto* option = dynamic_cast<CGEOptionDataOrientation*>(GetOptionData());
    LQPoint3DArray* a = GetDevicePointArray(0);
    LQPoint3DArray* b = GetDevicePointArray(1);
    // This exit does not set the failed mark. CreateRelation still notices, because the relation
    // has no result points.
    if (!option)
        return 0;
    if (!a || !b || a->GetSize() < 2 || b->GetSize() < 2)
        return Fail();
    // Both groups are prepared in place, so the end points must be read after these calls.
    CGEHelper::Prepare2DPoints(*a);
    CGEHelper::Prepare2DPoints(*b);
    const LQPoint3D a0 = (*a)[0], a1 = (*a)[1], b0 = (*b)[0], b1 = (*b)[1];
    const GERelationValue value = GetRelationKind().value;
    int type = LQBLT_NONE;
    // Parallelism is classified with LQPointF points and the other kinds with LQPoint3D ones, so
    // two overloads decide and nearly parallel lines can be judged differently.
    if (value == GERELATION_PARALLELISM) {
        LQPointF crossing;
        type = GetAngleBisectorLineType(LQPointF(a0), LQPointF(a1), LQPointF(b0), LQPointF(b1), crossing);
    } else {
        LQPoint3D crossing;
        type = GetAngleBisectorLineType(a0, a1, b0, b1, crossing);
    }
    LQPoint3D r0, r1, r2;
    if (type == LQBLT_PARALLEL) {
        // Point 2 in the middle of the middle line, points 0 and 1 its feet on the lines.
        LQPoint3D m1, m2;
        if (GetAngleBisectorLine(a0, a1, b0, b1, m1, m2) < 1)
            return Fail();
        // For lines y = 0 and y = 4 the middle line is y = 2; a middle point (5, 2) on it has the
        // feet (5, 0) and (5, 4).
        r2 = GetMiddlePoint(m1, m2);
        if (GetPerpendicularPoint(a0, a1, r2, r0) < 1 || GetPerpendicularPoint(b0, b1, r2, r1) < 1)
            return Fail();
    } else if (type == LQBLT_CROSSING) {
        // Point 2 between the feet of the lines' middles on the bisector; points 0 and 1 where the
        // parallel through it to the other bisector meets the lines.
        LQPoint3D p, q;
        if (GetAngleBisectorLine(a0, a1, b0, b1, p, q, 0) < 1)
            return Fail();
        LQPoint3D f1, f2;
        GetPerpendicularDistance(p, q, GetMiddlePoint(a0, a1), &f1);
        GetPerpendicularDistance(p, q, GetMiddlePoint(b0, b1), &f2);
        // Take lines from (0, 0) to (10, 0) and to (0, 10), with y = x as first bisector. The
        // middles (5, 0) and (0, 5) both have the foot (2.5, 2.5), which becomes point 2. The
        // parallel to the other bisector through it is x + y = 5, and it meets the lines at (5, 0)
        // and (0, 5).
        r2 = GetMiddlePoint(f1, f2);
        LQPoint3D m1, m2;
        if (GetAngleBisectorLine(a0, a1, b0, b1, p, q, 1) < 1 || GetParallelLines(p, q, r2, m1, m2) < 1 ||
            GetIntersectingPoint(a0, a1, m1, m2, r0) < 1 || GetIntersectingPoint(b0, b1, m1, m2, r1) < 1)
            return Fail();
    } else {
        return Fail();
    }
    // Added only when every construction has succeeded, so a failure above leaves no partial set.
    AddResultPoint(r0);
    AddResultPoint(r1);
    AddResultPoint(r2);
    const double length = option->GetDatumLength();
    switch (value) {
    case GERELATION_PARALLELISM:
        SetResultParallelism(GetParallelism(a0, a1, b0, b1, length));
        break;
    case GERELATION_PERPENDICULARITY:
        SetResultPropendicularity(GetPerpendicularity(a0, a1, b0, b1, length));
        break;
    // Angularity is the one kind that also needs the datum angle.
    default: {
        double angle = option->GetDatumAngle();
        SetResultAngularity(GetAngularity(a0, a1, b0, b1, angle, length));
        break;
    }
    }
    return 1;
}
