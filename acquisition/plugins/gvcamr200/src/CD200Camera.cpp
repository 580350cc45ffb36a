/*
 * Runs a camera through a dispatch control that lives in a window. Open creates the event window
 * and the control, then selects camera and mode, sizes the frame buffer and starts the
 * acquisition. OnFrame copies fitting frames into that buffer, where the live and still calls pick
 * them up. The settings last applied are kept, so a new set writes only what differs. Calls on the
 * control can throw; the helpers let the exception pass and their callers turn it into an answer
 * of 0 or, when reading settings, into keeping the defaults.
 */
#include "CD200Camera.h"

#include "GVCamBuild.h"
#include "ShutterTime.h"

#include <lqbase/CLQDIBHelper.h>

#include <lqdata/CLQImage.h>

#include <lqsimframe/LqSimClock.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/MessageBox.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>

namespace {

constexpr DWORD kLiveWaitMs = 30;
// A still waits this long at most for a frame newer than the call.
constexpr int kStillWaitMs = 1000;
constexpr int kOnePushWaitMs = 3000;

} // namespace

// Created on the first call and destroyed when the module unloads, when the destructor closes what
// is still open.
CD200Camera& CD200Camera::Instance()
{
    static CD200Camera camera;
    return camera;
}

CD200Camera::~CD200Camera() { Close(); }

// A control from an earlier call is closed first, so a second Open starts afresh. If a window
// cannot be created, both objects are dropped again; if a later step in OpenControl fails, they
// stay until the next Open or Close.
int CD200Camera::Open(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    if (HasControl())
        Close();
    m_instance = instance;
    m_window = window;
    m_grabLock = grabLock;
    // The control lives in windows, so it needs the GUI.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    // The event window must exist first because the control is handed a pointer to it on creation.
    m_eventWindow = std::make_unique<CEventReceiveWnd>();
    if (!m_eventWindow->Create()) {
        m_eventWindow.reset();
        return 0;
    }
    m_control = std::make_unique<CProntoCam>();
    if (!m_control->Create(kBuild.windowName, m_eventWindow.get())) {
        m_control.reset();
        m_eventWindow.reset();
        return 0;
    }
    // Catches what OpenControl does not handle itself, such as a failure to read the frame size;
    // no box is shown for those.
    try {
        return OpenControl();
    } catch (const COleDispatchException&) {
        return 0;
    }
}

int CD200Camera::OpenControl()
{
    try {
        m_control->PutLong(kCameraSelect, 0);
    } catch (const COleDispatchException&) {
        AfxMessageBox("Error in 1394 system driver!\nCheck the device configuration or cable connection.",
                      MB_OK);
        return 0;
    }
    try {
        m_control->PutLong(kVideoMode, kBuild.videoMode);
    } catch (const COleDispatchException&) {
        AfxMessageBox("Invalid Mode!!", MB_OK);
        return 0;
    }
    // With guardBayer set, a refusal shows its own box. Otherwise the exception travels up to
    // Open, which answers 0 silently.
    if (kBuild.guardBayer) {
        try {
            m_control->PutShort(kBayer, 2);
        } catch (const COleDispatchException&) {
            AfxMessageBox("Don't initialize Bayer. Please retry to select device.", MB_OK);
            return 0;
        }
    } else {
        m_control->PutShort(kBayer, 2);
    }
    // The size depends on the video mode, so it is read after the mode is set, and before the
    // acquisition starts so that the first frame finds a buffer that fits. The camera counts as
    // open only once all steps have succeeded.
    ReadFrameSize();
    m_control->PutBool(kAcquisition, true);
    m_open = 1;
    m_mode = 2;
    return 1;
}

// Both sizes are read before anything changes, so an exception here leaves the old size and
// buffer. If the allocation fails, the size becomes 0 x 0.
void CD200Camera::ReadFrameSize()
{
    const LONG height = m_control->GetLong(kFrameHeight);
    const LONG width = m_control->GetLong(kFrameWidth);
    if (m_frame.Allocate(width, height)) {
        m_width = width;
        m_height = height;
    } else {
        m_width = m_height = 0;
    }
}

// Can be called again or without a control, and always answers 1. An exception while stopping is
// swallowed so that the rest is still torn down. The control goes before the event window it
// points to.
int CD200Camera::Close()
{
    if (m_control) {
        if (HasControl()) {
            try {
                m_control->PutBool(kAcquisition, false);
            } catch (const COleDispatchException&) {
            }
            m_control->DestroyWindow();
        }
        m_control.reset();
    }
    // The event window goes while the GUI surely still exists, not at unload.
    m_eventWindow.reset();
    m_instance = nullptr;
    m_window = nullptr;
    m_mode = 0;
    m_open = 0;
    m_width = m_height = 0;
    m_frame.Free();
    return 1;
}

void CD200Camera::OnFrame()
{
    if (!HasControl())
        return;
    const BITMAPINFOHEADER* dib = nullptr;
    try {
        dib = m_control->FrameDib();
    } catch (const COleDispatchException&) {
        return;
    }
    // The control's header is outside input: only a frame of the buffer's size and 24 bits is copied.
    if (!dib || dib->biWidth != m_frame.GetWidth() || std::labs(dib->biHeight) != m_frame.GetHeight() ||
        dib->biBitCount != 24 || dib->biCompression != 0)
        return;
    auto* header = const_cast<BITMAPINFOHEADER*>(dib);
    // Rows of a DIB are padded to a multiple of four bytes, so the stride can exceed width * 3:
    // 641 pixels need 1923 bytes and take 1924.
    const int stride = CLQDIBHelper::WidthBytes(24, dib->biWidth);
    m_frame.StoreBgr24Reversed(CLQDIBHelper::DibPtr(header),
                               static_cast<std::size_t>(stride) * m_frame.GetHeight(), stride);
}

int CD200Camera::AcquireFast(BITMAPINFOHEADER* dib)
{
    return m_frame.AcquireFast(dib, kLiveWaitMs, false, m_notify);
}

int CD200Camera::AllocImage(CLQImage* image)
{
    return CLQAcqFrameBuffer::AllocImage(image, m_width, m_height);
}

int CD200Camera::AcquireStill(CLQImage* image)
{
    if (!image || !HasControl())
        return 0;
    AllocImage(image);
    // Frames come through the UI thread's event loop, which this call runs on: it keeps the loop going
    // while it waits for a frame newer than the call.
    m_frame.FrameEvent().ResetEvent();
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < kStillWaitMs) {
        // Handles waiting events for about 5 ms at a time, then looks for a new frame, until
        // kStillWaitMs has passed. Other events are handled here as well, user input included, so
        // other code can run before this call returns.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (m_frame.CopyToImage(image, 1, false) == CLQAcqFrameBuffer::kCopied)
            return 1;
    }
    return 0;
}

// Without a control the settings are just remembered and the answer is 1. If the control throws
// midway, m_applied keeps its old values, so the next call writes all the differences again, even
// those that had got through.
int CD200Camera::ApplySettings(CLQAcquisitionR200Property& next)
{
    if (!HasControl()) {
        m_applied = next;
        return 1;
    }
    try {
        return ApplyToControl(next);
    } catch (const COleDispatchException&) {
        return 0;
    }
}

int CD200Camera::ApplyToControl(CLQAcquisitionR200Property& next)
{
    CLQAcquisitionR200Property& applied = m_applied;
    CProntoCam& control = *m_control;
    // Writes a value only if it differs from the one last applied.
    const auto put = [&](const CLQAcquisitionRangeProperty& a, const CLQAcquisitionRangeProperty& b,
                         DISPID id) {
        if (a.m_nValue != b.m_nValue)
            control.PutLong(id, a.m_nValue);
    };
    put(next.m_Hue, applied.m_Hue, kHue);
    put(next.m_Saturation, applied.m_Saturation, kSaturation);
    put(next.m_Gamma, applied.m_Gamma, kGamma);
    put(next.m_UB, applied.m_UB, kWhiteBalanceU);
    put(next.m_VR, applied.m_VR, kWhiteBalanceV);
    put(next.m_Sharpness, applied.m_Sharpness, kSharpness);
    put(next.m_Brightness, applied.m_Brightness, kBrightness);
    // One value holds both flips, horizontal as 1 and vertical as 2, so the present value is read
    // first to keep the other direction: from 1, turning the vertical flip on gives 3. A value
    // outside 0 to 3 is replaced by 0.
    if (next.m_VerticalFlip.m_nFlip != applied.m_VerticalFlip.m_nFlip) {
        const LONG mode = control.GetLong(kFlipMode);
        const bool set = next.m_VerticalFlip.m_nFlip != 0;
        LONG flip = 0;
        if (mode == 0 || mode == 2)
            flip = set ? 2 : 0;
        else if (mode == 1 || mode == 3)
            flip = set ? 3 : 1;
        control.PutLong(kFlipMode, flip);
    }
    // Reads the value again, as the vertical flip may just have changed it. From 2, turning the
    // horizontal flip on gives 3.
    if (next.m_HorizontalFlip.m_nFlip != applied.m_HorizontalFlip.m_nFlip) {
        const LONG mode = control.GetLong(kFlipMode);
        const bool set = next.m_HorizontalFlip.m_nFlip != 0;
        LONG flip = 0;
        if (mode == 0 || mode == 1)
            flip = set ? 1 : 0;
        else if (mode == 2 || mode == 3)
            flip = set ? 3 : 2;
        control.PutLong(kFlipMode, flip);
    }
    CLQExposureProperty& exposure = next.m_Exposure[0];
    if (exposure.m_nExpTime != applied.m_Exposure[0].m_nExpTime)
        control.PutLong(kShutter, ShutterTime::ToShutter(exposure.m_nExpTime));
    // When m_nReal drops to 0, the shutter that the control has now is read back into the caller's
    // settings, which is why they are not const; the copy below then remembers it too.
    if (exposure.m_nReal != applied.m_Exposure[0].m_nReal) {
        control.PutShort(kAutoExposure, static_cast<short>(exposure.m_nReal));
        if (exposure.m_nReal == 0)
            exposure.m_nExpTime = ShutterTime::ToTime(control.GetLong(kShutter));
    }
    put(next.m_Gain[0], applied.m_Gain[0], kGain);
    // The grab lock is held for the whole switch and released on leaving the block, by an
    // exception too. Acquisition stays off while the mode and the buffer change, and the client is
    // told after the new size is known but before frames flow again. The callback runs with the
    // lock held.
    if (next.m_Scan[0].m_nCenterCurrent != applied.m_Scan[0].m_nCenterCurrent) {
        CSingleLock grab(m_grabLock, TRUE);
        control.PutBool(kAcquisition, false);
        try {
            control.PutLong(kVideoMode, next.m_Scan[0].m_nCenterCurrent);
        } catch (const COleDispatchException&) {
            // A mode the control refuses: it goes on acquiring in the mode it had.
            control.PutBool(kAcquisition, true);
            throw;
        }
        ReadFrameSize();
        if (m_notify)
            m_notify();
        control.PutBool(kAcquisition, true);
    }
    // Reached only when every write went through.
    applied = next;
    return 1;
}

void CD200Camera::ReadCamera(CLQAcquisitionR200Property& s)
{
    if (!HasControl())
        return;
    try {
        ReadControl(s);
    } catch (const COleDispatchException&) {
        // What was read so far stays; the rest keeps the defaults.
    }
}

void CD200Camera::ReadControl(CLQAcquisitionR200Property& s)
{
    CProntoCam& control = *m_control;
    s.m_strDevice = kBuild.description;
    CLQAcquisitionScanProperty& scan = s.m_Scan[0];
    scan.m_nAOIHW = 0;
    scan.m_nCenterHW = 1;
    scan.m_nCenterCurrent = kBuild.videoMode;
    // Emptied first, since reading the same settings twice would otherwise list each name twice.
    scan.m_ScanCenterNames.RemoveAll();
    for (const CString& name : control.ModeNames())
        scan.m_ScanCenterNames.Add(name);
    scan.m_nCenterCount = static_cast<int>(scan.m_ScanCenterNames.GetSize());
    s.m_Scan[1] = scan;
    s.m_BitDepth[0].m_BitNames.RemoveAll();
    s.m_BitDepth[1] = s.m_BitDepth[0];
    s.m_CaptureSize.m_Captures.RemoveAll();
    s.m_CaptureSize.m_nCurrent = 0;
    // The limits come from method calls on the control, the current value from a property.
    const auto range = [&control](CLQAcquisitionRangeProperty& p, DISPID min, DISPID max, DISPID value) {
        p.m_nHWSupport = 1;
        p.m_nMin = control.CallLong(min);
        p.m_nMax = control.CallLong(max);
        p.m_nValue = control.GetLong(value);
    };
    range(s.m_Hue, kHueMin, kHueMax, kHue);
    range(s.m_Gamma, kGammaMin, kGammaMax, kGamma);
    // Both white balance values share one pair of limits.
    range(s.m_UB, kWhiteBalanceMin, kWhiteBalanceMax, kWhiteBalanceU);
    range(s.m_VR, kWhiteBalanceMin, kWhiteBalanceMax, kWhiteBalanceV);
    range(s.m_Sharpness, kSharpnessMin, kSharpnessMax, kSharpness);
    range(s.m_Brightness, kBrightnessMin, kBrightnessMax, kBrightness);
    range(s.m_Gain[0], kGainMin, kGainMax, kGain);
    s.m_Gain[1] = s.m_Gain[0];
    CLQExposureProperty& e = s.m_Exposure[0];
    e.m_nAutoHW = 1;
    e.m_nRealHW = 1;
    // The control counts in its own shutter units, so limits and value pass through the same
    // conversion before they are stored as times.
    e.m_nExpTimeMin = ShutterTime::ToTime(control.CallLong(kShutterMin));
    e.m_nExpTimeMax = ShutterTime::ToTime(control.CallLong(kShutterMax));
    e.m_nExpTime = ShutterTime::ToTime(control.GetLong(kShutter));
    s.m_Exposure[1] = e;
    s.m_VerticalFlip = {0, 1};
    s.m_HorizontalFlip = {0, 1};
}

// Blocks the caller for the three seconds that the balance is given. The resulting U and V go into
// m_applied, so the next ApplySettings compares against the balanced values, and the client
// receives a pointer to that same object, not to a copy.
int CD200Camera::WhiteBalance()
{
    if (!HasControl())
        return 0;
    try {
        m_control->PutShort(kOnePushWhiteBalance, 2);
        LqSimClock::Sleep(kOnePushWaitMs);
        m_applied.m_UB.m_nValue = m_control->GetLong(kWhiteBalanceU);
        m_applied.m_VR.m_nValue = m_control->GetLong(kWhiteBalanceV);
    } catch (const COleDispatchException&) {
        return 0;
    }
    if (m_updateProperty)
        m_updateProperty(&m_applied);
    return 1;
}

// Writes the same property that ApplyToControl sets from m_nReal, but at once and without a
// settings object. Answers 0 without a control or when it refuses.
int CD200Camera::AutoExposure()
{
    if (!HasControl())
        return 0;
    try {
        m_control->PutShort(kAutoExposure, 1);
    } catch (const COleDispatchException&) {
        return 0;
    }
    return 1;
}
