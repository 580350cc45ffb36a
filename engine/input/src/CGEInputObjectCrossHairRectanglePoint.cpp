/*
 * Fits a rectangle to five stacked positions and delivers the point the fit yields.
 * StackAndDeliver gathers the positions and runs the lambda, whose result is the fit's own return
 * value. All other behaviour is inherited from the plain cross hair point.
 */
#include <gaugeengine/CGEInputObjectCrossHairRectanglePoint.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryFit.h>

CGEInputObjectCrossHairRectanglePoint::CGEInputObjectCrossHairRectanglePoint()
    : CGEInputObjectCrossHairRectanglePoint(nullptr)
{
}

CGEInputObjectCrossHairRectanglePoint::CGEInputObjectCrossHairRectanglePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectCrossHairPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CROSSHAIR_RECTANGLE_POINT));
    CreateTextPath();
    // Repeats the base constructor's lookup, which ran while the shape was still the base one.
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
}

CGEInputObjectCrossHairRectanglePoint::CGEInputObjectCrossHairRectanglePoint(
    CGEInputObjectCrossHairRectanglePoint& other)
    : CGEInputObjectCrossHairRectanglePoint(other.GetGraphicManager())
{
    CGEInputObjectCrossHairPoint::operator=(static_cast<CGEInputObjectCrossHairPoint&>(other));
}

int CGEInputObjectCrossHairRectanglePoint::AddResultStack(LQPoint3D position)
{
    return StackAndDeliver(position, [](const LQPoint3DArray& stack, LQPoint3D& made) {
        LQPoint3DArray corners;
        double value = 0.0;
        // Reads entries 0 to 4, so five positions must be stacked. The corners and the extra value
        // are required by the call but dropped afterwards; made alone leaves the lambda.
        return GetRectangleFrom5Points(stack[0], stack[1], stack[2], stack[3], stack[4], made, corners,
                                       value);
    });
}

CLQGraphicObjectBase* CGEInputObjectCrossHairRectanglePoint::GetClone()
{
    auto* clone = new CGEInputObjectCrossHairRectanglePoint(GetGraphicManager());
    static_cast<CGEInputObjectCrossHairPoint&>(*clone) = static_cast<CGEInputObjectCrossHairPoint&>(*this);
    return clone;
}
