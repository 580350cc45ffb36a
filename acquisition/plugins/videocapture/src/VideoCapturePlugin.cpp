// The video-capture camera plug-in: any video input device, chosen by name in its own dialog.

#include "CUISelectDeviceDlg.h"
#include "CVideoCaptureSystem.h"

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <mfcwnd/MessageBox.h>

using capturecore::ShowGraphError;

namespace {

const CaptureRenderTry kRenderTries[] = {
    {lqcapture::kPinCategoryPreview, lqcapture::kMediaTypeInterleaved},
    {lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo},
    {lqcapture::kPinCategoryPreview, lqcapture::kMediaTypeVideo},
};

// The same key that the device dialog writes after its format pages close, so a size picked there
// is found again here.
CString dimensionKey(const CString& name) { return capturecore::DeviceKey("WdmResolution\\", name); }

} // namespace

const char* CaptureSettingsDevice() { return "WDM(Window Driver Model)"; }

CVideoCaptureSystem& VideoCaptureSystem()
{
    static CVideoCaptureSystem system;
    return system;
}

CCaptureSystem& CaptureSystem() { return VideoCaptureSystem(); }

CString CVideoCaptureSystem::ConfigPath() const { return CaptureUserFolder() + "WDM.cfg"; }

bool CVideoCaptureSystem::WriteConfig()
{
    m_wdm.deviceName = m_graph.m_deviceName;
    return capturecore::WriteWdmConfig(ConfigPath(), m_wdm);
}

// Build runs this before each bind, so it also has to work with no device bound. The buffer is
// freed after the device is released; the other way round, a device still delivering could write
// into freed memory.
void CVideoCaptureSystem::Release()
{
    m_graph.Core().ClearNewFrame();
    m_graph.ReleaseDevice();
    m_graph.Core().FreeBuffer();
    m_stillBranch = false;
}

int CVideoCaptureSystem::Build(const CString& name)
{
    Release();
    if (!m_graph.Bind([&](const CString& candidate) { return candidate.CompareNoCase(name) == 0; })) {
        ShowGraphError("No video capture device was detected on your system.");
        return 0;
    }
    return Complete();
}

int CVideoCaptureSystem::Complete()
{
    LqCaptureDevice* device = m_graph.Device();
    if (!device)
        return 0;
    // The stored size is applied once per Open; after that a format picked in the dialog stays.
    // When nothing is stored for this device the flag stays false and the next Complete looks
    // again.
    if (!m_sizeApplied) {
        int width = 0, height = 0;
        if (capturecore::ReadDimension(dimensionKey(m_graph.m_deviceName), width, height)) {
            m_graph.ApplyFormat(width, height);
            m_sizeApplied = true;
        }
    }
    int which = -1;
    const HRESULT hr = m_graph.Render({std::begin(kRenderTries), std::end(kRenderTries)}, &which);
    // Any value but 0 passes, the initial -1 included; the still branch also needs a second output
    // pin.
    if (which != 0 && device->GetOutputPinCount() > 1)
        m_stillBranch = LqSucceeded(device->ConnectStill([](const BYTE* data, long) {
            // The still function is looked up at each picture, so one registered after the graph
            // was built is called too. It is handed no pixels.
            if (data)
                if (LQAcqCallback still = LQF_GetAcquisitionManager().GetCaptureStillFunction())
                    still();
        }));
    if (!LqSucceeded(hr)) {
        ShowGraphError("Can't build the graph");
        return 0;
    }
    if (!LqSucceeded(m_graph.Connect())) {
        ShowGraphError("Could not read the connected media type");
        return 0;
    }
    if (!LqSucceeded(m_graph.Run())) {
        ShowGraphError("Could not run graph");
        return 0;
    }
    m_graph.Core().SetReady(true);
    return 1;
}

int CVideoCaptureSystem::RunDeviceDialog()
{
    CUISelectDeviceDlg dialog(*this);
    const INT_PTR result = dialog.DoModal();
    // The dialog switches devices while it is open, so a Cancel after a switch has to rebuild the
    // graph here.
    if (result != IDOK && dialog.m_deviceName != m_graph.m_deviceName) {
        Release();
        if (Build(m_graph.m_deviceName)) {
            m_graph.Core().SetReady(false);
            Notify();
            m_graph.Core().SetReady(true);
            WriteConfig();
            return 0;
        }
    }
    // DoModal gives neither value when the dialog could not be shown, and the device name is then
    // left alone.
    if (result != IDOK && result != IDCANCEL)
        return 0;
    m_graph.m_deviceName = dialog.m_deviceName;
    WriteConfig();
    return 1;
}

int CVideoCaptureSystem::Open()
{
    m_sizeApplied = false;
    std::vector<CString> names;
    if (LqEnumerateVideoInputs(names) != S_OK) {
        AfxMessageBox("Sorry, you have no video capture hardware");
        CString text;
        text.LoadString(1001);
        AfxMessageBox(text);
        return 0;
    }
    m_wdm = {};
    // Set before the file is read, so the first device stays the choice when reading leaves the
    // name alone.
    m_wdm.deviceName = names.front();
    capturecore::ReadWdmConfig(ConfigPath(), m_wdm);
    m_graph.m_deviceName = m_wdm.deviceName;
    bool present = false;
    for (const CString& name : names)
        present = present || (!m_wdm.deviceName.IsEmpty() && name == m_wdm.deviceName);
    // The dialog opens only when the configured name is empty or not listed exactly as written,
    // and its result 0 ends Open.
    if (!present && !RunDeviceDialog())
        return 0;
    if (!Build(m_graph.m_deviceName))
        return 0;
    WriteConfig();
    return 1;
}

int ACQ_Check() { return 0; }

int ACQ_Setup4WDM()
{
    CPluginResources resources;
    return VideoCaptureSystem().RunDeviceDialog();
}
