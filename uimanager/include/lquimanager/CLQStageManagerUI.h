#pragma once
// The stage's user interface: starts the stage manager, lets the user pick the stage ("Select Stage")
// and edit the active stage's settings ("Stage Setup"), and tells a receiver window when the output
// unit or the output decimals changed (LQMSG_STAGE_OUTPUT_CHANGED). UI thread only.

#include <lquimanager/lquimanager_export.h>

#include <mfc/CString.h>

#include <win32/Types.h>

#include <QPointer>

class CWnd;

// Sent to the receiver after the general page applied a change: wParam the LQSTAGE_CHANGED_* bits, lParam 0.
constexpr UINT LQMSG_STAGE_OUTPUT_CHANGED = 16026;
constexpr WPARAM LQSTAGE_CHANGED_OUTPUT_UNIT = 1;
constexpr WPARAM LQSTAGE_CHANGED_OUTPUT_DECIMALS = 16;

constexpr UINT IDS_LQSTAGE_SETUP = 13250;
constexpr UINT IDS_LQSTAGE_DEFAULT = 13275;

class LQUIMANAGER_EXPORT CLQStageManagerUI
{
public:
    CLQStageManagerUI() = default;
    CLQStageManagerUI& operator=(const CLQStageManagerUI& other);

    void SetMSGReceiver(CWnd* window) { m_pReceiver = window; }
    CWnd* GetMSGReceiver() const { return m_pReceiver.data(); }
    // Sends LQMSG_STAGE_OUTPUT_CHANGED when a receiver exists and `changed` is nonzero; 1 when sent.
    int SendOutputChanged(WPARAM changed);

    // Starts the stage manager; when that fails, starts the active stage from its settings (the setup
    // dialog when they do not load) or, without an active stage, asks for one. Always 1.
    int Initialize(const CString& driverFolder, const CString& settingsFolder, const CString& preferredStage);
    // The stage manager's Release.
    int Release();
    // IDOK when accepted and the stage restarted; 2 when the restart failed (no stage is active then), or
    // when no stage is active (nothing shown); else the dialog's result.
    int ShowSetupDlg();
    // 1 after OK, 2 after Cancel (nothing changed).
    int ShowSelectionDlg(const CString& preferredStage);

private:
    QPointer<CWnd> m_pReceiver;
};

LQUIMANAGER_EXPORT CLQStageManagerUI& LQF_GetStageManagerUI();
