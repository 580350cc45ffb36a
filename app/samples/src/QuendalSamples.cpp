/*
 * Builds the sample image's path and reads the simulated camera's settings from the environment.
 */
#include <quendalsamples/QuendalSamples.h>

#include <quendalsamples/SamplePlate.h>

#include <lqcapturelayer/LqCaptureDevice.h>

#include <cstdlib>

CString QuendalSamplePlatePath(const CString& programFolder)
{
    return programFolder + "Samples/" + QuendalSample::kFileName;
}

bool QuendalSampleShownLive()
{
    const char* image = std::getenv("LQ_SIMULATED_CAMERA_IMAGE");
    // An empty variable counts as unset.
    return LqSimulatedCameraEnabled() && image && *image;
}
