/*
 * Draws circles around the first point and a grid below it, both spaced by the distances in an
 * intervals record, and adds the record's labels. PrepareDrawPath collects the circles in
 * m_circles but puts the grid lines straight into the figure path, then calls PrepareTextPath.
 * Circles need a positive width distance, while the grid needs both distances.
 */
#include <lqdisplay/CLQChartObjectRadiusGrid.h>

#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <lqmath/Geometry2D.h>

#include <algorithm>

CLQChartObjectRadiusGrid::CLQChartObjectRadiusGrid()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusGridProperty, LQGUID_CHART_RADIUSGRID);
}

CLQChartObjectRadiusGrid::CLQChartObjectRadiusGrid(CLQGraphicObjectManager* manager)
    : CLQChartObjectBase(manager)
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusGridProperty, LQGUID_CHART_RADIUSGRID);
}

CLQChartObjectRadiusGrid::CLQChartObjectRadiusGrid(CLQChartObjectRadiusGrid& other) : CLQChartObjectBase()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusGridProperty, LQGUID_CHART_RADIUSGRID);
    operator=(other);
}

CLQChartObjectRadiusGrid::~CLQChartObjectRadiusGrid() = default;

CLQChartObjectRadiusGrid& CLQChartObjectRadiusGrid::operator=(CLQChartObjectRadiusGrid& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The circles live outside the state that the base assignment copies, unlike the grid lines,
    // which travel with the figure path.
    m_circles.Copy(other.m_circles);
    return *this;
}

int CLQChartObjectRadiusGrid::Initialize()
{
    CLQChartObjectBase::Initialize();
    m_circles.RemoveAll();
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusGridProperty, LQGUID_CHART_RADIUSGRID);
    return 1;
}

int CLQChartObjectRadiusGrid::IsCreatingComplete() { return GetPointCount() >= 5; }

int CLQChartObjectRadiusGrid::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectRadiusGrid::MoveControlHandleOffset(int index, LQPointF offset)
{
    DragHandle(index, offset);
}

CLQGraphicObjectBase* CLQChartObjectRadiusGrid::GetClone() { return CloneAs<CLQChartObjectRadiusGrid>(); }

void CLQChartObjectRadiusGrid::ResetData() { PlacePoints(true); }

int CLQChartObjectRadiusGrid::HitTest(LQRectF rect) { return HitTestFigure(rect); }

int CLQChartObjectRadiusGrid::OnSetCursor(const LQPointF& point) { return HandleCursor(point); }

void CLQChartObjectRadiusGrid::RemoveAll() { m_circles.RemoveAll(); }

void CLQChartObjectRadiusGrid::Draw(Gdiplus::Graphics& g, float scale)
{
    DrawCircles(g, scale, m_circles, true, true);
}

void CLQChartObjectRadiusGrid::PrepareDrawPath()
{
    if (!IsCreatingComplete())
        return;
    m_circles.RemoveAll();
    auto* record = GetRecord<CLQChartIntervalsData>(LQCT_INTERVALS);
    Frame f;
    // A missing record is reported through the flag; the lines below use the record unchecked and
    // so rely on BeginPaths failing then.
    if (!BeginPaths(f, record != nullptr))
        return;
    const LQPointF d0 = f.points[0];
    const float pw = record->GetPosWidth(), ph = record->GetPosHeight();
    if (Positive(pw)) {
        const float far =
            std::max(GetDistance(d0, LQPointF(0.0f, 0.0f)), GetDistance(d0, LQPointF(f.width, 0.0f)));
        // The width distance sets the circle spacing on both axes, scaled separately for x and y;
        // the height distance plays no part here.
        CollectCircles(m_circles, d0, f.ToX(pw), f.ToY(pw), far);
    }
    // The grid lies below the horizontal axis only, under the upper half circles.
    if (Positive(pw) && Positive(ph)) {
        // The vertical lines start at the centre and are spaced by the scaled width distance. They
        // run from d0.Y to the bottom edge: with d0.Y at 40 and a frame height of 100, from 40 to
        // 100.
        AddGridLines(*m_figurePath, d0.X, f.ToX(pw), f.width, true, -1, d0.Y, f.height);
        // The horizontal lines are spaced by the scaled height distance and span the full width of
        // the frame.
        AddGridLines(*m_figurePath, d0.Y, f.ToY(ph), f.height, false, 1, 0.0f, f.width);
    }
    PrepareTextPath();
}

void CLQChartObjectRadiusGrid::PrepareTextPath()
{
    auto* record = GetRecord<CLQChartIntervalsData>(LQCT_INTERVALS);
    Frame f;
    // PrepareDrawPath has just put the grid into the figure path when it calls this method, so
    // this BeginPaths call must not clear that path.
    if (BeginPaths(f, record != nullptr, false))
        AddIntervalsLabels(*record, f);
}
