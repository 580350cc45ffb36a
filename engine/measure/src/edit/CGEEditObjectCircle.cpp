/*
 * Supplies the circle's part of a round edit zone. FitElement yields centre and radius, and the
 * drawing and bounding methods use point and radius 0 for the reference circle, 1 for the fitted
 * one.
 */
#include <gaugeengine/CGEEditObjectCircle.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryFit.h>

CGEEditObjectCircle::CGEEditObjectCircle(CLQGraphicObjectManager* manager)
    : CGEEditRoundZone(manager, CLQGUID(GEID_EDIT_CIRCLE), kArchiveName)
{
}

CGEEditObjectCircle::CGEEditObjectCircle(CGEEditObjectCircle& other)
    : CGEEditObjectCircle(other.GetGraphicManager())
{
    *this = static_cast<CLQGraphicObjectBase&>(other);
}

int CGEEditObjectCircle::FitElement(LQPoint3DArray& points, int method, LQPoint3D& centre, double& radius)
{
    return GetCircleFromMultiPoints(points, centre, radius, method);
}

void CGEEditObjectCircle::PrepareDrawPath()
{
    CreateDrawPath();
    LQPointFArray points;
    const float scale = GetDisplayScale();
    if (!GetBestFitInfo() || PrepareDrawPoints(points, scale) < 2)
        return;
    const double d = GetBestFitInfo()->GetDistance();
    AddCircle(m_paths[0], points[0], (m_radius[0] + d) * scale);
    AddCircle(m_paths[1], points[0], (m_radius[0] - d) * scale);
    // Path 2 gets nothing here, as a full circle's inner edge in path 1 has no straight sides to
    // leave out.
    AddCircle(m_paths[3], points[0], m_radius[0] * scale);
    AddCircle(m_paths[4], points[1], m_radius[1] * scale);
}

int CGEEditObjectCircle::GetBoundRect(LQRectF& rect, int)
{
    if (GetDevicePointCount() < 2)
        return 0;
    const double grow = GetBestFitInfo() ? GetBestFitInfo()->GetDistanceMax() : 0.0;
    bool any = false;
    // The widened circle encloses the inner edge, so that needs no step of its own. The fitted
    // circle may lie elsewhere and is united separately.
    UniteCircle(rect, any, GetDevicePoint(0).GetPoint(), m_radius[0] + grow);
    UniteCircle(rect, any, GetDevicePoint(1).GetPoint(), m_radius[1]);
    return any ? 1 : 0;
}

CLQGraphicObjectBase* CGEEditObjectCircle::GetClone() { return CloneAs<CGEEditObjectCircle>(); }
