// The frame's notifications from the kit and its dialogs, the keyboard relays to the panes, the
// preference and customize-tools dialogs and the small services the commands share.
#include <quendalframe/CGVLMainFrameWnd.h>

#include <mfcwnd/CStatusBar.h>

void CGVLMainFrameWnd::RegisterNotifyCommands() {}

LRESULT CGVLMainFrameWnd::OnDockingPaneNotify(WPARAM, LPARAM) { return 0; }

LRESULT CGVLMainFrameWnd::OnTabClientClick(WPARAM, LPARAM) { return 0; }

LRESULT CGVLMainFrameWnd::OnTaskPanelNotify(WPARAM, LPARAM) { return 0; }

LRESULT CGVLMainFrameWnd::OnPreferenceNotify(WPARAM, LPARAM) { return 0; }

int CGVLMainFrameWnd::ShowPreferenceDialog(int) { return IDCANCEL; }

int CGVLMainFrameWnd::ShowCustomizeToolsDialog(int) { return IDCANCEL; }

void CGVLMainFrameWnd::RefreshZoomCombo() {}

BOOL CGVLMainFrameWnd::RefreshReportCombos() { return TRUE; }

CLQReportSettingProperty* CGVLMainFrameWnd::GetSelectedReportSetting() { return nullptr; }

void CGVLMainFrameWnd::ShowFrameRate(const CString& text)
{
    const int index = m_wndStatusBar.CommandToIndex(kFrameRateIndicator);
    if (index >= 0)
        m_wndStatusBar.SetPaneText(index, text.GetString());
}

CWnd* CGVLMainFrameWnd::GetFocusedPaneWindow() { return nullptr; }

BOOL CGVLMainFrameWnd::IsDiagramFocused() { return FALSE; }
