// The plug-in interface of the camera-API camera over its one camera object.

#include "CLQAcquisitionR130Property.h"
#include "CD130Camera.h"

#include <lqacquisitionmanager/LQAcqPluginExports.h>
#include <lqacquisitionmanager/LQDevicePresence.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQStringArray.h>

namespace {

CD130Camera& camera() { return CD130Camera::Instance(); }

} // namespace

int ACQ_Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    return camera().Connect(instance, window, grabLock);
}

int ACQ_Release() { return camera().Disconnect(); }

// Either pointer may be null; its part is then skipped and the answer is still 1. The presence
// test matches this description against the devices found, without regard to case.
int ACQ_GetDeviceInfo(CLQGUID* setupClass, CLQStringArray* descriptions)
{
    if (setupClass)
        *setupClass = LQF_ImagingDeviceClass();
    if (descriptions)
        descriptions->Add(CString("GVCam-R130"));
    return 1;
}

int ACQ_WhiteBalance(int left, int top, int right, int bottom)
{
    return camera().WhiteBalance(left, top, right, bottom);
}

// The shared macro is given the camera and settings types; the functions above are written by
// hand.
LQ_ACQ_COMMON_EXPORTS(CD130Camera, CLQAcquisitionR130Property)
