/*
 * Places a box edge point where CLQProfileManager::FindProfileBoxMax finds it: Process hands that
 * finder as a member pointer to the inherited ProcessBoxEdge.
 */
#include <gaugeengine/CGEInputObjectMaxEdgePoint.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQProfileManager.h>

CGEInputObjectMaxEdgePoint::CGEInputObjectMaxEdgePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectBoxEdgePoint(manager)
{
    SetKind(GEID_INPUT_MAX_EDGE_POINT);
}

CGEInputObjectMaxEdgePoint::CGEInputObjectMaxEdgePoint(CGEInputObjectMaxEdgePoint& other)
    : CGEInputObjectMaxEdgePoint(other.GetGraphicManager())
{
    static_cast<CGEInputObjectBoxEdgePoint&>(*this) = other;
}

int CGEInputObjectMaxEdgePoint::Process() { return ProcessBoxEdge(&CLQProfileManager::FindProfileBoxMax); }

CLQGraphicObjectBase* CGEInputObjectMaxEdgePoint::GetClone()
{
    auto* clone = new CGEInputObjectMaxEdgePoint(GetGraphicManager());
    // The constructor has already set this class's kind and manager; assigning through the base
    // class adds the box part.
    static_cast<CGEInputObjectBoxEdgePoint&>(*clone) = *this;
    return clone;
}
