/*
 * Lets the user switch the shared capture system to another video input device and open property
 * pages of the running one. Choices act on that system at once rather than on OK, so the graph may
 * already run another device when the dialog closes. The dialog keeps its own m_deviceName, which
 * the caller reads afterwards to see what was chosen and whether a Cancel has to put a device
 * back.
 */
#include "CUISelectDeviceDlg.h"

#include "CVideoCaptureSystem.h"

#include <lqcapturelayer/LqPropertyFrame.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>

namespace {

enum : UINT
{
    IDC_DEVICE = 1000,
    IDC_OK = 1001,
    IDC_CANCEL = 1002,
    IDC_VIDEO_FORMAT = 1003,
    IDC_COLOR_CONTROL = 1004,
    IDC_VIDEO_SIGNAL = 1005,
};

} // namespace

CUISelectDeviceDlg::CUISelectDeviceDlg(CVideoCaptureSystem& system) : CDialog(1001u), m_system(system)
{
    // The template numbers OK and Cancel apart from the standard ids.
    OnCommand(IDC_OK, BN_CLICKED, [this] { OnOK(); });
    OnCommand(IDC_CANCEL, BN_CLICKED, [this] { OnCancel(); });
    m_deviceName = system.m_graph.m_deviceName;
    OnCommand(IDC_DEVICE, CBN_SELCHANGE, [this] { OnSelChange(); });
    OnCommand(IDC_VIDEO_FORMAT, BN_CLICKED, [this] { OnVideoFormat(); });
    OnCommand(IDC_COLOR_CONTROL, BN_CLICKED, [this] { OnColorControl(); });
    OnCommand(IDC_VIDEO_SIGNAL, BN_CLICKED, [this] { OnVideoSignal(); });
}

BOOL CUISelectDeviceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DEVICE));
    std::vector<CString> names;
    LqEnumerateVideoInputs(names);
    int selected = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (combo)
            combo->AddString(names[i]);
        // The loop index serves as the list position too, which holds only while the list does not
        // sort its entries. With names A, B, C and m_deviceName C, selected becomes 2; a name not
        // found leaves -1 and the first entry is shown.
        if (selected < 0 && names[i] == m_deviceName)
            selected = static_cast<int>(i);
    }
    if (combo && !names.empty())
        combo->SetCurSel(selected < 0 ? 0 : selected);
    const BOOL pages = m_system.m_notify != nullptr;
    if (CWnd* item = GetDlgItem(IDC_VIDEO_FORMAT))
        item->setEnabled(pages);
    if (CWnd* item = GetDlgItem(IDC_COLOR_CONTROL))
        item->setEnabled(pages);
    return TRUE;
}

void CUISelectDeviceDlg::OnSelChange()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DEVICE));
    if (!combo || combo->GetCurSel() < 0)
        return;
    CString name;
    combo->GetLBText(combo->GetCurSel(), name);
    if (name == m_deviceName)
        return;
    m_deviceName = name;
    CCaptureCore& core = m_system.m_graph.Core();
    // The core must not count as ready while its graph is torn down and built again.
    core.SetReady(false);
    m_system.Release();
    m_system.Build(name);
    m_system.Notify();
    core.SetReady(true);
}

void CUISelectDeviceDlg::OnOK()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DEVICE));
    // SetCurSel sends no CBN_SELCHANGE, so an entry preselected by OnInitDialog reaches
    // m_deviceName only here.
    if (combo && combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), m_deviceName);
    CDialog::OnOK();
}

void CUISelectDeviceDlg::OnVideoFormat()
{
    CCaptureGraph& graph = m_system.m_graph;
    LqCaptureDevice* device = graph.Device();
    if (!device)
        return;
    graph.RemoveDownstream();
    if (!LqHasPropertyPages(*device, LqPropertyPages::Format))
        return;
    graph.Core().SetReady(false);
    LqShowPropertyFrame(this, *device, LqPropertyPages::Format);
    // RemoveDownstream took the graph apart, so it is completed anew. Once m_sizeApplied is set,
    // Complete does not put the stored size over the one just picked.
    m_system.Complete();
    m_system.Notify();
    graph.Core().SetReady(true);
    capturecore::WriteDimension(capturecore::DeviceKey("WdmResolution\\", graph.m_deviceName),
                                graph.Core().GetWidth(), graph.Core().GetHeight());
}

void CUISelectDeviceDlg::OnColorControl()
{
    ShowCapturePages(this, m_system.m_graph, LqPropertyPages::Controls);
}

void CUISelectDeviceDlg::OnVideoSignal()
{
    ShowCapturePages(this, m_system.m_graph, LqPropertyPages::Crossbar);
}
