#include "CCameraSystem.h"

#include "BxFrames.h"
#include "CBxCamera.h"
#include "CBxInterface.h"
#include "CFxCamera.h"
#include "TdiBuild.h"
#include "TdiPixelCopy.h"

#include <lqcam1394/FxLib.h>
#include <lqcardgrabber/BxLib.h>

#include <lqip/CLQIPGeometry.h>
#include <lqsimframe/LqSimClock.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>
#include <lqdata/LQImageFormat.h>

#include <lqbase/CLQDIBHelper.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/MessageBox.h>
#include <win32/Thread.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// More cameras or cards than a system can hold are not taken from a library's answer.
constexpr DWORD kMaxCameras = 64;
constexpr int kMaxCards = 16;
constexpr double kNominalPeriodMs = 1000.0 / 30;

long long NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int Stride24(int width) { return LQF_GetStride(width, 24, 32); }

} // namespace

CCameraSystem& CCameraSystem::Instance()
{
    static CCameraSystem system;
    return system;
}

CCameraSystem::~CCameraSystem() { ReleaseCameras(); }

CCameraBase* CCameraSystem::GetCamera(int index) const
{
    return index >= 0 && index < static_cast<int>(m_cameras.size()) ? m_cameras[index].get() : nullptr;
}

CFxCamera* CCameraSystem::CurrentFx() const { return dynamic_cast<CFxCamera*>(GetCamera(m_current)); }

void CCameraSystem::Notify()
{
    if (!m_still && m_notify)
        m_notify();
}

template <class F> void CCameraSystem::Send(F&& change)
{
    if (m_still) {
        change();
        return;
    }
    CSingleLock lock(m_grabLock, TRUE);
    change();
}

int CCameraSystem::Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock)
{
    m_instance = instance;
    m_window = window;
    m_grabLock = grabLock;
    if (!Open())
        return 0;
    m_mode = 2;
    return 1;
}

int CCameraSystem::Release()
{
    // The library's exports taken by number in the design, here by name.
    m_fx.Call<FxDefineImageNotificationEventFn>("FX_DefineImageNotificationEvent", LONG{0}, HANDLE{nullptr});
    m_fx.Call<FxHandleFn>("FX_DefinePnpNotificationEvent", HANDLE{nullptr});
    m_fx.Call<FxVoidFn>("FX_DeInitLibrary");
    // The cameras go now rather than at the next opening, so no thread of the plug-in outlives it.
    ReleaseCameras();
    m_instance = nullptr;
    m_window = nullptr;
    m_mode = 0;
    return 1;
}

void CCameraSystem::ReleaseCameras()
{
    for (auto& ifc : m_interfaces)
        ifc->GetThread().Stop();
    m_cameras.clear();
    m_records.clear();
    m_interfaces.clear();
    if (m_fx.IsLoaded()) {
        m_fx.Call<FxHandleFn>("FX_DefineResetNotificationEvent", HANDLE{nullptr});
        m_fx.Call<FxHandleFn>("FX_DefinePnpNotificationEvent", HANDLE{nullptr});
        m_fx.Call<FxVoidFn>("FX_DeInitLibrary");
    }
    m_fx.Free();
    m_bx.Free();
    m_cardCameras = m_fireWireCameras = 0;
    m_current = -1;
    m_width = m_height = m_depth = 0;
    CSingleLock lock(&m_frameLock, TRUE);
    m_frame.clear();
    m_frame.shrink_to_fit();
}

int CCameraSystem::Open()
{
    ReleaseCameras();
    const CString folder = LQF_TdiPluginFolder();
    const CString settingsFile = folder + kBuild.settingsFile;

    m_bx.Load(folder, "BxLib.so");
    m_bx.Call<BxVoidFn>("BX_InitCamSys");
    DWORD cardCameras = 0;
    const BxCamSysRecord* table = nullptr;
    m_bx.Call<BxEnumerateCamSystemFn>("BX_EnumerateCamSystem", &cardCameras, &table);
    std::vector<BxCamSysRecord> records;
    if (table)
        records.assign(table, table + std::min(cardCameras, kMaxCameras));

    m_fx.Load(folder, "FxLib.so");
    m_fx.Call<FxVoidFn>("FX_DeleteLabelInfo");
    m_fx.Call<FxVoidFn>("FX_InitLibrary");
    DWORD fireWire = 0;
    m_fx.Call<FxEnumerateDevicesFn>("FX_EnumerateDevices", &fireWire);
    fireWire = std::min(fireWire, kMaxCameras);

    BYTE pci[BX_PCI_BUFFER_BYTES] = {};
    const int cards = std::min(
        m_bx.Call<BxEnumeratePciDevicesFn>("BX_EnumeratePciDevices", static_cast<void*>(pci)), kMaxCards);
    if (cards <= 0)
        records.clear();
    for (const BxCamSysRecord& r : records)
        if (r.interfaceNumber >= static_cast<DWORD>(cards)) {
            records.clear();
            fireWire = 0;
            break;
        }
    m_cardCameras = static_cast<int>(records.size());
    for (int i = 0; i < cards && !records.empty(); ++i)
        m_interfaces.push_back(std::make_unique<CBxInterface>(m_bx, i, m_cameras, m_cardCameras));

    std::vector<CString> names;
    for (const BxCamSysRecord& r : records)
        names.push_back(
            CString(std::string(r.systemName, strnlen(r.systemName, sizeof(r.systemName))).c_str()));
    m_records.resize(records.size());
    LQF_ReadCameraSections(settingsFile.GetString(), names, m_records);
    const LQMemoryMode memory = LQF_ReadMemoryScanMode(settingsFile.GetString());
    const CString logFolder = folder + "Protocol/";
    for (std::size_t i = 0; i < records.size(); ++i) {
        CBxInterface* ifc = m_interfaces[records[i].interfaceNumber].get();
        m_cameras.push_back(
            std::make_unique<CBxCamera>(m_bx, static_cast<int>(i), records[i], ifc, m_records[i], logFolder));
        ifc->m_recordMode = memory.mode;
        ifc->m_recordParameter = memory.parameter;
    }
    for (DWORD i = 0; i < fireWire; ++i) {
        FxDeviceInfo info{};
        info.size = sizeof(info);
        if (!m_fx.Call<FxDeviceInfoFn>("FX_DeviceInfo", i, &info))
            info.label = -1;
        m_cameras.push_back(std::make_unique<CFxCamera>(m_fx, m_cardCameras + static_cast<int>(i), info));
        m_records.emplace_back();
    }
    m_fireWireCameras = static_cast<int>(fireWire);

    if (m_cameras.empty()) {
        AfxMessageBox("No 1394 was found", MB_OK);
        return 0;
    }
    for (std::size_t i = 0; i < m_cameras.size(); ++i) {
        CCameraBase& camera = *m_cameras[i];
        const int s = static_cast<int>(i);
        CString message;
        int opened = 0;
        if (camera.GetKind() == LQCAMERA_INTERFACE_CARD) {
            opened = camera.Open(s, message, s);
            if (!opened && !message.IsEmpty())
                AfxMessageBox(message.GetString(), MB_OK);
        } else {
            opened = camera.Open(s - m_cardCameras, message, s);
            if (!opened) {
                CString second;
                opened = camera.Open(s, second, s);
                if (!message.IsEmpty())
                    AfxMessageBox(message.GetString(), MB_OK);
                if (!opened) {
                    AfxMessageBox("This camera is aleady use, Please restart other program or your computer",
                                  MB_OK);
                    return 0;
                }
            }
        }
        if (opened && camera.IsColor())
            camera.SetColorFile("");
    }
    for (std::size_t i = 0; i < m_interfaces.size(); ++i) {
        CBxInterface& ifc = *m_interfaces[i];
        if (!ifc.GetCurrentCamera())
            continue;
        DWORD count = 6, size = 2097152;
        switch (ifc.m_recordMode) {
        case BX_MODE_VIRTMEM:
            count = 4;
            size = 4194304;
            break;
        case BX_MODE_VLOOPMEM:
            count = 8;
            size = 4194304;
            break;
        case BX_MODE_SLOOPMEM:
            count = ifc.m_recordParameter;
            size = 1572864;
            break;
        default:
            break;
        }
        const int result = ifc.SetMemoryMode(ifc.m_recordMode, count, size);
        if (result < 1) {
            CString text;
            text.Format("Ifc::%02d : %d - %s", static_cast<int>(i), -result, LQF_BxErrorText(result));
            AfxMessageBox(text.GetString(), MB_OK);
        }
    }
    m_current = 0;
    ApplyCaptureMode(0);
    return 1;
}

void CCameraSystem::ResizeFrameBuffer()
{
    m_frame.assign(static_cast<std::size_t>(Stride24(m_width)) * m_height, 0);
}

void CCameraSystem::SelectFormat(CFxCamera& camera, DWORD format, DWORD width, DWORD height)
{
    {
        CSingleLock lock(&m_frameLock, TRUE);
        if (camera.SetImageFormat(format) && width >= 1 && height >= 1 && width <= 16384 && height <= 16384) {
            m_width = static_cast<int>(width);
            m_height = static_cast<int>(height);
            ResizeFrameBuffer();
        }
    }
    SetImageCode(m_applied.m_ColorMode.m_nGray);
    Notify();
}

void CCameraSystem::SetFrameFormat(int binning, int speedQuality)
{
    CFxCamera* camera = CurrentFx();
    if (!camera)
        return;
    const int code = binning == 1 ? 2 : binning == 2 ? 3 : 1;
    const DWORD format = static_cast<DWORD>(speedQuality == 0 ? 2 * code - 2 : 2 * code - 1);
    DWORD width = 0, height = 0;
    if (format < camera->m_formats.size()) {
        width = camera->m_formats[format].width;
        height = camera->m_formats[format].height;
    }
    SelectFormat(*camera, format, width, height);
}

void CCameraSystem::SetFrameFormatByCenter(int center)
{
    CFxCamera* camera = CurrentFx();
    if (!camera)
        return;
    static constexpr int kWidths[] = {640, 800, 1024, 1280};
    const int width = center >= 0 && center < 4 ? kWidths[center] : center;
    for (const FxFormatEntry& entry : camera->m_formats)
        if (static_cast<int>(entry.width) == width) {
            SelectFormat(*camera, entry.format, entry.width, entry.height);
            return;
        }
}

void CCameraSystem::SetFormatOfMode(int mode)
{
    if (kBuild.formatByCenter)
        SetFrameFormatByCenter(m_applied.m_Scan[mode].m_nCenterCurrent);
    else
        SetFrameFormat(m_applied.m_Binning[mode].m_nCurrent, m_applied.m_SpeedQuality.m_nSpeedQuality);
}

void CCameraSystem::SetImageCode(int gray)
{
    CFxCamera* camera = CurrentFx();
    if (!camera)
        return;
    const std::size_t index = gray == 0 ? 0 : 1;
    if (index >= camera->m_codes.size())
        return;
    const FxCodeEntry code = camera->m_codes[index];
    camera->SetImageCode(code);
    m_depth = static_cast<int>(code.value[2] * code.value[3]);
    Notify();
}

void CCameraSystem::SendWhiteBalance(float red, float green, float blue)
{
    CCameraBase* camera = GetCamera(m_current);
    if (!camera)
        return;
    camera->m_wbRed = red;
    camera->m_wbGreen = green;
    camera->m_wbBlue = blue;
    camera->ApplyWhiteBalance();
}

int CCameraSystem::ApplySettings(CLQAcquisition1394Property& next, int index)
{
    if (index != m_current)
        m_current = index >= 0 && index < GetCameraCount() ? index : 0;
    CCameraBase* camera = GetCamera(m_current);
    CLQAcquisition1394Property& a = m_applied;
    if (camera) {
        if (next.m_Gamma.m_nValue != a.m_Gamma.m_nValue)
            Send([&] { camera->SetGamma(next.m_Gamma.m_nValue * 0.1f); });
        if (next.m_VerticalFlip.m_nFlip != a.m_VerticalFlip.m_nFlip)
            Send([&] { camera->m_flipV = next.m_VerticalFlip.m_nFlip; });
        if (next.m_HorizontalFlip.m_nFlip != a.m_HorizontalFlip.m_nFlip)
            camera->m_flipH = next.m_HorizontalFlip.m_nFlip;
        if (next.m_Exposure[0].m_nExpTime != a.m_Exposure[0].m_nExpTime)
            Send([&] { camera->SetExposure(next.m_Exposure[0].m_nExpTime); });
        if (next.m_Gain[0].m_nValue != a.m_Gain[0].m_nValue)
            Send([&] { camera->SetGain(static_cast<double>(next.m_Gain[0].m_nValue)); });
        if (next.m_Offset[0].m_nValue != a.m_Offset[0].m_nValue)
            Send([&] { camera->SetOffset(next.m_Offset[0].m_nValue); });
        if (kBuild.formatByCenter) {
            if (next.m_Scan[0].m_nCenterCurrent != a.m_Scan[0].m_nCenterCurrent)
                Send([&] { SetFrameFormatByCenter(next.m_Scan[0].m_nCenterCurrent); });
        } else {
            if (next.m_Binning[0].m_nCurrent != a.m_Binning[0].m_nCurrent)
                Send([&] { SetFrameFormat(next.m_Binning[0].m_nCurrent, a.m_SpeedQuality.m_nSpeedQuality); });
            if (next.m_SpeedQuality.m_nSpeedQuality != a.m_SpeedQuality.m_nSpeedQuality) {
                a.m_SpeedQuality.m_nSpeedQuality = next.m_SpeedQuality.m_nSpeedQuality;
                Send([&] {
                    SetFrameFormat(next.m_Binning[0].m_nCurrent, next.m_SpeedQuality.m_nSpeedQuality);
                });
            }
        }
        if (next.m_fWBR.m_fValue != a.m_fWBR.m_fValue || next.m_fWBG.m_fValue != a.m_fWBG.m_fValue ||
            next.m_fWBB.m_fValue != a.m_fWBB.m_fValue) {
            a.m_fWBR.m_fValue = next.m_fWBR.m_fValue;
            a.m_fWBG.m_fValue = next.m_fWBG.m_fValue;
            a.m_fWBB.m_fValue = next.m_fWBB.m_fValue;
            LqSimClock::Sleep(kBuild.whiteBalancePauseMs);
            Send([&] { SendWhiteBalance(next.m_fWBR.m_fValue, next.m_fWBG.m_fValue, next.m_fWBB.m_fValue); });
        }
    }
    static_cast<CLQAcquisitionDeviceProperty&>(m_applied) = next;
    return 1;
}

void CCameraSystem::ApplyCaptureMode(int mode)
{
    CCameraBase* camera = GetCamera(m_current);
    if (!camera)
        return;
    m_still = mode == 1 ? 1 : 0;
    const CLQAcquisition1394Property& a = m_applied;
    Send([&] { camera->SetOffset(a.m_Offset[mode].m_nValue); });
    Send([&] { camera->SetGain(static_cast<double>(a.m_Gain[mode].m_nValue)); });
    Send([&] { camera->SetExposure(a.m_Exposure[mode].m_nExpTime); });
    Send([&] { camera->SetGamma(a.m_Gamma.m_nValue * 0.1f); });
    Send([&] { SetImageCode(a.m_ColorMode.m_nGray); });
    camera->m_flipV = a.m_VerticalFlip.m_nFlip;
    camera->m_flipH = a.m_HorizontalFlip.m_nFlip;
    Send([&] { SetFormatOfMode(mode); });
    Send([&] { SendWhiteBalance(a.m_fWBR.m_fValue, a.m_fWBG.m_fValue, a.m_fWBB.m_fValue); });
    m_still = 0;
}

int CCameraSystem::ReadFrame(CFxCamera& camera, DWORD extraFlags)
{
    const double periodMs = std::max(m_framePeriodMs, kNominalPeriodMs);
    const auto waitMs = static_cast<DWORD>(std::min(2 * periodMs, static_cast<double>(kMaxFrameWaitMs)));
    if (WaitForSingleObject(camera.m_imageEvent, waitMs) != WAIT_OBJECT_0 || m_frame.empty())
        return 0;
    DWORD width = 0, height = 0;
    if (!camera.ReadFrame(m_frame.data(), static_cast<DWORD>(m_frame.size()), extraFlags, width, height) ||
        width != static_cast<DWORD>(m_width) || height != static_cast<DWORD>(m_height))
        return 0;
    const long long now = NowUs();
    if (m_lastFrameUs > 0) {
        const double interval =
            std::min((now - m_lastFrameUs) / 1000.0, static_cast<double>(kMaxFrameWaitMs));
        m_framePeriodMs = 0.8 * m_framePeriodMs + 0.2 * interval;
    }
    m_lastFrameUs = now;
    return 1;
}

int CCameraSystem::AcquireFast(BITMAPINFOHEADER* dib)
{
    CFxCamera* camera = CurrentFx();
    if (!camera || !dib)
        return 0;
    CSingleLock lock(&m_frameLock, TRUE);
    // Only a 32-bit DIB of the frame size is written: any other asks the client to allocate again.
    if (m_width == 0 || dib->biWidth != m_width || std::labs(dib->biHeight) != m_height ||
        dib->biBitCount != 32) {
        lock.Unlock();
        if (m_notify)
            m_notify();
        return 0;
    }
    if (!ReadFrame(*camera, kBuild.liveBit3 ? FX_REQ_BIT3 : 0))
        return 0;
    BYTE* pixels = CLQDIBHelper::DibPtr(dib);
    const std::size_t stride = static_cast<std::size_t>(Stride24(m_width));
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        const BYTE* from = m_frame.data() + stride * y;
        BYTE* to = pixels + row * y;
        if (kBuild.fourByteCopy)
            tdi::CopyRowFourBytes(from, to, static_cast<std::size_t>(m_width));
        else
            tdi::CopyRowKeepFourth(from, to, static_cast<std::size_t>(m_width));
    }
    return 1;
}

int CCameraSystem::AllocImage(CLQImage* image)
{
    if (!image)
        return 0;
    image->Remove();
    if (m_width > 0 && m_height > 0)
        image->Create(m_depth == 8 ? LQCM_GRAY8 : LQCM_RGBA8, m_width, m_height, 1);
    return 1;
}

int CCameraSystem::AcquireStill(CLQImage* image)
{
    if (!image)
        return 0;
    const int current = m_applied.m_CaptureSize.m_nCurrent;
    if (current < 0 || current >= m_applied.m_CaptureSize.m_Captures.GetSize())
        return 0;
    const float ratio = m_applied.m_CaptureSize.m_Captures[current].m_fRatio;
    CFxCamera* camera = CurrentFx();
    if (!camera)
        return 0;
    ApplyCaptureMode(1);
    CLQImage frame;
    bool read = false;
    if (m_width > 0 && m_height > 0 &&
        frame.Create(m_depth == 8 ? LQCM_GRAY8 : LQCM_RGBA8, m_width, m_height, 1)) {
        CSingleLock lock(&m_frameLock, TRUE);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStillReadMs);
        while (!read && std::chrono::steady_clock::now() < deadline)
            read = ReadFrame(*camera, FX_REQ_BIT3) != 0;
        const std::size_t stride = static_cast<std::size_t>(Stride24(m_width));
        // The frame's rows run bottom first; image line 0 is its top row.
        for (int y = 0; read && y < m_height; ++y) {
            const BYTE* from = m_frame.data() + stride * (m_height - 1 - y);
            BYTE* to = frame.GetLine(y);
            if (frame.GetByteCount() == 1)
                for (int x = 0; x < m_width; ++x)
                    to[x] = from[3 * x];
            else
                tdi::CopyRowFourBytes(from, to, static_cast<std::size_t>(m_width));
        }
    }
    ApplyCaptureMode(0);
    if (!read)
        return 0;
    image->Remove();
    if (ratio == 1.0f) {
        *image = frame;
        return 1;
    }
    CLQIPGeometry geometry(image, &frame);
    return geometry.Resize(static_cast<double>(ratio), static_cast<LQIPInterpolation>(1)) ? 1 : 0;
}

int CCameraSystem::WhiteBalance(int left, int top, int right, int bottom)
{
    CSingleLock lock(m_grabLock, TRUE);
    CCameraBase* camera = GetCamera(m_current);
    if (!camera)
        return 1;
    camera->WhiteBalance(left, top, right, bottom);
    m_applied.m_fWBR.m_fValue = static_cast<float>(camera->m_wbRed);
    m_applied.m_fWBG.m_fValue = static_cast<float>(camera->m_wbGreen);
    m_applied.m_fWBB.m_fValue = static_cast<float>(camera->m_wbBlue);
    if (m_updateProperty)
        m_updateProperty(&m_applied);
    return 1;
}
