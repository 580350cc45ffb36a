/*
 * Defines a polygon built from three or more point measures, sharing its acceptance rule with the
 * polyline and its point transfer with GEConstructFitted. Registration lets a manager create the
 * kind by id, and the constructors prepare the shape before any measures are added.
 */
#include <gaugeengine/CGEConstructObjectPolygon.h>

#include "GEConstructFitted.h"
#include "GEConstructFrame.h"

#include <gaugeengine/CGEConstructObjectPolyline.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_POLYGON, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectPolygon(manager));
});

} // namespace

CGEConstructObjectPolygon::CGEConstructObjectPolygon(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPolygon(manager)
{
    // The registration, the shape and the frame setup use the same kind id, so the three have to
    // be changed together.
    SetShape(CLQGUID(GEID_CONSTRUCT_POLYGON));
    CGEConstructObjectPolygon::Initialize();
}

CGEConstructObjectPolygon::CGEConstructObjectPolygon(CGEConstructObjectPolygon& other)
    : CGEConstructObjectPolygon(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectPolygon::Initialize()
{
    SetMultiModes(1);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_POLYGON, false);
    return 1;
}

int CGEConstructObjectPolygon::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    // Changing the polyline's rule changes what polygons accept as well.
    return CGEConstructObjectPolyline::QueryCanConstruct(measures);
}

void CGEConstructObjectPolygon::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFitted::AddPolyMeasures(*this, measures);
}

CLQGraphicObjectBase* CGEConstructObjectPolygon::GetClone() { return new CGEConstructObjectPolygon(*this); }
