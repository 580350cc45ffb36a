/*
 * Draws the angle reticle: a crosshair with a pair of slanted lines and two labels for each angle
 * of its record. The class fixes the kind (five handles, style defaults, GUID) and passes handles,
 * dragging, hit tests and cursors to the shared base. PrepareDrawPath rebuilds the figure and text
 * paths whenever points move.
 */
#include <lqdisplay/CLQChartObjectAngle.h>

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

CLQChartObjectAngle::CLQChartObjectAngle()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetAngleProperty, LQGUID_CHART_ANGLE);
}

CLQChartObjectAngle::CLQChartObjectAngle(CLQGraphicObjectManager* manager) : CLQChartObjectBase(manager)
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetAngleProperty, LQGUID_CHART_ANGLE);
}

CLQChartObjectAngle::CLQChartObjectAngle(CLQChartObjectAngle& other) : CLQChartObjectBase()
{
    // The kind is set before the assignment, so state copied from other is applied last.
    InitializeKind(5, CLQChartObjectPropertyManager::SetAngleProperty, LQGUID_CHART_ANGLE);
    operator=(other);
}

CLQChartObjectAngle::~CLQChartObjectAngle() = default;

CLQChartObjectAngle& CLQChartObjectAngle::operator=(CLQChartObjectAngle& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    return *this;
}

int CLQChartObjectAngle::Initialize()
{
    // The base version installs a fresh style, so the kind defaults have to follow it or they
    // would be lost.
    CLQChartObjectBase::Initialize();
    InitializeKind(5, CLQChartObjectPropertyManager::SetAngleProperty, LQGUID_CHART_ANGLE);
    return 1;
}

// The five points are the centre and the two ends of each crosshair line.
int CLQChartObjectAngle::IsCreatingComplete() { return GetPointCount() >= 5; }

int CLQChartObjectAngle::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectAngle::MoveControlHandleOffset(int index, LQPointF offset) { DragHandle(index, offset); }

CLQGraphicObjectBase* CLQChartObjectAngle::GetClone() { return CloneAs<CLQChartObjectAngle>(); }

// Passing false allows placing without a display window; a manager is still needed for the canvas
// size.
void CLQChartObjectAngle::ResetData() { PlacePoints(false); }

int CLQChartObjectAngle::HitTest(LQRectF rect) { return HitTestFigure(rect); }

int CLQChartObjectAngle::OnSetCursor(const LQPointF& point) { return HandleCursor(point); }

// These labels sit around the centre and not in the corner stack, so they take up no stack height.
float CLQChartObjectAngle::GetTextHeight() { return 0.0f; }

void CLQChartObjectAngle::PrepareDrawPath()
{
    auto* record = GetRecord<CLQChartAngleData>(LQCT_ANGLE, true);
    Frame f;
    // The record is dereferenced below only because BeginPaths returns false when it is told there
    // is none.
    if (!BeginPaths(f, record != nullptr))
        return;
    CLQDMSArray angles;
    CollectAngles(*record, angles);
    AddAngleLines(angles, f, 0);
    AddAngleLabels(angles, record->IsUseDMS(), f);
}
