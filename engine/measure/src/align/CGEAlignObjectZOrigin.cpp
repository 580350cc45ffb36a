/*
 * Sets the Z origin from one 3D point. No reference datum is passed, whatever alignment is active,
 * and no preview is set because the change lies along the viewing depth.
 */
#include <gaugeengine/CGEAlignObjectZOrigin.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectZOrigin::CGEAlignObjectZOrigin(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_Z_ORIGIN))
{
}

int CGEAlignObjectZOrigin::QueryCanAlign(CGEMeasurePtrArray& measures)
{
    return measures.GetSize() == 1 && CGEHelper::Is3DPointObject(measures[0]);
}

int CGEAlignObjectZOrigin::Process(CGEMeasurePtrArray& measures)
{
    // Only a construct point: a centre carries no measured height.
    LQPoint3D p;
    if (measures.GetSize() == 0 || !measures[0] || !measures[0]->GetConstructPoint(&p))
        return 0;
    return GetGeometryDatum().AlignZOrigin(p, nullptr) > 0;
}
