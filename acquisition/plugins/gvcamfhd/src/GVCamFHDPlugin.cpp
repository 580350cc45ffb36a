// The full-HD USB camera plug-in: a fixed camera with a stored stream format, four frame sizes and
// picture adjustments kept in INI files.

#include "CFilterPropDlg.h"
#include "CGVCamFHDSystem.h"

#include <capturecore/CaptureSettings.h>

using capturecore::ShowMessage;

namespace {

// Equals the initial m_interval. As long as the member holds this value, RequestedInterval looks
// the rate up in the camera's formats.
constexpr LONGLONG kRequestCameraDefault = 5;
// In units of 100 nanoseconds: 10,000,000 / 333,333 is about 30 frames a second.
constexpr LONGLONG kFallbackInterval = 333333;

} // namespace

const char* CaptureSettingsDevice() { return kFHDDeviceName; }

// The one instance is created at the first call. CaptureSystem returns the same object, so the
// settings dialog and users of the base class share one graph.
CGVCamFHDSystem& GVCamFHDSystem()
{
    static CGVCamFHDSystem system;
    return system;
}

CCaptureSystem& CaptureSystem() { return GVCamFHDSystem(); }

bool CGVCamFHDSystem::Accepts(const CString& name)
{
    return name == kFHDDeviceName || name.Find("HP Webcam HD-4110") >= 0;
}

// The key is built from the fixed device name, so a camera accepted by the other name uses the
// same stored format.
CString CGVCamFHDSystem::RegistryKey() const { return capturecore::DeviceKey("", kFHDDeviceName); }
CString CGVCamFHDSystem::PresetsFile() const { return CapturePluginFolder() + "DefaultSet.ini"; }
CString CGVCamFHDSystem::UserFile() const { return CaptureUserFolder() + "Config.ini"; }

void CGVCamFHDSystem::LoadAdjustments(CameraSettingsRecord& record) const
{
    CIniFile presets, user;
    presets.SetFileName(PresetsFile());
    user.SetFileName(UserFile());
    // Three layers, each over the one before: defaults, the "Common" section of the presets, then
    // the user's section. If "Common" sets exposure to -5 and the user's file has no such key, -5
    // replaces the default -6.
    record = CameraSettingsRecord{};
    record.Read(presets, kFHDPresetSection);
    record.Read(user, kFHDUserSection);
}

void CGVCamFHDSystem::ApplyAdjustments(const CameraSettingsRecord& record)
{
    if (LqCaptureDevice* device = m_graph.Device())
        record.Apply(*device);
}

// An interval of 5 (two million frames a second) asks for the camera's own rate at that size.
LONGLONG CGVCamFHDSystem::RequestedInterval(int width, int height)
{
    // An interval already known, from the registry or from an earlier connection, is requested as
    // it stands, whatever the size.
    if (m_interval != kRequestCameraDefault)
        return m_interval;
    LqCaptureDevice* device = m_graph.Device();
    if (!device)
        return kFallbackInterval;
    // The first format with the same size and subtype and a positive interval wins; without one
    // the fallback applies.
    for (const LqMediaFormat& format : device->GetFormats())
        if (format.width == width && format.height == height && IsEqualGUID(format.subtype, m_subtype) &&
            format.interval > 0)
            return format.interval;
    return kFallbackInterval;
}

void CGVCamFHDSystem::StoreFormat()
{
    const CString key = RegistryKey();
    // Stores the size the graph now reports, not the one requested, so this has to run after
    // Connect.
    capturecore::WriteDimension(key, m_graph.Core().GetWidth(), m_graph.Core().GetHeight());
    capturecore::WriteBinary(key, "SubType", &m_subtype, sizeof m_subtype);
    capturecore::WriteBinary(key, "FPS", &m_interval, sizeof m_interval);
}

// Returns 1 only when the camera is running. The order matters: bind, set the format, render,
// connect, store what connected, adjust, run.
int CGVCamFHDSystem::Build(bool first, int width, int height)
{
    if (first) {
        if (!CaptureDevicePresent(Accepts) || !m_graph.Bind(Accepts)) {
            ShowMessage(CaptureNoDeviceText());
            return 0;
        }
        m_graph.m_deviceName = kFHDDeviceName;
        m_subtype = lqcapture::kSubtypeYUY2;
        m_interval = kRequestCameraDefault;
        width = height = 0;
        // Without a stored size both dimensions stay 0 and no format is applied further down.
        // Subtype and interval are looked up only together with a size.
        if (capturecore::ReadDimension(RegistryKey(), width, height)) {
            if (!capturecore::ReadBinary(RegistryKey(), "SubType", &m_subtype, sizeof m_subtype))
                m_subtype = lqcapture::kSubtypeYUY2;
            if (!capturecore::ReadBinary(RegistryKey(), "FPS", &m_interval, sizeof m_interval) ||
                m_interval <= 0)
                m_interval = kRequestCameraDefault;
        }
    }
    // A size change gets here without the binding step above, so there may be no device.
    LqCaptureDevice* device = m_graph.Device();
    if (!device)
        return 0;
    if (width > 0 && height > 0)
        m_graph.ApplyFormat(width, height, m_subtype, RequestedInterval(width, height));
    using namespace lqcapture;
    if (!LqSucceeded(m_graph.Render({{kPinCategoryPreview, kMediaTypeVideo},
                                     {kPinCategoryCapture, kMediaTypeVideo},
                                     {kPinCategoryCapture, kMediaTypeInterleaved}}))) {
        ShowMessage("Error: You cannot use DirectShow rendering");
        return 0;
    }
    if (!LqSucceeded(m_graph.Connect()))
        return 0;
    // What connected is what the next open asks for.
    LqMediaFormat connected;
    // This replaces the 5 with the real interval, so later size changes in the same session
    // request that interval.
    if (LqSucceeded(device->GetFormat(connected)) && connected.interval > 0)
        m_interval = connected.interval;
    StoreFormat();
    // Applied before Run, so the stream starts with the user's adjustments.
    LoadAdjustments(m_adjustments);
    ApplyAdjustments(m_adjustments);
    if (!LqSucceeded(m_graph.Run())) {
        ShowMessage("Error: Unknown error for playing the camera");
        return 0;
    }
    return 1;
}

void CGVCamFHDSystem::FrameSizeChange(int number)
{
    // Clears what the previous build put behind the device. The device itself stays bound, as
    // Build with `first` false does not bind again.
    m_graph.RemoveDownstream();
    const FHDFrameSize size = FHDFrameSizeByNumber(number);
    Build(false, size.width, size.height);
    // Sent whatever Build returned.
    Notify();
}

int ACQ_Check() { return CaptureDevicePresent(CGVCamFHDSystem::Accepts) ? 1 : 0; }

int ACQ_Setup4WDM()
{
    // Declared before the dialog, so it is destroyed after it and covers its whole life.
    CPluginResources resources;
    CFilterPropDlg dialog(GVCamFHDSystem());
    dialog.DoModal();
    // The answer is 1 for Cancel as well as for OK.
    return 1;
}
