/*
 * Aligns the datum from values keyed into a dialog instead of from picked measures. The dialog
 * data chooses between two ways: an origin with an X axis angle, or an offset applied to a point
 * of the selected measure. Neither sets a preview.
 */
#include <gaugeengine/CGEAlignObjectKey.h>

#include <gaugeengine/CGEMeasureObjectManager.h>

#include <gaugeengine/CGEAlignInputKeyData.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/LQAngleConversion.h>

#include <mfcwnd/MessageBox.h>

CGEAlignObjectKey::CGEAlignObjectKey(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_KEY))
{
}

// The measures passed in are not used, so there is nothing to refuse here.
int CGEAlignObjectKey::QueryCanAlign(CGEMeasurePtrArray&) { return 1; }

int CGEAlignObjectKey::Process(CGEMeasurePtrArray&)
{
    CGEAlignInputKeyData values;
    // Leaving the dialog other than by OK returns before the datum is touched.
    if (GEGetEngineDialogs().RunAlignInputKey(values) != IDOK)
        return 0;
    const CLQGeometryDatum* reference = GetReferenceDatum();
    if (!values.m_offsetUse) {
        // The X axis goes where the engine reads the keyed angle; the datum turns counterclockwise.
        const double angle = CGEConfig::AngleProperty.GetAngleDirection() == GEANGLE_DIRECTION_CW
                                 ? ConvertCWToCCW(values.m_xAngle)
                                 : values.m_xAngle;
        return GetGeometryDatum().AlignKey(values.m_origin, angle, reference) > 0;
    }
    // The offset way reads the current selection, not the argument, and uses its first measure
    // only. The point, the centre and the segment point at 0.5 are tried in that order; if none
    // exists the datum stays unchanged.
    CGEMeasurePtrArray selected;
    GetGEMeasureObjectManager().GetSelectedMeasures(selected);
    CGEMeasureBase* m = selected.GetSize() > 0 ? selected[0] : nullptr;
    LQPoint3D measured;
    if (!m || (!m->GetConstructPoint(&measured) && !m->GetConstructCenterPoint(&measured) &&
               !m->GetConstructSegmentPoint(&measured, 0.5)))
        return 0;
    return GetGeometryDatum().AlignKeyOffset(measured, values.m_offset, reference) > 0;
}
