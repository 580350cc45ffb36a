#include "GVLResultLiveMirror.h"

namespace gvlresults {

void MirrorDiagram(CGEMeasureBase*, const CLQGUID&, bool) {}

} // namespace gvlresults
