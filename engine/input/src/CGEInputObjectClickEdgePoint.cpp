/*
 * Takes one clicked point, searches the image around it for an edge and delivers that edge point
 * in measuring units. Process does the search and conversion, while PrepareDrawPath computes the
 * square zone that Draw paints with the result marks. A moved point therefore needs
 * PrepareDrawPath before Draw shows its new zone.
 */
#include <gaugeengine/CGEInputObjectClickEdgePoint.h>

#include "GEInputEdgeZone.h"

#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <cmath>

CGEInputObjectClickEdgePoint::CGEInputObjectClickEdgePoint() : CGEInputObjectClickEdgePoint(nullptr) {}

CGEInputObjectClickEdgePoint::CGEInputObjectClickEdgePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectClickPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CLICK_EDGE_POINT));
    CGEInputObjectClickEdgePoint::Initialize();
}

CGEInputObjectClickEdgePoint::CGEInputObjectClickEdgePoint(CGEInputObjectClickEdgePoint& other)
    : CGEInputObjectClickEdgePoint(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectClickEdgePoint::Initialize()
{
    SetControlHandleCount(0);
    SetEdgeON(1);
    // Replaces the spot edge style that the base constructor installed. Process and Draw cast to
    // this range edge style and do nothing without it.
    CGEInputObjectRangeEdgeProperty style;
    SetObjectProperty(&style);
    CreateResultPath();
    // The tool is looked up by shape, so SetShape has to run before Initialize, as the constructor
    // does.
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

int CGEInputObjectClickEdgePoint::Process()
{
    if (!CGEInputBase::Process() || GetPointCount() < 1)
        return 0;
    auto* style = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(GetObjectProperty());
    // Without an image there is no result at all, whereas the plain click point still delivers the
    // clicked position.
    if (!style || !LQF_GetImageTracker().CheckInitialized())
        return 0;
    const LQPointF p = GetPoint(0);
    // The search starts on a whole pixel; std::lround takes halves away from zero, so 10.5 becomes
    // 11.
    const LQPoint edge = GEFindMaxEdgePoint(
        LQPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))), *style);
    LQPoint3D unit;
    UnitPointOf(LQPointF(static_cast<float>(edge.X), static_cast<float>(edge.Y)), unit);
    AddResultPoint(unit);
    return 1;
}

void CGEInputObjectClickEdgePoint::PrepareDrawPath()
{
    LQPointFArray points;
    auto* style = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(GetObjectProperty());
    const float s = GetDisplayScale();
    if (style && PrepareDrawPoints(points, s) > 0) {
        // The edge size is half the side of the zone: size 5 at scale 2 gives e = 10 and a square
        // of 20 centred on the point.
        const float e = static_cast<float>(style->GetEdgeSize()) * s;
        m_zone = LQRectF(points[0].X - e, points[0].Y - e, 2.0f * e, 2.0f * e);
    }
    PrepareResultPath();
}

void CGEInputObjectClickEdgePoint::Draw(Gdiplus::Graphics& g, float)
{
    auto* style = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(GetObjectProperty());
    if (!style)
        return;
    GEDrawEdgeZone(g, *style, m_zone);
    GEDrawResultMarks(g, *style, GetResultPath());
}

CGEInputObjectClickEdgePoint& CGEInputObjectClickEdgePoint::operator=(CGEInputObjectClickEdgePoint& other)
{
    CGEInputObjectClickPoint::operator=(static_cast<CGEInputObjectClickPoint&>(other));
    m_zone = other.m_zone;
    return *this;
}

CGEInputBase& CGEInputObjectClickEdgePoint::operator=(CGEInputBase& other)
{
    // The cast finds the real type behind the base reference, so the zone is copied too; other
    // kinds are left to the click point.
    if (auto* edge = dynamic_cast<CGEInputObjectClickEdgePoint*>(&other))
        return *this = *edge;
    return CGEInputObjectClickPoint::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectClickEdgePoint::operator=(CLQGraphicObjectBase& other)
{
    if (auto* edge = dynamic_cast<CGEInputObjectClickEdgePoint*>(&other))
        return *this = *edge;
    return CGEInputObjectClickPoint::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectClickEdgePoint::GetClone()
{
    auto* clone = new CGEInputObjectClickEdgePoint(GetGraphicManager());
    *clone = *this;
    return clone;
}
