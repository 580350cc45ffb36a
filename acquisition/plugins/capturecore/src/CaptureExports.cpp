// The exports that every video-capture plug-in answers alike, on its CaptureSystem().

#include <capturecore/CCaptureSystem.h>

int ACQ_Initial(HINSTANCE, HWND, CCriticalSection*)
{
    CPluginResources resources;
    CCaptureSystem& system = CaptureSystem();
    if (!system.Open())
        return 0;
    // Set only once Open has succeeded; after a failure ACQ_GetCurrentMode still reports the
    // earlier mode.
    system.m_mode = 2;
    return 1;
}

int ACQ_Release()
{
    CPluginResources resources;
    CaptureSystem().Release();
    CaptureSystem().m_mode = 0;
    return 1;
}

// Reports 0 and leaves both arguments untouched.
int ACQ_GetDeviceInfo(CLQGUID*, CLQStringArray*) { return 0; }

int ACQ_GetDeviceCount(int* count)
{
    // The count is a constant and does not depend on ACQ_Initial; a null pointer is skipped and
    // the call still reports 1.
    if (count)
        *count = 1;
    return 1;
}

CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty()
{
    // The caller gets its own copy and hands it back to ACQ_DeletePropertyBaseObject, so that it
    // is freed by the module that allocated it. Changes to the copy take effect only through
    // ACQ_SetProperty.
    auto* property = new CLQAcquisitionVideoCaptureProperty;
    *property = CaptureSystem().m_settings;
    return property;
}

int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property)
{
    delete property;
    return 1;
}

int ACQ_SetProperty(CLQAcquisitionDeviceProperty* property, int)
{
    if (property)
        CaptureSystem().m_settings = *property;
    return 1;
}

int ACQ_AllocImage(CLQImage* image)
{
    // The result is 1 whatever the core does with the image.
    CaptureSystem().m_graph.Core().AllocImage(image);
    return 1;
}

namespace {

int writeIfKnown(int value, int* out)
{
    // The core reports -1 while it has no connected format; the caller's variable then keeps its
    // value and the export returns 0.
    if (value == -1 || !out)
        return 0;
    *out = value;
    return 1;
}

} // namespace

int ACQ_GetWidth(int* width) { return writeIfKnown(CaptureSystem().m_graph.Core().GetWidth(), width); }
int ACQ_GetHeight(int* height) { return writeIfKnown(CaptureSystem().m_graph.Core().GetHeight(), height); }
int ACQ_GetDepth(int* depth) { return writeIfKnown(CaptureSystem().m_graph.Core().GetBitCount(), depth); }

int ACQ_AcquireFast(BITMAPINFOHEADER* dib) { return CaptureSystem().m_graph.Core().AcquireFast(dib); }

int ACQ_Acquire4StillImage(CLQImage* image) { return CaptureSystem().m_graph.Core().AcquireStill(image); }

int ACQ_SetNotityFunction(LQAcqCallback notify)
{
    // Replaces the callback set before; there is one slot, not a list.
    CaptureSystem().m_notify = notify;
    return 1;
}

int ACQ_SetExtTriggerGrab(LQAcqCallback trigger)
{
    CaptureSystem().m_extTrigger = trigger;
    return 1;
}

int ACQ_SetUpdatePropertyNotify(LQAcqUpdatePropertyCallback update)
{
    CaptureSystem().m_update = update;
    return 1;
}

int ACQ_GetCurrentMode(int* mode)
{
    if (mode)
        *mode = CaptureSystem().m_mode;
    return 1;
}

int ACQ_TranslateMessage() { return 1; }
