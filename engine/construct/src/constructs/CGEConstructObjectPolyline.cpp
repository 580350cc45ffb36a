/*
 * Defines a polyline built from at least three point measures. QueryCanConstruct checks the
 * selection, and AddMeasures hands it to the GEConstructFitted helper that the polygon construct
 * uses too.
 */
#include <gaugeengine/CGEConstructObjectPolyline.h>

#include "GEConstructFitted.h"
#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_POLYLINE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectPolyline(manager));
});

} // namespace

CGEConstructObjectPolyline::CGEConstructObjectPolyline(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPolyline(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_POLYLINE));
    CGEConstructObjectPolyline::Initialize();
}

CGEConstructObjectPolyline::CGEConstructObjectPolyline(CGEConstructObjectPolyline& other)
    : CGEConstructObjectPolyline(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectPolyline::Initialize()
{
    SetMultiModes(1);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_POLYLINE, false);
    return 1;
}

// Answers 1 or 0 for the selection as a whole: three points give 1, two points give 0, and ten
// points with one circle among them also give 0. A null entry rejects the set. The polygon
// construct calls this same test.
int CGEConstructObjectPolyline::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() < 3)
        return 0;
    for (CGEMeasureBase* m : measures)
        if (!m || CGEHelper::GetObjectType(m) != GEOBJECT_POINT)
            return 0;
    return 1;
}

void CGEConstructObjectPolyline::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFitted::AddPolyMeasures(*this, measures);
}

CLQGraphicObjectBase* CGEConstructObjectPolyline::GetClone() { return new CGEConstructObjectPolyline(*this); }
