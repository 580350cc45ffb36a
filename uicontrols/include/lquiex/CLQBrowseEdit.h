#pragma once
// An edit with a browse button at its right: the button opens a file (or folder) dialog that fills the edit,
// then the window given to Initialize hears LQUXM_BROWSE (wParam and lParam 0).

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CEdit.h>

#include <mfc/CString.h>

class QToolButton;

class LQUIEX_EXPORT CLQBrowseEdit : public CEdit
{
    DECLARE_DYNAMIC(CLQBrowseEdit)

public:
    // Browse for a file to open (the default), a name to save under, or a folder.
    static constexpr DWORD BES_OPEN = 0x0001;
    static constexpr DWORD BES_SAVE = 0x0002;
    static constexpr DWORD BES_FOLDER = 0x0004;

    CLQBrowseEdit();
    ~CLQBrowseEdit() override;
    using CEdit::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    // The window told after a browse (none: nobody is told), the browse kind and the dialog's filter.
    void Initialize(CWnd* parent, DWORD flags = BES_OPEN, LPCSTR filter = nullptr);
    // The browse button's action: the dialog, then the notification.
    virtual void OnBrowse();
    QToolButton* GetBrowseButton() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CWnd* m_pParentWnd = nullptr;
    DWORD m_flags = BES_OPEN;
    CString m_filter;
    QToolButton* m_button = nullptr;
};
