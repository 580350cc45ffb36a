/*
 * Turns four stacked positions into one point input by intersecting them. Each position given to
 * AddResultStack goes to the inherited StackAndDeliver, and the lambda computes the crossing from
 * the first four entries. Drawing, edge checking and archiving are inherited from the plain cross
 * hair point.
 */
#include <gaugeengine/CGEInputObjectCrossHairIntersectPoint.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

#include <lqdata/LQPoint3F.h>

CGEInputObjectCrossHairIntersectPoint::CGEInputObjectCrossHairIntersectPoint()
    : CGEInputObjectCrossHairIntersectPoint(nullptr)
{
}

CGEInputObjectCrossHairIntersectPoint::CGEInputObjectCrossHairIntersectPoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectCrossHairPoint(manager)
{
    // The base constructor has already looked up a tool for its own shape, so the lookup is
    // repeated once the new shape is set.
    SetShape(CLQGUID(GEID_INPUT_CROSSHAIR_INTERSECT_POINT));
    CreateTextPath();
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
}

CGEInputObjectCrossHairIntersectPoint::CGEInputObjectCrossHairIntersectPoint(
    CGEInputObjectCrossHairIntersectPoint& other)
    : CGEInputObjectCrossHairIntersectPoint(other.GetGraphicManager())
{
    CGEInputObjectCrossHairPoint::operator=(static_cast<CGEInputObjectCrossHairPoint&>(other));
}

int CGEInputObjectCrossHairIntersectPoint::AddResultStack(LQPoint3D position)
{
    return StackAndDeliver(position, [](const LQPoint3DArray& stack, LQPoint3D& made) {
        auto single = [](const LQPoint3D& p) { return LQPoint3F(p); };
        LQPoint3F crossing;
        // Four entries are indexed unchecked, so the stack must hold at least four when this runs.
        const int found = GetIntersectingPoint(single(stack[0]), single(stack[1]), single(stack[2]),
                                               single(stack[3]), crossing);
        made = LQPoint3D(crossing);
        return found;
    });
}

CLQGraphicObjectBase* CGEInputObjectCrossHairIntersectPoint::GetClone()
{
    auto* clone = new CGEInputObjectCrossHairIntersectPoint(GetGraphicManager());
    static_cast<CGEInputObjectCrossHairPoint&>(*clone) = static_cast<CGEInputObjectCrossHairPoint&>(*this);
    return clone;
}
