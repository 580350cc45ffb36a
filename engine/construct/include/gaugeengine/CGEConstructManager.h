#pragma once
// The construct factory: turns a construct tool and the selected measures into computed constructs,
// asking the option dialogs for the variant, or, on replay, taking the option data, identities, styles
// and result settings of the recorded constructs. It creates and computes; its callers add the
// constructs to the measure-object manager.

#include <gaugeengine/gaugeengine_export.h>

class CGEMeasureBase;
class CGEMeasurePtrArray;
class CLQGUID;

class GAUGEENGINE_EXPORT CGEConstructManager
{
public:
    // Nonzero when the tool can run on the current selection: the answer of its kind's selection test
    // (Offset: 1 for any selection); 0 for Plane, an unknown tool or an unreadable selection.
    int QueryCanConstruct(const CLQGUID& toolId);
    // Appends the constructs made (the caller owns them) and answers 1 when there is at least one. A
    // cancelled dialog answers 0 silently; any other failure shows "Failed to calculate." and answers 0.
    // `recorded` (null for a new construction) holds the constructs of a replayed step, in their order:
    // new construct k takes the identity and settings of recorded construct k.
    int CreateConstruct(const CLQGUID& toolId, CGEMeasurePtrArray& created, CGEMeasurePtrArray* recorded);

    // A replayed object takes the recorded one's place: made gets recorded's result settings, display
    // style, identity and tool; then the recorded copy takes made's measure part (points, results,
    // option record). Nothing for a null argument.
    static void CopyProperties(CGEMeasureBase* made, CGEMeasureBase* recorded);
};

// The process-wide factory; callers never free it.
GAUGEENGINE_EXPORT CGEConstructManager& GetGEConstructManager();
