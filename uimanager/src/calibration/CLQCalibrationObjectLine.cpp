/*
 * Draws, hit-tests and bounds a two-point calibration line with a perpendicular tick at each end.
 * All three jobs take their tick geometry from the same Ticks helper, so what is drawn, what can
 * be clicked and what is enclosed stay in step. Drawing and hit-testing work on points scaled for
 * display, while the bounding rectangle uses the stored, unscaled points.
 */
#include <lquimanager/CLQCalibrationObjectLine.h>

#include "CalibrationObjectSupport.h"

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <lqmath/CLQGeometryHitTest.h>

#include <algorithm>

CLQCalibrationObjectLine::CLQCalibrationObjectLine()
{
    CLQCalibrationObjectLine::Initialize();
    SetShape(LQGUID_CALIBRATION_LINE);
}

CLQCalibrationObjectLine::CLQCalibrationObjectLine(CLQCalibrationObjectLine& other)
{
    CLQCalibrationObjectLine::Initialize();
    SetShape(LQGUID_CALIBRATION_LINE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectLine::CLQCalibrationObjectLine(CLQGraphicObjectManager* manager)
    : CLQCalibrationShape(manager)
{
    CLQCalibrationObjectLine::Initialize();
    SetShape(LQGUID_CALIBRATION_LINE);
}

CLQGraphicObjectBase* CLQCalibrationObjectLine::GetClone() { return CloneAs<CLQCalibrationObjectLine>(); }

namespace {

constexpr float kTickLength = 10.0f;

int Ticks(LQPointF a, LQPointF b, float length, LQPointF ticks[4])
{
    // The half length is passed on, so kTickLength 10 gives 5 at scale 1. If the first tick fails,
    // the second is not computed, so callers may read the array only after a nonzero result.
    return lqcal::PerpendicularTick(a, b, a, length * 0.5f, ticks[0], ticks[1]) &&
           lqcal::PerpendicularTick(a, b, b, length * 0.5f, ticks[2], ticks[3]);
}

// An object without a property counts as weight 1, which adds no growth in GetBoundRect.
float Weight(CLQGraphicObjectBaseProperty* property) { return property ? property->GetLineWeight() : 1.0f; }

} // namespace

int CLQCalibrationObjectLine::GetTicks(LQPointF ticks[4]) const
{
    return GetPointCount() >= 2 && Ticks(GetPoint(0), GetPoint(1), kTickLength, ticks);
}

void CLQCalibrationObjectLine::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    const float scale = GetDisplayScale();
    // The path has already been reset, so a line with fewer than two points ends up with an empty
    // path and not a stale one.
    if (PrepareDrawPoints(points, scale) < 2)
        return;
    auto add = [&path](LQPointF a, LQPointF b) {
        path.StartFigure();
        path.AddLine(Gdiplus::PointF(a.X, a.Y), Gdiplus::PointF(b.X, b.Y));
    };
    add(points[0], points[1]);
    LQPointF ticks[4];
    if (Ticks(points[0], points[1], kTickLength * scale, ticks)) {
        add(ticks[0], ticks[1]);
        add(ticks[2], ticks[3]);
    }
}

int CLQCalibrationObjectLine::HitTest(LQRectF rect)
{
    LQPointFArray points;
    const float scale = GetDisplayScale();
    // The rectangle is compared with display-scaled points, so it has to be in display coordinates
    // too. A line still being created is never hit.
    if (!IsCreatingComplete() || PrepareDrawPoints(points, scale) < 2)
        return 0;
    const float tolerance = Weight(GetObjectProperty());
    if (CLQGeometryHitTest::HitTestLine(rect, points[0], points[1], tolerance))
        return 1;
    LQPointF ticks[4];
    return Ticks(points[0], points[1], kTickLength * scale, ticks) &&
           (CLQGeometryHitTest::HitTestLine(rect, ticks[0], ticks[1], tolerance) ||
            CLQGeometryHitTest::HitTestLine(rect, ticks[2], ticks[3], tolerance));
}

int CLQCalibrationObjectLine::GetBoundRect(LQRectF& rect, int nested)
{
    LQRectF r;
    if (!CLQCalibrationShape::GetBoundRect(r, nested))
        return 0;
    LQPointF ticks[4];
    // When no ticks can be computed, the base rectangle is kept and only the weight growth below
    // applies.
    if (GetTicks(ticks)) {
        float x0 = r.X, y0 = r.Y, x1 = r.X + r.Width, y1 = r.Y + r.Height;
        for (const LQPointF& t : ticks) {
            x0 = std::min(x0, t.X);
            y0 = std::min(y0, t.Y);
            x1 = std::max(x1, t.X);
            y1 = std::max(y1, t.Y);
        }
        r = LQRectF(x0, y0, x1 - x0, y1 - y0);
    }
    if (const float weight = Weight(GetObjectProperty()); weight > 1.0f) {
        // Weight 3 gives grow 1: the rectangle moves out by 1 on each side and becomes 2 wider and
        // 2 higher.
        const float grow = (weight - 1.0f) * 0.5f;
        r = LQRectF(r.X - grow, r.Y - grow, r.Width + 2 * grow, r.Height + 2 * grow);
    }
    // The caller's rectangle is written only on success; the early return leaves it untouched.
    rect = r;
    return 1;
}
