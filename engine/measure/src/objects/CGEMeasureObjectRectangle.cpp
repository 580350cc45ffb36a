/*
 * Measures a rectangle: four groups of picked points go through a fit, and the shared rectangle
 * body turns the fitted corners into width, height, area and angle results. The class here joins
 * that body to the drawable rectangle and supplies what differs by figure, namely the fit, a plain
 * copy of the shape, and how the nominal area follows the sides. The constructor connects both
 * halves before it initialises them, and assignment goes through the body so that both halves are
 * copied together.
 */
#include <gaugeengine/CGEMeasureObjectRectangle.h>

#include <gaugeengine/GEMeasureDXF.h>

#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureNominalForms.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryFit.h>

namespace {

constexpr const char* kArchiveChild = "Measure Object Rectangle Ver.2";

const GEMeasureCreatorRegistration registration(GEID_MEASURE_RECTANGLE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEMeasureObjectRectangle(manager));
});

} // namespace

CGEMeasureObjectRectangle::CGEMeasureObjectRectangle() : CGEMeasureObjectRectangle(nullptr) {}

CGEMeasureObjectRectangle::CGEMeasureObjectRectangle(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectRectangle(manager), CGEMeasureRectangleBody(kLayout)
{
    SetShape(CLQGUID(GEID_MEASURE_RECTANGLE));
    SetGraphicObject(this);
    // Has to follow SetGraphicObject, because InitializeFigure sets the selection style and handle
    // count only on a graphic object it can already find.
    CGEMeasureObjectRectangle::Initialize();
}

int CGEMeasureObjectRectangle::Initialize()
{
    InitializeFigure(CLQGUID(GEID_MEASURE_RECTANGLE));
    return 1;
}

int CGEMeasureObjectRectangle::GetBoundRect(LQRectF& rect, int nested)
{
    if (!IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    return CLQGraphicObjectBase::GetBoundRect(rect, nested);
}

int CGEMeasureObjectRectangle::Read(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Read(*this, *this, element, kArchiveChild) ? 1 : 0;
}

void* CGEMeasureObjectRectangle::WriteDXF(void* model, void* layer)
{
    return GEWriteDXFRectangle(*this, model, layer);
}

int CGEMeasureObjectRectangle::Write(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Write(*this, *this, element, kArchiveChild) ? 1 : 0;
}

CLQGraphicObjectBase& CGEMeasureObjectRectangle::operator=(CLQGraphicObjectBase& other)
{
    AssignFigure(other);
    return *this;
}

CLQGraphicObjectBase* CGEMeasureObjectRectangle::GetClone()
{
    // The cast picks the operator= that takes the graphic base, and so the copy through
    // AssignFigure.
    auto* clone = new CGEMeasureObjectRectangle(GetGraphicManager());
    *clone = static_cast<CLQGraphicObjectBase&>(*this);
    return clone;
}

void CGEMeasureObjectRectangle::SetDevicePoints(int group, LQPoint3DArray& points)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        AddDevicePoint(points[i], group);
}

int CGEMeasureObjectRectangle::FitFigure(LQPoint3DArray* groups[4], LQPoint3D& centre, LQPoint3DArray& points,
                                         double& radius)
{
    double value = 0.0;
    // A rectangle has no rounding, and a radius of 0 drops the pi term from the shared area
    // formula: sides 4 and 3 give 12.
    radius = 0.0;
    return GetRectangleFromMultiPoints(*groups[0], *groups[1], *groups[2], *groups[3], centre, points, value);
}

CLQGraphicObjectBase* CGEMeasureObjectRectangle::CreatePlainFigure(CLQGraphicObjectManager* manager)
{
    return new CLQGraphicObjectRectangle(manager);
}

void CGEMeasureObjectRectangle::ChangedWidthNominal(double value)
{
    // Only the height is read back, since value already is the new width: 5 with a stored height
    // of 4 sets the area to 20.
    CGEMeasureNominalForms::SetNominal(*this, m_layout.area,
                                       CGEMeasureNominalForms::GetNominal(*this, m_layout.height) * value);
}

void CGEMeasureObjectRectangle::ChangedHeightNominal(double value)
{
    CGEMeasureNominalForms::SetNominal(*this, m_layout.area,
                                       CGEMeasureNominalForms::GetNominal(*this, m_layout.width) * value);
}

void CGEMeasureObjectRectangle::UpdateAreaTolerance(int upper)
{
    CGEMeasureNominalForms::SetProductTolerance(*this, m_layout.area, 1.0, m_layout.width, m_layout.height,
                                                upper);
}
