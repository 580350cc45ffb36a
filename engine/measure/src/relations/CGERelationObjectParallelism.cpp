/*
 * Supplies the parallelism relation by passing its kind row to the orientation base, which holds
 * the geometry and selects the parallelism formula. The registered creator lets the measure be
 * made from the kind's identifier alone.
 */
#include <gaugeengine/CGERelationObjectParallelism.h>

#include <gaugeengine/CGEMeasureKindTable.h>

#include <gaugeengine/GEKindIDs.h>

namespace {

CLQGraphicObjectBase* create(CLQGraphicObjectManager* manager)
{
    return new CGERelationObjectParallelism(manager);
}

const GEMeasureCreatorRegistration registration(GEID_RELATION_PARALLELISM, create);

} // namespace

CGERelationObjectParallelism::CGERelationObjectParallelism() : CGERelationObjectParallelism(nullptr) {}

CGERelationObjectParallelism::CGERelationObjectParallelism(CLQGraphicObjectManager* manager)
    : CGERelationObjectOrientation(manager, *FindRelationKind(CLQGUID(GEID_RELATION_PARALLELISM)))
{
}

// Delegating to the manager constructor sets up shape, groups and result first, so AssignRelation
// copies into a complete object.
CGERelationObjectParallelism::CGERelationObjectParallelism(CGERelationObjectParallelism& other)
    : CGERelationObjectParallelism(other.GetGraphicManager())
{
    AssignRelation(other);
}

CGERelationObjectParallelism& CGERelationObjectParallelism::operator=(CGERelationObjectParallelism& other)
{
    AssignRelation(other);
    return *this;
}

CLQGraphicObjectBase* CGERelationObjectParallelism::GetClone()
{
    return CloneAs<CGERelationObjectParallelism>();
}

void CGERelationObjectParallelism::AddDIMParallelism(CLQGraphicObjectBase* target)
{
    // Caption and result identifier come from the kind row, so nothing specific to parallelism is
    // passed.
    CGERelationBase::AddRelationDIM(target);
}
