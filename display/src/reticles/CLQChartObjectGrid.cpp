/*
 * Draws a grid anchored at the object's first point, with separate spacings across and down taken
 * from the intervals record of the style. PrepareDrawPath adds the lines to the figure path and
 * then calls PrepareTextPath for the labels, which can also be rebuilt alone. The object keeps no
 * state of its own, so copying relies on the base assignment.
 */
#include <lqdisplay/CLQChartObjectGrid.h>

#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

CLQChartObjectGrid::CLQChartObjectGrid()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetGridProperty, LQGUID_CHART_GRID);
}

CLQChartObjectGrid::CLQChartObjectGrid(CLQGraphicObjectManager* manager) : CLQChartObjectBase(manager)
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetGridProperty, LQGUID_CHART_GRID);
}

CLQChartObjectGrid::CLQChartObjectGrid(CLQChartObjectGrid& other) : CLQChartObjectBase()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetGridProperty, LQGUID_CHART_GRID);
    operator=(other);
}

CLQChartObjectGrid::~CLQChartObjectGrid() = default;

CLQChartObjectGrid& CLQChartObjectGrid::operator=(CLQChartObjectGrid& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    return *this;
}

int CLQChartObjectGrid::Initialize()
{
    CLQChartObjectBase::Initialize();
    InitializeKind(5, CLQChartObjectPropertyManager::SetGridProperty, LQGUID_CHART_GRID);
    return 1;
}

int CLQChartObjectGrid::IsCreatingComplete() { return GetPointCount() >= 5; }

int CLQChartObjectGrid::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectGrid::MoveControlHandleOffset(int index, LQPointF offset) { DragHandle(index, offset); }

CLQGraphicObjectBase* CLQChartObjectGrid::GetClone() { return CloneAs<CLQChartObjectGrid>(); }

void CLQChartObjectGrid::ResetData() { PlacePoints(true); }

int CLQChartObjectGrid::HitTest(LQRectF rect) { return HitTestFigure(rect); }

int CLQChartObjectGrid::OnSetCursor(const LQPointF& point) { return HandleCursor(point); }

void CLQChartObjectGrid::PrepareDrawPath()
{
    auto* record = GetRecord<CLQChartIntervalsData>(LQCT_INTERVALS);
    Frame f;
    if (!BeginPaths(f, record != nullptr))
        return;
    const LQPointF d0 = f.points[0];
    // The two spacings are checked independently: with width 10 and height 0, only the lines
    // spaced along x are added. ToX and ToY convert each spacing with the scale of its own axis.
    if (Positive(record->GetPosWidth()))
        AddGridLines(*m_figurePath, d0.X, f.ToX(record->GetPosWidth()), f.width, true, -1, 0.0f, f.height);
    if (Positive(record->GetPosHeight()))
        AddGridLines(*m_figurePath, d0.Y, f.ToY(record->GetPosHeight()), f.height, false, -1, 0.0f, f.width);
    // The labels come last and are requested even when neither spacing gave any lines.
    PrepareTextPath();
}

void CLQChartObjectGrid::PrepareTextPath()
{
    auto* record = GetRecord<CLQChartIntervalsData>(LQCT_INTERVALS);
    // A separate frame is set up here because this method also runs without PrepareDrawPath, when
    // the manager refreshes the texts.
    Frame f;
    if (BeginPaths(f, record != nullptr, false))
        AddIntervalsLabels(*record, f);
}
