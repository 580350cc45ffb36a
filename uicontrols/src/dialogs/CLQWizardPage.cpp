/*
 * Turns a dialog template into a child page for the wizard. CreateIndirect rewrites the window
 * style and OnInitDialog gives the page a white look. Enter and Escape inside a page are passed to
 * the wizard as button commands, which works once the wizard has set m_pWizard during activation.
 */
#include <lquiex/CLQWizardPage.h>

#include <lquiex/CLQWizardDialog.h>

namespace {
// Popup, clip children, border, dialog frame, system menu and sizing frame go; child and disabled come.
constexpr DWORD kRemoved = 0x82CC0000;
// The page starts disabled and is enabled when the wizard shows it.
constexpr DWORD kAdded = 0x48000000;
} // namespace

CLQWizardPage::CLQWizardPage(UINT templateId, CWnd* parent)
    : CLQResizeDialog(templateId, parent, 0), m_nResourceId(templateId)
{
}

CLQWizardPage::CLQWizardPage(LPCSTR templateName, CWnd* parent) : CLQResizeDialog(templateName, parent, 0) {}

BOOL CLQWizardPage::CreateIndirect(const DialogTemplate& dialog, CWnd* parent, HINSTANCE module)
{
    // The template is copied so that the caller's stays unchanged. A style of 0x90C80000 loses its
    // popup, caption and system menu bits and becomes 0x58000000; the visible bit survives.
    DialogTemplate child = dialog;
    child.style = (dialog.style & ~kRemoved) | kAdded;
    child.exStyle &= ~WS_EX_DLGMODALFRAME;
    return CLQResizeDialog::CreateIndirect(child, parent, module);
}

BOOL CLQWizardPage::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    m_titleFont = QFont(QStringLiteral("MS Sans Serif"));
    m_titleFont.setPixelSize(16);
    m_titleFont.setWeight(QFont::Bold);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    // Without this Qt lets a child widget show its parent's background instead of the white
    // palette colour.
    setAutoFillBackground(true);
    return TRUE;
}

void CLQWizardPage::OnOK()
{
    if (!m_pWizard)
        return;
    // Finish is tested before Next, the same order as in the wizard's own OnOK.
    if (m_pWizard->CheckFinish())
        m_pWizard->SendMessage(WM_COMMAND, LQ_ID_WIZFINISH, 0);
    else if (m_pWizard->CheckNext())
        m_pWizard->SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
}

void CLQWizardPage::OnCancel()
{
    if (m_pWizard)
        m_pWizard->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

void CLQWizardPage::SetCaption(LPCSTR caption, LPCSTR description)
{
    // Null is accepted and stored as empty text.
    m_caption = caption ? caption : "";
    m_description = description ? description : "";
}

void CLQWizardPage::SetCaption(UINT captionId, UINT descriptionId)
{
    m_caption.LoadString(captionId);
    // An id of 0 leaves the current description in place.
    if (descriptionId)
        m_description.LoadString(descriptionId);
}
