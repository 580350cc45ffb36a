#pragma once
// Base of the pages of a wizard: created on first activation as a child of the wizard (disabled until
// the wizard shows it), asked before every move, finish and cancel.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <QFont>

class CLQWizardDialog;

class LQUIEX_EXPORT CLQWizardPage : public CLQResizeDialog
{
public:
    CLQWizardPage(UINT templateId, CWnd* parent = nullptr);
    CLQWizardPage(LPCSTR templateName, CWnd* parent = nullptr);

    // Hooks in this order; the defaults agree to everything.
    virtual BOOL OnCreatePage() { return TRUE; }
    virtual void OnDestroyPage() {}
    virtual void OnInitializePage() {}
    virtual BOOL OnSetActive() { return TRUE; }
    virtual BOOL OnKillActive() { return TRUE; }
    virtual BOOL OnQueryCancel() { return TRUE; }
    // -1 stays, 0 goes to the previous (next) page, another value to the page with that resource id.
    virtual LRESULT OnWizardBack() { return 0; }
    virtual LRESULT OnWizardNext() { return 0; }
    virtual BOOL OnWizardFinish() { return TRUE; }

    // The template's style loses popup, border, caption, system menu and frame and gains WS_CHILD and
    // WS_DISABLED (on a copy of the template).
    BOOL CreateIndirect(const DialogTemplate& dialog, CWnd* parent = nullptr,
                        HINSTANCE module = nullptr) override;
    BOOL OnInitDialog() override;
    // Enter: Finish when it is enabled, else Next; Escape: the wizard's Cancel.
    void OnOK() override;
    void OnCancel() override;

    void SetCaption(LPCSTR caption, LPCSTR description);
    void SetCaption(UINT captionId, UINT descriptionId);
    CString GetCaption() const { return m_caption; }
    CString GetDescription() const { return m_description; }
    void SetActive(BOOL active) { m_bActive = active; }
    BOOL CheckActive() const { return m_bActive; }
    CLQWizardDialog* GetWizard() const { return m_pWizard; }
    const QFont& GetTitleFont() const { return m_titleFont; }

private:
    friend class CLQWizardDialog;
    QFont m_titleFont;
    CLQWizardDialog* m_pWizard = nullptr;
    BOOL m_bCreated = FALSE;
    BOOL m_bActive = FALSE;
    UINT m_nResourceId = 0;
    CString m_caption;
    CString m_description;
};
