// The plug-in interface of the 1394 cameras (both builds) over the one camera system.

#include "CCameraSystem.h"
#include "CLQAcquisition1394Property.h"
#include "TdiBuild.h"

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQStringArray.h>

#include <new>

namespace {

CCameraSystem& cameras() { return CCameraSystem::Instance(); }

// Treats 0 as "no value": a width of 1392 is stored and returns 1, while a width of 0 returns 0
// and leaves the caller's variable unchanged. A null pointer also returns 0.
int Store(int value, int* out)
{
    if (!out || value == 0)
        return 0;
    *out = value;
    return 1;
}

} // namespace

int ACQ_Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    return cameras().Initial(instance, window, grabLock);
}

int ACQ_Release() { return cameras().Release(); }

// Either pointer may be null when the caller wants only the other value.
int ACQ_GetDeviceInfo(CLQGUID* setupClass, CLQStringArray* descriptions)
{
    if (setupClass)
        setupClass->FromString(kTdiSetupClass);
    if (descriptions)
        descriptions->Add(CString(kTdiDescription));
    return 1;
}

// Asks the manager about the same setup class and description that ACQ_GetDeviceInfo hands out, so
// the two cannot differ.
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

// The caller owns the object and returns it through ACQ_DeletePropertyBaseObject, so that it is
// freed by the module that allocated it. Lack of memory becomes a null result instead of an
// exception crossing the plug-in interface.
CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty()
{
    try {
        auto* settings = new CLQAcquisition1394Property;
        settings->SetDeviceDefault();
        return settings;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property)
{
    // The base destructor is virtual, so the whole derived object is destroyed; null is allowed.
    delete property;
    return 1;
}

int ACQ_SetProperty(CLQAcquisitionDeviceProperty* property, int index)
{
    // Null or settings of another type fail the cast and give 0 before the camera system is asked.
    auto* settings = dynamic_cast<CLQAcquisition1394Property*>(property);
    return settings ? cameras().ApplySettings(*settings, index) : 0;
}

int ACQ_GetWidth(int* width) { return Store(cameras().GetWidth(), width); }
int ACQ_GetHeight(int* height) { return Store(cameras().GetHeight(), height); }
int ACQ_GetDepth(int* depth) { return Store(cameras().GetDepth(), depth); }

// Does not go through Store, so a mode of 0 is reported like any other.
int ACQ_GetCurrentMode(int* mode)
{
    if (mode)
        *mode = cameras().GetMode();
    return 1;
}

int ACQ_AllocImage(CLQImage* image) { return cameras().AllocImage(image); }
int ACQ_AcquireFast(BITMAPINFOHEADER* dib) { return cameras().AcquireFast(dib); }
int ACQ_Acquire4StillImage(CLQImage* image) { return cameras().AcquireStill(image); }

int ACQ_WhiteBalance(int left, int top, int right, int bottom)
{
    return cameras().WhiteBalance(left, top, right, bottom);
}

// Keeps one callback, as do the two setters below: a later call replaces the earlier one.
int ACQ_SetNotityFunction(LQAcqCallback notify)
{
    cameras().m_notify = notify;
    return 1;
}

int ACQ_SetExtTriggerGrab(LQAcqCallback trigger)
{
    cameras().m_extTrigger = trigger;
    return 1;
}

int ACQ_SetUpdatePropertyNotify(LQAcqUpdatePropertyCallback update)
{
    cameras().m_updateProperty = update;
    return 1;
}

int ACQ_TranslateMessage() { return 1; }
