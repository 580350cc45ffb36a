/*
 * Builds the bisector of two lines: one of the two angle bisectors when they cross, the mid line
 * when they are parallel. QueryCanConstruct classifies the pair and returns the choices as flags,
 * AddMeasures feeds the line points, and Calculate turns the chosen option into the library's
 * choice number and stores the two ends and their distance.
 */
#include <gaugeengine/CGEConstructObjectBisectorLine.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_BISECTOR_LINE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectBisectorLine(manager));
});

} // namespace

CGEConstructObjectBisectorLine::CGEConstructObjectBisectorLine()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_BISECTOR_LINE));
    CGEConstructObjectBisectorLine::Initialize();
}

CGEConstructObjectBisectorLine::CGEConstructObjectBisectorLine(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_BISECTOR_LINE));
    CGEConstructObjectBisectorLine::Initialize();
}

CGEConstructObjectBisectorLine::CGEConstructObjectBisectorLine(CGEConstructObjectBisectorLine& other)
    : CGEConstructObjectBisectorLine(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectBisectorLine::Initialize()
{
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_BISECTOR_LINE, true);
    return 1;
}

int CGEConstructObjectBisectorLine::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    // This has to pass first, since both entries are dereferenced directly below.
    if (!GEConstructFrame::IsTwoLines(measures))
        return 0;
    LQPoint3DArray a, b;
    if (!measures[0]->GetConstructLine(&a) || !measures[1]->GetConstructLine(&b) || a.GetSize() < 2 ||
        b.GetSize() < 2)
        return 0;
    LQPoint3D x;
    switch (GetAngleBisectorLineType(a[0], a[1], b[0], b[1], x)) {
    case LQBLT_PARALLEL:
        return kMidLine;
    case LQBLT_CROSSING: {
        const auto f = [](const LQPoint3D& p) {
            return LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y));
        };
        const LQPointF xf = f(x);
        LQPointF a0 = f(a[0]), a1 = f(a[1]), b0 = f(b[0]), b1 = f(b[1]);
        // The second bisector is withheld only if the crossing lies on neither segment and the
        // angle between the aligned lines is below kNarrowAngle. A crossing on either segment
        // offers both at once.
        if (!PtInLine(xf, a0, a1) && !PtInLine(xf, b0, b1)) {
            // Aligning works on copies, so the points taken from the measures stay as they were.
            LQPoint3D p0 = a[0], p1 = a[1], q0 = b[0], q1 = b[1];
            double angle = 0.0;
            // If aligning or measuring the angle fails, the lines do not count as narrow and both
            // bisectors are offered.
            if (AlignLinePoints(x, p0, p1, q0, q1) && GetIntersectingAngle(p0, p1, q0, q1, angle) &&
                angle < kNarrowAngle)
                return kBisector1;
        }
        return kBisector1 | kBisector2;
    }
    default:
        return 0;
    }
}

void CGEConstructObjectBisectorLine::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::AddLinePoints(*this, measures);
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectBisectorLine::Calculate()
{
    CGEMeasureBase::Calculate();
    CGEOptionDataBase* option = GetOptionData();
    LQPoint3DArray p;
    if (!option || !GEConstructFrame::PlanePoints(*this, -1, 4, p))
        return GEConstructFrame::Fail(*this);
    // The library's second choice is the other bisector of crossing lines; for parallel lines it would be
    // the perpendicular, so the mid line keeps the first.
    const int choice = option->GetOption() == kBisector2 ? 1 : 0;
    LQPoint3D q0, q1;
    // The option kBisector2 passes 1; kBisector1 and kMidLine pass 0. A return of zero or less
    // means there is no line, and the construct fails before a result point is added.
    if (GetAngleBisectorLine(p[0], p[1], p[2], p[3], q0, q1, choice) <= 0)
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    AddResultPoint(q0);
    AddResultPoint(q1);
    SetResultDistance(GetDistance(q0, q1));
    return 1;
}

CLQGraphicObjectBase* CGEConstructObjectBisectorLine::GetClone()
{
    return new CGEConstructObjectBisectorLine(*this);
}
