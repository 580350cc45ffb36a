#pragma once
// Base of resizable dialogs: what CLQDialog gives, on the kit's resizable dialog (SetResize rules per
// control). OnKickIdle is virtual: derived dialogs receive WM_KICKIDLE through it.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiResizeDialog.h>

class LQUIEX_EXPORT CLQResizeDialog : public LQUiResizeDialog
{
    DECLARE_DYNAMIC(CLQResizeDialog)

public:
    CLQResizeDialog() = default;
    // flags: the kit's resize flags, passed on unchanged.
    CLQResizeDialog(UINT templateId, CWnd* parent, UINT flags = 0);
    CLQResizeDialog(LPCSTR templateName, CWnd* parent, UINT flags = 0);

    void SetSection(CString section) { m_strSection = std::move(section); }
    CString GetSection() const { return m_strSection; }

    void OnDestroy() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL ContinueModal() override { return LQUiResizeDialog::ContinueModal(); }
    virtual LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
};
