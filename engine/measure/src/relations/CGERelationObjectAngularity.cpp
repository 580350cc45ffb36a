/*
 * Supplies the angularity relation as a thin class over the orientation base, which does the
 * geometry and picks the angularity formula from the kind row passed to it. A creator function is
 * registered under the kind's identifier so that the measure can be made from that identifier.
 */
#include <gaugeengine/CGERelationObjectAngularity.h>

#include <gaugeengine/CGEMeasureKindTable.h>

#include <gaugeengine/GEKindIDs.h>

namespace {

CLQGraphicObjectBase* create(CLQGraphicObjectManager* manager)
{
    return new CGERelationObjectAngularity(manager);
}

// The constructor's effect is the whole purpose of this object; nothing else here refers to it.
const GEMeasureCreatorRegistration registration(GEID_RELATION_ANGULARITY, create);

} // namespace

CGERelationObjectAngularity::CGERelationObjectAngularity() : CGERelationObjectAngularity(nullptr) {}

CGERelationObjectAngularity::CGERelationObjectAngularity(CLQGraphicObjectManager* manager)
    : CGERelationObjectOrientation(manager, *FindRelationKind(CLQGUID(GEID_RELATION_ANGULARITY)))
{
}

CGERelationObjectAngularity::CGERelationObjectAngularity(CGERelationObjectAngularity& other)
    : CGERelationObjectAngularity(other.GetGraphicManager())
{
    AssignRelation(other);
}

CGERelationObjectAngularity& CGERelationObjectAngularity::operator=(CGERelationObjectAngularity& other)
{
    AssignRelation(other);
    return *this;
}

CLQGraphicObjectBase* CGERelationObjectAngularity::GetClone()
{
    return CloneAs<CGERelationObjectAngularity>();
}

void CGERelationObjectAngularity::AddDIMAngularity(CLQGraphicObjectBase* target)
{
    CGERelationBase::AddRelationDIM(target);
}
