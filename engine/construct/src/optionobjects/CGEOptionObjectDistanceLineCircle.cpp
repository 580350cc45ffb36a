#include <gaugeengine/CGEOptionObjectDistanceLineCircle.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>

CGEOptionObjectDistanceLineCircle::CGEOptionObjectDistanceLineCircle(CLQGraphicObjectManager* manager)
    : CGEOptionObjectDistancePointCircle(manager, GEID_OPTION_DISTANCE_LINE_CIRCLE)
{
}

CGEOptionObjectDistanceLineCircle::CGEOptionObjectDistanceLineCircle(CLQGraphicObjectManager* manager,
                                                                     const CLQGUID& kind)
    : CGEOptionObjectDistancePointCircle(manager, kind)
{
}

CGEOptionObjectDistanceLineCircle::CGEOptionObjectDistanceLineCircle(CGEOptionObjectDistanceLineCircle& other)
    : CGEOptionObjectDistancePointCircle(other.GetGraphicManager(), GEID_OPTION_DISTANCE_LINE_CIRCLE)
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectDistanceLineCircle::Calculate()
{
    BeginCalculate(1);
    // Too few points is a failure, not a success with nothing computed.
    if (GetPointCount() < 3)
        return 0;
    const LQPointF a = ShapePoint(0), b = ShapePoint(1), centre = ShapePoint(2);
    AddGuide(centre);
    AddInput(a);
    AddInput(b);
    LQPointF foot;
    if (GetPerpendicularPoint(a, b, centre, foot) < 1)
        return 0;
    AddResult(foot);
    AddResult(centre);
    return FinishKernel(foot, centre);
}

void CGEOptionObjectDistanceLineCircle::DrawInput(Gdiplus::Graphics& graphics,
                                                  CGEOptionObjectBaseProperty* property)
{
    if (property)
        DrawPath(graphics, property->GetInputPen(), GetInputPaths());
}

CLQGraphicObjectBase* CGEOptionObjectDistanceLineCircle::GetClone()
{
    return new CGEOptionObjectDistanceLineCircle(*this);
}
