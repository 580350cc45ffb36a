/*
 * Registers the polygon kind and supplies the closed form of the shared poly template with its
 * kind and archive name.
 */
#include <gaugeengine/CGEMeasureObjectPolygon.h>

#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_MEASURE_POLYGON, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEMeasureObjectPolygon(manager));
});

} // namespace

CGEMeasureObjectPolygon::CGEMeasureObjectPolygon(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPoly(manager, CLQGUID(GEID_MEASURE_POLYGON), 1, kArchiveName)
{
}

CLQGraphicObjectBase* CGEMeasureObjectPolygon::GetClone()
{
    auto* clone = new CGEMeasureObjectPolygon(GetGraphicManager());
    // The cast bypasses the implicit copy assignment in favour of the one taking a graphic object.
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}
