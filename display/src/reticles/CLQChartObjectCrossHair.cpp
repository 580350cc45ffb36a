/*
 * Draws tick marks at multiples of the style's interval, outward from the centre point in four
 * directions, with optional value labels. PrepareDrawPath does this work: it takes the interval
 * record, converts each value to a position and adds the tick and its label in the same step. Five
 * points complete the object, and the first of them is the centre. Handles, cursor and hit testing
 * are left mostly to shared base helpers.
 */
#include <lqdisplay/CLQChartObjectCrossHair.h>

#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <cmath>

CLQChartObjectCrossHair::CLQChartObjectCrossHair()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetCrossHairProperty, LQGUID_CHART_CROSSHAIR);
}

CLQChartObjectCrossHair::CLQChartObjectCrossHair(CLQGraphicObjectManager* manager)
    : CLQChartObjectBase(manager)
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetCrossHairProperty, LQGUID_CHART_CROSSHAIR);
}

CLQChartObjectCrossHair::CLQChartObjectCrossHair(CLQChartObjectCrossHair& other) : CLQChartObjectBase()
{
    InitializeKind(5, CLQChartObjectPropertyManager::SetCrossHairProperty, LQGUID_CHART_CROSSHAIR);
    operator=(other);
}

CLQChartObjectCrossHair::~CLQChartObjectCrossHair() = default;

CLQChartObjectCrossHair& CLQChartObjectCrossHair::operator=(CLQChartObjectCrossHair& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    return *this;
}

int CLQChartObjectCrossHair::Initialize()
{
    CLQChartObjectBase::Initialize();
    InitializeKind(5, CLQChartObjectPropertyManager::SetCrossHairProperty, LQGUID_CHART_CROSSHAIR);
    return 1;
}

int CLQChartObjectCrossHair::IsCreatingComplete() { return GetPointCount() >= 5; }

int CLQChartObjectCrossHair::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    return HandlePoint(index, point);
}

void CLQChartObjectCrossHair::MoveControlHandleOffset(int index, LQPointF offset)
{
    DragHandle(index, offset);
}

CLQGraphicObjectBase* CLQChartObjectCrossHair::GetClone() { return CloneAs<CLQChartObjectCrossHair>(); }

void CLQChartObjectCrossHair::ResetData() { PlacePoints(false); }

int CLQChartObjectCrossHair::HitTest(LQRectF rect) { return HitTestFigure(rect); }

int CLQChartObjectCrossHair::OnSetCursor(const LQPointF& point)
{
    const int handled = HandleCursor(point);
    // A handle under the cursor takes precedence; the move cursor is tried only when HandleCursor
    // returns zero.
    return handled ? handled : SetSelectMoveCursor(point);
}

// Its labels sit along the axes, so it adds nothing to the height that
// CLQChartObjectManager::GetTextHeight sums up for later objects.
float CLQChartObjectCrossHair::GetTextHeight() { return 0.0f; }

void CLQChartObjectCrossHair::PrepareDrawPath()
{
    auto* record = GetRecord<CLQChartIntervalData>(LQCT_INTERVAL);
    Frame f;
    if (!BeginPaths(f, record != nullptr))
        return;
    const float pos = record->GetPos();
    if (!Positive(pos))
        return;
    // The same centre in two systems: d0 in drawing coordinates for the ticks, p0 in image pixels
    // for the labels. Mixing them would shift the labels away from their ticks.
    const LQPointF d0 = f.points[0], p0 = m_points[0];
    const bool labels = f.style->IsDisplayText() != 0;
    const int decimals = f.style->GetDecimalSize();
    constexpr float kTick = 8.0f;  // half length, drawing coordinates
    constexpr float kLabel = 8.0f; // label distance from the axis, image pixels
    // Left, right, up, down: each pass ends at the first tick outside the canvas.
    for (int pass = 0; pass < 4; ++pass) {
        // Even passes go towards smaller coordinates and odd passes towards larger ones; y grows
        // downwards, so pass 2 is up.
        const float sign = pass % 2 == 0 ? -1.0f : 1.0f;
        // Counting from 1 leaves the centre without a tick, and kMaxTicks bounds the work when the
        // interval is tiny.
        for (int i = 1; i <= kMaxTicks; ++i) {
            // Multiplying afresh, not adding pos repeatedly, keeps rounding errors from piling up.
            const float v = static_cast<float>(i) * pos;
            const CString text = labels ? FormatValue(decimals, v) : CString();
            const LQSizeF size = labels ? LabelSize(text) : LQSizeF(0.0f, 0.0f);
            if (pass < 2) {
                const float x = d0.X + sign * f.ToX(v);
                if (x < 0.0f || x > f.width)
                    break;
                CLQGeometryObject::GetLinePath(*m_figurePath, LQPointF(x, d0.Y - kTick),
                                               LQPointF(x, d0.Y + kTick), 1.0f);
                // Dividing by f.upp turns the value into image pixels. With pos 10, i 3 and
                // upp.Width 0.5, v is 30 and the label is centred 60 pixels from p0.X.
                if (labels)
                    AddLabel(text,
                             LQRectF((p0.X + sign * v / f.upp.Width) - size.Width / 2.0f, p0.Y + kLabel,
                                     size.Width, size.Height),
                             LQALIGN_HCENTER | LQALIGN_TOP, f.scale);
            } else {
                const float y = d0.Y + sign * f.ToY(v);
                if (y < 0.0f || y > f.height)
                    break;
                CLQGeometryObject::GetLinePath(*m_figurePath, LQPointF(d0.X - kTick, y),
                                               LQPointF(d0.X + kTick, y), 1.0f);
                if (labels)
                    AddLabel(text,
                             LQRectF(p0.X + kLabel, (p0.Y + sign * v / f.upp.Height) - size.Height / 2.0f,
                                     size.Width, size.Height),
                             LQALIGN_LEFT | LQALIGN_VCENTER, f.scale);
            }
        }
    }
}
