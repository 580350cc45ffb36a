/*
 * Delivers the middle of two stacked positions as one point, for instance (10, 0) and (30, 8) give
 * (20, 4). StackAndDeliver collects the positions and runs the lambda, while the rest of the
 * behaviour comes from the plain cross hair point.
 */
#include <gaugeengine/CGEInputObjectCrossHairLinePoint.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

CGEInputObjectCrossHairLinePoint::CGEInputObjectCrossHairLinePoint()
    : CGEInputObjectCrossHairLinePoint(nullptr)
{
}

CGEInputObjectCrossHairLinePoint::CGEInputObjectCrossHairLinePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectCrossHairPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CROSSHAIR_LINE_POINT));
    CreateTextPath();
    // FindTool goes by GetShape, so it has to follow SetShape or the base shape's tool would stay.
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
}

CGEInputObjectCrossHairLinePoint::CGEInputObjectCrossHairLinePoint(CGEInputObjectCrossHairLinePoint& other)
    : CGEInputObjectCrossHairLinePoint(other.GetGraphicManager())
{
    CGEInputObjectCrossHairPoint::operator=(static_cast<CGEInputObjectCrossHairPoint&>(other));
}

int CGEInputObjectCrossHairLinePoint::AddResultStack(LQPoint3D position)
{
    return StackAndDeliver(position, [](const LQPoint3DArray& stack, LQPoint3D& made) {
        // Needs two entries on the stack; no failure is reported from here.
        made = GetMiddlePoint(stack[0], stack[1]);
        return 1;
    });
}

CLQGraphicObjectBase* CGEInputObjectCrossHairLinePoint::GetClone()
{
    auto* clone = new CGEInputObjectCrossHairLinePoint(GetGraphicManager());
    static_cast<CGEInputObjectCrossHairPoint&>(*clone) = static_cast<CGEInputObjectCrossHairPoint&>(*this);
    return clone;
}
