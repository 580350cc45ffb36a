/*
 * Supplies the box edge point that is located by CLQProfileManager::FindProfileBoxMin, passed to
 * the inherited ProcessBoxEdge as a member pointer.
 */
#include <gaugeengine/CGEInputObjectMinEdgePoint.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQProfileManager.h>

CGEInputObjectMinEdgePoint::CGEInputObjectMinEdgePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectBoxEdgePoint(manager)
{
    SetKind(GEID_INPUT_MIN_EDGE_POINT);
}

CGEInputObjectMinEdgePoint::CGEInputObjectMinEdgePoint(CGEInputObjectMinEdgePoint& other)
    : CGEInputObjectMinEdgePoint(other.GetGraphicManager())
{
    static_cast<CGEInputObjectBoxEdgePoint&>(*this) = other;
}

int CGEInputObjectMinEdgePoint::Process() { return ProcessBoxEdge(&CLQProfileManager::FindProfileBoxMin); }

CLQGraphicObjectBase* CGEInputObjectMinEdgePoint::GetClone()
{
    auto* clone = new CGEInputObjectMinEdgePoint(GetGraphicManager());
    // The cast selects the base class assignment, which copies onto an object whose kind the
    // constructor has already set.
    static_cast<CGEInputObjectBoxEdgePoint&>(*clone) = *this;
    return clone;
}
