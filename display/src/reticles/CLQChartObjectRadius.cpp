/*
 * Draws circles around the first of its points, spaced by the position in an interval record,
 * together with that record's label. PrepareDrawPath clears m_circles, collects the circles for
 * the current frame and then calls PrepareTextPath. Draw paints from m_circles, so changed data
 * shows after the next PrepareDrawPath. Handles, hit tests and cursors go to the shared base
 * helpers.
 */
#include <lqdisplay/CLQChartObjectRadius.h>

#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <lqmath/Geometry2D.h>

#include <algorithm>
#include <cmath>

CLQChartObjectRadius::CLQChartObjectRadius()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusProperty, LQGUID_CHART_RADIUS);
}

CLQChartObjectRadius::CLQChartObjectRadius(CLQGraphicObjectManager* manager) : CLQChartObjectBase(manager)
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusProperty, LQGUID_CHART_RADIUS);
}

CLQChartObjectRadius::CLQChartObjectRadius(CLQChartObjectRadius& other) : CLQChartObjectBase()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusProperty, LQGUID_CHART_RADIUS);
    operator=(other);
}

CLQChartObjectRadius::~CLQChartObjectRadius() = default;

CLQChartObjectRadius& CLQChartObjectRadius::operator=(CLQChartObjectRadius& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The base assignment copies points, property and paths but knows nothing of the circles, so
    // without this line a copy would have none until its next PrepareDrawPath.
    m_circles.Copy(other.m_circles);
    return *this;
}

int CLQChartObjectRadius::Initialize()
{
    CLQChartObjectBase::Initialize();
    m_circles.RemoveAll();
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusProperty, LQGUID_CHART_RADIUS);
    return 1;
}

int CLQChartObjectRadius::IsCreatingComplete() { return GetPointCount() >= 5; }

int CLQChartObjectRadius::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectRadius::MoveControlHandleOffset(int index, LQPointF offset) { DragHandle(index, offset); }

CLQGraphicObjectBase* CLQChartObjectRadius::GetClone() { return CloneAs<CLQChartObjectRadius>(); }

void CLQChartObjectRadius::ResetData() { PlacePoints(true); }

int CLQChartObjectRadius::HitTest(LQRectF rect) { return HitTestFigure(rect); }

int CLQChartObjectRadius::OnSetCursor(const LQPointF& point) { return HandleCursor(point); }

void CLQChartObjectRadius::RemoveAll() { m_circles.RemoveAll(); }

void CLQChartObjectRadius::Draw(Gdiplus::Graphics& g, float scale)
{
    DrawCircles(g, scale, m_circles, false, false);
}

void CLQChartObjectRadius::PrepareDrawPath()
{
    if (!IsCreatingComplete())
        return;
    m_circles.RemoveAll();
    auto* record = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    Frame f;
    // The record is used unchecked below, so this code relies on BeginPaths failing when the flag
    // is false.
    if (!BeginPaths(f, record != nullptr))
        return;
    const float pos = record->GetPos();
    if (Positive(pos)) {
        const LQPointF d0 = f.points[0];
        // The farthest corner bounds the radii, so the circles can cover the whole frame: in a
        // frame of 100 by 80 with the centre at (30, 20), the corner (100, 80) wins at about 92.2.
        float far = 0.0f;
        for (const LQPointF corner : {LQPointF(0.0f, 0.0f), LQPointF(f.width, 0.0f), LQPointF(0.0f, f.height),
                                      LQPointF(f.width, f.height)})
            far = std::max(far, GetDistance(d0, corner));
        CollectCircles(m_circles, d0, f.ToX(pos), f.ToY(pos), far);
    }
    // Reached even when the position is not positive, so the label does not depend on circles
    // being collected.
    PrepareTextPath();
}

void CLQChartObjectRadius::PrepareTextPath()
{
    auto* record = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    Frame f;
    if (BeginPaths(f, record != nullptr, false))
        AddIntervalLabel(*record, f);
}
