/*
 * Fills the commands page from a menu: the shared AddMenuCategories walks it and hands each
 * category to this page's AddCategory.
 */
#include <lquiex/CLQCustomizeCommandsPage.h>

#include "MenuCategories.h"

CLQCustomizeCommandsPage::CLQCustomizeCommandsPage(LQUiCustomizeSheet* sheet)
    : LQUiCustomizeCommandsPage(sheet)
{
}

BOOL CLQCustomizeCommandsPage::AddCategories(CMenu& menu, int flag)
{
    return lquiex::AddMenuCategories(menu, flag, [this](const CString& name, CMenu* popup, int listSubItems) {
        return AddCategory(name, popup, listSubItems);
    });
}
