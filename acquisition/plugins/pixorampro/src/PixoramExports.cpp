// The plug-in interface of the class-library camera over its one camera object.

#include "CLQAcquisitionPixoramProperty.h"
#include "CPixoramCamera.h"

#include <lqacquisitionmanager/LQAcqPluginExports.h>
#include <lqacquisitionmanager/LQDevicePresence.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQStringArray.h>

namespace {

CPixoramCamera& camera() { return CPixoramCamera::Instance(); }

} // namespace

int ACQ_Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    return camera().Open(instance, window, grabLock);
}

int ACQ_Release() { return camera().Close(); }

int ACQ_GetDeviceInfo(CLQGUID* setupClass, CLQStringArray* descriptions)
{
    if (setupClass)
        *setupClass = LQF_ImagingDeviceClass();
    if (descriptions)
        for (const char* name : {"Morwena VEYRIN Pixoram Pro", "VEYRIN Pixor", "OEM VEYRIN Pixor",
                                 "VEYRIN Pixoram", "VEYRIN_Pixor", "OEM PIXORAM", "PixoRAM Pro"})
            descriptions->Add(CString(name));
    return 1;
}

int ACQ_WhiteBalance(int, int, int, int) { return camera().WhiteBalance(); }

int ACQ_AutoExposure() { return camera().AutoExposure(); }

LQ_ACQ_COMMON_EXPORTS(CPixoramCamera, CLQAcquisitionPixoramProperty)
