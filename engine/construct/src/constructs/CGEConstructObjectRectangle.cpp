/*
 * Builds a rectangle from points, or from one line and further points. QueryCanConstruct turns the
 * make-up of the selection into an option value, and AddMeasures reads the option record to choose
 * the mode, then passes the measures on with the point order held in that record.
 */
#include <gaugeengine/CGEConstructObjectRectangle.h>

#include "GEConstructFitted.h"
#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_RECTANGLE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectRectangle(manager));
});

} // namespace

CGEConstructObjectRectangle::CGEConstructObjectRectangle()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_RECTANGLE));
    CGEConstructObjectRectangle::Initialize();
}

CGEConstructObjectRectangle::CGEConstructObjectRectangle(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectRectangle(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_RECTANGLE));
    CGEConstructObjectRectangle::Initialize();
}

CGEConstructObjectRectangle::CGEConstructObjectRectangle(CGEConstructObjectRectangle& other)
    : CGEConstructObjectRectangle(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectRectangle::Initialize()
{
    // AddMeasures casts the option data back to this record class, so installing another class
    // here would make it fail.
    CGEOptionDataRectangle record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_RECTANGLE, false);
    return 1;
}

// The answer is an option value, not a plain yes. Five points give k5Points, seven give
// kMultiPoints, one line with three points gives kLine3Points, and one line with four gives
// kLineMultiPoints. Four points alone, two lines, a null entry or another type give 0. A distance
// counts as a line.
int CGEConstructObjectRectangle::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() < 4)
        return 0;
    int points = 0, lines = 0;
    for (CGEMeasureBase* m : measures) {
        const GEObjectType type = m ? CGEHelper::GetObjectType(m) : GEOBJECT_NONE;
        if (type == GEOBJECT_POINT)
            ++points;
        else if (type == GEOBJECT_LINE || type == GEOBJECT_DISTANCE)
            ++lines;
        else
            return 0;
    }
    const auto bits = [](Option option) { return static_cast<int>(option); };
    if (lines == 0)
        return points == 5 ? bits(k5Points) : points > 5 ? bits(kMultiPoints) : 0;
    if (lines == 1)
        return points == 3 ? bits(kLine3Points) : points > 3 ? bits(kLineMultiPoints) : 0;
    return 0;
}

void CGEConstructObjectRectangle::AddMeasures(CGEMeasurePtrArray& measures)
{
    auto* option = dynamic_cast<CGEOptionDataRectangle*>(GetOptionData());
    const unsigned long value = option ? option->GetOption() : 0;
    const int lineFirst = value == kLine3Points || value == kLineMultiPoints;
    // The order of these tests matters. A missing record leaves value at 0, which matches no mode
    // as long as the mode constants are nonzero, so the option pointer is not dereferenced.
    if ((value != k5Points && value != kMultiPoints && !lineFirst) ||
        !GEConstructFitted::AddByPointOrder(*this, measures, option->GetPointOrder2Ds(), lineFirst) ||
        !IsFinished())
        GEConstructFrame::Fail(*this);
}

CLQGraphicObjectBase* CGEConstructObjectRectangle::GetClone()
{
    return new CGEConstructObjectRectangle(*this);
}
