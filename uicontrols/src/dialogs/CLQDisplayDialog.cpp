/*
 * Hosts a display window in a resizable dialog, in the place of a placeholder control. OnCreate
 * makes the window and connects it to the graphic manager, if one is set by then. OnInitDialog
 * moves it to the placeholder's rectangle, as the template's controls do not exist before that.
 * The destructor deletes the manager, so the dialog owns it.
 */
#include <lquiex/CLQDisplayDialog.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <mfcwnd/DialogPlaceholder.h>

IMPLEMENT_DYNAMIC(CLQDisplayDialog, CLQResizeDialog)

CLQDisplayDialog::CLQDisplayDialog(const UINT& templateId, CWnd* parent)
    : CLQResizeDialog(templateId, parent, 0)
{
}

CLQDisplayDialog::~CLQDisplayDialog()
{
    if (!m_graphicManager)
        return;
    // The display window outlives the manager here: it must not keep a dangling pointer to it.
    m_displayWnd.RemoveGraphicManager(m_graphicManager);
    delete m_graphicManager;
    m_graphicManager = nullptr;
}

CWnd* CLQDisplayDialog::GetPlaceholder() const
{
    return m_placeholderId && GetSafeHwnd() ? GetDlgItem(static_cast<int>(m_placeholderId)) : nullptr;
}

int CLQDisplayDialog::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQResizeDialog::OnCreate(createStruct) == -1)
        return -1;
    // Returning -1 while the window is being created makes the creation of the whole dialog fail.
    if (!m_displayWnd.Create(this))
        return -1;
    if (m_graphicManager) {
        m_displayWnd.AddGraphicManager(m_graphicManager);
        m_displayWnd.SetActiveGraphicManager(0);
        m_graphicManager->SetDisplayWnd(&m_displayWnd);
        m_graphicManager->SetMSGReceiveWnd(&m_displayWnd);
    }
    return 0;
}

BOOL CLQDisplayDialog::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    CRect rect;
    if (m_placeholderId && LQTakePlaceholder(this, m_placeholderId, rect, LQPlaceholderUse::Hide))
        m_displayWnd.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    return TRUE;
}
