/*
 * Draws a circle around its single point, with a small cross at the centre and an interval label.
 * The radius comes from the interval record of the style. PrepareDrawPath turns it into the
 * rectangle m_circle, which HitTest and Draw then read, so it has to run before them; an empty
 * rectangle means there is no circle to hit or draw.
 */
#include <lqdisplay/CLQChartObjectCircle.h>

#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <algorithm>
#include <cmath>

CLQChartObjectCircle::CLQChartObjectCircle()
{
    InitializeKind(1, CLQChartObjectPropertyManager::SetCircleProperty, LQGUID_CHART_CIRCLE);
}

CLQChartObjectCircle::CLQChartObjectCircle(CLQGraphicObjectManager* manager) : CLQChartObjectBase(manager)
{
    InitializeKind(1, CLQChartObjectPropertyManager::SetCircleProperty, LQGUID_CHART_CIRCLE);
}

CLQChartObjectCircle::CLQChartObjectCircle(CLQChartObjectCircle& other) : CLQChartObjectBase()
{
    InitializeKind(1, CLQChartObjectPropertyManager::SetCircleProperty, LQGUID_CHART_CIRCLE);
    operator=(other);
}

CLQChartObjectCircle::~CLQChartObjectCircle() = default;

CLQChartObjectCircle& CLQChartObjectCircle::operator=(CLQChartObjectCircle& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The base assignment knows nothing of this rectangle, so it is copied here.
    m_circle = other.m_circle;
    return *this;
}

int CLQChartObjectCircle::Initialize()
{
    CLQChartObjectBase::Initialize();
    m_circle = LQRectF();
    InitializeKind(1, CLQChartObjectPropertyManager::SetCircleProperty, LQGUID_CHART_CIRCLE);
    return 1;
}

int CLQChartObjectCircle::IsCreatingComplete() { return GetPointCount() >= 1; }

int CLQChartObjectCircle::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectCircle::MoveControlHandleOffset(int index, LQPointF offset) { DragHandle(index, offset); }

CLQGraphicObjectBase* CLQChartObjectCircle::GetClone() { return CloneAs<CLQChartObjectCircle>(); }

void CLQChartObjectCircle::ResetData() { PlacePoints(true); }

int CLQChartObjectCircle::HitTest(LQRectF rect)
{
    return m_circle.Width > 0.0f && m_circle.Height > 0.0f ? HitTestFigure(rect) : 0;
}

int CLQChartObjectCircle::OnSetCursor(const LQPointF& point) { return HandleCursor(point); }

void CLQChartObjectCircle::PrepareDrawPath()
{
    if (!IsCreatingComplete())
        return;
    // Cleared ahead of the checks below, so a missing record or a non-positive interval does not
    // leave the previous circle behind.
    m_circle = LQRectF();
    auto* record = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    Frame f;
    if (!BeginPaths(f, record != nullptr))
        return;
    const float pos = record->GetPos();
    if (!Positive(pos))
        return;
    if (f.points.GetSize() > 0) {
        const LQPointF d0 = f.points[0];
        // The two axes are scaled separately, so the shape can be an ellipse. With the centre at
        // (100, 100), rx 30 and ry 20, the rectangle is (70, 80) sized 60 by 40, and the cross
        // gets size 0.4 * 20 = 8.
        const float rx = f.ToX(pos), ry = f.ToY(pos);
        if (!Positive(rx) || !Positive(ry))
            return;
        CLQGeometryObject::GetCrossHairPath(*m_figurePath, d0, 0.4f * std::min(rx, ry), 1.0f);
        m_circle = LQRectF(d0.X - rx, d0.Y - ry, 2.0f * rx, 2.0f * ry);
    }
    PrepareTextPath();
}

// Runs at the end of PrepareDrawPath, and also alone when the manager refreshes only the texts.
void CLQChartObjectCircle::PrepareTextPath()
{
    auto* record = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    Frame f;
    if (BeginPaths(f, record != nullptr, false) && Positive(record->GetPos()))
        AddIntervalLabel(*record, f);
}

void CLQChartObjectCircle::Draw(Gdiplus::Graphics& g, float scale)
{
    LQRectFArray circles;
    if (m_circle.Width > 0.0f && m_circle.Height > 0.0f)
        circles.Add(m_circle);
    DrawCircles(g, scale, circles, false, false);
}
