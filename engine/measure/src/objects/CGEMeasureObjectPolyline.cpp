/*
 * Registers the polyline kind and supplies the open form of the shared poly template, which
 * therefore carries no area results.
 */
#include <gaugeengine/CGEMeasureObjectPolyline.h>

#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_MEASURE_POLYLINE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEMeasureObjectPolyline(manager));
});

} // namespace

CGEMeasureObjectPolyline::CGEMeasureObjectPolyline(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPoly(manager, CLQGUID(GEID_MEASURE_POLYLINE), 0, kArchiveName)
{
}

CLQGraphicObjectBase* CGEMeasureObjectPolyline::GetClone()
{
    auto* clone = new CGEMeasureObjectPolyline(GetGraphicManager());
    // Cast to the graphic base so that the implicit copy assignment is not chosen.
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}
