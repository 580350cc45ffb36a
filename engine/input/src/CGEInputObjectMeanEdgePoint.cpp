/*
 * Supplies the box edge point that is located by CLQProfileManager::FindProfileBoxMean, with the
 * scanning left to the inherited ProcessBoxEdge.
 */
#include <gaugeengine/CGEInputObjectMeanEdgePoint.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQProfileManager.h>

CGEInputObjectMeanEdgePoint::CGEInputObjectMeanEdgePoint(CLQGraphicObjectManager* manager)
    : CGEInputObjectBoxEdgePoint(manager)
{
    SetKind(GEID_INPUT_MEAN_EDGE_POINT);
}

CGEInputObjectMeanEdgePoint::CGEInputObjectMeanEdgePoint(CGEInputObjectMeanEdgePoint& other)
    : CGEInputObjectMeanEdgePoint(other.GetGraphicManager())
{
    // The delegated constructor has set the kind and taken over the other's manager; the cast then
    // selects the base assignment for the box part.
    static_cast<CGEInputObjectBoxEdgePoint&>(*this) = other;
}

int CGEInputObjectMeanEdgePoint::Process() { return ProcessBoxEdge(&CLQProfileManager::FindProfileBoxMean); }

CLQGraphicObjectBase* CGEInputObjectMeanEdgePoint::GetClone()
{
    auto* clone = new CGEInputObjectMeanEdgePoint(GetGraphicManager());
    static_cast<CGEInputObjectBoxEdgePoint&>(*clone) = *this;
    return clone;
}
