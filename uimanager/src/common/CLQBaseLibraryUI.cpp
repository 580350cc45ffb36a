/*
 * Answers every base library message with 0 through one shared receiver.
 */
#include <lquimanager/CLQBaseLibraryUI.h>

LRESULT CLQBaseLibraryUI::OnMSGReceive(UINT, WPARAM, LPARAM) { return 0; }

CLQBaseLibraryUI& LQF_GetBaseLibraryUI()
{
    static CLQBaseLibraryUI ui;
    return ui;
}
