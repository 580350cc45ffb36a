/*
 * Passes on the engine's current setting, asked anew on each call.
 */
#include "GVLResultFormat.h"

#include <gaugeengine/CGEConfig.h>

namespace gvlresults {
CString ResultDecimalFormat() { return CGEConfig::ResultProperty.GetDecimalFormat(); }
} // namespace gvlresults
