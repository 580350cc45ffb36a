#pragma once
// Makes relations from the measures selected in the measure view: whether a relation tool fits the
// selection, and the relation itself, with the orientation dialog for parallelism, perpendicularity and
// angularity or, on replay, with the recorded relation's record and identity. Stateless.

#include <gaugeengine/gaugeengine_export.h>

class CGEMeasureBase;
class CGEMeasurePtrArray;
class CLQGUID;

class GAUGEENGINE_EXPORT CGERelationManager
{
public:
    void Initialize() {}
    void RemoveAll() {}

    // 1 when the current selection allows the relation of the tool.
    int QueryCanRelation(const CLQGUID& tool);
    // The relation of the tool from the current selection, appended to `created` (the caller owns it; it
    // is not added to the measure view). `previous`: the recorded relation at entry 0, or null. 1 when
    // a calculated relation was made. Nothing selected, or the dialog not confirmed: 0 without message.
    // A tool of no relation kind, a selection the tool refuses or a failed calculation: "Failed to
    // calculate." and 0, nothing made.
    int CreateRelation(const CLQGUID& tool, CGEMeasurePtrArray& created, CGEMeasurePtrArray* previous);

protected:
    void CopyProperties(CGEMeasureBase* made, CGEMeasureBase* recorded);
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGERelationManager& GetGERelationManager();
