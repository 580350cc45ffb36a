/*
 * Draws an arc through three points, with the full circle dashed behind it when a nested dimension
 * needs one. PrepareDrawPath puts the figures into one path in a fixed order, and Draw tells them
 * apart by the number and position of the subpaths, so the two must change together. Hit testing
 * and bounds switch between arc and circle by the same HasCircleInfo test. GetDIMData supplies the
 * geometry for attached dimensions.
 */
#include <lqdisplay/CLQGraphicObjectArc.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <gdi/GdiplusPen.h>

CLQGraphicObjectArc::CLQGraphicObjectArc()
{
    CLQGraphicObjectArc::Initialize();
    SetShape(LQGUID_GRAPHIC_ARC);
}

CLQGraphicObjectArc::CLQGraphicObjectArc(CLQGraphicObjectArc& other) : CLQGraphicObjectCircleEx()
{
    CLQGraphicObjectArc::Initialize();
    // The assignment in CLQGraphicObjectBase does not copy the shape GUID, so the constructor sets
    // it.
    SetShape(LQGUID_GRAPHIC_ARC);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectArc::CLQGraphicObjectArc(CLQGraphicObjectManager* manager) : CLQGraphicObjectCircleEx(manager)
{
    CLQGraphicObjectArc::Initialize();
    SetShape(LQGUID_GRAPHIC_ARC);
}

CLQGraphicObjectBase* CLQGraphicObjectArc::GetClone() { return CloneAs<CLQGraphicObjectArc>(); }

namespace {

constexpr int kPreviewSubpaths = 7; // six cross-hair strokes and the arc
constexpr float kEndLabelLength = 20.0f;

} // namespace

int CLQGraphicObjectArc::Initialize()
{
    m_handleCount = 3;
    CLQGraphicObjectLineProperty line;
    // SetObjectProperty stores a clone, which is why a local object can be passed.
    SetObjectProperty(&line);
    return 1;
}

void CLQGraphicObjectArc::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    PrepareDrawPoints(points, GetDisplayScale());
    // While the object is being created the preview strokes go in first; if AddPreviewPath returns
    // false, no arc follows.
    if (!IsFinished() && !AddPreviewPath(path, points))
        return;
    if (points.GetSize() < 3)
        return;
    // The circle must come before the arc, because Draw takes subpath 0 as the circle and subpath
    // 1 as the arc.
    if (IsFinished() && HasCircleInfo())
        CLQGeometryObject::GetCirclePath(path, points.GetData(), 3, 0.0f, 1.0f);
    CLQGeometryObject::GetArcPath(path, points.GetData(), 3, 1.0f);
}

void CLQGraphicObjectArc::Draw(Gdiplus::Graphics& g, float)
{
    auto* line = dynamic_cast<CLQGraphicObjectLineProperty*>(m_property);
    if (!m_property || !m_figurePath)
        return;
    Gdiplus::Pen* pen = m_property->GetPen();
    if (!pen)
        return;
    const int subpaths = Gdiplus::GraphicsPathIterator(m_figurePath).GetSubpathCount();
    if (IsFinished()) {
        // More than one subpath in a finished object means that the circle was added in front of
        // the arc.
        if (subpaths > 1) {
            // The full circle dashed, then the arc in the property's own dashes.
            CLQGraphicObjectDrawUtil::SetDashStyle(*pen, LQDS_DASH);
            LQF_DrawFigures(g, *pen, *m_figurePath, 0, 1);
            // The same pen draws both figures, so the dash style set for the circle has to be
            // replaced before the arc is drawn.
            CLQGraphicObjectDrawUtil::SetDashStyle(*pen, line ? line->GetDashStyle() : LQDS_SOLID);
            LQF_DrawFigures(g, *pen, *m_figurePath, 1, 2);
        } else {
            g.DrawPath(pen, m_figurePath);
        }
    } else {
        CLQGraphicObjectDrawUtil::SetArrowStyle(*pen,
                                                static_cast<LQArrowStyle>(LQAS_START_FLAT | LQAS_END_FLAT));
        // With seven subpaths, 0 to 5 are the cross-hair strokes with flat ends and 6 is the arc,
        // which gets the arrows of the property. With any other count everything is drawn with
        // flat ends.
        if (subpaths == kPreviewSubpaths) {
            LQF_DrawFigures(g, *pen, *m_figurePath, 0, kPreviewSubpaths - 1);
            if (line)
                CLQGraphicObjectDrawUtil::SetArrowStyle(*pen, line->GetArrowStyle());
            LQF_DrawFigures(g, *pen, *m_figurePath, kPreviewSubpaths - 1, kPreviewSubpaths);
        } else {
            g.DrawPath(pen, m_figurePath);
        }
    }
    // The pen came from the property and goes back to it on each path that obtained one.
    m_property->DeletePen(pen);
}

int CLQGraphicObjectArc::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 3)
        return 0;
    const float weight = LQF_HitWeight(m_property);
    // When the full circle is shown it can be hit anywhere on its outline, not just along the arc.
    // The points are scaled to the display here, so the rectangle must be in canvas pixels.
    return HasCircleInfo()
               ? CLQGeometryHitTest::HitTestCircle(rect, points[0], points[1], points[2], weight, 0)
               : CLQGeometryHitTest::HitTestArc(rect, points[0], points[1], points[2], weight);
}

// Works on the stored points without the display scale, unlike HitTest, so the bounds are in image
// coordinates. Returns 0 until the object is complete.
int CLQGraphicObjectArc::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    path.Reset();
    if (!IsCreatingComplete())
        return 0;
    const float weight = LQF_HitWeight(m_property);
    return HasCircleInfo() ? CLQGeometryObject::GetCirclePath(path, m_points.GetData(), 3, 0.0f, weight)
                           : CLQGeometryObject::GetArcPath(path, m_points.GetData(), 3, weight);
}

int CLQGraphicObjectArc::GetBoundRect(LQRectF& rect, int nested)
{
    return HasCircleInfo() ? GetCircleBoundRect(rect, nested)
                           : CLQGraphicObjectBase::GetBoundRect(rect, nested);
}

int CLQGraphicObjectArc::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    // Comes before the checks, so the nested data is copied even when the method then returns 0.
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    LQPointF centre;
    float radius = 0, start = 0, end = 0, sweep = 0;
    if (!IsCreatingComplete() ||
        !GetArcFrom3Points(GetPoint(0), GetPoint(1), GetPoint(2), centre, radius, start, end, sweep))
        return 0;
    LQPointFArray pivots;
    // Round styles need just the centre and the radius, whatever part of the circle the arc
    // covers.
    if (LQF_IsRoundStyle(data.GetStyle())) {
        pivots.Add(centre);
        data.SetPivotLength(radius);
        data.SetPivotPoints(pivots);
        return 1;
    }
    switch (data.GetStyle()) {
    case LQDIM_ARC_ANGLE:
        pivots.Add(centre);
        // The second pivot is not a position: it carries the radius in both coordinates.
        pivots.Add(LQPointF(radius, radius));
        data.SetPivotAngle(start);
        data.SetAngle(sweep);
        break;
    case LQDIM_TEXT_ARC_START:
    case LQDIM_TEXT_ARC_END: {
        const float angle = data.GetStyle() == LQDIM_TEXT_ARC_START ? start : end;
        // The label is anchored on the arc itself, at its start or end angle, with a fixed pivot
        // length of 20.
        pivots.Add(GetPointFromCircle(centre, radius, angle));
        data.SetPivotLength(kEndLabelLength);
        data.SetPivotAngle(angle);
        break;
    }
    default:
        // A style not handled here fails before any pivot points are stored in the data.
        return 0;
    }
    data.SetPivotPoints(pivots);
    return 1;
}

int CLQGraphicObjectArc::OnSetCursor(const LQPointF& point)
{
    if (!IsFinished())
        return LQF_SetObjectCursor(GetGraphicManager(), IDC_LQ_CREATE_ARC);
    // The handles are tested before the body, so near a handle the moving cursor wins. The second
    // bound covers an object with fewer than three points.
    for (int i = 0; i < 3 && i < GetPointCount(); ++i)
        if (LQF_InHandleSquare(GetPoint(i), point))
            return SetMovingCursor();
    return SetSelectMoveCursor(point);
}

int CLQGraphicObjectArc::HasCircleInfo()
{
    return LQF_HasNestedDIMStyle(*this, {LQDIM_RADIUS, LQDIM_RADIUS_OUTSIDE, LQDIM_RADIUS_LEADER,
                                         LQDIM_DIAMETER, LQDIM_DIAMETER_LEADER, LQDIM_CIRCULARITY,
                                         LQDIM_CIRCULARITY_OUTER, LQDIM_CIRCULARITY_INNER})
               ? 1
               : 0;
}
