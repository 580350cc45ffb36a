#pragma once
// The customise sheet's commands page (commands dragged onto bars), its categories built from a menu.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiCustomizePage.h>

#include <mfc/CMenu.h>

class LQUIEX_EXPORT CLQCustomizeCommandsPage : public LQUiCustomizeCommandsPage
{
public:
    explicit CLQCustomizeCommandsPage(LQUiCustomizeSheet* sheet);
    // One category per top-level popup with a text, the flag handed on; FALSE at the first category
    // refused (those before stay).
    BOOL AddCategories(CMenu& menu, int flag);
};
