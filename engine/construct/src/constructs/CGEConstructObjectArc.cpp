/*
 * Builds an arc from other measures: from three or more points, or from the corners of a polyline
 * or polygon. QueryCanConstruct judges a selection and names the kind of arc it allows.
 * AddMeasures then feeds the points to the object, in the order held by the arc option data or,
 * when that order is empty, as an open group. An arc that is not finished after feeding is marked
 * as failed.
 */
#include <gaugeengine/CGEConstructObjectArc.h>

#include "GEConstructFitted.h"
#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_ARC, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectArc(manager));
});

} // namespace

CGEConstructObjectArc::CGEConstructObjectArc()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ARC));
    CGEConstructObjectArc::Initialize();
}

CGEConstructObjectArc::CGEConstructObjectArc(CLQGraphicObjectManager* manager) : CGEMeasureObjectArc(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ARC));
    CGEConstructObjectArc::Initialize();
}

// The delegated constructor sets shape and option data first; the assignment through the base
// reference then copies the other object over them.
CGEConstructObjectArc::CGEConstructObjectArc(CGEConstructObjectArc& other)
    : CGEConstructObjectArc(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectArc::Initialize()
{
    CGEOptionDataArc record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_ARC, false);
    return 1;
}

// From three measures on, one entry that is null or not a point rejects the selection: 3 points
// give k3Points, 5 give kMultiPoints. With one or two measures only the first is looked at.
int CGEConstructObjectArc::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    const INT_PTR n = measures.GetSize();
    if (n >= 3) {
        for (CGEMeasureBase* m : measures)
            if (!m || CGEHelper::GetObjectType(m) != GEOBJECT_POINT)
                return 0;
        return static_cast<int>(n == 3 ? k3Points : kMultiPoints);
    }
    const GEObjectType first = n >= 1 && measures[0] ? CGEHelper::GetObjectType(measures[0]) : GEOBJECT_NONE;
    return first == GEOBJECT_POLYLINE || first == GEOBJECT_POLYGON ? static_cast<int>(kMultiPoints) : 0;
}

void CGEConstructObjectArc::AddMeasures(CGEMeasurePtrArray& measures)
{
    auto* option = dynamic_cast<CGEOptionDataArc*>(GetOptionData());
    if (!option) {
        GEConstructFrame::Fail(*this);
        return;
    }
    CLQIntArray& order = option->GetPointOrders();
    if (order.IsEmpty()) {
        // Any number of points: the group stays open until all are in.
        // A polyline's corners, else the points in selection order.
        SetMultiModes(1);
        LQPoint3DArray corners;
        CGEMeasureBase* first = GEConstructFrame::FirstMeasure(measures);
        if (measures.GetSize() <= 3 && first && first->GetConstructPolyPoints(&corners))
            GEConstructFitted::AddPolyPoints(*this, first);
        else
            GEConstructFitted::AddConstructPoints(*this, measures);
        FinishMultiMode();
    } else {
        // Checked before the loop because the entries of the order are used directly as indices
        // into the selection.
        if (!GEConstructFitted::IsInSelection(order, measures)) {
            GEConstructFrame::Fail(*this);
            return;
        }
        SetMultiModes(0);
        // An order of 2, 0, 1 feeds measures[2], then measures[0], then measures[1]; entries left
        // over once the arc is finished are ignored.
        for (INT_PTR i = 0; i < order.GetSize() && !IsFinished(); ++i) {
            LQPoint3D p;
            CGEMeasureBase* m = measures[order[i]];
            if (m && m->GetConstructPoint(&p))
                GEConstructFrame::AddPoint(*this, p);
        }
    }
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

CLQGraphicObjectBase* CGEConstructObjectArc::GetClone() { return new CGEConstructObjectArc(*this); }
