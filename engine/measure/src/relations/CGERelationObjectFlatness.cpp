/*
 * Computes flatness over a selection of three or more points. AddMeasures collects them into a
 * single device group in multi mode, and Calculate uses that group twice: for a fitted line that
 * is only drawn, and for the flatness value itself. The rest is delegated to the shared relation
 * base, with this object serving as shape and measure at once.
 */
#include <gaugeengine/CGERelationObjectFlatness.h>

#include <gaugeengine/CGEMeasureKindTable.h>

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryFit.h>
#include <lqmath/GeometryForm.h>

namespace {

CLQGraphicObjectBase* create(CLQGraphicObjectManager* manager)
{
    return new CGERelationObjectFlatness(manager);
}

const GEMeasureCreatorRegistration registration(GEID_RELATION_FLATNESS, create);

} // namespace

CGERelationObjectFlatness::CGERelationObjectFlatness() : CGERelationObjectFlatness(nullptr) {}

CGERelationObjectFlatness::CGERelationObjectFlatness(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectLine(manager), CGERelationBase(*FindRelationKind(CLQGUID(GEID_RELATION_FLATNESS)))
{
    SetShape(CLQGUID(GEID_RELATION_FLATNESS));
    // InitializeShape looks the shape up through this pointer, so it is set before Initialize
    // runs.
    SetGraphicObject(this);
    CGERelationObjectFlatness::Initialize();
    InitializeMeasure();
}

CGERelationObjectFlatness::CGERelationObjectFlatness(CGERelationObjectFlatness& other)
    : CGERelationObjectFlatness(other.GetGraphicManager())
{
    *this = other;
}

int CGERelationObjectFlatness::Initialize()
{
    CLQGraphicObjectLine::Initialize();
    InitializeShape();
    return 1;
}

int CGERelationObjectFlatness::GetBoundRect(LQRectF& rect, int nested)
{
    return IsCreatingComplete() ? CLQGraphicObjectBase::GetBoundRect(rect, nested) : GetDeviceBoundRect(rect);
}

int CGERelationObjectFlatness::Read(CLQArchiveElement* element) { return ReadRelation(element); }

int CGERelationObjectFlatness::Write(CLQArchiveElement* element) { return WriteRelation(element); }

void* CGERelationObjectFlatness::WriteDXF(void* model, void* layer) { return WriteRelationDXF(model, layer); }

CLQGraphicObjectBase& CGERelationObjectFlatness::operator=(CLQGraphicObjectBase& other)
{
    AssignFrom(other);
    return *this;
}

CGERelationObjectFlatness& CGERelationObjectFlatness::operator=(CGERelationObjectFlatness& other)
{
    AssignFrom(other);
    return *this;
}

CLQGraphicObjectBase* CGERelationObjectFlatness::GetClone() { return CloneAs<CGERelationObjectFlatness>(); }

void CGERelationObjectFlatness::AddDIMFlatness(CLQGraphicObjectBase* target)
{
    CGERelationBase::AddRelationDIM(target);
}

void CGERelationObjectFlatness::AddMeasures(CGEMeasurePtrArray& measures)
{
    // The number of points is open here, unlike the two fixed groups of the other kinds, so the
    // points are added between the start and the finish of multi mode. Measures that give no point
    // are skipped.
    SetMultiMode(1, -1);
    for (INT_PTR i = 0; i < measures.GetSize(); ++i) {
        LQPoint3D point;
        if (measures[i] && measures[i]->GetConstructPoint(&point))
            AddDevicePoint(point, -1);
    }
    FinishMultiMode();
}

int CGERelationObjectFlatness::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* points = GetDevicePointArray(0);
    // The same limit of three as in the kind's table row. It is checked again because selected
    // measures can be skipped when their points are collected.
    if (!points || points->GetSize() < 3)
        return Fail();
    // The drawn line; its fit fails for points at one place in XY.
    LQPoint3D start, end;
    if (GetLineFromMultiPoints(*points, start, end, nullptr, 0) < 1)
        return Fail();
    // Both ends are stored only after the fit has succeeded. They meet the two result points the
    // table requires and also serve as the ends of the DXF line.
    AddResultPoint(start);
    AddResultPoint(end);
    // The zone of the 3-D points themselves: a profile of distances from the origin would depend on where
    // the origin lies.
    SetResultFlatness(GetFlatness(*points));
    return 1;
}
