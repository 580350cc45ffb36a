/*
 * Supplies the default behaviour the plug-ins share: settings defaults, teardown, resource
 * switching, folders and the device presence test. What differs between plug-ins comes in through
 * CaptureSystem() and CaptureSettingsDevice(), and the address of the former also identifies the
 * module whose folder and resources are used.
 */
#include <capturecore/CCaptureSystem.h>

#include <capturecore/CDriverPackage.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>
#include <win32/ModuleName.h>

namespace {

// An address inside the linking plug-in: CaptureSystem() is defined there.
const void* pluginAnchor() { return reinterpret_cast<const void*>(&CaptureSystem); }

} // namespace

int CLQAcquisitionVideoCaptureProperty::SetDeviceDefault()
{
    CLQAcquisitionDeviceProperty::SetDeviceDefault();
    m_nHWType = LQACQ_HW_VIDEOCAPTURE;
    m_strDevice = CaptureSettingsDevice();
    return 1;
}

void CCaptureSystem::Release()
{
    // Ends a wait for a frame that is in progress. The buffer is not freed here, so a copy woken
    // by this still finds the last contents.
    m_graph.Core().SetNewFrame();
    m_graph.ReleaseDevice();
}

void ShowCapturePages(CWnd* owner, CCaptureGraph& graph, LqPropertyPages pages)
{
    if (LqCaptureDevice* device = graph.Device())
        LqShowPropertyFrame(owner, *device, pages);
}

CPluginResources::CPluginResources()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // Each object restores the handle it found, so nested objects must end in reverse order.
    m_previous = state->m_hCurrentResourceHandle;
    state->m_hCurrentResourceHandle = GetModuleHandleFromAddress(pluginAnchor());
}

CPluginResources::~CPluginResources() { AfxGetModuleState()->m_hCurrentResourceHandle = m_previous; }

CString CapturePluginFolder() { return PluginFolder(pluginAnchor()); }

CString CaptureUserFolder()
{
    if (LQF_GetProductManager().IsGlobalAppInfoSet() && !LQF_GetGlobalAppInfo().GetDocumentPath().IsEmpty())
        return LQF_GetGlobalAppInfo().GetAcquisitionPath(1);
    return CapturePluginFolder();
}

bool CaptureDevicePresent(const std::function<bool(const CString& name)>& accept)
{
    std::vector<CString> names;
    // Only S_OK counts as hardware present. When devices exist but none passes, the result is
    // false without a message.
    if (LqEnumerateVideoInputs(names) != S_OK) {
        AfxMessageBox("Sorry, you have no video capture hardware");
        return false;
    }
    for (const CString& name : names)
        if (accept(name))
            return true;
    return false;
}

CString CaptureNoDeviceText()
{
    CString text;
    text.LoadString(1001);
    return text;
}
