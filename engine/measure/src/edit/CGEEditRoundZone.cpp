/*
 * Keeps, draws and archives the zone around a fitted circle or arc, written once as a template
 * over the graphic shape it derives from. Slot 0 of the device points and radii holds the
 * reference, slot 1 the current fit. Calculate fills both slots from the best-fit record and
 * builds the input points, CalculateResult refits slot 1, and ResetDefault refits and then copies
 * slot 1 into slot 0. Calculate has to come first, because the refit expects both device points to
 * exist.
 */
#include <gaugeengine/CGEEditRoundZone.h>

#include "CGEEditZone.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry3D.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusPen.h>

#include <cmath>

namespace {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFFu;

} // namespace

template <class TShape>
CGEEditRoundZone<TShape>::CGEEditRoundZone(CLQGraphicObjectManager* manager, const CLQGUID& kind,
                                           const char* archiveName)
    : TShape(manager), m_archiveName(archiveName)
{
    // The base depends on the template parameter, so its members are found only through this-> or
    // a qualified name.
    this->SetShape(kind);
    SetGraphicObject(this);
    CGEEditRoundZone::Initialize();
}

template <class TShape> int CGEEditRoundZone<TShape>::Initialize()
{
    this->m_handleCount = 0;
    CreateDrawPath();
    CreatePenBrush();
    m_radius[0] = m_radius[1] = 0.0;
    return 1;
}

template <class TShape> void CGEEditRoundZone<TShape>::RemoveAll()
{
    TShape::RemoveAll();
    DeleteDrawPath();
    DeletePenBrush();
}

// Reset empties the paths but keeps the path objects, which is why the same loop serves for
// creating and for deleting them.
template <class TShape> void CGEEditRoundZone<TShape>::CreateDrawPath()
{
    for (Gdiplus::GraphicsPath& path : m_paths)
        path.Reset();
}

template <class TShape> void CGEEditRoundZone<TShape>::DeleteDrawPath() { CreateDrawPath(); }

// A radius that is zero, negative or not finite, or a centre that is not finite, adds nothing and
// leaves the path as it was. A zone whose inner circle shrinks to radius 0 therefore has no inner
// figure.
template <class TShape>
void CGEEditRoundZone<TShape>::AddCircle(Gdiplus::GraphicsPath& path, LQPointF centre, double radius)
{
    if (std::isfinite(radius) && radius > 0.0 && std::isfinite(centre.X) && std::isfinite(centre.Y))
        CLQGeometryObject::GetCirclePath(path, centre, static_cast<float>(radius), 1.0f);
}

// Grows a bounding rectangle by the square around a circle. The sign of the radius is ignored:
// centre (10, 20) with radius -5 gives a square at (5, 15) with sides of 10.
template <class TShape>
void CGEEditRoundZone<TShape>::UniteCircle(LQRectF& bound, bool& any, const LQPoint3D& centre, double radius)
{
    if (!std::isfinite(radius) || !std::isfinite(centre.X) || !std::isfinite(centre.Y))
        return;
    radius = std::fabs(radius);
    const LQRectF r(static_cast<float>(centre.X - radius), static_cast<float>(centre.Y - radius),
                    static_cast<float>(2.0 * radius), static_cast<float>(2.0 * radius));
    // The first circle replaces the rectangle instead of being united with it, otherwise whatever
    // the caller's rectangle held before would be drawn into the bounds.
    bound = any ? (bound | r) : r;
    any = true;
}

template <class TShape> void CGEEditRoundZone<TShape>::Draw(Gdiplus::Graphics& g, float)
{
    if (!this->IsCreatingComplete() || !GetPen1() || !GetPen2() || !GetBrush())
        return;
    Gdiplus::SolidBrush white{Gdiplus::Color(kWhite)};
    Gdiplus::Pen whitePen(Gdiplus::Color(kWhite), 1.0f);
    // The order makes the band: path 0 is filled first, then path 1 is filled white over it, which
    // leaves the colour only between the two. The outlines of paths 2 to 4 come last so that no
    // fill covers them.
    g.FillPath(GetBrush(), &m_paths[0]);
    g.DrawPath(GetPen1(), &m_paths[0]);
    g.FillPath(&white, &m_paths[1]);
    g.DrawPath(m_whiteInnerOutline ? &whitePen : GetPen1(), &m_paths[1]);
    g.DrawPath(GetPen1(), &m_paths[2]);
    g.DrawPath(GetPen1(), &m_paths[3]);
    g.DrawPath(GetPen2(), &m_paths[4]);
}

// Starts a scene from the stored best fit. All checks come before the first change, so a return of
// 0 leaves the zone untouched.
template <class TShape> int CGEEditRoundZone<TShape>::Calculate(CGEDevicePointRefArray& points)
{
    CLQGraphicObjectManager* manager = CGEEditZone::GetManager(*this);
    CGEBestFitInfo* info = GetBestFitInfo();
    if (!manager || !info || points.GetSize() < kMinCount)
        return 0;
    ResetDevicePoints();
    const LQPoint3D centre = info->GetPoint(0);
    // Added twice on purpose: device point 0 is the reference centre and device point 1 the fitted
    // centre, and at the start they coincide.
    AddDevicePoint(centre);
    AddDevicePoint(centre);
    m_radius[0] = m_radius[1] = info->GetValue(0);
    TakeReference(*info);
    // Read after TakeReference, so the input points are projected on the radius that m_radius[0]
    // holds once that call is done.
    const double radius = m_radius[0];
    CGEEditZone::SetInputPoints(*manager, points, [&](const LQPoint3D& p) {
        return CGEEditZone::ProjectOnCircle(centre, radius, p);
    });
    CGEEditZone::SetShapePoints(*this);
    this->PrepareDrawPath();
    return 1;
}

// Refits the zone to the given points and moves slot 1 only; the reference in slot 0 stays for
// comparison. If the fit fails, neither the zone nor the best-fit record has been changed here.
template <class TShape> int CGEEditRoundZone<TShape>::CalculateResult(LQPoint3DArray& points)
{
    CGEBestFitInfo* info = GetBestFitInfo();
    if (!info || GetDevicePointCount() < 2)
        return 0;
    LQPoint3D centre;
    double radius = 0.0;
    if (FitElement(points, info->GetBestFitMethod(), centre, radius) <= 0)
        return 0;
    // The existing device point is copied and only its position replaced, so its other properties
    // carry over.
    CGEDevicePoint fit = GetDevicePoint(1);
    fit.SetPoint(centre);
    SetDevicePoint(fit, 1);
    m_radius[1] = radius;
    info->SetPoint(centre, 0);
    info->SetValue(radius, 0);
    CGEEditZone::SetShapePoints(*this);
    this->PrepareDrawPath();
    return 1;
}

// Refits to the included input points and makes that fit the new reference. The steps depend on
// each other: the fit has to succeed before the statistics use its centre and radius, and slot 0
// is overwritten last.
template <class TShape> int CGEEditRoundZone<TShape>::ResetDefault()
{
    CLQGraphicObjectManager* manager = CGEEditZone::GetManager(*this);
    if (!manager)
        return 0;
    LQPoint3DArray included = CGEEditZone::GetIncludedPoints(*manager);
    if (!CalculateResult(included))
        return 0;
    const LQPoint3D centre = GetDevicePoint(1).GetPoint();
    const double radius = m_radius[1];
    // The statistics cover excluded input points as well, though those had no part in the fit.
    // With centre (0, 0) and radius 5, the point (6, 8) is 10 away, so its deviation is 5 and its
    // projection (3, 4).
    CGEEditZone::UpdateStatistics(*manager, *GetBestFitInfo(),
                                  [&](const LQPoint3D& p, LQPoint3D& projection) {
                                      projection = CGEEditZone::ProjectOnCircle(centre, radius, p);
                                      return std::fabs(GetDistanceXY(centre, p) - radius);
                                  });
    SetDevicePoint(GetDevicePoint(1), 0);
    m_radius[0] = radius;
    FitBecomesReference();
    CGEEditZone::SetShapePoints(*this);
    this->PrepareDrawPath();
    return 1;
}

// The attribute names and the child name have to stay the same as in Read. A return of 0 for a
// missing child comes after the shape part has already been written.
template <class TShape> int CGEEditRoundZone<TShape>::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectBase::Write(element);
    CLQArchiveElement* child = element->AddChild(m_archiveName);
    if (!child)
        return 0;
    CGEEditBase::Write(child);
    WriteArchiveAttribute(child, "Radius 0", m_radius[0]);
    WriteArchiveAttribute(child, "Radius 1", m_radius[1]);
    WriteZone(child);
    return 1;
}

template <class TShape> int CGEEditRoundZone<TShape>::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // The kind is saved and put back around the base read, so the object keeps the kind it was
    // constructed with whatever the shape part of the archive contains.
    const CLQGUID kind = this->GetShape();
    CLQGraphicObjectBase::Read(element);
    this->SetShape(kind);
    CLQArchiveElement* child = element->GetChild(m_archiveName);
    if (!child)
        return 0;
    CGEEditBase::Read(child);
    ReadArchiveAttribute(child, "Radius 0", m_radius[0]);
    ReadArchiveAttribute(child, "Radius 1", m_radius[1]);
    ReadZone(child);
    return 1;
}

template <class TShape> CLQGraphicObjectBase& CGEEditRoundZone<TShape>::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    // As in Read, the kind survives the base assignment: an object takes over the other's data
    // without turning into the other's kind.
    const CLQGUID kind = this->GetShape();
    CLQGraphicObjectBase::operator=(other);
    this->SetShape(kind);
    if (auto* edit = dynamic_cast<CGEEditBase*>(&other))
        CGEEditRoundZone::operator=(*edit);
    return *this;
}

template <class TShape> CGEEditBase& CGEEditRoundZone<TShape>::operator=(CGEEditBase& other)
{
    if (this == &other)
        return *this;
    CGEEditBase::operator=(other);
    // Radii, paths and the zone data are copied only from a zone over the same shape base. Any
    // other edit object, such as an arc zone assigned to a circle zone, hands over just its
    // CGEEditBase part.
    if (auto* zone = dynamic_cast<CGEEditRoundZone*>(&other)) {
        m_radius[0] = zone->m_radius[0];
        m_radius[1] = zone->m_radius[1];
        for (int i = 0; i < kPathCount; ++i)
            m_paths[i] = zone->m_paths[i];
        CopyZone(*zone);
    }
    return *this;
}

// The member definitions live in this source file, so each shape base in use needs an explicit
// instantiation here; without it the linker would not find the members.
template class CGEEditRoundZone<CLQGraphicObjectCircle>;
template class CGEEditRoundZone<CLQGraphicObjectArc>;
