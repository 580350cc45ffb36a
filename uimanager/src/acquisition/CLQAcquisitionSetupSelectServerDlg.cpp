/*
 * Offers the acquisition servers in a coloured combo box and stores the user's choice as the
 * current server index. Item 0 is the entry for using no server, so server i stands at item i + 1
 * and index -1 means none. OnInitDialog probes the servers, fills the list and picks a selection,
 * and OnOK turns the item back into an index. Activating the server is left to the caller.
 */
#include <lquimanager/CLQAcquisitionSetupSelectServerDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <mfcwnd/CDataExchange.h>

#include <QApplication>
#include <QCursor>

namespace {

constexpr UINT IDS_LQACQ_NOT_USE = 2253;

// Probing loads every plug-in, which takes a while.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    // The destructor takes the override off again on whatever path OnInitDialog is left, so calls
    // to set and restore stay paired.
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CLQAcquisitionSetupSelectServerDlg::CLQAcquisitionSetupSelectServerDlg(const CString& serverName,
                                                                       CWnd* parent)
    : CDialog(IDD_LQACQ_SELECT_SERVER, parent), m_strServerName(serverName)
{
}

INT_PTR CLQAcquisitionSetupSelectServerDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

void CLQAcquisitionSetupSelectServerDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_LQACQ_SERVER_COMBO), m_comboServer);
}

BOOL CLQAcquisitionSetupSelectServerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    WaitCursor wait;
    CLQAcquisitionServerInfo& servers = LQF_GetAcquisitionManager().GetAcquisitionServerInfo();
    m_comboServer.ResetContent();
    m_comboServer.AddString(UILoadString(IDS_LQACQ_NOT_USE), kRefused);
    int remembered = -1;
    for (int i = 0; i < servers.GetServerCount(); ++i) {
        const int present = servers.IsServerEnable(i);
        // A negative probe result keeps this colour, 0 means absent and a positive result means
        // present.
        COLORREF colour = kRefused;
        if (present > 0) {
            colour = kPresent;
            // Later servers overwrite earlier ones, so the last one present becomes the default
            // selection.
            remembered = i + 1;
        } else if (present == 0) {
            colour = kAbsent;
        }
        m_comboServer.AddString(servers.GetServerName(i), colour);
    }
    // The name given by the caller outranks the probe result, even if that server is absent. It is
    // compared without regard to case.
    if (!m_strServerName.IsEmpty())
        for (int item = 0; item < m_comboServer.GetCount(); ++item) {
            CString text;
            m_comboServer.GetLBText(item, text);
            if (text.CompareNoCase(m_strServerName) == 0)
                remembered = item;
        }
    // With no server present and no name found, the current index decides; -1 leads to item 0.
    if (remembered < 0)
        remembered = servers.GetCurServerIndex() + 1;
    m_comboServer.SetCurSel(remembered);
    return TRUE;
}

void CLQAcquisitionSetupSelectServerDlg::OnOK()
{
    const int selection = m_comboServer.GetCurSel();
    // Item 3 gives server 2 and item 0 gives -1. Without a selection the current index is kept.
    m_nChosen = selection >= 0 ? selection - 1 : LQF_GetAcquisitionServerInfo().GetCurServerIndex();
    // The list changes only here, so a cancelled dialog switches nothing.
    LQF_GetAcquisitionServerInfo().SetCurServerIndex(m_nChosen);
    CDialog::OnOK();
}
