/*
 * Measures a slot, a rectangle closed by two half circles, with the same four point groups and
 * shared body as a rectangle but with a radius as an extra result. The last fitted radius is also
 * kept in a member that is stored, read and copied along with the measurement. On the nominal side
 * the height is held at twice the radius: a change to either sets the other and then recomputes
 * the area or its tolerance, which depend on both.
 */
#include <gaugeengine/CGEMeasureObjectSlot.h>

#include <gaugeengine/GEMeasureDXF.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureNominalForms.h>
#include <gaugeengine/CGEMeasureUnit.h>

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryFit.h>

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>

namespace {

constexpr const char* kArchiveChild = "Measure Object Slot Ver.2";
constexpr const char* kRadiusKey = "Radius";

const GEMeasureCreatorRegistration registration(GEID_MEASURE_SLOT, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEMeasureObjectSlot(manager));
});

} // namespace

CGEMeasureObjectSlot::CGEMeasureObjectSlot() : CGEMeasureObjectSlot(nullptr) {}

CGEMeasureObjectSlot::CGEMeasureObjectSlot(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectSlot(manager), CGEMeasureRectangleBody(kLayout)
{
    SetShape(CLQGUID(GEID_MEASURE_SLOT));
    SetGraphicObject(this);
    CGEMeasureObjectSlot::Initialize();
}

int CGEMeasureObjectSlot::Initialize()
{
    InitializeFigure(CLQGUID(GEID_MEASURE_SLOT));
    return 1;
}

int CGEMeasureObjectSlot::GetBoundRect(LQRectF& rect, int nested)
{
    if (!IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    return CLQGraphicObjectSlot::GetBoundRect(rect, nested);
}

int CGEMeasureObjectSlot::Read(CLQArchiveElement* element)
{
    CLQArchiveElement* own = CGEMeasureArchive::Read(*this, *this, element, kArchiveChild);
    if (!own)
        return 0;
    // The radius lives in the same child element the shared archive code returns, so without that
    // child the read has already failed.
    ReadArchiveAttribute(own, kRadiusKey, m_radius);
    return 1;
}

void* CGEMeasureObjectSlot::WriteDXF(void* model, void* layer) { return GEWriteDXFSlot(*this, model, layer); }

int CGEMeasureObjectSlot::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* own = CGEMeasureArchive::Write(*this, *this, element, kArchiveChild);
    if (!own)
        return 0;
    WriteArchiveAttribute(own, kRadiusKey, m_radius);
    return 1;
}

CLQGraphicObjectBase& CGEMeasureObjectSlot::operator=(CLQGraphicObjectBase& other)
{
    AssignFigure(other);
    return *this;
}

CGEMeasureBase& CGEMeasureObjectSlot::operator=(CGEMeasureBase& other)
{
    CGEMeasureBase::operator=(other);
    // A source that is not a slot has no radius to give, so m_radius keeps its value and only the
    // common measure state is taken over.
    if (auto* slot = dynamic_cast<CGEMeasureObjectSlot*>(&other))
        m_radius = slot->m_radius;
    return *this;
}

CLQGraphicObjectBase* CGEMeasureObjectSlot::GetClone()
{
    auto* clone = new CGEMeasureObjectSlot(GetGraphicManager());
    *clone = static_cast<CLQGraphicObjectBase&>(*this);
    return clone;
}

int CGEMeasureObjectSlot::GetDefaultMinCount(int step)
{
    // These counts match the 2, 1, 1, 1 set by InitializeFigure until multi mode raises steps 1
    // and 3 to three points. A step outside 0 to 3 is returned unchanged, so 5 gives 5.
    switch (step) {
    case 0:
        return 2;
    case 1:
    case 3:
        return IsMultiMode(step) ? 3 : 1;
    case 2:
        return 1;
    default:
        return step;
    }
}

void CGEMeasureObjectSlot::SetDevicePoints(LQPoint3DArray& points)
{
    CGEMeasureObjectHelper::OverwriteGroup(*this, 0, points);
}

int CGEMeasureObjectSlot::FitFigure(LQPoint3DArray* groups[4], LQPoint3D& centre, LQPoint3DArray& points,
                                    double& radius)
{
    double value = 0.0;
    const int found =
        GetSlotFromMultiPoints(*groups[0], *groups[1], *groups[2], *groups[3], centre, points, radius, value);
    // A failed fit leaves m_radius as it was.
    if (found > 0)
        m_radius = radius;
    return found;
}

CLQGraphicObjectBase* CGEMeasureObjectSlot::CreatePlainFigure(CLQGraphicObjectManager* manager)
{
    return new CLQGraphicObjectSlot(manager);
}

void CGEMeasureObjectSlot::UpdateAreaNominal(double width, double height, double radius)
{
    // The straight part spans width and the two half circles add up to one full circle, so width
    // 10, height 4 and radius 2 give 40 + 12.57 = 52.57.
    CGEMeasureNominalForms::SetNominal(*this, m_layout.area,
                                       width * height + CGEMeasureUnit::kPi * radius * radius);
}

void CGEMeasureObjectSlot::UpdateAreaTolerance(int upper)
{
    using Forms = CGEMeasureNominalForms;
    const double sign = upper ? 1.0 : -1.0;
    const auto bound = [&](int result) {
        return Forms::GetNominal(*this, result) + sign * Forms::GetTolerance(*this, result, upper);
    };
    // For the upper side each size is taken at nominal plus tolerance. Sizes 10, 4 and 2 with
    // tolerances 0.1, 0.2 and 0.1 give 42.42 + 13.854 = 56.274, which less the nominal 52.566
    // leaves 3.708.
    const double r = bound(m_layout.radius);
    Forms::SetTolerance(*this, m_layout.area,
                        bound(m_layout.width) * bound(m_layout.height) + CGEMeasureUnit::kPi * r * r -
                            Forms::GetNominal(*this, m_layout.area),
                        upper);
}

void CGEMeasureObjectSlot::ChangedRadiusNominal(double value)
{
    // The height must be set first, because the area call reads it back: a radius of 3 stores 6,
    // and the area is then built from 6 and 3.
    CGEMeasureNominalForms::SetNominal(*this, m_layout.height, 2.0 * value);
    UpdateAreaNominal(CGEMeasureNominalForms::GetNominal(*this, m_layout.width),
                      CGEMeasureNominalForms::GetNominal(*this, m_layout.height), value);
}

void CGEMeasureObjectSlot::ChangedRadiusUpperTolerance(double value)
{
    // UpdateAreaTolerance reads the radius tolerance from the stored values, so the new one has to
    // be stored before this handler runs.
    CGEMeasureNominalForms::SetTolerance(*this, m_layout.height, 2.0 * value, 1);
    UpdateAreaTolerance(1);
}

void CGEMeasureObjectSlot::ChangedRadiusLowerTolerance(double value)
{
    CGEMeasureNominalForms::SetTolerance(*this, m_layout.height, 2.0 * value, 0);
    UpdateAreaTolerance(0);
}

void CGEMeasureObjectSlot::ChangedWidthNominal(double value)
{
    UpdateAreaNominal(value, CGEMeasureNominalForms::GetNominal(*this, m_layout.height),
                      CGEMeasureNominalForms::GetNominal(*this, m_layout.radius));
}

void CGEMeasureObjectSlot::ChangedHeightNominal(double value)
{
    CGEMeasureNominalForms::SetNominal(*this, m_layout.radius, value / 2.0);
    UpdateAreaNominal(CGEMeasureNominalForms::GetNominal(*this, m_layout.width), value,
                      CGEMeasureNominalForms::GetNominal(*this, m_layout.radius));
}

void CGEMeasureObjectSlot::ChangedHeightUpperTolerance(double value)
{
    // Half the height tolerance goes to the radius, 0.2 becoming 0.1, before the area reads both.
    CGEMeasureNominalForms::SetTolerance(*this, m_layout.radius, value / 2.0, 1);
    UpdateAreaTolerance(1);
}

void CGEMeasureObjectSlot::ChangedHeightLowerTolerance(double value)
{
    CGEMeasureNominalForms::SetTolerance(*this, m_layout.radius, value / 2.0, 0);
    UpdateAreaTolerance(0);
}
