#pragma once
// Where the program finds its sample image.

#include <mfc/CString.h>

// The sample plate in the program's folder (a folder path ending in "/"): "<folder>Samples/Plate.png".
CString QuendalSamplePlatePath(const CString& programFolder);
