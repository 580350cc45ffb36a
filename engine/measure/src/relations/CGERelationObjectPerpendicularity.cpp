/*
 * Supplies the perpendicularity relation on top of the orientation base, which recognises the kind
 * from the row it receives and computes the value accordingly. What remains here is the registered
 * creator, plus copying and cloning that keep the concrete type.
 */
#include <gaugeengine/CGERelationObjectPerpendicularity.h>

#include <gaugeengine/CGEMeasureKindTable.h>

#include <gaugeengine/GEKindIDs.h>

namespace {

CLQGraphicObjectBase* create(CLQGraphicObjectManager* manager)
{
    return new CGERelationObjectPerpendicularity(manager);
}

const GEMeasureCreatorRegistration registration(GEID_RELATION_PERPENDICULARITY, create);

} // namespace

CGERelationObjectPerpendicularity::CGERelationObjectPerpendicularity()
    : CGERelationObjectPerpendicularity(nullptr)
{
}

// The row is looked up and dereferenced at once, so this identifier must have an entry in the
// relation table.
CGERelationObjectPerpendicularity::CGERelationObjectPerpendicularity(CLQGraphicObjectManager* manager)
    : CGERelationObjectOrientation(manager, *FindRelationKind(CLQGUID(GEID_RELATION_PERPENDICULARITY)))
{
}

CGERelationObjectPerpendicularity::CGERelationObjectPerpendicularity(CGERelationObjectPerpendicularity& other)
    : CGERelationObjectPerpendicularity(other.GetGraphicManager())
{
    // The delegated constructor has already built a working relation on the same graphic manager;
    // this fills in the other one's state and symbol.
    AssignRelation(other);
}

CGERelationObjectPerpendicularity&
CGERelationObjectPerpendicularity::operator=(CGERelationObjectPerpendicularity& other)
{
    AssignRelation(other);
    return *this;
}

CLQGraphicObjectBase* CGERelationObjectPerpendicularity::GetClone()
{
    return CloneAs<CGERelationObjectPerpendicularity>();
}

void CGERelationObjectPerpendicularity::AddDIMPerpendicualrity(CLQGraphicObjectBase* target)
{
    CGERelationBase::AddRelationDIM(target);
}
