/*
 * Turns hand-drawn calibration marks into a centre point, and for a ring also into a fitted
 * ellipse. A three-point circle is solved directly, while a ring bounds an edge search in the
 * tracker's image whose hits are fitted with an ellipse. FromRing runs that search, converts the
 * result into six handle points and puts a finished ellipse object into the graphic manager;
 * FromEllipse later reads the centre back from the first two handles. The int results are 1 for
 * success and 0 for failure, and on failure the output arguments keep their old values.
 */
#include <lquimanager/CLQCalibrationCircleAcquisition.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include "CalibrationObjectSupport.h"

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>
#include <lqip/CLQProfileManagerInfo.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryFit.h>

#include <lqdata/LQPoint3DArray.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void ClearImage(int keep)
{
    if (!keep)
        LQF_GetCalibrationManagerUI().DeleteAllGObjects();
}

} // namespace

// Only the first three points define the circle. The solution goes into locals first, so a failed
// or non-finite result never reaches centre or radius.
int CLQCalibrationCircleAcquisition::FromCircle(CLQCalibrationObjectCircle* circle, LQPointF& centre,
                                                float& radius, int keep)
{
    ClearImage(keep);
    if (!circle || !circle->IsFinished() || circle->GetPointCount() < 3)
        return 0;
    LQPointF c;
    float r = 0;
    if (!GetCircleFrom3Points(circle->GetPoint(0), circle->GetPoint(1), circle->GetPoint(2), c, r) ||
        !lqcal::Finite(c) || !lqcal::Finite(r))
        return 0;
    centre = c;
    radius = r;
    return 1;
}

// Needs a finished ring with at least six points, because points 3 and 5 are read below to find
// the scan direction, and an initialized tracker. The resulting a and b are distances from the
// centre, which is how EllipsePoints uses them.
int CLQCalibrationCircleAcquisition::FitRing(CLQCalibrationObjectAOICircle* ring, LQPointF& centre, float& a,
                                             float& b, float& degrees, LQPointFArray* edge)
{
    CLQImageTracker& tracker = LQF_GetImageTracker();
    if (!ring || !ring->IsFinished() || ring->GetPointCount() < 6 || !tracker.CheckInitialized())
        return 0;
    tracker.SetAction(LQITA_PROFILE);
    tracker.UpdateTracker(nullptr, LQITAT_DEFAULT);
    CLQProfileManagerInfo settings;
    settings.SetScanInterval(2);
    settings.SetScanLDUse(ring->GetUseDefinedLength());
    settings.SetScanDirection(1);
    settings.SetScanLength(30);
    LQPointF c = ring->GetCenter();
    float r1 = ring->GetRadius1();
    float r2 = ring->GetRadius2();
    CLQProfileManager& profiles = tracker.GetProfileManager();
    // The refinement works on copies, so when it fails or gives a non-finite value the search goes
    // on with the ring's own centre and radii.
    if (ring->GetUseDefinedLength()) {
        LQPointFArray points;
        points.Copy(ring->GetPointArray());
        LQPointF refined = c;
        float i1 = r1, i2 = r2;
        if (profiles.FindProfileCircleInfo(refined, i1, i2, points, &settings) && lqcal::Finite(refined) &&
            lqcal::Finite(i1) && lqcal::Finite(i2)) {
            c = refined;
            r1 = i1;
            r2 = i2;
        }
    }
    const float inner = std::min(r1, r2);
    const float outer = std::max(r1, r2);
    const float toEnd = GetDistance(c, ring->GetPoint(5));
    const float toStart = GetDistance(c, ring->GetPoint(3));
    // The scan runs from point 3 towards point 5, judged by their distances from the centre. With
    // point 3 at 80 and point 5 at 50 inwards is 1; the other way round it is 0. Equal distances
    // give no direction, so the fit is refused.
    if (toEnd == toStart)
        return 0;
    const int inwards = toStart > toEnd ? 1 : 0;
    LQPointFArray found;
    profiles.FindProfileCircle(found, c, inner, outer, inwards, &settings);
    LQPoint3DArray points;
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
        if (lqcal::Finite(found[i]))
            points.Add(LQPoint3D(double(found[i].X), double(found[i].Y), 0.0));
    LQPoint3D fitted, focus1, focus2;
    double major = 0, minor = 0, angle = 0;
    if (GetEllipseFromMultiPoints(points, fitted, focus1, focus2, major, minor, angle) < 1)
        return 0;
    if (!std::isfinite(fitted.X) || !std::isfinite(fitted.Y) || !std::isfinite(major) ||
        !std::isfinite(minor) || !std::isfinite(angle))
        return 0;
    centre = LQPointF(static_cast<float>(fitted.X), static_cast<float>(fitted.Y));
    a = static_cast<float>(major);
    b = static_cast<float>(minor);
    degrees = static_cast<float>(angle);
    if (edge)
        edge->Copy(found);
    return 1;
}

// Points 0 and 1 are the two ends of the a axis. Points 2 to 5 are the corners of the enclosing
// rectangle in walking order: beside end 0, beside end 1, then back on the other side. With a = 50
// and b = 20 the rectangle measures 100 by 40.
void CLQCalibrationCircleAcquisition::EllipsePoints(LQPointF c, float a, float b, float degrees,
                                                    LQPointF points[6])
{
    const float t = degrees * std::numbers::pi_v<float> / 180.0f;
    const float pi = std::numbers::pi_v<float>;
    points[0] = GetDisplacementPoint(c, t, a);
    points[1] = GetDisplacementPoint(c, t - pi, a);
    points[2] = GetDisplacementPoint(points[0], t - pi / 2, b);
    points[3] = GetDisplacementPoint(points[1], t - pi / 2, b);
    points[4] = GetDisplacementPoint(points[1], t - 3 * pi / 2, b);
    points[5] = GetDisplacementPoint(points[0], t - 3 * pi / 2, b);
}

CLQCalibrationObjectEllipse* CLQCalibrationCircleAcquisition::FromRing(CLQCalibrationObjectAOICircle* ring,
                                                                       int keep)
{
    // The search needs the ring after the image is cleared of it.
    if (!ring || !ring->IsFinished()) {
        ClearImage(keep);
        return nullptr;
    }
    // The finished state and the defined-length flag are set explicitly because FitRing tests both
    // on the copy.
    CLQCalibrationObjectAOICircle copy(*ring);
    copy.SetUseDefinedLength(ring->GetUseDefinedLength());
    copy.SetFinished(1);
    ClearImage(keep);
    LQPointF c;
    float a = 0, b = 0, degrees = 0;
    CLQGraphicObjectManager* manager = LQF_GetCalibrationManagerUI().GetGraphicManager();
    if (!manager || !FitRing(&copy, c, a, b, degrees))
        return nullptr;
    auto* ellipse =
        dynamic_cast<CLQCalibrationObjectEllipse*>(manager->CreateObject(LQGUID_CALIBRATION_ELLIPSE));
    if (!ellipse)
        return nullptr;
    LQPointF points[6];
    EllipsePoints(c, a, b, degrees, points);
    for (const LQPointF& p : points)
        ellipse->AddPoint_Manual(p);
    ellipse->SetFinished(1);
    ellipse->OnCreate();
    manager->AddObject(ellipse);
    if (CLQDisplayWnd* wnd = manager->GetDisplayWnd())
        if (wnd->GetSafeHwnd())
            wnd->InvalidateRect(nullptr, FALSE);
    return ellipse;
}

// Relies on points 0 and 1 being opposite ends of one axis, as EllipsePoints lays them out: (150,
// 100) and (50, 100) give the centre (100, 100).
int CLQCalibrationCircleAcquisition::FromEllipse(CLQCalibrationObjectEllipse* ellipse, LQPointF& centre)
{
    if (!ellipse || !ellipse->IsFinished() || ellipse->GetPointCount() < 2)
        return 0;
    const LQPointF c = GetMiddlePoint(ellipse->GetPoint(0), ellipse->GetPoint(1));
    if (!lqcal::Finite(c))
        return 0;
    centre = c;
    return 1;
}
