/*
 * Searches the image around the cross hair for an edge and delivers that edge point in measuring
 * units. AddResultStack runs Process at the moment a point is taken and falls back on the position
 * it was given. PrepareDrawPath cuts the cross-hair lines at the square search zone and stores the
 * zone, which Draw then paints over the lines with the result marks.
 */
#include <gaugeengine/CGEInputObjectCrossHairEdgePoint.h>

#include "GEInputCrossHair.h"
#include "GEInputEdgeZone.h"

#include <gaugeengine/CGEInputObjectRangeCrossHairProperty.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqmath/CLQGeometryObject.h>

#include <cmath>

CGEInputObjectCrossHairEdgePoint::CGEInputObjectCrossHairEdgePoint()
    : CGEInputObjectCrossHairEdgePoint(nullptr)
{
}

CGEInputObjectCrossHairEdgePoint::CGEInputObjectCrossHairEdgePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectCrossHairPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CROSSHAIR_EDGE_POINT));
    CGEInputObjectCrossHairEdgePoint::Initialize();
}

CGEInputObjectCrossHairEdgePoint::CGEInputObjectCrossHairEdgePoint(CGEInputObjectCrossHairEdgePoint& other)
    : CGEInputObjectCrossHairEdgePoint(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectCrossHairEdgePoint::Initialize()
{
    // The later casts ask for CGEInputObjectRangeEdgeProperty, so the style installed here must be
    // a kind of it; otherwise nothing would be searched or drawn.
    CGEInputObjectRangeCrossHairProperty style;
    SetObjectProperty(&style);
    CreateResultPath();
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

int CGEInputObjectCrossHairEdgePoint::AddResultStack(LQPoint3D position)
{
    // The edge under the cross-hair now is the point taken; the stage position stands in only when
    // there is no image to search.
    if (Process() && GetResultPointCount(1) > 0)
        return 1;
    // Clearing first leaves the given position as the only result, whatever the attempt above may
    // have added.
    ResetResultPoints();
    AddResultPoint(position);
    return 1;
}

int CGEInputObjectCrossHairEdgePoint::Process()
{
    if (!CGEInputBase::Process())
        return 0;
    auto* style = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(GetObjectProperty());
    if (!style || !LQF_GetImageTracker().CheckInitialized())
        return 0;
    // The cross hair serves twice: rounded, as the start of the search, and unrounded, as the
    // reference of the unit conversion. At X = 320.4 the search starts at 320, but the conversion
    // still uses 320.4.
    const LQPoint3D c = GECrossHairOf(*this);
    const LQPoint3D d = GetGEInputManager().GetDevicePosition();
    const LQPoint at(static_cast<int>(std::lround(c.X)), static_cast<int>(std::lround(c.Y)));
    const LQPoint edge = GEFindMaxEdgePoint(at, *style);
    AddResultPoint(LQF_GetCalibrationManager().GetUnitPoint(
        LQPoint3D(static_cast<double>(edge.X), static_cast<double>(edge.Y), 0.0), c, d,
        LQF_GetStageManager().GetActiveOutputFormat()));
    return 1;
}

void CGEInputObjectCrossHairEdgePoint::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    auto* style = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(GetObjectProperty());
    float w = 0.0f, h = 0.0f;
    // Without a style or canvas size the figure stays empty and the former zone is kept.
    if (!style || !CanvasSize(w, h))
        return;
    const float s = GetDisplayScale();
    // From here on all lengths are in canvas scale: size, cross hair and zone alike.
    w *= s;
    h *= s;
    const LQPoint3D cross = GECrossHairOf(*this);
    const LQPointF c(static_cast<float>(cross.X) * s, static_cast<float>(cross.Y) * s);
    const float e = static_cast<float>(style->GetEdgeSize()) * s;
    // The edge size is half the side: a centre at (200, 150) with e = 20 gives a zone from (180,
    // 130) to (220, 170).
    m_zone = LQRectF(c.X - e, c.Y - e, 2.0f * e, 2.0f * e);
    // The lines stop at the zone; a piece whose zone side lies outside the canvas is left out.
    const float left = m_zone.X, right = m_zone.X + m_zone.Width;
    const float top = m_zone.Y, bottom = m_zone.Y + m_zone.Height;
    // With c.X = 10 and e = 20 the left side is at -10, and a line from 0 to there would run
    // backwards into the zone.
    if (left > 0.0f)
        CLQGeometryObject::GetLinePath(path, LQPointF(0.0f, c.Y), LQPointF(left, c.Y), 1.0f);
    if (right < w)
        CLQGeometryObject::GetLinePath(path, LQPointF(right, c.Y), LQPointF(w, c.Y), 1.0f);
    if (top > 0.0f)
        CLQGeometryObject::GetLinePath(path, LQPointF(c.X, 0.0f), LQPointF(c.X, top), 1.0f);
    if (bottom < h)
        CLQGeometryObject::GetLinePath(path, LQPointF(c.X, bottom), LQPointF(c.X, h), 1.0f);
    // The result marks have their own path and are rebuilt after the figure.
    PrepareResultPath();
}

void CGEInputObjectCrossHairEdgePoint::Draw(Gdiplus::Graphics& g, float scale)
{
    auto* style = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(GetObjectProperty());
    // The zone and marks also depend on the figure: when no cross-hair line was made, nothing is
    // drawn.
    if (!style || !m_figurePath || m_figurePath->GetPointCount() < 2)
        return;
    DrawLine(g, scale, *m_figurePath);
    // The order sets the layers, with the zone above the lines and the result marks on top.
    GEDrawEdgeZone(g, *style, m_zone);
    GEDrawResultMarks(g, *style, GetResultPath());
}

CGEInputObjectCrossHairEdgePoint&
CGEInputObjectCrossHairEdgePoint::operator=(CGEInputObjectCrossHairEdgePoint& other)
{
    CGEInputObjectCrossHairPoint::operator=(static_cast<CGEInputObjectCrossHairPoint&>(other));
    // PrepareDrawPath is the only other place that sets the zone, so the copy takes it over to
    // look the same until its own path is built.
    m_zone = other.m_zone;
    return *this;
}

CGEInputBase& CGEInputObjectCrossHairEdgePoint::operator=(CGEInputBase& other)
{
    // Tests for this class first so that the zone is copied; other inputs fall through to the
    // cross-hair point.
    if (auto* edge = dynamic_cast<CGEInputObjectCrossHairEdgePoint*>(&other))
        return *this = *edge;
    return CGEInputObjectCrossHairPoint::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectCrossHairEdgePoint::operator=(CLQGraphicObjectBase& other)
{
    if (auto* edge = dynamic_cast<CGEInputObjectCrossHairEdgePoint*>(&other))
        return *this = *edge;
    return CGEInputObjectCrossHairPoint::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectCrossHairEdgePoint::GetClone()
{
    // Built on the same manager, then filled by the overload for this exact class, which includes
    // the zone. The caller receives the only pointer this method holds.
    auto* clone = new CGEInputObjectCrossHairEdgePoint(GetGraphicManager());
    *clone = *this;
    return clone;
}
