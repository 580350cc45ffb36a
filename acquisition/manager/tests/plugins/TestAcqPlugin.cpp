// The test camera: frames from LqSimFrame, every call recorded in the control block. One source for all
// variants; the definitions leave exports out or change answers.

#include "TestAcqControl.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/ILQAcqExtendedColor.h>
#include <lqacquisitionmanager/LQDevicePresence.h>
#include <lqsimframe/LqSimFrame.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQStringArray.h>
#include <lqdata/LQColorModel.h>

#include <mfc/CCriticalSection.h>

#include <chrono>
#include <cstring>
#include <thread>

// C linkage keeps the plain name, by which a test looks the function up in the loaded library, and
// default visibility exports it even where the build hides symbols.
#define LQ_TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Static storage: a pointer to it is good as long as the library stays loaded, and counts go on
// over repeated activations.
TestAcqControl g_control;
LqSimFrame g_frame;

#ifdef LQ_TEST_EXTENDED_COLOR
class TestAcqProperty : public CLQAcquisitionDeviceProperty, public ILQAcqExtendedColor
#else
class TestAcqProperty : public CLQAcquisitionDeviceProperty
#endif
{
public:
    // The base constructor cannot reach this class's defaults, so they are put in place here.
    TestAcqProperty()
    {
        m_strDevice = "TestCam";
#ifdef LQ_TEST_HWTYPE
        // A settings file of its own, so another type's file never sets this camera's type.
        m_strDevice.AppendFormat("%d", LQ_TEST_HWTYPE);
        m_nHWType = LQ_TEST_HWTYPE;
#endif
        TestAcqProperty::SetDeviceDefault();
    }
    int SetDeviceDefault() override
    {
        // The base defaults come first, so that the values below are the ones that remain.
        CLQAcquisitionDeviceProperty::SetDeviceDefault();
        m_nMaxFPS = 15;
#ifdef LQ_TEST_EXTENDED_COLOR
        m_gray = 0;
        // The value differs from range to range, 100 for the first and 101 for the second, so a
        // wrong index shows.
        for (int i = 0; i < kColorRanges; ++i)
            m_colors[i] = {200, 0, 100 + i, 1};
#endif
        return 1;
    }
#ifdef LQ_TEST_EXTENDED_COLOR
    // Both accessors return references, so a caller changes the settings in place.
    int& GrayMode() override { return m_gray; }
    CLQAcquisitionRangeProperty& ColorRange(int index) override { return m_colors[index]; }
    int m_gray = 0;
    CLQAcquisitionRangeProperty m_colors[kColorRanges];
#endif
};

// The lock belongs to the manager and arrives with ACQ_Initial. Until then the pointer is null and
// frames are used without a lock, which lets a test set the format before activation.
void lockFrame()
{
    if (g_control.grabLock)
        g_control.grabLock->Lock();
}

void unlockFrame()
{
    if (g_control.grabLock)
        g_control.grabLock->Unlock();
}

} // namespace

LQ_TEST_EXPORT TestAcqControl* TestAcq_Control() { return &g_control; }

LQ_TEST_EXPORT int TestAcq_SetFormat(int width, int height, int bits)
{
    lockFrame();
    const bool set = g_frame.SetFormat(width, height, bits);
    // Unlocked before the callback runs. The join below waits for that other thread, so a callback
    // that grabs a frame would never finish if the lock were still held here.
    unlockFrame();
    std::thread([] {
        // The atomic is read once into a local, so the pointer tested is the pointer called even
        // if it is replaced meanwhile.
        if (LQAcqCallback notify = g_control.notify)
            notify();
    }).join();
    return set ? 1 : 0;
}

LQ_TEST_EXPORT int TestAcq_FireUpdate(int hue)
{
    // Remains -1 if no update callback is registered, which tells that case from an answer of the
    // callback.
    int result = -1;
    std::thread([&] {
        // The settings live on this thread's stack and are gone after the call, so the callback
        // must not keep the pointer.
        TestAcqProperty settings;
        settings.m_Hue.m_nValue = hue;
        if (LQAcqUpdatePropertyCallback update = g_control.update)
            result = update(&settings);
    }).join();
    return result;
}

#ifndef LQ_TEST_NO_RELEASE
int ACQ_Release()
{
    g_control.Log('R');
    ++g_control.releaseCalls;
    return 1;
}
#endif

#ifndef LQ_TEST_NO_ACQUIREFAST
int ACQ_AcquireFast(BITMAPINFOHEADER* dib)
{
    // Counted before anything can fail, so stalled and refused grabs are included; framesWritten
    // counts the delivered ones.
    ++g_control.acquireFastCalls;
    // The stall happens before the lock is taken, so it holds up nobody else.
    if (g_control.stalled) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 0;
    }
    lockFrame();
    // Size and depth must agree exactly with the frame; otherwise the bitmap is left alone and the
    // answer is 0.
    const bool matches = dib && dib->biWidth == g_frame.GetWidth() && dib->biHeight == g_frame.GetHeight() &&
                         dib->biBitCount == g_frame.GetBitCount();
    // For 8 bits this is 4 << 8 = 1024 bytes, 256 entries of 4 bytes, which puts the pixels 1064
    // bytes behind the start of a 40-byte header.
    const int palette = dib && dib->biBitCount <= 8 ? 4 << dib->biBitCount : 0;
    BYTE* bits = dib ? reinterpret_cast<BYTE*>(dib) + dib->biSize + palette : nullptr;
    bool written = false;
    if (matches && g_control.fixedFrames) {
        // The bytes of a row without padding: 21 of a stride of 24 for 7 pixels of 24 bits. The
        // value wraps at 256: byte 20 of row 4 is 31 * 4 + 7 * 20 = 264, stored as 8.
        const int rowBytes = g_frame.GetWidth() * g_frame.GetBitCount() / 8;
        for (int y = 0; y < g_frame.GetHeight(); ++y)
            for (int i = 0; i < rowBytes; ++i)
                bits[y * g_frame.GetStride() + i] = static_cast<BYTE>(31 * y + 7 * i);
        written = true;
    } else if (matches) {
        written = g_frame.Next(bits, g_frame.GetStride());
    }
    unlockFrame();
    if (written)
        ++g_control.framesWritten;
    return written ? 1 : 0;
}
#endif

#ifndef LQ_TEST_NO_NEWDEVICEPROPERTY
CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty()
{
    // The caller gets a new object and has to give it back through ACQ_DeletePropertyBaseObject;
    // equal counters prove that it did.
    ++g_control.newProperties;
    return new TestAcqProperty;
}
#endif

#ifndef LQ_TEST_NO_DEVICECOUNT
int ACQ_GetDeviceCount(int* count)
{
    *count = g_control.deviceCount;
    return 1;
}
#endif

#ifndef LQ_TEST_NO_INITIAL
int ACQ_Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    g_control.Log('I');
    ++g_control.initialCalls;
    g_control.instance = instance;
    g_control.window = window;
    // Kept but not owned; lockFrame and unlockFrame use it from now on.
    g_control.grabLock = grabLock;
#ifdef LQ_TEST_INITIAL_FAILS
    return 0;
#else
    return g_control.initialResult;
#endif
}
#endif

#ifndef LQ_TEST_NO_CHECK
int ACQ_Check()
{
#if defined(LQ_TEST_CHECK)
    return LQ_TEST_CHECK;
#elif defined(LQ_TEST_CHECK_BY_DEVICE)
    CLQGUID setupClass;
    CLQStringArray names;
    // This variant is present only if its own device class and description are found among the
    // present devices.
    ACQ_GetDeviceInfo(&setupClass, &names);
    return CLQAcquisitionManager::CheckServer(setupClass, names);
#else
    return 1;
#endif
}
#endif

int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property)
{
    ++g_control.deletedProperties;
    // Deleted in the library that allocated it, so both ends use the same allocator.
    delete property;
    return 1;
}

int ACQ_GetWidth(int* width)
{
    *width = g_frame.GetWidth();
    return 1;
}

int ACQ_GetHeight(int* height)
{
    *height = g_frame.GetHeight();
    return 1;
}

int ACQ_GetDepth(int* depth)
{
    *depth = g_frame.GetBitCount();
    return 1;
}

int ACQ_AllocImage(CLQImage* image)
{
    // Any depth other than 8 gives an RGB image, 32 bits included.
    image->Create(g_frame.GetBitCount() == 8 ? LQCM_GRAY8 : LQCM_RGB8, g_frame.GetWidth(),
                  g_frame.GetHeight(), 1);
    return 1;
}

int ACQ_SetNotityFunction(LQAcqCallback notify)
{
    g_control.notify = notify;
    ++g_control.notifySetCount;
    return 1;
}

int ACQ_SetExtTriggerGrab(LQAcqCallback trigger)
{
    g_control.trigger = trigger;
    return 1;
}

int ACQ_SetUpdatePropertyNotify(LQAcqUpdatePropertyCallback update)
{
    g_control.update = update;
    return 1;
}

int ACQ_GetDeviceInfo(CLQGUID* setupClass, CLQStringArray* descriptions)
{
    *setupClass = LQF_ImagingDeviceClass();
    descriptions->Add(CString("TestCam USB"));
    return 1;
}

int ACQ_GetCurrentMode(int* mode)
{
    *mode = 0;
    return 1;
}

int ACQ_TranslateMessage() { return 1; }

#ifndef LQ_TEST_MINIMAL
int ACQ_SetProperty(CLQAcquisitionDeviceProperty* property, int deviceIndex)
{
    g_control.Log('S');
    ++g_control.setPropertyCalls;
    g_control.lastSetPropertyDevice = deviceIndex;
    // A null property is recorded as hue -1.
    g_control.lastSetPropertyHue = property ? property->m_Hue.m_nValue : -1;
    // Null for settings without the extension; the gray and colour records then keep their earlier
    // values.
    if (ILQAcqExtendedColor* color = LQF_GetAcqExtendedColor(property)) {
        g_control.lastSetPropertyGray = color->GrayMode();
        g_control.lastSetPropertyColor = color->ColorRange(0).m_nValue;
    }
    return 1;
}

// A still: a 4 x 2 RGB image, pixel x of row y holding (10 y + x) in every channel.
int ACQ_Acquire4StillImage(CLQImage* image)
{
    // Counted even if the still is then refused, and a refusal leaves the image untouched.
    ++g_control.stillCalls;
    if (!g_control.stillResult)
        return 0;
    image->Create(LQCM_RGB8, 4, 2, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            std::memset(image->GetAt(x, y), 10 * y + x, 3);
    return 1;
}

int ACQ_WhiteBalance(int left, int top, int right, int bottom)
{
    ++g_control.whiteBalanceCalls;
    g_control.lastWhiteBalance[0] = left;
    g_control.lastWhiteBalance[1] = top;
    g_control.lastWhiteBalance[2] = right;
    g_control.lastWhiteBalance[3] = bottom;
    return g_control.whiteBalanceResult;
}

int ACQ_AutoExposure()
{
    ++g_control.autoExposureCalls;
    return g_control.autoExposureResult;
}

int ACQ_Setup4WDM()
{
    ++g_control.setupCalls;
    // Samples the grab counter around a pause of 20 ms. The difference is 0 only if no live thread
    // grabbed in that time, and stalled grabs would count as well.
    const int before = g_control.acquireFastCalls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    g_control.framesDuringSetup = g_control.acquireFastCalls - before;
    return 1;
}
#endif
