/*
 * Searches a measure's results in order, and the elements inside each, and stops at the first
 * supported element with the wanted id. Null entries are skipped; a null measure or no match gives
 * null.
 */
#include "GVLResultSearch.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>

namespace gvlresults {

CGEResultElement* FindSupportedElement(const CGEMeasureBase* measure, const CLQGUID& resultId)
{
    if (!measure)
        return nullptr;
    for (int i = 0; i < measure->GetMeasureResultCount(); ++i) {
        const CGEResultBase* result = measure->GetMeasureResult(i);
        if (!result)
            continue;
        for (int j = 0; j < result->GetResultElementCount(); ++j) {
            CGEResultElement* e = result->GetResultElement(j);
            if (e && e->IsSupport() && e->GetResultID() == resultId)
                return e;
        }
    }
    return nullptr;
}

} // namespace gvlresults
