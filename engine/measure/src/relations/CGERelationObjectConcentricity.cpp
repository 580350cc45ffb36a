/*
 * Relates two circles or arcs through their centres. AddMeasures turns the two measures into one
 * device point each, and Calculate reads one centre per group, stores both and their middle as
 * result points, and sets the concentricity value. Archive, DXF and assignment work is passed to
 * the shared relation base, with this object acting as both the shape and the measure.
 */
#include <gaugeengine/CGERelationObjectConcentricity.h>

#include <gaugeengine/CGEMeasureKindTable.h>

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryForm.h>

namespace {

CLQGraphicObjectBase* create(CLQGraphicObjectManager* manager)
{
    return new CGERelationObjectConcentricity(manager);
}

const GEMeasureCreatorRegistration registration(GEID_RELATION_CONCENTRICITY, create);

} // namespace

CGERelationObjectConcentricity::CGERelationObjectConcentricity() : CGERelationObjectConcentricity(nullptr) {}

CGERelationObjectConcentricity::CGERelationObjectConcentricity(CLQGraphicObjectManager* manager)
    : CGEGraphicObject2PointsEx(manager),
      CGERelationBase(*FindRelationKind(CLQGUID(GEID_RELATION_CONCENTRICITY)))
{
    SetShape(CLQGUID(GEID_RELATION_CONCENTRICITY));
    // Must come before Initialize, because InitializeShape does nothing while no graphic object is
    // set.
    SetGraphicObject(this);
    CGERelationObjectConcentricity::Initialize();
    InitializeMeasure();
}

CGERelationObjectConcentricity::CGERelationObjectConcentricity(CGERelationObjectConcentricity& other)
    : CGERelationObjectConcentricity(other.GetGraphicManager())
{
    *this = other;
}

int CGERelationObjectConcentricity::Initialize()
{
    CGEGraphicObject2PointsEx::Initialize();
    InitializeShape();
    return 1;
}

int CGERelationObjectConcentricity::GetBoundRect(LQRectF& rect, int nested)
{
    // Until creation is complete the rectangle comes from the device points, afterwards from the
    // graphic object.
    return IsCreatingComplete() ? CLQGraphicObjectBase::GetBoundRect(rect, nested) : GetDeviceBoundRect(rect);
}

int CGERelationObjectConcentricity::Read(CLQArchiveElement* element) { return ReadRelation(element); }

int CGERelationObjectConcentricity::Write(CLQArchiveElement* element) { return WriteRelation(element); }

void* CGERelationObjectConcentricity::WriteDXF(void* model, void* layer)
{
    return WriteRelationDXF(model, layer);
}

CLQGraphicObjectBase& CGERelationObjectConcentricity::operator=(CLQGraphicObjectBase& other)
{
    AssignFrom(other);
    return *this;
}

CGERelationObjectConcentricity&
CGERelationObjectConcentricity::operator=(CGERelationObjectConcentricity& other)
{
    AssignFrom(other);
    // AssignFrom does not copy the symbol, so this overload adds it; the one taking a plain
    // graphic object does not.
    SetGeometrySymbol(other.GetGeometrySymbol());
    return *this;
}

CLQGraphicObjectBase* CGERelationObjectConcentricity::GetClone()
{
    return CloneAs<CGERelationObjectConcentricity>();
}

void CGERelationObjectConcentricity::AddDIMConcentricity(CLQGraphicObjectBase* target)
{
    CGERelationBase::AddRelationDIM(target);
}

void CGERelationObjectConcentricity::AddMeasures(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() != 2)
        return;
    // A measure without a centre is skipped, which leaves a group empty. The relation then lacks
    // its three result points and CreateRelation rejects it.
    for (INT_PTR i = 0; i < 2; ++i) {
        LQPoint3D centre;
        if (measures[i] && measures[i]->GetConstructCenterPoint(&centre))
            AddDevicePoint(centre, -1);
    }
}

int CGERelationObjectConcentricity::Calculate()
{
    CGEMeasureBase::Calculate();
    if (GetDevicePointCount(0) < 1 || GetDevicePointCount(1) < 1)
        return Fail();
    // The second argument is the group, so these are point 0 of group 0 and point 0 of group 1.
    const LQPoint3D a = GetDevicePoint(0, 0), b = GetDevicePoint(0, 1);
    AddResultPoint(a);
    AddResultPoint(b);
    // For centres (0, 0) and (3, 4) the third point is (1.5, 2). The table requires three result
    // points for this kind.
    AddResultPoint(GetMiddlePoint(a, b));
    SetResultConcentricity(GetConcentricity(a, b));
    return 1;
}
