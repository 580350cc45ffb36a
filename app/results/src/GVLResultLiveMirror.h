#pragma once
// The diagram cell's change on the live copies of the measure in the active image window, while
// "ObjectSyncLive" is on.

#include <lqdata/CLQGUID.h>

class CGEMeasureBase;

namespace gvlresults {
void MirrorDiagram(CGEMeasureBase* measure, const CLQGUID& resultId, bool show);
} // namespace gvlresults
