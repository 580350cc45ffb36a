/*
 * Marks an option record as the slot kind on construction and on reset.
 */
#include <gaugeengine/CGEOptionDataSlot.h>

CGEOptionDataSlot::CGEOptionDataSlot() { CGEOptionDataSlot::Initialize(); }

void CGEOptionDataSlot::Initialize() { SetOptionType(GEOPTION_SLOT); }
