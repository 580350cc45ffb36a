/*
 * Arc form of the optimum circle preview: it replaces the fitting step and the clone, and leaves
 * calculation, paths and storage to the circle class.
 */
#include <gaugeengine/CGEOptionObjectOptimumArc.h>

#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryFit.h>

CGEOptionObjectOptimumArc::CGEOptionObjectOptimumArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectOptimumCircle(manager, CLQGUID(GEID_OPTION_OPTIMUM_ARC))
{
}

CGEOptionObjectOptimumArc::CGEOptionObjectOptimumArc(CGEOptionObjectOptimumArc& other)
    : CGEOptionObjectOptimumCircle(other)
{
}

int CGEOptionObjectOptimumArc::Fit(const LQPointFArray& points, int method, LQPointF& centre, float& radius)
{
    // The arc fit demands these outputs, but Calculate works on centre and radius alone, so they
    // are dropped here.
    LQPointF start, end;
    float startAngle = 0.0f, endAngle = 0.0f, sweep = 0.0f;
    return GetArcFromMultiPoints(points, centre, radius, start, startAngle, end, endAngle, sweep, method,
                                 nullptr) > 0;
}

CLQGraphicObjectBase* CGEOptionObjectOptimumArc::GetClone() { return new CGEOptionObjectOptimumArc(*this); }
