// The video-capture camera plug-in: any video input device, chosen by name in its own dialog.

#include "CUISelectDeviceDlg.h"
#include "CVideoCaptureSystem.h"

#include <capturecore/CDriverPackage.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/MessageBox.h>
#include <win32/ModuleName.h>

using capturecore::ShowGraphError;

namespace {

const CaptureRenderTry kRenderTries[] = {
    {lqcapture::kPinCategoryPreview, lqcapture::kMediaTypeInterleaved},
    {lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo},
    {lqcapture::kPinCategoryPreview, lqcapture::kMediaTypeVideo},
};

CString dimensionKey(const CString& name) { return capturecore::DeviceKey("WdmResolution\\", name); }

} // namespace

int CLQAcquisitionVideoCaptureProperty::SetDeviceDefault()
{
    CLQAcquisitionDeviceProperty::SetDeviceDefault();
    m_nHWType = LQACQ_HW_VIDEOCAPTURE;
    m_strDevice = "WDM(Window Driver Model)";
    return 1;
}

CPluginResources::CPluginResources()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    m_previous = state->m_hCurrentResourceHandle;
    state->m_hCurrentResourceHandle =
        GetModuleHandleFromAddress(reinterpret_cast<const void*>(&VideoCaptureSystem));
}

CPluginResources::~CPluginResources() { AfxGetModuleState()->m_hCurrentResourceHandle = m_previous; }

CVideoCaptureSystem& VideoCaptureSystem()
{
    static CVideoCaptureSystem system;
    return system;
}

CVideoCaptureSystem::CVideoCaptureSystem() = default;

CString CVideoCaptureSystem::ConfigPath() const
{
    // The plug-in's folder belongs to the installation: the file lives with the user's documents.
    CString folder;
    if (LQF_GetProductManager().IsGlobalAppInfoSet() && !LQF_GetGlobalAppInfo().GetDocumentPath().IsEmpty())
        folder = LQF_GetGlobalAppInfo().GetAcquisitionPath(1);
    else
        folder = PluginFolder(reinterpret_cast<const void*>(&VideoCaptureSystem));
    return folder + "WDM.cfg";
}

bool CVideoCaptureSystem::WriteConfig()
{
    m_wdm.deviceName = m_graph.m_deviceName;
    return capturecore::WriteWdmConfig(ConfigPath(), m_wdm);
}

void CVideoCaptureSystem::Notify()
{
    if (m_notify)
        m_notify();
}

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
    if (!m_sizeApplied) {
        int width = 0, height = 0;
        if (capturecore::ReadDimension(dimensionKey(m_graph.m_deviceName), width, height)) {
            m_graph.ApplyFormat(width, height);
            m_sizeApplied = true;
        }
    }
    int which = -1;
    const HRESULT hr = m_graph.Render({std::begin(kRenderTries), std::end(kRenderTries)}, &which);
    if (which != 0 && device->GetOutputPinCount() > 1)
        m_stillBranch = LqSucceeded(device->ConnectStill([](const BYTE* data, long) {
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
    m_wdm.deviceName = names.front();
    capturecore::ReadWdmConfig(ConfigPath(), m_wdm);
    m_graph.m_deviceName = m_wdm.deviceName;
    bool present = false;
    for (const CString& name : names)
        present = present || (!m_wdm.deviceName.IsEmpty() && name == m_wdm.deviceName);
    if (!present && !RunDeviceDialog())
        return 0;
    if (!Build(m_graph.m_deviceName))
        return 0;
    WriteConfig();
    return 1;
}

int ACQ_Initial(HINSTANCE, HWND, CCriticalSection*)
{
    CPluginResources resources;
    CVideoCaptureSystem& system = VideoCaptureSystem();
    if (!system.Open())
        return 0;
    system.m_mode = 2;
    return 1;
}

int ACQ_Check() { return 0; }

int ACQ_Release()
{
    CPluginResources resources;
    VideoCaptureSystem().Release();
    VideoCaptureSystem().m_mode = 0;
    return 1;
}

int ACQ_GetDeviceInfo(CLQGUID*, CLQStringArray*) { return 0; }

int ACQ_GetDeviceCount(int* count)
{
    if (count)
        *count = 1;
    return 1;
}

CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty()
{
    auto* property = new CLQAcquisitionVideoCaptureProperty;
    *property = VideoCaptureSystem().m_settings;
    return property;
}

int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property)
{
    delete property;
    return 1;
}

int ACQ_SetProperty(CLQAcquisitionDeviceProperty* property, int)
{
    if (property)
        VideoCaptureSystem().m_settings = *property;
    return 1;
}

int ACQ_AllocImage(CLQImage* image)
{
    VideoCaptureSystem().m_graph.Core().AllocImage(image);
    return 1;
}

namespace {

int writeIfKnown(int value, int* out)
{
    if (value == -1 || !out)
        return 0;
    *out = value;
    return 1;
}

} // namespace

int ACQ_GetWidth(int* width) { return writeIfKnown(VideoCaptureSystem().m_graph.Core().GetWidth(), width); }
int ACQ_GetHeight(int* height)
{
    return writeIfKnown(VideoCaptureSystem().m_graph.Core().GetHeight(), height);
}
int ACQ_GetDepth(int* depth)
{
    return writeIfKnown(VideoCaptureSystem().m_graph.Core().GetBitCount(), depth);
}

int ACQ_AcquireFast(BITMAPINFOHEADER* dib) { return VideoCaptureSystem().m_graph.Core().AcquireFast(dib); }

int ACQ_Acquire4StillImage(CLQImage* image)
{
    return VideoCaptureSystem().m_graph.Core().AcquireStill(image);
}

int ACQ_SetNotityFunction(LQAcqCallback notify)
{
    VideoCaptureSystem().m_notify = notify;
    return 1;
}

int ACQ_SetExtTriggerGrab(LQAcqCallback trigger)
{
    VideoCaptureSystem().m_extTrigger = trigger;
    return 1;
}

int ACQ_SetUpdatePropertyNotify(LQAcqUpdatePropertyCallback update)
{
    VideoCaptureSystem().m_update = update;
    return 1;
}

int ACQ_GetCurrentMode(int* mode)
{
    if (mode)
        *mode = VideoCaptureSystem().m_mode;
    return 1;
}

int ACQ_TranslateMessage() { return 1; }

int ACQ_Setup4WDM()
{
    CPluginResources resources;
    return VideoCaptureSystem().RunDeviceDialog();
}
