#pragma once
// Where the program finds its sample image, and whether the simulated camera shows it live.

#include <mfc/CString.h>

// The sample plate in the program's folder (a folder path ending in "/"): "<folder>Samples/Plate.png".
CString QuendalSamplePlatePath(const CString& programFolder);

// True when the simulated camera is on and shows an image file (LQ_SIMULATED_CAMERA=1 with
// LQ_SIMULATED_CAMERA_IMAGE, as the run command sets them without a camera): the start-up then leaves the
// sample to the live window instead of opening it as a still.
bool QuendalSampleShownLive();
