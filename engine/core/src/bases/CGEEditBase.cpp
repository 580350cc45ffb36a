/*
 * Editing side of a graphic object: a list of device points, an optional best-fit record, and the
 * pens and brush for drawing, the last two owned here. SetSelection and SetDistance change which
 * measured points take part in a fit. Both collect the points from the objects of the graphic
 * manager, call CalculateResult, and keep the new include flags only if it succeeds. The best-fit
 * record must exist before SetDistance can do anything.
 */
#include <gaugeengine/CGEEditBase.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEGuid.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqmath/Geometry3D.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusPen.h>

#include <vector>

namespace {

// The top byte is the alpha value: 0x23 is 35 of 255, so what lies under the zone shows through,
// while the point colour is opaque.
constexpr Gdiplus::ARGB kZoneColor = 0x230000FFu;
constexpr Gdiplus::ARGB kPointColor = 0xFF004000u;

// Gives null for a null shape and for one that has no edit part, so callers test the result.
CGEEditBase* EditPart(CLQGraphicObjectBase* shape) { return dynamic_cast<CGEEditBase*>(shape); }

// The edit objects of the manager from the second on (the first is the zone being refitted).
std::vector<CGEEditBase*> EditPoints(CLQGraphicObjectManager& manager)
{
    std::vector<CGEEditBase*> edits;
    CLQGraphicObjectPtrArray& objects = manager.GetObjectList();
    for (INT_PTR i = 1; i < objects.GetSize(); ++i)
        if (CGEEditBase* edit = EditPart(objects[i]))
            edits.push_back(edit);
    return edits;
}

} // namespace

const CLQGUID& CGEEditBase::EditInputPointKind()
{
    static const CLQGUID kind(GEMakeGUID("{3E9E4EA7-39E2-4D3A-9C7F-BA54D1A53A12}"));
    return kind;
}

CGEEditBase::CGEEditBase() { Initialize(); }

CGEEditBase::CGEEditBase(CGEEditBase& other) : CGEEditBase() { operator=(other); }

CGEEditBase::~CGEEditBase() { RemoveAll(); }

// CreatePenBrush deletes what the pen and brush members point to, so these must be null or valid
// before this runs. m_bestFit is overwritten without a delete, so an existing record has to be
// released first.
void CGEEditBase::Initialize()
{
    m_devicePoints.RemoveAll();
    CreatePenBrush();
    m_bestFit = nullptr;
}

void CGEEditBase::RemoveAll()
{
    m_devicePoints.RemoveAll();
    DeletePenBrush();
    DeleteBestFitInfo();
}

CLQGUID CGEEditBase::GetID() const { return m_shape ? m_shape->GetID() : CLQGUID(); }

// ---- device points -----------------------------------------------------------------------------------

int CGEEditBase::IsValidDevicePoints(int index) const
{
    return index >= 0 && index < m_devicePoints.GetSize();
}

void CGEEditBase::AddDevicePoint(CGEDevicePoint& point) { m_devicePoints.Add(point); }

void CGEEditBase::AddDevicePoint(LQPoint3D point) { m_devicePoints.Add(CGEDevicePoint(point, 1)); }

// The index must name an existing point. With three points 0 to 2 are accepted and 3 is ignored,
// so this cannot append; AddDevicePoint does that.
void CGEEditBase::InsertDevicePoint(CGEDevicePoint& point, int index)
{
    if (IsValidDevicePoints(index))
        m_devicePoints.InsertAt(index, point);
}

void CGEEditBase::SetDevicePoint(const CGEDevicePoint& point, int index)
{
    if (IsValidDevicePoints(index))
        m_devicePoints[index] = point;
}

CGEDevicePoint& CGEEditBase::GetDevicePoint(int index)
{
    if (IsValidDevicePoints(index))
        return m_devicePoints[index];
    // An invalid index gets a member that is reset on each such call. Writing through that
    // reference does not reach the list, and the next invalid request overwrites it.
    m_defaultPoint = CGEDevicePoint();
    return m_defaultPoint;
}

int CGEEditBase::DeleteDevicePoint(int index)
{
    if (!IsValidDevicePoints(index))
        return 0;
    m_devicePoints.RemoveAt(index);
    return 1;
}

void CGEEditBase::ResetDevicePoints() { m_devicePoints.RemoveAll(); }

// ---- editing -----------------------------------------------------------------------------------------

int CGEEditBase::SetSelection(int include)
{
    CLQGraphicObjectManager* manager = m_shape ? m_shape->GetGraphicManager() : nullptr;
    if (!manager)
        return 0;
    const bool on = include != 0;
    std::vector<CGEEditBase*> changed;
    CLQGraphicObjectPtrArray& selected = manager->GetSelectedObjectList();
    for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
        CLQGraphicObjectBase* shape = selected[i];
        CGEEditBase* edit = shape && shape->GetShape() == EditInputPointKind() ? EditPart(shape) : nullptr;
        // Only objects whose state really differs are switched and remembered, so undoing a failed
        // fit cannot touch one that already had the wanted state.
        if (edit && (edit->IsInclude() != 0) != on) {
            edit->SetInclude(include);
            changed.push_back(edit);
        }
    }
    // The fit uses the included points of all edit objects after the first entry, not just the
    // selected ones.
    LQPoint3DArray points;
    for (CGEEditBase* edit : EditPoints(*manager))
        if (edit->GetDevicePointCount() > 0 && edit->m_devicePoints[0].IsInclude())
            points.Add(edit->m_devicePoints[0].GetPoint());
    if (CalculateResult(points))
        return 1;
    // Each remembered object was in the opposite state before, so setting the inverse of the
    // request restores it.
    for (CGEEditBase* edit : changed)
        edit->SetInclude(on ? 0 : 1);
    return 0;
}

int CGEEditBase::SetDistance(double distance)
{
    // The distance is stored only once the refit with it has worked, so a failed one can be tried again.
    CLQGraphicObjectManager* manager = m_shape ? m_shape->GetGraphicManager() : nullptr;
    // An unchanged distance also returns 0, so 0 does not always mean that a fit failed.
    if (!m_bestFit || m_bestFit->GetDistance() == distance || !manager)
        return 0;
    std::vector<CGEEditBase*> include, exclude;
    LQPoint3DArray points;
    for (CGEEditBase* edit : EditPoints(*manager)) {
        // Point 0 is the measured position and point 1 the one it is compared with; an object
        // lacking either takes no part.
        if (edit->GetDevicePointCount() < 2)
            continue;
        const LQPoint3D measured = edit->m_devicePoints[0].GetPoint();
        // The limit itself counts as inside: with a distance of 0.5, points 0.3 and 0.5 away are
        // used and one 0.7 away is not. Z plays no part in the test.
        if (GetDistanceXY(measured, edit->m_devicePoints[1].GetPoint()) <= distance) {
            if (!edit->IsInclude())
                include.push_back(edit);
            points.Add(measured);
        } else if (edit->IsInclude()) {
            // Flag changes are only noted in this loop. They are applied after the fit has worked,
            // so a failure needs no undoing.
            exclude.push_back(edit);
        }
    }
    if (!CalculateResult(points))
        return 0;
    m_bestFit->SetDistance(distance);
    for (CGEEditBase* edit : include)
        edit->SetInclude(1);
    for (CGEEditBase* edit : exclude)
        edit->SetInclude(0);
    return 1;
}

// ---- best fit, pens ----------------------------------------------------------------------------------

int CGEEditBase::CreateBestFitInfo()
{
    DeleteBestFitInfo();
    m_bestFit = new CGEBestFitInfo;
    return 1;
}

int CGEEditBase::DeleteBestFitInfo()
{
    delete m_bestFit;
    m_bestFit = nullptr;
    return 1;
}

int CGEEditBase::SetBestFitInfo(CGEBestFitInfo* info)
{
    if (!info)
        return DeleteBestFitInfo();
    // Passing the record already held must stop here, because CreateBestFitInfo would delete it
    // before it could be copied.
    if (info == m_bestFit)
        return 1;
    // The content is copied into a new record, so the caller's object does not become owned here.
    CreateBestFitInfo();
    *m_bestFit = *info;
    return 1;
}

void CGEEditBase::CreatePenBrush()
{
    DeletePenBrush();
    m_pen1 = new Gdiplus::Pen(Gdiplus::Color(kZoneColor), 1.0f);
    m_pen2 = new Gdiplus::Pen(Gdiplus::Color(kPointColor), 1.0f);
    m_brush = new Gdiplus::SolidBrush(Gdiplus::Color(kZoneColor));
}

void CGEEditBase::DeletePenBrush()
{
    delete m_pen1;
    delete m_pen2;
    delete m_brush;
    // Nulling the members lets this run again, as it does when RemoveAll is followed by the
    // destructor.
    m_pen1 = m_pen2 = nullptr;
    m_brush = nullptr;
}

// ---- copies and archive ------------------------------------------------------------------------------

CGEEditBase& CGEEditBase::operator=(CGEEditBase& other)
{
    if (this == &other)
        return *this;
    m_devicePoints.RemoveAll();
    DeletePenBrush();
    DeleteBestFitInfo();
    // Points and best-fit data are copied, but pens and brush are made anew: each object deletes
    // its own, so shared pointers would be freed twice. m_shape is not changed.
    m_devicePoints = other.m_devicePoints;
    SetBestFitInfo(other.m_bestFit);
    CreatePenBrush();
    return *this;
}

int CGEEditBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveChild(element, "Device Point List", m_devicePoints);
    return 1;
}

int CGEEditBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    m_devicePoints.RemoveAll();
    DeletePenBrush();
    // Write stores just the device points, so the best-fit record is gone after reading and
    // SetDistance returns 0 until one is set again.
    DeleteBestFitInfo();
    ReadArchiveChild(element, "Device Point List", m_devicePoints);
    CreatePenBrush();
    return 1;
}
