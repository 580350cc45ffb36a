/*
 * Builds a reticle figure round one placed point: a small cross hair and up to two pairs of lines
 * across the whole frame. The distances come from the intervals record, which is fetched again
 * each time a path is built. PrepareDrawPath makes the figure and then calls PrepareTextPath for
 * the labels. Handle, hit and cursor calls pass straight to shared helpers.
 */
#include <lqdisplay/CLQChartObjectRect.h>

#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <algorithm>

CLQChartObjectRect::CLQChartObjectRect()
{
    // Virtual calls made while the base constructor runs do not reach this class, so each
    // constructor sets the kind itself.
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

// One point is enough, because the figure is built from points[0] alone.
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
    // The record is dereferenced from here on, so BeginPaths has to refuse when its second
    // argument is false.
    if (!BeginPaths(f, record != nullptr))
        return;
    const float pw = record->GetPosWidth(), ph = record->GetPosHeight();
    // Written as !(x > 0) so that a NaN width counts as absent, like zero or a negative one.
    if (!(pw > 0.0f) && !(ph > 0.0f))
        return;
    const LQPointF d0 = f.points[0];
    const float c = pw > 0.0f ? f.ToX(pw) : 0.0f, e = ph > 0.0f ? f.ToY(ph) : 0.0f;
    if (c > 0.0f || e > 0.0f) {
        // The nearer pair of lines sets the cross hair size: with c = 40 and e = 30, m is 30 and
        // 12 is passed. With one pair only, that pair's distance is used.
        const float m = c > 0.0f && e > 0.0f ? std::min(c, e) : (c > 0.0f ? c : e);
        CLQGeometryObject::GetCrossHairPath(*m_figurePath, d0, 0.4f * m, 1.0f);
    }
    // Each width is the distance from the centre to a line, so the two lines of a pair lie 2c or
    // 2e apart.
    if (pw > 0.0f)
        for (const float x : {d0.X - c, d0.X + c})
            CLQGeometryObject::GetLinePath(*m_figurePath, LQPointF(x, f.height), LQPointF(x, 0.0f), 1.0f);
    if (ph > 0.0f)
        for (const float y : {d0.Y - e, d0.Y + e})
            CLQGeometryObject::GetLinePath(*m_figurePath, LQPointF(f.width, y), LQPointF(0.0f, y), 1.0f);
    PrepareTextPath();
}

void CLQChartObjectRect::PrepareTextPath()
{
    auto* record = GetRecord<CLQChartIntervalsData>(LQCT_INTERVALS);
    Frame f;
    if (BeginPaths(f, record != nullptr, false) &&
        (record->GetPosWidth() > 0.0f || record->GetPosHeight() > 0.0f))
        AddIntervalsLabels(*record, f);
}
