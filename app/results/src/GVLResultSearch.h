#pragma once
// The element a row shows of a result kind: the first supported element with that id, results and
// their elements in order.

#include <lqdata/CLQGUID.h>

class CGEMeasureBase;
class CGEResultElement;

namespace gvlresults {
CGEResultElement* FindSupportedElement(const CGEMeasureBase* measure, const CLQGUID& resultId);
} // namespace gvlresults
