/*
 * Defines the plug-in functions that are alike for every camera as thin forwards to one camera
 * object, reached through Camera::Instance(). The functions keep no state of their own: frames,
 * sizes and callbacks live in the camera object, and settings travel as objects made here, filled
 * from the camera, and later given back for deletion. The presence test takes another path and
 * asks CLQAcquisitionManager::CheckServer about the names from ACQ_GetDeviceInfo, without touching
 * the camera object. Since the macro writes ordinary, non-inline definitions, it belongs at global
 * scope in one source file of the plug-in; a second use in the same library would define the
 * functions twice.
 */
#pragma once
// The exports a plug-in over one camera object answers the same way whatever its camera. Its export source
// writes LQ_ACQ_COMMON_EXPORTS(Camera, Settings) once, beside its own ACQ_Initial, ACQ_Release,
// ACQ_GetDeviceInfo and one-push functions. Camera has a static Instance(), GetWidth, GetHeight (0 while
// no camera is open: the size queries then answer 0 and leave their output), GetDepth, GetMode, AllocImage,
// AcquireFast, AcquireStill, ApplySettings(Settings&) and the callback members m_notify, m_extTrigger and
// m_updateProperty; Settings is the plug-in's settings class, whose SetDeviceDefault reads the camera.

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQStringArray.h>

// Settings must derive from CLQAcquisitionDeviceProperty and be default-constructible.
// ACQ_SetProperty casts dynamically, so null or another class's object gives 0 and leaves the
// camera alone; its index is ignored because the device count is 1. With an open camera 1280 wide,
// ACQ_GetWidth stores 1280 and returns 1; a null pointer gives 0, while the count, depth and mode
// queries return 1 even for null. Callbacks are stored as given, so passing null removes one. Keep
// // comments out of the body: the backslashes join its lines, and such a comment would swallow
// the rest of the macro.
#define LQ_ACQ_COMMON_EXPORTS(Camera, Settings)                                                              \
    int ACQ_Check()                                                                                          \
    {                                                                                                        \
        CLQGUID setupClass;                                                                                  \
        CLQStringArray descriptions;                                                                         \
        ACQ_GetDeviceInfo(&setupClass, &descriptions);                                                       \
        return CLQAcquisitionManager::CheckServer(setupClass, descriptions);                                 \
    }                                                                                                        \
    int ACQ_GetDeviceCount(int* count)                                                                       \
    {                                                                                                        \
        if (count)                                                                                           \
            *count = 1;                                                                                      \
        return 1;                                                                                            \
    }                                                                                                        \
    CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty()                                                 \
    {                                                                                                        \
        auto* settings = new Settings;                                                                       \
        settings->SetDeviceDefault();                                                                        \
        return settings;                                                                                     \
    }                                                                                                        \
    int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property)                                 \
    {                                                                                                        \
        delete property;                                                                                     \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_SetProperty(CLQAcquisitionDeviceProperty* property, int)                                         \
    {                                                                                                        \
        auto* settings = dynamic_cast<Settings*>(property);                                                  \
        return settings ? Camera::Instance().ApplySettings(*settings) : 0;                                   \
    }                                                                                                        \
    int ACQ_GetWidth(int* width)                                                                             \
    {                                                                                                        \
        if (!width || Camera::Instance().GetWidth() == 0)                                                    \
            return 0;                                                                                        \
        *width = Camera::Instance().GetWidth();                                                              \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_GetHeight(int* height)                                                                           \
    {                                                                                                        \
        if (!height || Camera::Instance().GetHeight() == 0)                                                  \
            return 0;                                                                                        \
        *height = Camera::Instance().GetHeight();                                                            \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_GetDepth(int* depth)                                                                             \
    {                                                                                                        \
        if (depth)                                                                                           \
            *depth = Camera::Instance().GetDepth();                                                          \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_GetCurrentMode(int* mode)                                                                        \
    {                                                                                                        \
        if (mode)                                                                                            \
            *mode = Camera::Instance().GetMode();                                                            \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_AllocImage(CLQImage* image) { return Camera::Instance().AllocImage(image); }                     \
    int ACQ_AcquireFast(BITMAPINFOHEADER* dib) { return Camera::Instance().AcquireFast(dib); }               \
    int ACQ_Acquire4StillImage(CLQImage* image) { return Camera::Instance().AcquireStill(image); }           \
    int ACQ_SetNotityFunction(LQAcqCallback notify)                                                          \
    {                                                                                                        \
        Camera::Instance().m_notify = notify;                                                                \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_SetExtTriggerGrab(LQAcqCallback trigger)                                                         \
    {                                                                                                        \
        Camera::Instance().m_extTrigger = trigger;                                                           \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_SetUpdatePropertyNotify(LQAcqUpdatePropertyCallback update)                                      \
    {                                                                                                        \
        Camera::Instance().m_updateProperty = update;                                                        \
        return 1;                                                                                            \
    }                                                                                                        \
    int ACQ_TranslateMessage() { return 1; }
