// The plug-in interface of the 1394-control camera (both builds) over its one camera object.

#include "CLQAcquisitionR200Property.h"
#include "CD200Camera.h"
#include "GVCamBuild.h"

#include <lqacquisitionmanager/LQAcqPluginExports.h>
#include <lqacquisitionmanager/LQDevicePresence.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQStringArray.h>

namespace {

CD200Camera& camera() { return CD200Camera::Instance(); }

} // namespace

int ACQ_Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    return camera().Open(instance, window, grabLock);
}

int ACQ_Release() { return camera().Close(); }

int ACQ_GetDeviceInfo(CLQGUID* setupClass, CLQStringArray* descriptions)
{
    // Either output may be null and is then skipped. The answer is 1 whether or not a camera is
    // open.
    if (setupClass)
        *setupClass = LQF_ImagingDeviceClass();
    if (descriptions)
        descriptions->Add(CString(kBuild.description));
    return 1;
}

// The four arguments of the interface are ignored.
int ACQ_WhiteBalance(int, int, int, int) { return camera().WhiteBalance(); }

int ACQ_AutoExposure() { return camera().AutoExposure(); }

// The macro gets the camera class and the settings class, so both must keep the member names and
// signatures it relies on.
LQ_ACQ_COMMON_EXPORTS(CD200Camera, CLQAcquisitionR200Property)
