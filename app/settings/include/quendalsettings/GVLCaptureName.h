#pragma once
// The name a captured image is saved under: the program's capture folder and the next capture file name
// made of the active calibration group, the active calibration and the current camera server.

#include <mfc/CString.h>

// The full path for the next captured image ("None" for a missing group or calibration); empty when no
// safe path inside the capture folder can be made, the counter unchanged then.
CString MakeCaptureName();
