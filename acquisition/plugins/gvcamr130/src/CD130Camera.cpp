/*
 * Drives one camera through the LuCam library: a preview stream runs all the time, its callback
 * fills a frame buffer, and still and fast captures copy from that buffer. New settings are
 * compared with the copy last applied, and mainly the differences go to the camera. A change of
 * scan window stops the stream, sets the format, reallocates the buffer and starts the stream
 * again, while an event keeps incoming frames out. Index 0 of the paired settings belongs to the
 * preview and index 1 to the snapshot, which a still switches to and back from. The camera has to
 * be connected before frames can be taken; settings applied earlier are only remembered.
 */
#include "CD130Camera.h"

#include <lqdata/CLQImage.h>

#include <lqsimframe/LqSimClock.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/MessageBox.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSensorWidth = 1280;
constexpr int kSensorHeight = 1024;
// Requested with every format change; m_frameRate holds the rate read back from the camera
// afterwards.
constexpr FLOAT kRequestedRate = 10000.0f;
constexpr int kOpeningScan = 2; // 640 x 480, no subsampling
// Upper limit of the wait for a frame, and also the wait used when the camera reports no rate.
constexpr DWORD kLongestWaitMs = 1000;
// WS_OVERLAPPEDWINDOW: caption, system menu, sizing frame, minimise and maximise boxes.
constexpr DWORD kDisplayWindowStyle = 0x00CF0000;

// Sensor areas by scan number, in step with kScanNames. Entry 3 covers 1280 x 960 like entry 4,
// but is read with a subsampling of 2, which gives the 640 x 480 in its name.
const SIZE kScanWindows[CD130Camera::kScanCount] = {{160, 120},  {320, 240},  {640, 480},
                                                    {1280, 960}, {1280, 960}, {1280, 1024}};
const char* const kScanNames[CD130Camera::kScanCount] = {"160x120",           "320x240",  "640x480",
                                                         "640x480 Subsample", "1280x960", "1280x1024"};

// Takes the maximum before the minimum.
void setRange(CLQAcquisitionRangeProperty& p, int max, int min, int value)
{
    p.m_nMax = max;
    p.m_nMin = min;
    p.m_nValue = value;
    p.m_nHWSupport = 1;
}

} // namespace

// Built on the first call and destroyed at program exit, where the destructor disconnects a camera
// that is still open.
CD130Camera& CD130Camera::Instance()
{
    static CD130Camera camera;
    return camera;
}

CD130Camera::~CD130Camera() { Disconnect(); }

int CD130Camera::GetWidth() const
{
    // The format holds sensor pixels, so 1280 with a subsampling of 2 gives 640. The lower limit
    // of 1 avoids a division by zero after Disconnect has cleared the format, and the result is
    // then 0.
    return static_cast<int>(m_format.width / std::max<USHORT>(m_format.subSampleX, 1));
}

int CD130Camera::GetHeight() const
{
    return static_cast<int>(m_format.height / std::max<USHORT>(m_format.subSampleY, 1));
}

DWORD CD130Camera::FrameWaitMs() const
{
    // Two frame periods of the rate the camera reports, at most a second.
    if (m_frameRate <= 0.0f)
        return kLongestWaitMs;
    // At 15 frames a second this is 133 ms and at 1 frame a second 2000, cut to 1000. The lower
    // limit keeps very high rates from ending in a wait of 0.
    const double wait = 2000.0 / m_frameRate;
    return static_cast<DWORD>(std::clamp(wait, 1.0, static_cast<double>(kLongestWaitMs)));
}

// Called by the library for every preview frame, with the object given at registration as context.
// It waits at most 1 ms for m_ready, so it does not hold up the stream while Reconfigure works.
void CD130Camera::OnFrame(void* context, BYTE* data, ULONG length, ULONG)
{
    auto* camera = static_cast<CD130Camera*>(context);
    // A frame that arrives while the stream is reconfigured is dropped.
    if (!camera || !camera->m_ready.Lock(1))
        return;
    camera->m_frame.StoreBytes(data, length);
}

// A null pointer is allowed: Connect calls it that way, just for the message shown when the camera
// does not answer.
bool CD130Camera::ReadVersion(CString* firmware)
{
    ULONG id = 0;
    LUCAM_VERSION version{};
    if (!LucamGetCameraId(m_camera, &id) || !LucamQueryVersion(m_camera, &version)) {
        MessageBox(nullptr, "Unable to get version information.", "Get Version Information", MB_OK);
        return false;
    }
    char text[32];
    // Major number in bits 8 to 15, minor number in the low byte: 0x0203 gives "2.3". The line
    // break is part of the text.
    if (version.firmware)
        std::snprintf(text, sizeof text, "%d.%d\n", static_cast<int>((version.firmware >> 8) & 0xFF),
                      static_cast<int>(version.firmware & 0xFF));
    else
        std::snprintf(text, sizeof text, "NA\n");
    if (firmware)
        *firmware = text;
    return true;
}

int CD130Camera::Connect(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    if (m_connected)
        Disconnect();
    m_instance = instance;
    m_window = window;
    m_grabLock = grabLock;
    m_camera = LucamCameraOpen(1);
    if (!m_camera) {
        MessageBox(nullptr, "Unable to connect to the camera. Closing application.", "Connect", MB_OK);
        return 0;
    }
    ReadVersion(nullptr);
    // Set before the remaining steps, so after a return of 0 from one of them the next Connect
    // still goes through Disconnect and closes the handle.
    m_connected = 1;
    if (!LucamGetFormat(m_camera, &m_format, &m_frameRate)) {
        MessageBox(nullptr, "Unable to get camera video format. Capture frames may not work properly.",
                   "Get Fromat", MB_OK);
        return 0;
    }
    // Registered before Reconfigure starts the stream, so the first frames already reach the
    // buffer. They are delivered as 32-bit pixels although the camera itself is set to 8 bits.
    m_callbackId = LucamAddRgbPreviewCallback(m_camera, &CD130Camera::OnFrame, this, LUCAM_PF_32);
    if (m_callbackId == -1) {
        char text[64];
        std::snprintf(text, sizeof text, "Failed to enable snapshot mode. Error 0x%08x",
                      static_cast<unsigned>(LucamGetLastError()));
        MessageBox(nullptr, text, "Enable Snapshot Mode", MB_OK);
        return 0;
    }
    m_callbackPixelFormat = LUCAM_PF_32;
    // The applied copy starts with scan 0, so the first settings read from the camera switch to theirs.
    m_applied.Initialize();
    // The qualified name calls the base class version even if the derived class overrides it.
    m_applied.CLQAcquisitionDeviceProperty::SetDeviceDefault();
    return Reconfigure(kOpeningScan) ? 1 : 0;
}

// Can be called again, or without a camera: the library calls are skipped and the members are just
// reset. It returns 1 even when closing fails, and the handle is dropped in that case too.
int CD130Camera::Disconnect()
{
    if (m_camera) {
        // The stream stops and the callback is removed before the handle is closed and m_frame is
        // freed, because OnFrame writes to that buffer.
        LucamStreamVideoControl(m_camera, STOP_STREAMING, nullptr);
        if (m_callbackId != -1)
            LucamRemoveRgbPreviewCallback(m_camera, m_callbackId);
        if (!LucamCameraClose(m_camera))
            MessageBox(nullptr, "Unable to disconnect to the camera. Closing application.", "Disconnect",
                       MB_OK);
    }
    m_camera = nullptr;
    m_connected = 0;
    m_callbackId = -1;
    m_callbackPixelFormat = 0;
    m_format = LUCAM_FRAME_FORMAT{};
    m_frame.Free();
    m_instance = nullptr;
    m_window = nullptr;
    return 1;
}

// Switches the running camera to another scan window. An index outside the table keeps the present
// width and height, but the centring and subsampling are still worked out anew.
bool CD130Camera::Reconfigure(int scanIndex)
{
    // Held until the function returns, so the restart is covered as well. While PutSnapshot is at
    // work, m_still is set and the lock is not taken here.
    CSingleLock grab(m_still ? nullptr : m_grabLock, TRUE);
    // From here on OnFrame drops frames. Each way out of the function has to set the event again,
    // or no frame would be stored any more.
    m_ready.ResetEvent();
    if (!LucamStreamVideoControl(m_camera, STOP_STREAMING, nullptr)) {
        m_ready.SetEvent();
        AfxMessageBox("Failed to stop preview");
        return false;
    }
    LucamDestroyDisplayWindow(m_camera);
    LUCAM_FRAME_FORMAT format = m_format;
    format.flagsX = format.flagsY = 0;
    const USHORT sub = scanIndex == 3 ? 2 : 1;
    format.subSampleX = format.subSampleY = sub;
    if (scanIndex >= 0 && scanIndex < kScanCount) {
        format.width = static_cast<ULONG>(kScanWindows[scanIndex].cx);
        format.height = static_cast<ULONG>(kScanWindows[scanIndex].cy);
    }
    // Centres the window on the sensor: 640 x 480 gets the offsets 320 and 272. The values are
    // unsigned, so without the minimum a window larger than the sensor would wrap round to a huge
    // offset.
    format.xOffset = (kSensorWidth - std::min<ULONG>(format.width, kSensorWidth)) / 2;
    format.yOffset = (kSensorHeight - std::min<ULONG>(format.height, kSensorHeight)) / 2;
    format.pixelFormat = LUCAM_PF_8;

    FLOAT exposure = 0;
    LONG exposureFlags = 0;
    // The exposure is remembered with its flags, set to 1 ms for the change of format and written
    // back below, also when the format is refused.
    LucamGetProperty(m_camera, LUCAM_PROP_EXPOSURE, &exposure, &exposureFlags);
    LucamSetProperty(m_camera, LUCAM_PROP_EXPOSURE, 1.0f, exposureFlags);
    const bool set = LucamSetFormat(m_camera, &format, kRequestedRate) != FALSE;
    if (set) {
        m_format = format;
        // Reads back what the camera really runs; FrameWaitMs depends on this rate and not on the
        // requested one.
        LucamGetFormat(m_camera, &m_format, &m_frameRate);
    } else {
        AfxMessageBox("Failed to set the video Format.");
    }
    // The buffer follows the format the camera runs, replaced under the frame lock.
    m_frame.Allocate(GetWidth(), GetHeight());
    LucamSetProperty(m_camera, LUCAM_PROP_EXPOSURE, exposure, exposureFlags);
    // The two switches around a still are temporary and are not reported.
    if (set && !m_still && m_notify)
        m_notify();
    // Also after a refused format the stream runs again, in the format it had.
    if (LucamCreateDisplayWindow(m_camera, "Preview", kDisplayWindowStyle, 0, 0, 0, 0, nullptr, nullptr))
        LucamStreamVideoControl(m_camera, START_DISPLAY, nullptr);
    m_ready.SetEvent();
    // Tells only whether the format was accepted; a preview window that cannot be opened does not
    // change the result.
    return set;
}

float CD130Camera::Property(ULONG property) const
{
    FLOAT value = 0;
    LONG flags = 0;
    LucamGetProperty(m_camera, property, &value, &flags);
    return value;
}

// The settings' integers in the camera's range: min + value x factor x (max - min), for every property
// but the exposure, whose milliseconds are set directly.
bool CD130Camera::SetConverted(ULONG property, double value)
{
    FLOAT min = 0, max = 0, def = 0;
    LONG flags = 0;
    double converted = value;
    // Speed and flipping are mode numbers and go out as they are, like the exposure.
    if (property != LUCAM_PROP_EXPOSURE && property != LUCAM_PROP_SPEED && property != LUCAM_PROP_FLIPPING) {
        if (!LucamPropertyRange(m_camera, property, &min, &max, &def, &flags))
            return false;
        // The factor is one divided by the top of the setting's scale in ReadCamera, so the two
        // must change together. At 0.005 a value of 100 out of 200 lands in the middle of the
        // camera's range, and a hue of 180 out of 360 does the same.
        double factor = 0.005;
        if (property == LUCAM_PROP_HUE)
            factor = 1.0 / 360.0;
        else if (property == LUCAM_PROP_GAMMA)
            factor = 0.01;
        else if (property == LUCAM_PROP_GAIN)
            factor = 1.0 / 1024.0;
        converted = min + value * factor * (static_cast<double>(max) - min);
        // Applied after the minimum has been added, so it scales the whole result: in a range of 0
        // to 10 a contrast of 100 gives 5 and then 0.1.
        if (property == LUCAM_PROP_CONTRAST)
            converted *= 0.02;
    }
    return LucamSetProperty(m_camera, property, static_cast<FLOAT>(converted), 0) != FALSE;
}

// Sends the changed values and then remembers them all. It returns 1 whether or not the camera
// accepted them, and it can alter the caller's exposure time.
int CD130Camera::ApplySettings(CLQAcquisitionR130Property& next)
{
    CLQAcquisitionR130Property& applied = m_applied;
    // Without a camera the settings are only remembered.
    if (!m_camera) {
        applied = next;
        return 1;
    }
    // Compares the values alone; a different minimum or maximum sends nothing.
    const auto changed = [](const CLQAcquisitionRangeProperty& a, const CLQAcquisitionRangeProperty& b) {
        return a.m_nValue != b.m_nValue;
    };
    if (changed(next.m_Hue, applied.m_Hue))
        SetConverted(LUCAM_PROP_HUE, next.m_Hue.m_nValue);
    if (changed(next.m_Saturation, applied.m_Saturation))
        SetConverted(LUCAM_PROP_SATURATION, next.m_Saturation.m_nValue);
    if (changed(next.m_Gamma, applied.m_Gamma))
        SetConverted(LUCAM_PROP_GAMMA, next.m_Gamma.m_nValue);
    if (changed(next.m_Brightness, applied.m_Brightness))
        SetConverted(LUCAM_PROP_BRIGHTNESS, next.m_Brightness.m_nValue);
    if (changed(next.m_Contrast, applied.m_Contrast))
        SetConverted(LUCAM_PROP_CONTRAST, next.m_Contrast.m_nValue);
    if (next.m_VerticalFlip.m_nFlip != applied.m_VerticalFlip.m_nFlip) {
        // One camera property holds both flips: 1 is horizontal, 2 vertical, 3 both. The current
        // mode is read so that the other direction survives: switching vertical on turns 1 into 3
        // and 0 into 2.
        const int mode = static_cast<int>(Property(LUCAM_PROP_FLIPPING));
        const bool set = next.m_VerticalFlip.m_nFlip != 0;
        if (mode == 1 || mode == 3)
            SetConverted(LUCAM_PROP_FLIPPING, set ? 3.0 : 1.0);
        else if (mode == 0 || mode == 2)
            SetConverted(LUCAM_PROP_FLIPPING, set ? 2.0 : 0.0);
    }
    if (next.m_HorizontalFlip.m_nFlip != applied.m_HorizontalFlip.m_nFlip) {
        // Read again because the vertical step may just have changed it. With both flips switched
        // on from 0, the first step gives 2 and this one 3.
        const int mode = static_cast<int>(Property(LUCAM_PROP_FLIPPING));
        const bool set = next.m_HorizontalFlip.m_nFlip != 0;
        if (mode == 2 || mode == 3)
            SetConverted(LUCAM_PROP_FLIPPING, set ? 3.0 : 2.0);
        else if (mode == 0 || mode == 1)
            SetConverted(LUCAM_PROP_FLIPPING, set ? 1.0 : 0.0);
    }
    if (next.m_SpeedQuality.m_nSpeedQuality != applied.m_SpeedQuality.m_nSpeedQuality) {
        applied.m_SpeedQuality.m_nSpeedQuality = next.m_SpeedQuality.m_nSpeedQuality;
        SetConverted(LUCAM_PROP_SPEED, next.m_SpeedQuality.m_nSpeedQuality == 1 ? 1.0 : 3.0);
    }
    CLQExposureProperty& exposure = next.m_Exposure[0];
    // The setting is in microseconds and the camera takes milliseconds: 20000 becomes 20.
    if (exposure.m_nExpTime != applied.m_Exposure[0].m_nExpTime)
        SetConverted(LUCAM_PROP_EXPOSURE, exposure.m_nExpTime * 0.001);
    // When m_nReal goes back to 0, the exposure the camera has at that moment is taken over into
    // the settings, and so into the applied copy below.
    if (exposure.m_nReal != applied.m_Exposure[0].m_nReal && exposure.m_nReal == 0)
        exposure.m_nExpTime = static_cast<int>(Property(LUCAM_PROP_EXPOSURE) * 1000.0f);
    if (next.m_Gain[0].m_nValue != applied.m_Gain[0].m_nValue)
        SetConverted(LUCAM_PROP_GAIN, next.m_Gain[0].m_nValue);
    // Comes after the exposure, which Reconfigure reads and puts back, so the new value survives
    // the change of format.
    if (next.m_Scan[0].m_nCenterCurrent != applied.m_Scan[0].m_nCenterCurrent)
        Reconfigure(next.m_Scan[0].m_nCenterCurrent);
    // Copies the snapshot entries at index 1 too. They are not compared above, but PutSnapshot
    // takes them from here.
    applied = next;
    return 1;
}

// The snapshot settings (true) or the preview settings back (false), where the two differ.
void CD130Camera::PutSnapshot(bool snapshot)
{
    const int to = snapshot ? 1 : 0;
    const int from = 1 - to;
    CLQAcquisitionR130Property& a = m_applied;
    // Must be set before Reconfigure, which then neither takes the grab lock nor notifies.
    m_still = snapshot;
    if (a.m_Exposure[to].m_nExpTime != a.m_Exposure[from].m_nExpTime)
        SetConverted(LUCAM_PROP_EXPOSURE, a.m_Exposure[to].m_nExpTime * 0.001);
    if (a.m_Gain[to].m_nValue != a.m_Gain[from].m_nValue)
        SetConverted(LUCAM_PROP_GAIN, a.m_Gain[to].m_nValue);
    if (a.m_Scan[to].m_nCenterCurrent != a.m_Scan[from].m_nCenterCurrent)
        Reconfigure(a.m_Scan[to].m_nCenterCurrent);
    if (snapshot)
        SetConverted(LUCAM_PROP_SPEED, 3.0);
    m_still = false;
}

int CD130Camera::AllocImage(CLQImage* image)
{
    return CLQAcqFrameBuffer::AllocImage(image, GetWidth(), GetHeight());
}

int CD130Camera::AcquireStill(CLQImage* image)
{
    if (!image || !m_camera)
        return 0;
    // The switch comes before AllocImage because the image takes its size from the format then
    // running.
    PutSnapshot(true);
    AllocImage(image);
    const bool taken = m_frame.CopyToImage(image, FrameWaitMs(), true) == CLQAcqFrameBuffer::kCopied;
    // Done whether or not a frame arrived, so a timeout does not leave the preview in the snapshot
    // settings.
    PutSnapshot(false);
    return taken ? 1 : 0;
}

int CD130Camera::AcquireFast(BITMAPINFOHEADER* dib)
{
    return m_frame.AcquireFast(dib, FrameWaitMs(), true, m_notify);
}

int CD130Camera::WhiteBalance(int left, int top, int right, int bottom)
{
    if (!m_camera)
        return 0;
    // An empty or reversed rectangle means the whole frame.
    if (right <= left || bottom <= top) {
        left = top = 0;
        right = GetWidth();
        bottom = GetHeight();
    }
    // One exposure plus 100 ms between the rounds: at 50 ms the wait is 150 ms.
    const auto wait = static_cast<std::int64_t>(Property(LUCAM_PROP_EXPOSURE) + 100.0f);
    // Limited to zero before the conversion, since a negative number would become a huge unsigned
    // one.
    const auto x = static_cast<ULONG>(std::max(left, 0));
    const auto y = static_cast<ULONG>(std::max(top, 0));
    const auto w = static_cast<ULONG>(std::max(right - left, 0));
    const auto h = static_cast<ULONG>(std::max(bottom - top, 0));
    for (int i = 0; i < 4; ++i) {
        LucamOneShotAutoWhiteBalance(m_camera, x, y, w, h);
        LqSimClock::Sleep(wait);
    }
    LucamDigitalWhiteBalance(m_camera, x, y, w, h);
    // The balance changes the gains inside the camera, so the applied copy has to be brought up to
    // date from there.
    m_applied.m_fRGain = Property(LUCAM_PROP_GAIN_RED);
    m_applied.m_fG1Gain = Property(LUCAM_PROP_GAIN_GREEN1);
    m_applied.m_fG2Gain = Property(LUCAM_PROP_GAIN_GREEN2);
    m_applied.m_fBGain = Property(LUCAM_PROP_GAIN_BLUE);
    return 1;
}

// Fills the settings partly from the camera and partly with fixed ranges and start values. Without
// a camera they stay untouched.
void CD130Camera::ReadCamera(CLQAcquisitionR130Property& s)
{
    if (!m_camera)
        return;
    s.m_strDevice = "GVCamR130";
    ReadVersion(&s.m_strFirmware);
    CLQAcquisitionScanProperty& scan = s.m_Scan[0];
    scan.m_nAOIHW = 0;
    scan.m_nCenterHW = 1;
    // Reports the full 1280 x 1024 and not the opening scan that is running. Applied after
    // Connect, 5 differs from the 0 in the applied copy and leads to a Reconfigure.
    scan.m_nCenterCurrent = 5;
    scan.m_nCenterCount = kScanCount;
    // Emptied first, so repeated calls do not add the names twice.
    scan.m_ScanCenterNames.RemoveAll();
    for (const char* name : kScanNames)
        scan.m_ScanCenterNames.Add(CString(name));
    // Copied once index 0 is complete, so preview and snapshot start out equal.
    s.m_Scan[1] = scan;
    CLQAcquisitionBitDepthProperty& depth = s.m_BitDepth[0];
    depth.m_BitNames.RemoveAll();
    depth.m_BitNames.Add(CString("8 Bits"));
    depth.m_BitNames.Add(CString("10 Bits"));
    depth.m_nBit = 2;
    depth.m_nCurrent = 0;
    s.m_BitDepth[1] = depth;
    s.m_CaptureSize.m_nCurrent = 5;
    s.m_CaptureSize.m_Captures.RemoveAll();
    for (const char* name : kScanNames)
        s.m_CaptureSize.AddCaptureSize(1.0f, CString(name));
    s.m_nSubSampleX = m_format.subSampleX;
    s.m_nSubSampleY = m_format.subSampleY;
    s.m_nOffsetX = static_cast<int>(m_format.xOffset);
    s.m_nOffsetY = static_cast<int>(m_format.yOffset);
    setRange(s.m_Gain[0], 1024, 0, 0);
    s.m_Gain[1] = s.m_Gain[0];
    s.m_fRGain = Property(LUCAM_PROP_GAIN_RED);
    s.m_fG1Gain = Property(LUCAM_PROP_GAIN_GREEN1);
    s.m_fG2Gain = Property(LUCAM_PROP_GAIN_GREEN2);
    s.m_fBGain = Property(LUCAM_PROP_GAIN_BLUE);
    CLQExposureProperty& e = s.m_Exposure[0];
    // From milliseconds to whole microseconds, the reverse of the step in ApplySettings: 12.5
    // gives 12500.
    e.m_nExpTime = static_cast<int>(Property(LUCAM_PROP_EXPOSURE) * 1000.0f);
    e.m_nExpTimeMax = 600000;
    e.m_nExpTimeMin = 0;
    e.m_nAutoHW = 1;
    e.m_nRealHW = 0;
    s.m_Exposure[1] = e;
    // These are fixed start values, not read from the camera. The upper ends must match the
    // factors in SetConverted.
    setRange(s.m_Hue, 360, 0, 180);
    setRange(s.m_Saturation, 200, 0, 100);
    setRange(s.m_Brightness, 200, 0, 100);
    setRange(s.m_Contrast, 200, 0, 100);
    setRange(s.m_Gamma, 100, 0, 25);
    const int flip = static_cast<int>(Property(LUCAM_PROP_FLIPPING));
    // Splits the single mode into two switches: 1 sets only the horizontal one, 2 only the
    // vertical one and 3 both.
    s.m_HorizontalFlip.m_nFlip = flip == 1 || flip == 3 ? 1 : 0;
    s.m_VerticalFlip.m_nFlip = flip == 2 || flip == 3 ? 1 : 0;
    s.m_HorizontalFlip.m_nHWSupport = 1;
    s.m_VerticalFlip.m_nHWSupport = 1;
    s.m_SpeedQuality.m_nHWSupport = 1;
    s.m_SpeedQuality.m_nSpeedQuality = 1;
}
