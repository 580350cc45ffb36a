/*
 * Turns the current selection into a relation of the kind a tool identifier names.
 * QueryCanRelation answers whether that is possible, and CreateRelation applies the same test
 * before it obtains the orientation settings, creates the measure, feeds it the selection and
 * checks the outcome. A relation that could not be calculated is deleted and reported, so the
 * caller's array receives finished ones only.
 */
#include <gaugeengine/CGERelationManager.h>

#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGERelationBase.h>

#include <gaugeengine/CGEConstructManager.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/MessageBox.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

namespace {

constexpr UINT kStringFailedToCalculate = 18874;
constexpr UINT kExclamationOK = 0x30;

int queryKind(const GERelationKind& kind, CGEMeasurePtrArray& selection)
{
    switch (kind.value) {
    case GERELATION_CONCENTRICITY:
        return CGERelationBase::QueryCanCircles(selection);
    case GERELATION_FLATNESS:
        return CGERelationBase::QueryCanPoints(selection);
    // The three line-based kinds share this branch, and a kind added to the table without its own
    // case would land here too.
    default:
        return CGERelationBase::QueryCanLines(selection);
    }
}

int failed()
{
    CLQMessageBoxEx::Show(GELoadString(kStringFailedToCalculate), "", kExclamationOK);
    return 0;
}

} // namespace

int CGERelationManager::QueryCanRelation(const CLQGUID& tool)
{
    CGEMeasurePtrArray selection;
    if (!GetGEMeasureObjectManager().GetSelectedMeasures(selection) || selection.GetSize() == 0)
        return 0;
    const GERelationKind* kind = CGERelationBase::FindRelationKind(tool);
    return kind ? queryKind(*kind, selection) : 0;
}

// Returns 0 silently for an empty selection or a cancelled dialog, and with a message for an
// unknown kind, a refused selection or a failed calculation.
int CGERelationManager::CreateRelation(const CLQGUID& tool, CGEMeasurePtrArray& created,
                                       CGEMeasurePtrArray* previous)
{
    CGEMeasurePtrArray selection;
    if (!GetGEMeasureObjectManager().GetSelectedMeasures(selection) || selection.GetSize() == 0)
        return 0;
    const GERelationKind* kind = CGERelationBase::FindRelationKind(tool);
    // A relation over a selection its kind refuses would never be calculated.
    if (!kind || !queryKind(*kind, selection))
        return failed();
    CGEMeasureBase* recorded = previous && previous->GetSize() > 0 ? previous->GetAt(0) : nullptr;
    const bool orientation = kind->value != GERELATION_CONCENTRICITY && kind->value != GERELATION_FLATNESS;
    CGEOptionDataOrientation record;
    if (orientation) {
        auto* stored =
            recorded ? dynamic_cast<CGEOptionDataOrientation*>(recorded->GetOptionData()) : nullptr;
        // A recorded measure with an orientation record supplies the settings without a dialog. If
        // it has none, the user is asked as for a new relation. Cancelling leaves nothing to clean
        // up, since the measure is created later.
        if (stored)
            record = *stored;
        else if (GEGetEngineDialogs().RunRelationOrientation(tool, selection, record) != IDOK)
            return 0;
    }
    CGEMeasureBase* made = GetGEMeasureObjectManager().CreateMeasure(tool);
    if (!made)
        return failed();
    // Set before the measures are added, because the calculation reads its datum length and angle
    // from this record.
    if (orientation)
        made->SetOptionData(record);
    made->AddMeasures(selection);
    // A reference that gave no geometry leaves the relation short of points: never calculated.
    if (made->IsCalcFailed() || made->GetResultPointCount() < made->GetResultMinCount()) {
        // The relation has not reached the caller's array yet, so it has to be deleted here.
        delete made;
        return failed();
    }
    if (recorded)
        CopyProperties(made, recorded);
    created.Add(made);
    return 1;
}

void CGERelationManager::CopyProperties(CGEMeasureBase* made, CGEMeasureBase* recorded)
{
    CGEConstructManager::CopyProperties(made, recorded);
}

CGERelationManager& GetGERelationManager()
{
    // Constructed on the first call and shared by all later ones.
    static CGERelationManager manager;
    return manager;
}
