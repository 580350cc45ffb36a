/*
 * Binds the shared password dialog to the create template and registers no commands of its own.
 */
#include <lquimanager/CLQAppInfoPasswordCreate.h>

CLQAppInfoPasswordCreate::CLQAppInfoPasswordCreate(CWnd* parent)
    : CLQAppInfoPasswordDlg(IDD_LQPASSWORD_CREATE, parent)
{
}
