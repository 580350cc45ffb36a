/*
 * Supplies the arc's part of a round edit zone: fitting, storing, drawing and bounding. Centre and
 * radius are handled together with the base class, while this class keeps the start and sweep
 * angles in pairs, index 0 for the reference arc and index 1 for the fitted one. A fit changes
 * index 1 alone until FitBecomesReference copies it down. The best-fit record holds the angles in
 * the opposite sense, so FitElement mirrors them on the way in and TakeReference mirrors them
 * back.
 */
#include <gaugeengine/CGEEditObjectArc.h>

#include "CGEEditZone.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryFit.h>

#include <cmath>
#include <numbers>

namespace {

// Over a full turn the samples lie 5.625 degrees apart, so the arc bulges past the chord between
// two of them by about 0.12 percent of the radius.
constexpr int kBoundSteps = 64;

// Also false for NaN. The inner radius of a band drops to zero or below when the band is wider
// than the radius, and its path then simply gets no figure.
bool isLength(double radius) { return std::isfinite(radius) && radius > 0.0; }

Gdiplus::RectF square(LQPointF centre, double radius)
{
    const auto r = static_cast<float>(radius);
    return Gdiplus::RectF(centre.X - r, centre.Y - r, 2 * r, 2 * r);
}

void addArc(Gdiplus::GraphicsPath& path, LQPointF centre, double radius, double start, double sweep)
{
    if (isLength(radius) && std::isfinite(start) && std::isfinite(sweep))
        CLQGeometryObject::GetArcPath(path,
                                      LQRectF(centre.X - static_cast<float>(radius),
                                              centre.Y - static_cast<float>(radius),
                                              static_cast<float>(2 * radius), static_cast<float>(2 * radius)),
                                      static_cast<float>(start), static_cast<float>(sweep), 1.0f);
}

// The sector from the centre over the arc and back.
void addPie(Gdiplus::GraphicsPath& path, LQPointF centre, double radius, double start, double sweep)
{
    if (!isLength(radius) || !std::isfinite(start) || !std::isfinite(sweep))
        return;
    const double a = start * std::numbers::pi / 180.0;
    path.StartFigure();
    // The sine is added because GDI+ angles grow clockwise with y pointing down; the line
    // therefore ends exactly where the arc below begins.
    path.AddLine(Gdiplus::PointF(centre.X, centre.Y),
                 Gdiplus::PointF(centre.X + static_cast<float>(radius * std::cos(a)),
                                 centre.Y + static_cast<float>(radius * std::sin(a))));
    path.AddArc(square(centre, radius), static_cast<float>(start), static_cast<float>(sweep));
    // Closing draws the second straight side, back to the centre.
    path.CloseFigure();
}

// Unites the points of the arc into the bound.
void uniteArc(LQRectF& bound, bool& any, const LQPoint3D& centre, double radius, double start, double sweep)
{
    if (!std::isfinite(radius) || !std::isfinite(start) || !std::isfinite(sweep) ||
        !std::isfinite(centre.X) || !std::isfinite(centre.Y))
        return;
    for (int i = 0; i <= kBoundSteps; ++i) {
        const double a = (start + sweep * i / kBoundSteps) * std::numbers::pi / 180.0;
        const auto x = static_cast<float>(centre.X + radius * std::cos(a));
        const auto y = static_cast<float>(centre.Y + radius * std::sin(a));
        const LQRectF point(x, y, 0.0f, 0.0f);
        // The first sample replaces the bound, so whatever the caller's rectangle held before
        // doesn't leak into the result.
        bound = any ? (bound | point) : point;
        any = true;
    }
}

} // namespace

CGEEditObjectArc::CGEEditObjectArc(CLQGraphicObjectManager* manager)
    : CGEEditRoundZone(manager, CLQGUID(GEID_EDIT_ARC), kArchiveName)
{
    m_whiteInnerOutline = 1;
}

CGEEditObjectArc::CGEEditObjectArc(CGEEditObjectArc& other) : CGEEditObjectArc(other.GetGraphicManager())
{
    *this = static_cast<CLQGraphicObjectBase&>(other);
}

// On failure the angles and the record stay as they were, although centre and radius were already
// handed to the fit.
int CGEEditObjectArc::FitElement(LQPoint3DArray& points, int method, LQPoint3D& centre, double& radius)
{
    LQPoint3D startPoint, endPoint;
    double start = 0.0, end = 0.0, sweep = 0.0;
    const int found = GetArcFromMultiPoints(points, centre, radius, startPoint, start, endPoint, end, sweep,
                                            method, nullptr);
    if (found <= 0)
        return found;
    m_start[1] = start;
    m_sweep[1] = sweep;
    // A start of 30 and a sweep of 60 are recorded from 360 - 30 = 330 and as -60. Normalising
    // matters for a start of 0, which would otherwise come to 360.
    GetBestFitInfo()->SetValue(CGEEditZone::NormalizeAngle(360.0 - start), 1);
    GetBestFitInfo()->SetValue(-sweep, 2);
    return found;
}

// Inverse of the recording in FitElement: 330 and -60 give 30 and 60 again. Both indices are set,
// so the fitted arc lies on the reference until a fit moves it.
void CGEEditObjectArc::TakeReference(const CGEBestFitInfo& info)
{
    m_start[0] = m_start[1] = CGEEditZone::NormalizeAngle(360.0 - info.GetValue(1));
    m_sweep[0] = m_sweep[1] = -info.GetValue(2);
}

void CGEEditObjectArc::FitBecomesReference()
{
    m_start[0] = m_start[1];
    m_sweep[0] = m_sweep[1];
}

void CGEEditObjectArc::WriteZone(CLQArchiveElement* child)
{
    WriteArchiveAttribute(child, "Start Angle 0", m_start[0]);
    WriteArchiveAttribute(child, "Start Angle 1", m_start[1]);
    WriteArchiveAttribute(child, "Sweep Angle 0", m_sweep[0]);
    WriteArchiveAttribute(child, "Sweep Angle 1", m_sweep[1]);
}

void CGEEditObjectArc::ReadZone(CLQArchiveElement* child)
{
    // The names must match those in WriteZone letter for letter, or the angles are not found
    // again.
    ReadArchiveAttribute(child, "Start Angle 0", m_start[0]);
    ReadArchiveAttribute(child, "Start Angle 1", m_start[1]);
    ReadArchiveAttribute(child, "Sweep Angle 0", m_sweep[0]);
    ReadArchiveAttribute(child, "Sweep Angle 1", m_sweep[1]);
}

void CGEEditObjectArc::CopyZone(CGEEditRoundZone& other)
{
    // Another kind of round zone has no angles to give, so this object's own stay.
    if (auto* arc = dynamic_cast<CGEEditObjectArc*>(&other))
        for (int i = 0; i < 2; ++i) {
            m_start[i] = arc->m_start[i];
            m_sweep[i] = arc->m_sweep[i];
        }
}

void CGEEditObjectArc::PrepareDrawPath()
{
    CreateDrawPath();
    LQPointFArray points;
    const float scale = GetDisplayScale();
    if (!GetBestFitInfo() || PrepareDrawPoints(points, scale) < 2)
        return;
    // The points come back scaled, so the radii must be scaled as well: radius 100, distance 5 and
    // scale 2 give band edges at 210 and 190.
    const double d = GetBestFitInfo()->GetDistance();
    addPie(m_paths[0], points[0], (m_radius[0] + d) * scale, m_start[0], m_sweep[0]);
    addPie(m_paths[1], points[0], (m_radius[0] - d) * scale, m_start[0], m_sweep[0]);
    // The inner edge is needed twice: as a sector in path 1 and here as a bare arc without the
    // straight sides.
    addArc(m_paths[2], points[0], (m_radius[0] - d) * scale, m_start[0], m_sweep[0]);
    addArc(m_paths[3], points[0], m_radius[0] * scale, m_start[0], m_sweep[0]);
    addArc(m_paths[4], points[1], m_radius[1] * scale, m_start[1], m_sweep[1]);
}

int CGEEditObjectArc::GetBoundRect(LQRectF& rect, int)
{
    if (GetDevicePointCount() < 2)
        return 0;
    // The bound uses the maximum distance, whereas drawing uses the current one. Coordinates here
    // are unscaled.
    const double grow = GetBestFitInfo() ? GetBestFitInfo()->GetDistanceMax() : 0.0;
    bool any = false;
    const LQPoint3D reference = GetDevicePoint(0).GetPoint();
    uniteArc(rect, any, reference, m_radius[0] + grow, m_start[0], m_sweep[0]);
    // The inner edge can reach beyond the outer one on a partial arc: from 80 to 100 degrees with
    // radii 110 and 90, the smallest y is about 108 outside but 89 inside.
    uniteArc(rect, any, reference, m_radius[0] - grow, m_start[0], m_sweep[0]);
    uniteArc(rect, any, GetDevicePoint(1).GetPoint(), m_radius[1], m_start[1], m_sweep[1]);
    return any ? 1 : 0;
}

CLQGraphicObjectBase* CGEEditObjectArc::GetClone() { return CloneAs<CGEEditObjectArc>(); }
