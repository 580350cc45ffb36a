// The USB camera plug-in of a camera fixed by its name, its driver package prepared before the first
// graph, every frame mirrored left to right. Built once per camera model (GVCamUsbModel.h).

#include "CGVCamUsbSystem.h"
#include "CUISelectDeviceDlg.h"
#include "GVCamUsbModel.h"

#include <capturecore/CDriverPackage.h>
#include <capturecore/CaptureSettings.h>

#include <sys/utsname.h>

#include <cstring>

using capturecore::ShowMessage;

namespace {

constexpr int kEnablerTimeoutMs = 30000;
constexpr int kInitFrameAttempts = 2;
constexpr const char* kReinstall = "Please Re-Install device driver.";

CDriverPackage driverPackage() { return CDriverPackage(CapturePluginFolder() + kGVCamModel.package); }

// The enabler of the machine's word size: the package ships one per processor family.
const char* enablerName()
{
    utsname machine{};
    const bool wide = uname(&machine) == 0 && (std::strstr(machine.machine, "64") != nullptr);
    return wide ? "DeviceEnablerx64" : "DeviceEnablerx86";
}

bool accepted(const CString& name) { return kGVCamModel.Accepts(name); }

HRESULT render(CCaptureGraph& graph)
{
    using namespace lqcapture;
    LqCaptureDevice* device = graph.Device();
    if (!device)
        return E_FAIL;
    if (kGVCamModel.renderOrder == GVCamRenderOrder::PreviewFirst) {
        if (LqSucceeded(device->Render(kPinCategoryPreview, kMediaTypeVideo))) {
            const HRESULT second = device->RenderNull(kPinCategoryCapture, kMediaTypeVideo);
            if (!LqSucceeded(second))
                graph.RemoveDownstream();
            return second;
        }
        return graph.Render(
            {{kPinCategoryCapture, kMediaTypeInterleaved}, {kPinCategoryCapture, kMediaTypeVideo}});
    }
    return graph.Render({{kPinCategoryCapture, kMediaTypeInterleaved},
                         {kPinCategoryCapture, kMediaTypeVideo},
                         {kPinCategoryPreview, kMediaTypeVideo}});
}

} // namespace

const char* CaptureSettingsDevice() { return kGVCamModel.settingsDevice; }

CGVCamUsbSystem& GVCamUsbSystem()
{
    static CGVCamUsbSystem system;
    return system;
}

CCaptureSystem& CaptureSystem() { return GVCamUsbSystem(); }

CString CGVCamUsbSystem::DimensionKey() const { return capturecore::DeviceKey("", m_graph.m_deviceName); }

int CGVCamUsbSystem::Check() const { return CaptureDevicePresent(accepted) ? 1 : 0; }

int CGVCamUsbSystem::Build(bool first)
{
    if (first) {
        // No package, no steps: the camera then needs no preparation on this machine.
        const CDriverPackage package = driverPackage();
        if (kGVCamModel.hardwareId && package.Exists() &&
            !package.RunEnabler(enablerName(), kGVCamModel.hardwareId, kEnablerTimeoutMs)) {
            ShowMessage(kReinstall, true);
            return 0;
        }
        if (!CaptureDevicePresent(accepted)) {
            ShowMessage(CaptureNoDeviceText());
            return 0;
        }
        if (!m_graph.Bind(accepted)) {
            ShowMessage(CaptureNoDeviceText());
            return 0;
        }
        int width = 0, height = 0;
        if (capturecore::ReadDimension(DimensionKey(), width, height))
            m_graph.ApplyFormat(width, height);
    }
    if (!m_graph.Device())
        return 0;
    if (!LqSucceeded(render(m_graph))) {
        ShowMessage("Error: You cannot use DirectShow rendering");
        return 0;
    }
    if (!LqSucceeded(m_graph.Connect()))
        return 0;
    capturecore::WriteDimension(DimensionKey(), m_graph.Core().GetWidth(), m_graph.Core().GetHeight());
    if (!LqSucceeded(m_graph.Run())) {
        ShowMessage("Error: Unknown error for playing the camera");
        return 0;
    }
    return 1;
}

void CGVCamUsbSystem::StopAndDisconnect() { m_graph.RemoveDownstream(); }

int CGVCamUsbSystem::Open()
{
    m_graph.m_deviceName = kGVCamModel.deviceName;
    const CDriverPackage package = driverPackage();
    if (package.Exists())
        package.CheckValidFrame(kGVCamModel.initFrameLibrary, kInitFrameAttempts);
    return Build(true);
}

int CGVCamUsbSystem::RunDialog()
{
    CUISelectDeviceDlg dialog(*this);
    if (dialog.DoModal() == IDOK)
        return 1;
    StopAndDisconnect();
    Build(false);
    return 0;
}

int ACQ_Check() { return GVCamUsbSystem().Check(); }

int ACQ_Setup4WDM()
{
    CPluginResources resources;
    return GVCamUsbSystem().RunDialog();
}
