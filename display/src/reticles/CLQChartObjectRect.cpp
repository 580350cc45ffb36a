/*
 * Draws a small cross hair at its single point and lines at a set distance on either side of it,
 * taken from an intervals record. A positive width distance gives two vertical lines and a
 * positive height distance two horizontal ones, and either may be missing. PrepareDrawPath builds
 * the figure and then calls PrepareTextPath for the labels.
 */
#include <lqdisplay/CLQChartObjectRect.h>

#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <algorithm>

CLQChartObjectRect::CLQChartObjectRect()
{
    InitializeKind(1, CLQChartObjectPropertyManager::SetRectProperty, LQGUID_CHART_RECT);
}

CLQChartObjectRect::CLQChartObjectRect(CLQGraphicObjectManager* manager) : CLQChartObjectBase(manager)
{
    InitializeKind(1, CLQChartObjectPropertyManager::SetRectProperty, LQGUID_CHART_RECT);
}

CLQChartObjectRect::CLQChartObjectRect(CLQChartObjectRect& other) : CLQChartObjectBase()
{
    InitializeKind(1, CLQChartObjectPropertyManager::SetRectProperty, LQGUID_CHART_RECT);
    operator=(other);
}

CLQChartObjectRect::~CLQChartObjectRect() = default;

CLQChartObjectRect& CLQChartObjectRect::operator=(CLQChartObjectRect& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    return *this;
}

int CLQChartObjectRect::Initialize()
{
    CLQChartObjectBase::Initialize();
    InitializeKind(1, CLQChartObjectPropertyManager::SetRectProperty, LQGUID_CHART_RECT);
    return 1;
}

// One point, the centre, completes the object; the distances come from the record.
int CLQChartObjectRect::IsCreatingComplete() { return GetPointCount() >= 1; }

int CLQChartObjectRect::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectRect::MoveControlHandleOffset(int index, LQPointF offset) { DragHandle(index, offset); }

CLQGraphicObjectBase* CLQChartObjectRect::GetClone() { return CloneAs<CLQChartObjectRect>(); }

void CLQChartObjectRect::ResetData() { PlacePoints(true); }

int CLQChartObjectRect::HitTest(LQRectF rect) { return HitTestFigure(rect); }

int CLQChartObjectRect::OnSetCursor(const LQPointF& point) { return HandleCursor(point); }

void CLQChartObjectRect::PrepareDrawPath()
{
    auto* record = GetRecord<CLQChartIntervalsData>(LQCT_INTERVALS);
    Frame f;
    if (!BeginPaths(f, record != nullptr))
        return;
    const float pw = record->GetPosWidth(), ph = record->GetPosHeight();
    // One usable distance is enough to go on; with neither there is no figure and no label.
    if (!Positive(pw) && !Positive(ph))
        return;
    const LQPointF d0 = f.points[0];
    // A distance too large to draw counts as none.
    float c = Positive(pw) ? f.ToX(pw) : 0.0f, e = Positive(ph) ? f.ToY(ph) : 0.0f;
    // Tested again after scaling, since a positive distance may turn into a value that can't be
    // drawn.
    c = Positive(c) ? c : 0.0f;
    e = Positive(e) ? e : 0.0f;
    if (c > 0.0f || e > 0.0f) {
        // The cross hair follows the smaller usable distance so that it fits between the lines:
        // with c at 50 and e at 30 its size is 12, and with e at 0 it is 20.
        const float m = c > 0.0f && e > 0.0f ? std::min(c, e) : (c > 0.0f ? c : e);
        CLQGeometryObject::GetCrossHairPath(*m_figurePath, d0, 0.4f * m, 1.0f);
    }
    // With the centre at x = 100 and c at 50, the lines stand at 50 and 150 over the full frame
    // height. Together with the horizontal pair they enclose a rectangle around the centre.
    if (c > 0.0f)
        for (const float x : {d0.X - c, d0.X + c})
            CLQGeometryObject::GetLinePath(*m_figurePath, LQPointF(x, f.height), LQPointF(x, 0.0f), 1.0f);
    if (e > 0.0f)
        for (const float y : {d0.Y - e, d0.Y + e})
            CLQGeometryObject::GetLinePath(*m_figurePath, LQPointF(f.width, y), LQPointF(0.0f, y), 1.0f);
    PrepareTextPath();
}

void CLQChartObjectRect::PrepareTextPath()
{
    auto* record = GetRecord<CLQChartIntervalsData>(LQCT_INTERVALS);
    Frame f;
    // Tests the unscaled distances, as the early return in PrepareDrawPath does, so a label can
    // appear even where the scaled distance was dropped.
    if (BeginPaths(f, record != nullptr, false) &&
        (Positive(record->GetPosWidth()) || Positive(record->GetPosHeight())))
        AddIntervalsLabels(*record, f);
}
