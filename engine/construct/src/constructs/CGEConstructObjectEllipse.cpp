/*
 * Builds an ellipse from a list of point measures or from the corners of one polyline or polygon.
 * QueryCanConstruct tells whether a selection fits and notes in the option record whether it needs
 * multi mode. AddMeasures then feeds the points in, closes the group when multi mode is on, and
 * fails the object if it is still unfinished. The fitting itself is inherited.
 */
#include <gaugeengine/CGEConstructObjectEllipse.h>

#include "GEConstructFitted.h"
#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_ELLIPSE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectEllipse(manager));
});

} // namespace

CGEConstructObjectEllipse::CGEConstructObjectEllipse()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ELLIPSE));
    CGEConstructObjectEllipse::Initialize();
}

CGEConstructObjectEllipse::CGEConstructObjectEllipse(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectEllipse(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ELLIPSE));
    CGEConstructObjectEllipse::Initialize();
}

CGEConstructObjectEllipse::CGEConstructObjectEllipse(CGEConstructObjectEllipse& other)
    : CGEConstructObjectEllipse(other.GetGraphicManager())
{
    // Initialize has already run through the delegated constructor, so the copied state replaces
    // its defaults.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectEllipse::Initialize()
{
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_ELLIPSE, false);
    return 1;
}

int CGEConstructObjectEllipse::QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataBase* record)
{
    const INT_PTR n = measures.GetSize();
    int answer = 0, multi = 0;
    // From kMinCount entries on, each must be a non-null point, and one misfit turns the answer to
    // 0. Exactly kMinCount points need no multi mode; one more switches it on.
    if (n >= kMinCount) {
        answer = 1;
        for (CGEMeasureBase* m : measures)
            if (!m || CGEHelper::GetObjectType(m) != GEOBJECT_POINT)
                answer = 0;
        multi = n > kMinCount;
    } else if (n >= 1 && measures[0]) {
        // A shorter list is judged by its first entry, which must be a polyline or polygon with
        // enough result points.
        const GEObjectType type = CGEHelper::GetObjectType(measures[0]);
        if ((type == GEOBJECT_POLYLINE || type == GEOBJECT_POLYGON) &&
            measures[0]->GetResultPointCount() >= kPolyResultPoints)
            answer = 1, multi = 1;
    }
    // A refused selection leaves the record untouched.
    if (record && answer)
        record->SetMultiModes(multi);
    return answer;
}

void CGEConstructObjectEllipse::AddMeasures(CGEMeasurePtrArray& measures)
{
    CGEOptionDataBase* option = GetOptionData();
    if (!option || !GEConstructFrame::FirstMeasure(measures)) {
        GEConstructFrame::Fail(*this);
        return;
    }
    if (measures.GetSize() == 1) {
        // A polyline's corner count is open: the group collects them all.
        SetMultiModes(1);
        GEConstructFitted::AddPolyPoints(*this, measures[0]);
        FinishMultiMode();
    } else {
        GEConstructFitted::AddConstructPoints(*this, measures);
        // In multi mode the number of points is open, so the group has to be closed explicitly.
        if (option->IsMultiModes())
            FinishMultiMode();
    }
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

CLQGraphicObjectBase* CGEConstructObjectEllipse::GetClone() { return new CGEConstructObjectEllipse(*this); }
