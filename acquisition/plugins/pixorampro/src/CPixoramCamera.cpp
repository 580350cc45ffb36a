#include "CPixoramCamera.h"

#include <lqdata/CLQImage.h>

#include <mfcwnd/MessageBox.h>

#include <win32/ModuleName.h>
#include <win32/Resource.h>

#include <algorithm>
#include <cctype>

using namespace DShowLib;

namespace {

enum MessageId : UINT
{
    IDS_LIBRARY_FAILED = 101,
    IDS_NO_DEVICE = 102,
    IDS_OPEN_FAILED = 103,
    IDS_NO_FORMAT = 104,
    IDS_FORMAT_FAILED = 105,
    IDS_OPENING_RATE_FAILED = 106,
    IDS_RATE_FAILED = 107,
};

constexpr double kOpeningFps = 15.0;
constexpr DWORD kLiveWaitMs = 30;
// A still waits this long at most for a frame newer than the call.
constexpr DWORD kStillWaitMs = 1000;

const char* const kAcceptedNames[] = {"VEYRIN PIXOR",     "MORWENA VEYRIN PIXORAM PRO",
                                      "OEM VEYRIN PIXOR", "VEYRIN PIXORAM",
                                      "VEYRIN_PIXOR",     "OEM PIXORAM",
                                      "PIXORAM PRO"};

void showMessage(UINT id)
{
    static const int anchor = 0;
    char text[512] = {};
    LoadStringA(GetModuleHandleFromAddress(&anchor), id, text, sizeof text);
    AfxMessageBox(text, MB_OK);
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

int position(const CStringArray& names, const CString& name)
{
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
            return i;
    return -1;
}

void readRange(const tIVCDPropertyItemPtr& item, const GUID& element, CLQAcquisitionRangeProperty& target)
{
    tIVCDPropertyElementPtr e = item ? item->findElement(element) : nullptr;
    IVCDRangeProperty* range = e ? e->getRange() : nullptr;
    if (!range) {
        target.m_nHWSupport = 0;
        return;
    }
    target.m_nHWSupport = 1;
    target.m_nMax = static_cast<int>(range->getRangeMax());
    target.m_nMin = static_cast<int>(range->getRangeMin());
    target.m_nValue = static_cast<int>(range->getValue());
}

} // namespace

CPixoramCamera& CPixoramCamera::Instance()
{
    static CPixoramCamera camera;
    return camera;
}

CPixoramCamera::~CPixoramCamera()
{
    Close();
    if (m_libraryStarted)
        ExitLibrary();
}

tIVCDPropertyItemPtr CPixoramCamera::FindItem(const GUID& id) const
{
    if (!m_grabber)
        return nullptr;
    tIVCDPropertyItemsPtr items = m_grabber->getAvailableVCDProperties();
    return items ? items->findItem(id) : nullptr;
}

bool CPixoramCamera::SetRange(const GUID& item, const GUID& element, long value)
{
    tIVCDPropertyItemPtr found = FindItem(item);
    tIVCDPropertyElementPtr e = found ? found->findElement(element) : nullptr;
    if (IVCDRangeProperty* range = e ? e->getRange() : nullptr) {
        range->setValue(value);
        return true;
    }
    return false;
}

bool CPixoramCamera::SetAuto(const GUID& item, bool on)
{
    tIVCDPropertyItemPtr found = FindItem(item);
    tIVCDPropertyElementPtr e = found ? found->findElement(VCDElement_Auto) : nullptr;
    if (IVCDSwitchProperty* sw = e ? e->getSwitch() : nullptr) {
        sw->setSwitch(on);
        return true;
    }
    return false;
}

int CPixoramCamera::Open(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    if (m_grabber)
        Close();
    m_instance = instance;
    m_window = window;
    m_grabLock = grabLock;
    if (!InitLibrary()) {
        showMessage(IDS_LIBRARY_FAILED);
        return 0;
    }
    m_libraryStarted = true;
    m_device = "Pixoram Pro";
    m_grabber = std::make_unique<Grabber>();

    tVidCapDevListPtr devices = m_grabber->getAvailableVideoCaptureDevices();
    if (!devices || devices->empty()) {
        showMessage(IDS_NO_DEVICE);
        return 0;
    }
    // The last device with an accepted name; without one, the last device of the list.
    std::string chosen = devices->back().c_str();
    for (const VideoCaptureDeviceItem& device : *devices) {
        const std::string name = upper(device.c_str());
        for (const char* accepted : kAcceptedNames)
            if (name.find(accepted) != std::string::npos) {
                chosen = device.c_str();
                break;
            }
    }
    if (!m_grabber->openDev(chosen)) {
        showMessage(IDS_OPEN_FAILED);
        return 0;
    }
    tVidFmtListPtr formats = m_grabber->getAvailableVideoFormats();
    if (!formats || formats->empty()) {
        showMessage(IDS_NO_FORMAT);
        return 0;
    }
    std::string format;
    for (const VideoFormatItem& item : *formats)
        if (std::string(item.c_str()).find("BY") != std::string::npos)
            format = item.c_str();
    if (!m_grabber->setVideoFormat(format)) {
        showMessage(IDS_FORMAT_FAILED);
        return 0;
    }
    if (!m_grabber->setFPS(kOpeningFps)) {
        showMessage(IDS_OPENING_RATE_FAILED);
        return 0;
    }
    m_listener = std::make_unique<CPixoramFrameListener>();
    m_sink = FrameHandlerSink::create(FrameTypeInfo{getSubtypeFromColorformat(eRGB24), SIZE{0, 0}}, 10);
    if (!m_videoWindow) {
        m_videoWindow = std::make_unique<CUIGhostVideoDlg>();
        if (!m_videoWindow->CreateHidden())
            m_videoWindow.reset();
    }
    m_grabber->setHWND(m_videoWindow ? m_videoWindow->GetSafeHwnd() : nullptr);
    if (!StartStream())
        return 0;
    m_open = 1;
    m_mode = 2;
    // The applied copy is what the camera does now, so the first settings change only what differs.
    m_applied.Initialize();
    m_applied.CLQAcquisitionDeviceProperty::SetDeviceDefault();
    ReadCamera(m_applied);
    return 1;
}

// Registers the listener and the sink, allocates the frame buffer and starts live mode.
bool CPixoramCamera::StartStream()
{
    m_grabber->getOverlay()->setEnable(false);
    m_grabber->addListener(m_listener.get(), GrabberListener::eFRAMEREADY);
    m_sink->setSnapMode(false);
    m_grabber->setSinkType(m_sink);
    m_grabber->prepareLive(true);
    const SIZE size = m_grabber->getVideoDataDimension();
    if (!m_frame.Allocate(size.cx, size.cy)) {
        m_width = m_height = 0;
        return false;
    }
    m_width = size.cx;
    m_height = size.cy;
    return m_grabber->startLive(true);
}

void CPixoramCamera::StopStream()
{
    if (m_grabber->isLive())
        m_grabber->stopLive();
    if (m_grabber->isListenerRegistered(m_listener.get()))
        m_grabber->removeListener(m_listener.get(), GrabberListener::eALL);
}

int CPixoramCamera::Close()
{
    if (m_grabber) {
        StopStream();
        if (m_grabber->isDevOpen())
            m_grabber->closeDev();
        m_grabber.reset();
    }
    m_instance = nullptr;
    m_window = nullptr;
    m_mode = 0;
    m_open = 0;
    m_width = m_height = 0;
    m_frame.Free();
    m_listener.reset();
    // The window goes while the GUI surely still exists, not at unload.
    m_videoWindow.reset();
    return 1;
}

void CPixoramCamera::StoreFrame(MemBuffer& buffer)
{
    const SIZE size = buffer.getSize();
    if (size.cx != m_frame.GetWidth() || size.cy != m_frame.GetHeight() || buffer.getBitsPerPixel() != 24)
        return;
    m_frame.StoreBgr24Reversed(buffer.getPtr(), buffer.getBufferSize(), (size.cx * 3 + 3) & ~3);
}

int CPixoramCamera::AcquireFast(BITMAPINFOHEADER* dib)
{
    return m_frame.AcquireFast(dib, kLiveWaitMs, false, m_notify);
}

int CPixoramCamera::AllocImage(CLQImage* image)
{
    return CLQAcqFrameBuffer::AllocImage(image, m_width, m_height);
}

int CPixoramCamera::AcquireStill(CLQImage* image)
{
    if (!image || !m_grabber)
        return 0;
    AllocImage(image);
    return m_frame.CopyToImage(image, kStillWaitMs, true) == CLQAcqFrameBuffer::kCopied ? 1 : 0;
}

int CPixoramCamera::ApplySettings(CLQAcquisitionPixoramProperty& next)
{
    CLQAcquisitionPixoramProperty& applied = m_applied;
    if (!m_grabber) {
        applied = next;
        return 1;
    }
    if (next.m_Hue.m_nValue != applied.m_Hue.m_nValue)
        SetRange(VCDID_Hue, VCDElement_Value, next.m_Hue.m_nValue);
    if (next.m_Saturation.m_nValue != applied.m_Saturation.m_nValue)
        SetRange(VCDID_Saturation, VCDElement_Value, next.m_Saturation.m_nValue);
    if (next.m_Gamma.m_nValue != applied.m_Gamma.m_nValue)
        SetRange(VCDID_Gamma, VCDElement_Value, next.m_Gamma.m_nValue);
    if (next.m_UB.m_nValue != applied.m_UB.m_nValue) {
        SetAuto(VCDID_WhiteBalance, false);
        SetRange(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue, next.m_UB.m_nValue);
    }
    if (next.m_VR.m_nValue != applied.m_VR.m_nValue) {
        SetAuto(VCDID_WhiteBalance, false);
        SetRange(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed, next.m_VR.m_nValue);
    }
    if (next.m_Brightness.m_nValue != applied.m_Brightness.m_nValue)
        SetRange(VCDID_Brightness, VCDElement_Value, next.m_Brightness.m_nValue);

    // AutoHW and the gain's HWSupport are the wished automatic states: a new value switches automatic
    // off, and the wish switches it on again afterwards.
    CLQExposureProperty& exposure = next.m_Exposure[0];
    if (exposure.m_nExpTime != applied.m_Exposure[0].m_nExpTime) {
        SetAuto(VCDID_Exposure, false);
        SetRange(VCDID_Exposure, VCDElement_Value, exposure.m_nExpTime);
        applied.m_Exposure[0].m_nAutoHW = 0;
    }
    if (exposure.m_nAutoHW != applied.m_Exposure[0].m_nAutoHW)
        SetAuto(VCDID_Exposure, exposure.m_nAutoHW != 0);
    CLQAcquisitionRangeProperty& gain = next.m_Gain[0];
    if (gain.m_nValue != applied.m_Gain[0].m_nValue) {
        SetAuto(VCDID_Gain, false);
        SetRange(VCDID_Gain, VCDElement_Value, gain.m_nValue);
        applied.m_Gain[0].m_nHWSupport = 0;
    }
    if (gain.m_nHWSupport != applied.m_Gain[0].m_nHWSupport)
        SetAuto(VCDID_Gain, gain.m_nHWSupport != 0);

    const int index = next.m_Scan[0].m_nCenterCurrent;
    if (index == applied.m_Scan[0].m_nCenterCurrent) {
        applied = next;
        return 1;
    }
    const CStringArray& names = next.m_Scan[0].m_ScanCenterNames;
    const std::string previousFormat = m_grabber->getVideoFormat().c_str();
    const double previousFps = m_grabber->getFPS();
    bool changed = false;
    if (index >= 0 && index < names.GetSize()) {
        StopStream();
        if (!m_grabber->setVideoFormat(static_cast<const char*>(names[index]))) {
            showMessage(IDS_FORMAT_FAILED);
        } else {
            double fps = 0.0;
            if (tFPSListPtr rates = m_grabber->getAvailableFPS())
                for (double rate : *rates)
                    fps = std::max(fps, rate);
            if (m_grabber->setFPS(fps))
                changed = StartStream();
            else
                showMessage(IDS_RATE_FAILED);
        }
        if (!changed) {
            // Back to what ran before, so live mode and the applied copy stay in step with the camera.
            StopStream();
            m_grabber->setVideoFormat(previousFormat);
            m_grabber->setFPS(previousFps);
            StartStream();
        }
    }
    if (changed) {
        applied = next;
        return 1;
    }
    CLQAcquisitionScanProperty scans[2] = {applied.m_Scan[0], applied.m_Scan[1]};
    applied = next;
    applied.m_Scan[0] = scans[0];
    applied.m_Scan[1] = scans[1];
    return 0;
}

void CPixoramCamera::ReadCamera(CLQAcquisitionPixoramProperty& s)
{
    if (!m_grabber)
        return;
    s.m_strDevice = m_device;
    CLQAcquisitionScanProperty& scan = s.m_Scan[0];
    scan.m_ScanCenterNames.RemoveAll();
    if (tVidFmtListPtr formats = m_grabber->getAvailableVideoFormats())
        for (const VideoFormatItem& item : *formats)
            scan.m_ScanCenterNames.Add(CString(item.c_str()));
    scan.m_nCenterCurrent = position(scan.m_ScanCenterNames, CString(m_grabber->getVideoFormat().c_str()));
    scan.m_nCenterCount = static_cast<int>(scan.m_ScanCenterNames.GetSize());
    s.m_Scan[1] = scan;
    s.m_Hue.m_nHWSupport = 0;
    s.m_Saturation.m_nHWSupport = 0;
    readRange(FindItem(VCDID_Gamma), VCDElement_Value, s.m_Gamma);
    readRange(FindItem(VCDID_Sharpness), VCDElement_Value, s.m_Sharpness);
    readRange(FindItem(VCDID_Brightness), VCDElement_Value, s.m_Brightness);
    if (tIVCDPropertyItemPtr gain = FindItem(VCDID_Gain))
        readRange(gain, VCDElement_Value, s.m_Gain[0]);
    s.m_Gain[1] = s.m_Gain[0];
    if (tIVCDPropertyItemPtr exposure = FindItem(VCDID_Exposure)) {
        CLQAcquisitionRangeProperty range;
        readRange(exposure, VCDElement_Value, range);
        CLQExposureProperty& e = s.m_Exposure[0];
        e.m_nExpTimeMax = range.m_nMax;
        e.m_nExpTimeMin = range.m_nMin;
        e.m_nExpTime = range.m_nValue;
        // The switch's state, so settings read now keep the camera's manual or automatic exposure.
        tIVCDPropertyElementPtr autoElement = exposure->findElement(VCDElement_Auto);
        IVCDSwitchProperty* sw = autoElement ? autoElement->getSwitch() : nullptr;
        e.m_nAutoHW = sw && sw->getSwitch() ? 1 : 0;
    }
    s.m_Exposure[1] = s.m_Exposure[0];
    s.m_VerticalFlip.m_nHWSupport = m_grabber->isFlipVAvailable() ? 1 : 0;
    if (s.m_VerticalFlip.m_nHWSupport)
        s.m_VerticalFlip.m_nFlip = m_grabber->getFlipV() ? 1 : 0;
    s.m_HorizontalFlip.m_nHWSupport = m_grabber->isFlipHAvailable() ? 1 : 0;
    if (s.m_HorizontalFlip.m_nHWSupport)
        s.m_HorizontalFlip.m_nFlip = m_grabber->getFlipH() ? 1 : 0;
    if (tIVCDPropertyItemPtr wb = FindItem(VCDID_WhiteBalance)) {
        readRange(wb, VCDElement_WhiteBalanceBlue, s.m_UB);
        readRange(wb, VCDElement_WhiteBalanceRed, s.m_VR);
    } else {
        s.m_UB.m_nHWSupport = 0;
        s.m_VR.m_nHWSupport = 0;
    }
}

int CPixoramCamera::WhiteBalance()
{
    tIVCDPropertyItemPtr wb = FindItem(VCDID_WhiteBalance);
    tIVCDPropertyElementPtr onePush = wb ? wb->findElement(VCDElement_OnePush) : nullptr;
    IVCDButtonProperty* button = onePush ? onePush->getButton() : nullptr;
    if (button)
        button->push();
    if (wb) {
        readRange(wb, VCDElement_WhiteBalanceBlue, m_applied.m_UB);
        readRange(wb, VCDElement_WhiteBalanceRed, m_applied.m_VR);
    }
    if (m_updateProperty)
        m_updateProperty(&m_applied);
    return button ? 1 : 0;
}

int CPixoramCamera::AutoExposure()
{
    SetAuto(VCDID_Exposure, true);
    return 1;
}
