/*
 * Draws circles around the first point from an interval record and lines at the angles of an angle
 * record, with labels for both. PrepareDrawPath rebuilds m_circles and m_angles, adds the angle
 * lines and ends with PrepareTextPath, which labels the angles found in m_angles. Draw then paints
 * from the collected circles. Both records must be present, or neither figure nor labels are made.
 */
#include <lqdisplay/CLQChartObjectRadiusAngle.h>

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <lqmath/Geometry2D.h>

#include <algorithm>
#include <cmath>

CLQChartObjectRadiusAngle::CLQChartObjectRadiusAngle()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusAngleProperty, LQGUID_CHART_RADIUSANGLE);
}

CLQChartObjectRadiusAngle::CLQChartObjectRadiusAngle(CLQGraphicObjectManager* manager)
    : CLQChartObjectBase(manager)
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusAngleProperty, LQGUID_CHART_RADIUSANGLE);
}

CLQChartObjectRadiusAngle::CLQChartObjectRadiusAngle(CLQChartObjectRadiusAngle& other) : CLQChartObjectBase()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusAngleProperty, LQGUID_CHART_RADIUSANGLE);
    operator=(other);
}

CLQChartObjectRadiusAngle::~CLQChartObjectRadiusAngle() = default;

CLQChartObjectRadiusAngle& CLQChartObjectRadiusAngle::operator=(CLQChartObjectRadiusAngle& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The base assignment does not cover the two arrays, so both are copied here to let the copy
    // draw and label itself without a new PrepareDrawPath.
    m_circles.Copy(other.m_circles);
    m_angles = other.m_angles;
    return *this;
}

int CLQChartObjectRadiusAngle::Initialize()
{
    CLQChartObjectBase::Initialize();
    m_circles.RemoveAll();
    m_angles.RemoveAll();
    // Comes after the base Initialize so that the settings of this kind are the last ones written.
    InitializeKind(5, CLQChartObjectPropertyManager::SetRadiusAngleProperty, LQGUID_CHART_RADIUSANGLE);
    return 1;
}

int CLQChartObjectRadiusAngle::IsCreatingComplete() { return GetPointCount() >= 5; }

int CLQChartObjectRadiusAngle::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectRadiusAngle::MoveControlHandleOffset(int index, LQPointF offset)
{
    DragHandle(index, offset);
}

CLQGraphicObjectBase* CLQChartObjectRadiusAngle::GetClone() { return CloneAs<CLQChartObjectRadiusAngle>(); }

void CLQChartObjectRadiusAngle::ResetData() { PlacePoints(true); }

int CLQChartObjectRadiusAngle::HitTest(LQRectF rect) { return HitTestFigure(rect); }

int CLQChartObjectRadiusAngle::OnSetCursor(const LQPointF& point) { return HandleCursor(point); }

void CLQChartObjectRadiusAngle::RemoveAll()
{
    m_circles.RemoveAll();
    m_angles.RemoveAll();
}

void CLQChartObjectRadiusAngle::Draw(Gdiplus::Graphics& g, float scale)
{
    DrawCircles(g, scale, m_circles, true, true);
}

void CLQChartObjectRadiusAngle::PrepareDrawPath()
{
    if (!IsCreatingComplete())
        return;
    // Both arrays are emptied before the records are looked up, so a record that has gone missing
    // leaves no old circles or angles behind.
    m_circles.RemoveAll();
    m_angles.RemoveAll();
    auto* interval = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    auto* angle = GetRecord<CLQChartAngleData>(LQCT_ANGLE, true);
    Frame f;
    if (!BeginPaths(f, interval && angle))
        return;
    const LQPointF d0 = f.points[0];
    const float pos = interval->GetPos();
    if (Positive(pos)) {
        // Only the two top corners bound the radii; the lower ones do not count. In a frame 100
        // wide with the centre at (30, 20) the distances are about 36.1 and 72.8, so far is 72.8.
        const float far =
            std::max(GetDistance(d0, LQPointF(0.0f, 0.0f)), GetDistance(d0, LQPointF(f.width, 0.0f)));
        CollectCircles(m_circles, d0, f.ToX(pos), f.ToY(pos), far);
    }
    // Stands outside the test on the interval, so the angle lines appear even when the interval
    // position is not positive.
    CollectAngles(*angle, m_angles);
    AddAngleLines(m_angles, f, 1);
    PrepareTextPath();
}

void CLQChartObjectRadiusAngle::PrepareTextPath()
{
    auto* interval = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    auto* angle = GetRecord<CLQChartAngleData>(LQCT_ANGLE, true);
    Frame f;
    // The order of the tests matters: the style in the frame is read only after BeginPaths has
    // succeeded. With text display off, neither the interval label nor the angle labels are made.
    if (!BeginPaths(f, interval && angle, false) || !f.style->IsDisplayText())
        return;
    AddIntervalLabel(*interval, f);
    // Uses the angles collected by the last PrepareDrawPath, so calling PrepareTextPath alone
    // after the angle record has changed would still label the old ones.
    AddAngleLabels(m_angles, angle->IsUseDMS(), f);
}

// Gives the height of the interval label, or 0 when there is none to show. It does not go through
// BeginPaths, so it tests the points, manager, window, style and records itself before using them.
float CLQChartObjectRadiusAngle::GetTextHeight()
{
    auto* interval = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    CLQChartObjectBaseProperty* style = GetChartProperty();
    // Only a label that is drawn takes room in the stack, so both records and the display flag count.
    if (!IsCreatingComplete() || !m_manager || !m_manager->GetDisplayWnd() || !style || !interval ||
        !GetRecord<CLQChartAngleData>(LQCT_ANGLE, true) || !style->IsDisplayText())
        return 0.0f;
    // Only the stacked label counts, unscaled: the angle labels stand around the centre.
    const CString text = FormatNameValue(interval->GetName(), style->GetDecimalSize(), interval->GetPos());
    return CLQGraphicObjectDrawUtil::GetStringBound(text, style->GetLogFont()).Height;
}
