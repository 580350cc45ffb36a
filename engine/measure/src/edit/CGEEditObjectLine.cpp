/*
 * Edits a line fit as a zone of eight device points: 0 and 1 are the reference line, 2 to 5 the
 * corners of the tolerance band around it, 6 and 7 the fitted line. Calculate lays out all eight
 * from the best-fit record, CalculateGuide recomputes the corners whenever the reference or the
 * distance changes, and CalculateResult writes a new fit to 6 and 7 and to the record.
 * ResetDefault goes further and turns the fit into the reference. These changes end in
 * PrepareDrawPath, which rebuilds the three paths that Draw paints.
 */
#include <gaugeengine/CGEEditObjectLine.h>

#include "CGEEditZone.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqip/LQLineBestFitHT.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusPen.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHoughAngleSteps = 720;
constexpr int kHoughMaxRaster = 1600;

// Guards the paths against NaN and infinite coordinates.
bool finite(LQPointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

} // namespace

CGEEditObjectLine::CGEEditObjectLine(CLQGraphicObjectManager* manager) : CLQGraphicObjectRectangleEx(manager)
{
    SetShape(CLQGUID(GEID_EDIT_LINE));
    SetGraphicObject(this);
    CGEEditObjectLine::Initialize();
}

CGEEditObjectLine::CGEEditObjectLine(CGEEditObjectLine& other) : CGEEditObjectLine(other.GetGraphicManager())
{
    *this = static_cast<CLQGraphicObjectBase&>(other);
}

int CGEEditObjectLine::Initialize()
{
    // The zone offers no control handles.
    m_handleCount = 0;
    for (Gdiplus::GraphicsPath& path : m_paths)
        path.Reset();
    return 1;
}

void CGEEditObjectLine::CalculateGuide()
{
    if (GetDevicePointCount() < kZonePoints || !GetBestFitInfo())
        return;
    const LQPoint3D a = GetDevicePoint(0).GetPoint(), b = GetDevicePoint(1).GetPoint();
    const double d = GetBestFitInfo()->GetDistance();
    // A band of no width (or about a line of no length) lies on the line's ends.
    LQPoint3D c2 = a, c5 = a, c3 = b, c4 = b;
    // For a line from 0,0 to 10,0 and a distance of 2, points 2 and 5 lie 2 to either side of 0,0,
    // and points 3 and 4 likewise at 10,0. If the second call fails, the first has already moved
    // its pair, which is why all four are reset.
    if (!GetPerpendicularLines(a, b, a, d, c2, c5) || !GetPerpendicularLines(a, b, b, d, c3, c4)) {
        c2 = c5 = a;
        c3 = c4 = b;
    }
    // The order 2, 3, 4, 5 goes round the band, as the polygon in PrepareDrawPath relies on.
    SetDevicePoint(CGEDevicePoint(c2, 1), 2);
    SetDevicePoint(CGEDevicePoint(c3, 1), 3);
    SetDevicePoint(CGEDevicePoint(c4, 1), 4);
    SetDevicePoint(CGEDevicePoint(c5, 1), 5);
    CGEEditZone::SetShapePoints(*this);
    PrepareDrawPath();
}

int CGEEditObjectLine::Calculate(CGEDevicePointRefArray& points)
{
    CLQGraphicObjectManager* manager = CGEEditZone::GetManager(*this);
    CGEBestFitInfo* info = GetBestFitInfo();
    if (!manager || !info || points.GetSize() < kMinCount)
        return 0;
    ResetDevicePoints();
    const LQPoint3D a = info->GetPoint(0), b = info->GetPoint(1);
    // Each corner starts on the line end it belongs to: 2 and 5 on a, 3 and 4 on b. All eight must
    // exist before CalculateGuide, which does nothing with fewer.
    for (const LQPoint3D& p : {a, b, a, b, b, a, a, b})
        AddDevicePoint(p);
    CGEEditZone::SetInputPoints(*manager, points, [&](const LQPoint3D& p) {
        // The foot starts out as the point itself, so a projection that writes nothing leaves a
        // line of no length instead of an unset end.
        LQPoint3D foot = p;
        GetPerpendicularDistanceXY(a, b, p, &foot);
        return foot;
    });
    CalculateGuide();
    CGEEditZone::SetShapePoints(*this);
    PrepareDrawPath();
    return 1;
}

// Refits to the given points and leaves the reference and the band where they are. When no line is
// found, neither the device points nor the record change.
int CGEEditObjectLine::CalculateResult(LQPoint3DArray& points)
{
    CGEBestFitInfo* info = GetBestFitInfo();
    if (!info || GetDevicePointCount() < kZonePoints)
        return 0;
    LQPoint3D start, end;
    int found = 0;
    // Method 0 is the direct fit; every other value goes to the Hough fit, which also needs the
    // pixel size.
    if (info->GetBestFitMethod() == 0)
        found = GetLineFromMultiPoints(points, start, end, nullptr, 0);
    else
        found = LQF_GetLineBestFitHT(start, end, points.GetData(), static_cast<int>(points.GetSize()),
                                     kHoughAngleSteps, kHoughMaxRaster, CGEMeasureUnit::GetPixelSize());
    if (found <= 0)
        return 0;
    // Either fit hands its line on to the record, so that a refit is never lost.
    SetDevicePoint(CGEDevicePoint(start, 1), 6);
    SetDevicePoint(CGEDevicePoint(end, 1), 7);
    info->SetPoint(start, 0);
    info->SetPoint(end, 1);
    CGEEditZone::SetShapePoints(*this);
    PrepareDrawPath();
    return 1;
}

int CGEEditObjectLine::ResetDefault()
{
    CLQGraphicObjectManager* manager = CGEEditZone::GetManager(*this);
    if (!manager)
        return 0;
    // The reference spans the first to the last input point: both must be there before anything changes.
    CLQGraphicObjectPtrArray& objects = manager->GetObjectList();
    // Input points are taken from index 1 of the manager's list, so index 0 is skipped and a list
    // with a single object is refused.
    const INT_PTR last = objects.GetSize() - 1;
    auto* first = last >= 1 ? dynamic_cast<CGEEditBase*>(objects[1]) : nullptr;
    auto* final = last >= 1 ? dynamic_cast<CGEEditBase*>(objects[last]) : nullptr;
    if (!first || !final)
        return 0;
    // Excluded points have no influence on the fit, yet the first and last objects still set the
    // reference's ends, whether included or not.
    LQPoint3DArray included = CGEEditZone::GetIncludedPoints(*manager);
    if (!CalculateResult(included))
        return 0;
    const LQPoint3D a = GetDevicePoint(6).GetPoint(), b = GetDevicePoint(7).GetPoint();
    SetDevicePoint(CGEDevicePoint(a, 1), 0);
    SetDevicePoint(CGEDevicePoint(b, 1), 1);
    // The record can be dereferenced because CalculateResult returns 0 without one. The statistics
    // are taken against the fitted line, held in a and b, so the later change of the ends doesn't
    // affect them.
    CGEEditZone::UpdateStatistics(*manager, *GetBestFitInfo(), [&](const LQPoint3D& p, LQPoint3D& foot) {
        foot = p;
        return GetPerpendicularDistanceXY(a, b, p, &foot);
    });
    // The reference is cut to the stretch the input covers: with a fit along y = 0, a first point
    // at 1,0.2 and a last one at 9,-0.1, it runs from 1,0 to 9,0.
    LQPoint3D footFirst = first->GetDevicePoint(0).GetPoint(), footLast = final->GetDevicePoint(0).GetPoint();
    GetPerpendicularDistanceXY(a, b, first->GetDevicePoint(0).GetPoint(), &footFirst);
    GetPerpendicularDistanceXY(a, b, final->GetDevicePoint(0).GetPoint(), &footLast);
    SetDevicePoint(CGEDevicePoint(footFirst, 1), 0);
    SetDevicePoint(CGEDevicePoint(footLast, 1), 1);
    // Comes last because the corners depend on the final ends and on the distance in the record
    // that UpdateStatistics was given.
    CalculateGuide();
    return 1;
}

int CGEEditObjectLine::SetDistance(double distance)
{
    const int changed = CGEEditBase::SetDistance(distance);
    // The band is rebuilt only if the base reports a change.
    if (changed)
        CalculateGuide();
    return changed;
}

void CGEEditObjectLine::PrepareDrawPath()
{
    // Emptying the paths first means that an early return below leaves nothing to draw, not an
    // outdated zone.
    for (Gdiplus::GraphicsPath& path : m_paths)
        path.Reset();
    LQPointFArray p;
    if (PrepareDrawPoints(p, GetDisplayScale()) < kZonePoints)
        return;
    // A single bad coordinate drops the whole drawing, so band and lines are never shown in part.
    for (int i = 0; i < kZonePoints; ++i)
        if (!finite(p[i]))
            return;
    const Gdiplus::PointF band[4] = {{p[2].X, p[2].Y}, {p[3].X, p[3].Y}, {p[4].X, p[4].Y}, {p[5].X, p[5].Y}};
    m_paths[0].AddPolygon(band, 4);
    CLQGeometryObject::GetLinePath(m_paths[1], p[0], p[1], 1.0f);
    CLQGeometryObject::GetLinePath(m_paths[2], p[6], p[7], 1.0f);
}

int CGEEditObjectLine::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    return CLQGraphicObjectBase::PrepareDrawPoints(points, scale);
}

void CGEEditObjectLine::Draw(Gdiplus::Graphics& g, float)
{
    if (!IsCreatingComplete() || !GetPen1() || !GetPen2() || !GetBrush())
        return;
    // The fill goes first so that the outline and both lines stay visible on top of it.
    g.FillPath(GetBrush(), &m_paths[0]);
    g.DrawPath(GetPen1(), &m_paths[0]);
    g.DrawPath(GetPen1(), &m_paths[1]);
    g.DrawPath(GetPen2(), &m_paths[2]);
}

int CGEEditObjectLine::GetBoundRect(LQRectF& rect, int)
{
    if (GetPointCount() < kZonePoints)
        return 0;
    float left = GetPoint(2).X, top = GetPoint(2).Y, right = left, bottom = top;
    // Starts from corner 2 and goes on through the fitted line, which may stick out of the band.
    // The reference ends need no look, as they lie between the corners at either end.
    for (int i = 3; i < kZonePoints; ++i) {
        const LQPointF p = GetPoint(i);
        left = std::min(left, p.X);
        top = std::min(top, p.Y);
        right = std::max(right, p.X);
        bottom = std::max(bottom, p.Y);
    }
    rect = LQRectF(left, top, right - left, bottom - top);
    return 1;
}

int CGEEditObjectLine::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectBase::Write(element);
    CLQArchiveElement* child = element->AddChild(kArchiveName);
    return child ? CGEEditBase::Write(child) : 0;
}

int CGEEditObjectLine::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectBase::Read(element);
    // Set again after the base has read its part, so the object remains a line zone whatever that
    // part contained.
    SetShape(CLQGUID(GEID_EDIT_LINE));
    CLQArchiveElement* child = element->GetChild(kArchiveName);
    // Reports failure although the base part has already been taken over.
    if (!child)
        return 0;
    return CGEEditBase::Read(child);
}

CLQGraphicObjectBase& CGEEditObjectLine::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    SetShape(CLQGUID(GEID_EDIT_LINE));
    // The edit part is reached by a cast across the hierarchy; a graphic object that is no edit
    // object passes on its base state alone.
    if (auto* edit = dynamic_cast<CGEEditBase*>(&other))
        CGEEditObjectLine::operator=(*edit);
    return *this;
}

CGEEditBase& CGEEditObjectLine::operator=(CGEEditBase& other)
{
    if (this == &other)
        return *this;
    CGEEditBase::operator=(other);
    // The finished paths are copied along, so the copy can be drawn without preparing them first.
    // From another kind of edit object only the shared edit data is taken.
    if (auto* zone = dynamic_cast<CGEEditObjectLine*>(&other))
        for (int i = 0; i < 3; ++i)
            m_paths[i] = zone->m_paths[i];
    return *this;
}

CLQGraphicObjectBase* CGEEditObjectLine::GetClone() { return CloneAs<CGEEditObjectLine>(); }
