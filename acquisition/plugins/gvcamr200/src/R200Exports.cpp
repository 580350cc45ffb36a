// The plug-in interface of the 1394-control camera (both builds) over its one camera object.

#include "CLQAcquisitionR200Property.h"
#include "CD200Camera.h"
#include "GVCamBuild.h"

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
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
    if (setupClass)
        *setupClass = LQF_ImagingDeviceClass();
    if (descriptions)
        descriptions->Add(CString(kBuild.description));
    return 1;
}

int ACQ_Check()
{
    CLQGUID setupClass;
    CLQStringArray descriptions;
    ACQ_GetDeviceInfo(&setupClass, &descriptions);
    return CLQAcquisitionManager::CheckServer(setupClass, descriptions);
}

int ACQ_GetDeviceCount(int* count)
{
    if (count)
        *count = 1;
    return 1;
}

CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty()
{
    auto* settings = new CLQAcquisitionR200Property;
    settings->SetDeviceDefault();
    return settings;
}

int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property)
{
    delete property;
    return 1;
}

int ACQ_SetProperty(CLQAcquisitionDeviceProperty* property, int)
{
    auto* settings = dynamic_cast<CLQAcquisitionR200Property*>(property);
    return settings ? camera().ApplySettings(*settings) : 0;
}

int ACQ_AllocImage(CLQImage* image) { return camera().AllocImage(image); }

int ACQ_GetWidth(int* width)
{
    if (!width || camera().GetWidth() == 0)
        return 0;
    *width = camera().GetWidth();
    return 1;
}

int ACQ_GetHeight(int* height)
{
    if (!height || camera().GetHeight() == 0)
        return 0;
    *height = camera().GetHeight();
    return 1;
}

int ACQ_GetDepth(int* depth)
{
    if (depth)
        *depth = 4;
    return 1;
}

int ACQ_GetCurrentMode(int* mode)
{
    if (mode)
        *mode = camera().GetMode();
    return 1;
}

int ACQ_AcquireFast(BITMAPINFOHEADER* dib) { return camera().AcquireFast(dib); }

int ACQ_Acquire4StillImage(CLQImage* image) { return camera().AcquireStill(image); }

int ACQ_WhiteBalance(int, int, int, int) { return camera().WhiteBalance(); }

int ACQ_AutoExposure() { return camera().AutoExposure(); }

int ACQ_SetNotityFunction(LQAcqCallback notify)
{
    camera().m_notify = notify;
    return 1;
}

int ACQ_SetExtTriggerGrab(LQAcqCallback trigger)
{
    camera().m_extTrigger = trigger;
    return 1;
}

int ACQ_SetUpdatePropertyNotify(LQAcqUpdatePropertyCallback update)
{
    camera().m_updateProperty = update;
    return 1;
}

int ACQ_TranslateMessage() { return 1; }
