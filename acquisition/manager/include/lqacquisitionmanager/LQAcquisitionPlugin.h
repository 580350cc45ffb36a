#pragma once
// The plain-function interface every camera plug-in exports. The acquisition manager loads a plug-in at
// run time from the file its server entry names and resolves these functions by name; it never links
// against a plug-in. A plug-in includes this header and defines the functions: the declarations give them
// default visibility, so they are exported under these very names.
//
// Results are 1 success and 0 failure unless stated; results marked "ignored" are not examined.
//
// Order of calls by the manager:
//  1. Presence test: the library is loaded, ACQ_Check called (never ACQ_Initial), the library unloaded.
//  2. Activation: ACQ_Initial (client instance and window, null at start-up, and the grab lock);
//     ACQ_AcquireFast is resolved once; the notify, external-trigger and settings-update callbacks are
//     handed over; the settings sets are read (ACQ_GetNewDeviceProperty, ACQ_GetDeviceCount,
//     ACQ_DeletePropertyBaseObject) and the current settings applied (ACQ_SetProperty); then the live
//     thread starts calling ACQ_AcquireFast.
//  3. Operation: ACQ_SetProperty, ACQ_Acquire4StillImage, ACQ_AllocImage, the size queries, the one-push
//     functions and ACQ_Setup4WDM on the client's request.
//  4. Release: the live thread is stopped, every settings object handed back, ACQ_Release, unload. A
//     plug-in whose ACQ_Initial failed or is missing is released the same way.
//
// Duties of every plug-in:
//  - ACQ_Release, ACQ_AcquireFast, ACQ_GetNewDeviceProperty and ACQ_GetDeviceCount are mandatory: a
//    library lacking one is refused at activation and unloaded.
//  - ACQ_AcquireFast runs on the manager's live thread while the client's lock is held. It returns within
//    a bounded wait (a few frame times at most, also when the camera stopped delivering), never takes the
//    client's lock, and writes only into a DIB whose width, height and bit count match its frame format
//    (it answers 0 and writes nothing otherwise). It guards its own frame buffer with the grab lock.
//  - ACQ_SetProperty and ACQ_Acquire4StillImage are only called while the live thread is stopped.
//  - Every other function is called on the manager's caller's thread (the user-interface thread).
//  - Callbacks may be called from any thread of the plug-in. The notify callback asks the client to
//    allocate its image and DIB again (the frame format changed); the settings-update callback hands the
//    manager the camera's current settings (the object stays the plug-in's).
//  - Settings objects are created and deleted by the plug-in (the manager deletes through the virtual
//    destructor when ACQ_DeletePropertyBaseObject is missing); none outlives the library.
//  - ACQ_Check works on a library that was never initialised; above 0 means a camera is present.

#include <gdi/Bitmap.h>
#include <win32/Types.h>

class CCriticalSection;
class CLQAcquisitionDeviceProperty;
class CLQGUID;
class CLQImage;
class CLQStringArray;
class CWnd;

#define LQ_ACQ_PLUGIN_EXPORT __attribute__((visibility("default")))

using LQAcqCallback = void (*)();
using LQAcqUpdatePropertyCallback = int (*)(CLQAcquisitionDeviceProperty*);

extern "C" {

// Mandatory.
LQ_ACQ_PLUGIN_EXPORT int ACQ_Release();
// Nonzero when the newest frame was written into the client's packed DIB; 0 when none was.
LQ_ACQ_PLUGIN_EXPORT int ACQ_AcquireFast(BITMAPINFOHEADER* dib);
// A new settings object of the plug-in's class holding its defaults.
LQ_ACQ_PLUGIN_EXPORT CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty();
// The number of devices; 1.
LQ_ACQ_PLUGIN_EXPORT int ACQ_GetDeviceCount(int* count);

// Exported by every plug-in; the manager tests for each before the call.
LQ_ACQ_PLUGIN_EXPORT int ACQ_Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock);
LQ_ACQ_PLUGIN_EXPORT int ACQ_Check();
LQ_ACQ_PLUGIN_EXPORT int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property); // ignored
// Pushes the settings of device `deviceIndex` of the current set to the camera; ignored.
LQ_ACQ_PLUGIN_EXPORT int ACQ_SetProperty(CLQAcquisitionDeviceProperty* property, int deviceIndex);
// Creates the image in the camera's current frame size and colour model; ignored.
LQ_ACQ_PLUGIN_EXPORT int ACQ_AllocImage(CLQImage* image);
LQ_ACQ_PLUGIN_EXPORT int ACQ_GetWidth(int* width);   // ignored
LQ_ACQ_PLUGIN_EXPORT int ACQ_GetHeight(int* height); // ignored
// Bits per pixel in most plug-ins; nothing interprets it. Ignored.
LQ_ACQ_PLUGIN_EXPORT int ACQ_GetDepth(int* depth);
LQ_ACQ_PLUGIN_EXPORT int ACQ_Acquire4StillImage(CLQImage* image);
LQ_ACQ_PLUGIN_EXPORT int ACQ_SetNotityFunction(LQAcqCallback notify);  // ignored; null allowed
LQ_ACQ_PLUGIN_EXPORT int ACQ_SetExtTriggerGrab(LQAcqCallback trigger); // ignored; null allowed
LQ_ACQ_PLUGIN_EXPORT int ACQ_SetUpdatePropertyNotify(LQAcqUpdatePropertyCallback update); // ignored
// Never called by the manager: a plug-in's ACQ_Check may hand these to CLQAcquisitionManager::CheckServer.
LQ_ACQ_PLUGIN_EXPORT int ACQ_GetDeviceInfo(CLQGUID* setupClass, CLQStringArray* descriptions);
LQ_ACQ_PLUGIN_EXPORT int ACQ_GetCurrentMode(int* mode); // the plug-in's own meaning
LQ_ACQ_PLUGIN_EXPORT int ACQ_TranslateMessage();

// Optional.
LQ_ACQ_PLUGIN_EXPORT int ACQ_WhiteBalance(int left, int top, int right, int bottom);
LQ_ACQ_PLUGIN_EXPORT int ACQ_AutoExposure();
LQ_ACQ_PLUGIN_EXPORT int ACQ_Setup4WDM(); // the plug-in's modal settings dialog; ignored
LQ_ACQ_PLUGIN_EXPORT CWnd* ACQ_GetSpecificPropertyWnd();

} // extern "C"

// The types the manager resolves the exports as.
using LQAcqReleaseFn = decltype(&ACQ_Release);
using LQAcqAcquireFastFn = decltype(&ACQ_AcquireFast);
using LQAcqGetNewDevicePropertyFn = decltype(&ACQ_GetNewDeviceProperty);
using LQAcqGetDeviceCountFn = decltype(&ACQ_GetDeviceCount);
using LQAcqInitialFn = decltype(&ACQ_Initial);
using LQAcqCheckFn = decltype(&ACQ_Check);
using LQAcqDeletePropertyFn = decltype(&ACQ_DeletePropertyBaseObject);
using LQAcqSetPropertyFn = decltype(&ACQ_SetProperty);
using LQAcqImageFn = decltype(&ACQ_AllocImage);
using LQAcqIntOutFn = decltype(&ACQ_GetWidth);
using LQAcqSetCallbackFn = decltype(&ACQ_SetNotityFunction);
using LQAcqSetUpdateNotifyFn = decltype(&ACQ_SetUpdatePropertyNotify);
using LQAcqWhiteBalanceFn = decltype(&ACQ_WhiteBalance);
using LQAcqVoidFn = decltype(&ACQ_AutoExposure);
using LQAcqGetWndFn = decltype(&ACQ_GetSpecificPropertyWnd);
