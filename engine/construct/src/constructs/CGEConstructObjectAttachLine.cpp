/*
 * Builds the line that joins the crossing point of two lines with the nearer end of one of them.
 * QueryCanConstruct finds where the crossing lies relative to both segments and offers the
 * matching choices. Calculate repeats that test on the stored points through the same placeOf, so
 * the result follows the present geometry and not the earlier answer.
 */
#include <gaugeengine/CGEConstructObjectAttachLine.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_ATTACH_LINE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectAttachLine(manager));
});

// The crossing lies within the segment when the segment is at least as long as the way to its farther end.
bool within(const LQPoint3D& x, const LQPoint3D& a, const LQPoint3D& b)
{
    // With ends at 0 and 10, x = 4 passes because 10 >= 6, and x = 12 does not because 12 exceeds
    // 10. A crossing exactly on an end counts as within.
    return GetDistance(a, b) >= std::max(GetDistance(x, a), GetDistance(x, b));
}

// Of two ends at equal distance the second.
const LQPoint3D& nearer(const LQPoint3D& x, const LQPoint3D& a, const LQPoint3D& b)
{
    return GetDistance(x, a) < GetDistance(x, b) ? a : b;
}

// Bit 1 is set when the crossing lies within the first segment (p[0], p[1]), bit 2 when it lies
// within the second (p[2], p[3]); 0 means outside both, 3 within both.
int placeOf(const LQPoint3D& x, const LQPoint3DArray& p)
{
    return (within(x, p[0], p[1]) ? 1 : 0) | (within(x, p[2], p[3]) ? 2 : 0);
}

} // namespace

CGEConstructObjectAttachLine::CGEConstructObjectAttachLine()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ATTACH_LINE));
    CGEConstructObjectAttachLine::Initialize();
}

CGEConstructObjectAttachLine::CGEConstructObjectAttachLine(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ATTACH_LINE));
    CGEConstructObjectAttachLine::Initialize();
}

CGEConstructObjectAttachLine::CGEConstructObjectAttachLine(CGEConstructObjectAttachLine& other)
    : CGEConstructObjectAttachLine(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectAttachLine::Initialize()
{
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_ATTACH_LINE, true);
    return 1;
}

int CGEConstructObjectAttachLine::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() != 2)
        return 0;
    LQPoint3DArray p;
    for (CGEMeasureBase* m : measures) {
        LQPoint3DArray ends;
        if (!m || CGEHelper::GetObjectType(m) != GEOBJECT_LINE || !m->GetConstructLine(&ends) ||
            ends.GetSize() != 2)
            return 0;
        // The check for exactly two ends keeps the layout fixed: the first line in p[0] and p[1],
        // the second in p[2] and p[3].
        p.Append(ends);
    }
    CGEHelper::Prepare2DPoints(p);
    LQPoint3D x;
    if (!GetIntersectingPoint(p[0], p[1], p[2], p[3], x))
        return 0;
    // A crossing within both segments leaves no gap to bridge, so nothing is offered. Outside
    // both, either line can be attached. Within just one there is a single solution, and
    // kAttachFirst stands for it whichever line that is.
    switch (placeOf(x, p)) {
    case 3:
        return 0;
    case 0:
        return kAttachFirst | kAttachSecond;
    default:
        return kAttachFirst;
    }
}

void CGEConstructObjectAttachLine::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::AddLinePoints(*this, measures);
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectAttachLine::Calculate()
{
    CGEMeasureBase::Calculate();
    CGEOptionDataBase* option = GetOptionData();
    LQPoint3DArray p;
    LQPoint3D x;
    if (!option || !GEConstructFrame::PlanePoints(*this, -1, 4, p) ||
        !GetIntersectingPoint(p[0], p[1], p[2], p[3], x))
        return GEConstructFrame::Fail(*this);
    LQPoint3D a, b;
    const int place = placeOf(x, p);
    // The option's value decides only when the crossing lies outside both segments. For a first
    // line from (0,0) to (10,0) and a second from (4,3) to (4,9) the crossing is (4,0), within the
    // first, so the result runs from (4,0) to (4,3) with length 3. The option branches run the
    // other way, from the line's end to the crossing.
    if (place & 1)
        a = x, b = nearer(x, p[2], p[3]);
    else if (place & 2)
        a = x, b = nearer(x, p[0], p[1]);
    else if (option->GetOption() == kAttachFirst)
        a = nearer(x, p[0], p[1]), b = x;
    else if (option->GetOption() == kAttachSecond)
        a = nearer(x, p[2], p[3]), b = x;
    else
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    AddResultPoint(a);
    AddResultPoint(b);
    SetResultDistance(GetDistance(a, b));
    return 1;
}

CLQGraphicObjectBase* CGEConstructObjectAttachLine::GetClone()
{
    return new CGEConstructObjectAttachLine(*this);
}
