#pragma once
// Makes constructed elements and relations from recorded steps; for now the step every replay shares.

#include <gaugeengine/gaugeengine_export.h>

class CGEMeasureBase;

class GAUGEENGINE_EXPORT CGEConstructManager
{
public:
    // A replayed object takes the recorded one's place: made gets recorded's result settings, display
    // style, identity and tool; then the recorded copy takes made's measure part (points, results,
    // option record). Nothing for a null argument.
    static void CopyProperties(CGEMeasureBase* made, CGEMeasureBase* recorded);
};
