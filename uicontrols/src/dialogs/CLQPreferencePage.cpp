/*
 * Runs a dialog template either as a window of its own or, with m_bPage set, as a page inside a
 * parent. A page becomes a child window, hides its own OK and Cancel buttons and sends both
 * commands on to the parent. A standalone dialog applies pending changes on OK and ends itself.
 * The flag has to be set before Create, because the window style and the page setup depend on it
 * there.
 */
#include <lquiex/CLQPreferencePage.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>
#include <win32/WindowPlacement.h>

IMPLEMENT_DYNAMIC(CLQPreferencePage, CDialog)

namespace {
// Popup, border, caption, system menu and sizing frame go; WS_CHILD comes.
constexpr DWORD kEmbeddedKeep = 0x3F33FFFF;
} // namespace

CLQPreferencePage::CLQPreferencePage(UINT templateId, CWnd* parent)
    : CLQResizeDialog(templateId, parent, 0), m_nTemplateId(templateId)
{
}

BOOL CLQPreferencePage::Create(CWnd* parent) { return Create(m_nTemplateId, parent); }

BOOL CLQPreferencePage::Create(UINT templateId, CWnd* parent)
{
    return Create(MAKEINTRESOURCE(templateId), parent);
}

BOOL CLQPreferencePage::Create(LPCSTR templateName, CWnd* parent)
{
    // Only a page goes on to the steps below; otherwise the handle tells whether a window was
    // made.
    if (!CDialog::Create(templateName, parent) || !m_bPage)
        return m_hWnd != nullptr;
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* button = GetDlgItem(id))
            button->hide();
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (::GetWindowPlacement(m_hWnd, &wp))
        m_pageSize = CSize(wp.rcNormalPosition.right - wp.rcNormalPosition.left,
                           wp.rcNormalPosition.bottom - wp.rcNormalPosition.top);
    return TRUE;
}

BOOL CLQPreferencePage::CreateIndirect(const DialogTemplate& dialog, CWnd* parent, HINSTANCE module)
{
    if (!m_bPage)
        return CDialog::CreateIndirect(dialog, parent, module);
    m_hTemplateModule = module;
    m_dwSavedStyle = dialog.style;
    m_dwSavedExStyle = dialog.exStyle;
    DialogTemplate embedded = dialog;
    // The mask clears WS_CHILD as well, so that bit has to be added after the masking.
    embedded.style = (dialog.style & kEmbeddedKeep) | WS_CHILD;
    return CDialog::CreateIndirect(embedded, parent, module);
}

BOOL CLQPreferencePage::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    if (m_bPage) {
        // Black text on white for the page and every control on it.
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::Base, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        // Child widgets inherit the palette in Qt, which is how the colours reach the controls.
        setPalette(white);
        setAutoFillBackground(true);
    }
    return TRUE;
}

void CLQPreferencePage::OnOK()
{
    if (m_bPage) {
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, IDOK, 0);
        return;
    }
    if (m_bModified)
        OnPreferenceApply();
    EndDialog(IDOK);
}

void CLQPreferencePage::OnCancel()
{
    if (m_bPage) {
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, IDCANCEL, 0);
        return;
    }
    EndDialog(IDCANCEL);
}

BOOL CLQPreferencePage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Embedded pages never remember a placement.
    if (message == WM_DESTROY && m_bPage)
        m_strSection.Empty();
    return CLQResizeDialog::OnWndMsg(message, wParam, lParam, result);
}

// Clearing the flag keeps a later OnOK from applying the same changes again.
void CLQPreferencePage::OnPreferenceApply() { m_bModified = FALSE; }

void CLQPreferencePage::OnPreferenceReset() { m_bModified = FALSE; }

void CLQPreferencePage::Cancel() { OnPreferenceReset(); }
