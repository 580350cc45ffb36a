#pragma once
// The UI manager's facade for the small shared dialogs: the rename prompt and the about box.

#include <lquimanager/CLQUIBase.h>

#include <mfc/CString.h>

class CWnd;

class LQUIMANAGER_EXPORT CLQUIManagerUI : public CLQUIBase
{
public:
    // Runs "New Name" with the title (empty: "New Name") and the name; on IDOK the typed text goes back
    // into `name`. The dialog's result.
    INT_PTR ShowRenameDialog(CString& name, const CString& title, CWnd* parent = nullptr);
    INT_PTR ShowAboutBox(CWnd* parent = nullptr);
};

LQUIMANAGER_EXPORT CLQUIManagerUI& GetLQUIManagerUI();
