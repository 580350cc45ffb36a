#pragma once
// Base of fixed-size dialogs: the placement remembered under a section name, idle updates inside the
// modal loop (update handlers of the controls run while it waits), and notifications of message 0x052D
// routed to the WM_NOTIFY handlers.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CDialog.h>

class LQUIEX_EXPORT CLQDialog : public CDialog
{
    DECLARE_DYNAMIC(CLQDialog)

public:
    CLQDialog() = default;
    CLQDialog(LPCSTR templateName, CWnd* parent);
    CLQDialog(UINT templateId, CWnd* parent);

    // Set before the window is created; a derived dialog restores the placement in its OnInitDialog.
    void SetSection(CString section) { m_section = std::move(section); }
    CString GetSection() const { return m_section; }

    // WM_DESTROY: saves the placement under a non-empty section, then empties it.
    void OnDestroy() override;
    // WM_KICKIDLE: WM_IDLEUPDATECMDUI to every descendant, then the controls' update handlers; 0.
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL ContinueModal() override { return CDialog::ContinueModal(); }

private:
    CString m_section;
};
