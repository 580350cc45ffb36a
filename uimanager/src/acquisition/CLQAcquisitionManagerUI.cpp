/*
 * Lets the user choose an acquisition server and opens the property window that suits the current
 * one. ShowSelectionWnd runs the selection dialog, which stores the chosen index in the shared
 * server list, and then activates the server that index now names. ShowPropertyWnd turns hardware
 * type and server name into a window kind through PropertyWindowFor and opens that window. The
 * emulator and V300 windows run modally, while the setup window is just shown and stays open after
 * the call.
 */
#include <lquimanager/CLQAcquisitionManagerUI.h>

#include <lquimanager/CLQAcquisitionEmulatorPropertyDlg.h>
#include <lquimanager/CLQAcquisitionSetupSelectServerDlg.h>
#include <lquimanager/CLQD300PropertyWnd.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/MessageBox.h>

namespace {

constexpr UINT IDS_LQACQ_NO_CONFIG = 2250;
constexpr UINT IDS_LQACQ_NO_ACTIVE = 2251;
constexpr UINT IDS_LQACQ_NOT_INSTALLED = 2252;

// A result of 0 means there is no text for the status: ShowSelectionWnd then shows no message and
// just returns the status.
UINT FailureText(LQStatus status)
{
    switch (status) {
    case LQACQ_NOT_LOADABLE:
        return IDS_LQACQ_NOT_INSTALLED;
    case LQACQ_NO_SERVER_LIST:
        return IDS_LQACQ_NO_CONFIG;
    case LQACQ_NO_ACTIVE_SERVER:
        return IDS_LQACQ_NO_ACTIVE;
    default:
        return 0;
    }
}

} // namespace

LQStatus CLQAcquisitionManagerUI::ShowSelectionWnd(const CString& serverName)
{
    CLQUIManageState state;
    CLQAcquisitionSetupSelectServerDlg dialog(serverName);
    if (dialog.DoModal() != IDOK)
        return 0;
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    // The name is read after the dialog has closed because its OnOK moves the current index;
    // serverName merely preselects an entry in the list.
    const LQStatus status = manager.ActivateServer(manager.GetAcquisitionServerInfo().GetCurServerName());
    if (const UINT text = FailureText(status))
        CLQMessageBoxEx::Show(UILoadString(text), "", MB_ICONEXCLAMATION);
    return status;
}

LQAcqPropertyWindow CLQAcquisitionManagerUI::PropertyWindowFor(int hwType, const CString& serverName)
{
    switch (hwType) {
    case LQACQ_HW_FRAMEGRABBER:
    case LQACQ_HW_DIGITALCAMERA:
        // The names are compared whole, so "GVCam-V300II" does not match the first test and the
        // order of the three tests does not matter. Another camera or grabber name gets the
        // general setup window.
        if (serverName == "GVCam-V300")
            return LQAcqPropertyWindow::V300;
        if (serverName == "GVCam-V300II")
            return LQAcqPropertyWindow::V300II;
        if (serverName == "GVCam-V300III")
            return LQAcqPropertyWindow::V300III;
        return LQAcqPropertyWindow::Setup;
    case LQACQ_HW_VIDEOCAPTURE:
    case 6:
    case 7:
        return LQAcqPropertyWindow::PluginDialog;
    case LQACQ_HW_EMULATOR:
        return LQAcqPropertyWindow::Emulator;
    default:
        return LQAcqPropertyWindow::None;
    }
}

LQStatus CLQAcquisitionManagerUI::ShowPropertyWnd()
{
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    if (!manager.IsSelected())
        return 0;
    CLQUIManageState state;
    switch (PropertyWindowFor(manager.GetHWType(), manager.GetAcquisitionServerInfo().GetCurServerName())) {
    case LQAcqPropertyWindow::None:
        return 0;
    case LQAcqPropertyWindow::PluginDialog:
        manager.ShowWDMUI();
        break;
    case LQAcqPropertyWindow::Emulator: {
        CLQAcquisitionEmulatorPropertyDlg dialog;
        dialog.DoModal();
        break;
    }
    case LQAcqPropertyWindow::V300: {
        CLQD300PropertyWnd window;
        window.DoModal();
        break;
    }
    case LQAcqPropertyWindow::V300II: {
        CLQD300IIPropertyWnd window;
        window.DoModal();
        break;
    }
    case LQAcqPropertyWindow::V300III: {
        CLQD300IIIPropertyWnd window;
        window.DoModal();
        break;
    }
    case LQAcqPropertyWindow::Setup:
        ShowSetupWindow();
        break;
    }
    // Here 1 means that a window kind was found, not that the user confirmed anything.
    return 1;
}
