/*
 * Makes one result from three cross-hair positions: the centre of the circle through them. The
 * inherited StackAndDeliver handles the stack, and this class supplies only the construction.
 */
#include <gaugeengine/CGEInputObjectCrossHairCirclePoint.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryFit.h>

CGEInputObjectCrossHairCirclePoint::CGEInputObjectCrossHairCirclePoint()
    : CGEInputObjectCrossHairCirclePoint(nullptr)
{
}

CGEInputObjectCrossHairCirclePoint::CGEInputObjectCrossHairCirclePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectCrossHairPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CROSSHAIR_CIRCLE_POINT));
    CreateTextPath();
    // The base constructor ran before this shape was set, so the tool is looked up here.
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
}

CGEInputObjectCrossHairCirclePoint::CGEInputObjectCrossHairCirclePoint(
    CGEInputObjectCrossHairCirclePoint& other)
    : CGEInputObjectCrossHairCirclePoint(other.GetGraphicManager())
{
    CGEInputObjectCrossHairPoint::operator=(static_cast<CGEInputObjectCrossHairPoint&>(other));
}

int CGEInputObjectCrossHairCirclePoint::AddResultStack(LQPoint3D position)
{
    // The callback reads entries 0 to 2, so it may run only on a stack of at least three.
    // Positions (0, 0), (10, 0) and (0, 10) make (5, 5); the radius is dropped.
    return StackAndDeliver(position, [](const LQPoint3DArray& stack, LQPoint3D& made) {
        double radius = 0.0;
        return GetCircleFrom3Points(stack[0], stack[1], stack[2], made, radius);
    });
}

CLQGraphicObjectBase* CGEInputObjectCrossHairCirclePoint::GetClone()
{
    auto* clone = new CGEInputObjectCrossHairCirclePoint(GetGraphicManager());
    static_cast<CGEInputObjectCrossHairPoint&>(*clone) = static_cast<CGEInputObjectCrossHairPoint&>(*this);
    return clone;
}
