#include "CUISelectDeviceDlg.h"

#include "CGVCamUsbSystem.h"
#include "GVCamUsbModel.h"

#include <capturecore/CaptureSettings.h>

#include <lqcapturelayer/LqPropertyFrame.h>

#include <mfcwnd/WindowFunctions.h>

namespace {

enum : UINT
{
    IDC_OK = 1001,
    IDC_CANCEL = 1002,
    IDC_VIDEO_FORMAT = 1003,
    IDC_COLOR_CONTROL = 1004,
    IDC_VIDEO_SIGNAL = 1005,
    IDC_DEVICE_NAME = 1006,
};

} // namespace

CUISelectDeviceDlg::CUISelectDeviceDlg(CGVCamUsbSystem& system) : CDialog(1001u), m_system(system)
{
    // The template numbers OK and Cancel apart from the standard ids.
    OnCommand(IDC_OK, BN_CLICKED, [this] { OnOK(); });
    OnCommand(IDC_CANCEL, BN_CLICKED, [this] { OnCancel(); });
    OnCommand(IDC_VIDEO_FORMAT, BN_CLICKED, [this] { OnVideoFormat(); });
    OnCommand(IDC_COLOR_CONTROL, BN_CLICKED, [this] { OnColorControl(); });
    OnCommand(IDC_VIDEO_SIGNAL, BN_CLICKED, [this] { OnVideoSignal(); });
}

BOOL CUISelectDeviceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* name = GetDlgItem(IDC_DEVICE_NAME))
        SetWindowTextA(name->GetSafeHwnd(), kGVCamModel.deviceName);
    const BOOL pages = m_system.m_notify != nullptr;
    for (UINT id : {IDC_VIDEO_FORMAT, IDC_COLOR_CONTROL})
        if (CWnd* item = GetDlgItem(id))
            item->setEnabled(pages);
    return TRUE;
}

void CUISelectDeviceDlg::OnVideoFormat()
{
    LqCaptureDevice* device = m_system.m_graph.Device();
    // Without format pages the camera keeps running as it was.
    if (!device || !LqHasPropertyPages(*device, LqPropertyPages::Format))
        return;
    m_system.StopAndDisconnect();
    LqShowPropertyFrame(this, *device, LqPropertyPages::Format);
    m_system.Build(false);
    m_system.Notify();
    capturecore::WriteDimension(m_system.DimensionKey(), m_system.m_graph.Core().GetWidth(),
                                m_system.m_graph.Core().GetHeight());
}

void CUISelectDeviceDlg::OnColorControl()
{
    ShowCapturePages(this, m_system.m_graph, LqPropertyPages::Controls);
}

void CUISelectDeviceDlg::OnVideoSignal()
{
    ShowCapturePages(this, m_system.m_graph, LqPropertyPages::Crossbar);
}
