#include <quendalsamples/QuendalSamples.h>

#include <quendalsamples/SamplePlate.h>

CString QuendalSamplePlatePath(const CString& programFolder)
{
    return programFolder + "Samples/" + QuendalSample::kFileName;
}
