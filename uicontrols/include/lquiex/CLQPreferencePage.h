#pragma once
// Base of every settings page. Embedded in a host (SetPage(TRUE) before Create) it is a child window
// without caption, border or system menu, its OK and Cancel buttons hidden, on white; Enter and Escape
// send WM_COMMAND IDOK and IDCANCEL to the host, and nothing else is sent: the host polls IsModified.
// Stand-alone it is an ordinary dialog whose OK applies the edits.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <mfc/CSize.h>

class LQUIEX_EXPORT CLQPreferencePage : public CLQResizeDialog
{
    DECLARE_DYNAMIC(CLQPreferencePage)

public:
    CLQPreferencePage() = default;
    CLQPreferencePage(UINT templateId, CWnd* parent);

    BOOL Create(UINT templateId, CWnd* parent) override;
    BOOL Create(LPCSTR templateName, CWnd* parent) override;
    // Embedded: the template's style loses popup, border, caption, system menu and sizing frame and gains
    // WS_CHILD (on a copy: the template itself stays a popup dialog).
    BOOL CreateIndirect(const DialogTemplate& dialog, CWnd* parent = nullptr,
                        HINSTANCE module = nullptr) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Creates the page from its template id.
    virtual BOOL Create(CWnd* parent);
    // Store the edits / reload the stored values; both clear the modified flag.
    virtual void OnPreferenceApply();
    virtual void OnPreferenceReset();
    // Calls OnPreferenceReset.
    virtual void Cancel();

    void SetPage(BOOL page) { m_bPage = page; }
    BOOL IsPage() const { return m_bPage; }
    void SetModified(BOOL modified) { m_bModified = modified; }
    BOOL IsModified() const { return m_bModified; }
    // Stored for the host; not used by the page.
    void SetMessageWnd(CWnd* window) { m_pMessageWnd = window; }
    CWnd* GetMessageWnd() const { return m_pMessageWnd; }
    // The page's size right after it was created embedded.
    CSize GetPageSize() const { return m_pageSize; }
    DWORD GetSavedStyle() const { return m_dwSavedStyle; }

private:
    DWORD m_dwSavedStyle = 0;
    DWORD m_dwSavedExStyle = 0;
    HINSTANCE m_hTemplateModule = nullptr;
    UINT m_nTemplateId = 0;
    CWnd* m_pMessageWnd = nullptr;
    BOOL m_bPage = FALSE;
    BOOL m_bModified = FALSE;
    CSize m_pageSize;
};
