#pragma once
// A resizable dialog that lives inside a docking pane. Enter reaches the focused control as an ordinary
// key and Escape does nothing, so neither ends the pane; an accelerator table of a derived class turns
// its keys into commands first; command prompts of its controls go to the main window's status bar.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/PreTranslate.h>

class LQUIEX_EXPORT CLQDockingDialog : public CLQResizeDialog, public PreTranslateTarget
{
    DECLARE_DYNAMIC(CLQDockingDialog)

public:
    CLQDockingDialog();
    // flags: the kit's resize flags, passed on.
    CLQDockingDialog(UINT templateId, CWnd* parent, UINT flags = 0);
    ~CLQDockingDialog() override;

    UINT GetDialogID() const { return m_nDialogID; }
    void SetDialogID(UINT id) { m_nDialogID = id; }
    // This dialog, made on first use as a child of the parent from the low 16 bits of the template id;
    // null when it cannot be made (a later call tries again).
    virtual CWnd* CreatePane(CWnd* parent);

    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    // Brings the pane's own bars up to date. A docking pane is modeless, so this runs on the program's idle
    // pass (WM_IDLEUPDATECMDUI) as well as in the modal loops of dialogs (WM_KICKIDLE).
    virtual void UpdatePaneBars() {}
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    void keyPressEvent(QKeyEvent* e) override;

    UINT m_nDialogID = 0;
    // Owned by the derived class that loads it.
    HACCEL m_hAccel = nullptr;
};

// Sends a command prompt message on to the main window of the thread; 0 without one.
LQUIEX_EXPORT LRESULT LQForwardMessageString(UINT message, WPARAM wParam, LPARAM lParam);
