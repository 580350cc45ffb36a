/*
 * Does the same menu walk for the keyboard page, with the callback bound to this page's own
 * AddCategory.
 */
#include <lquiex/CLQCustomizeKeyboardPage.h>

#include "MenuCategories.h"

CLQCustomizeKeyboardPage::CLQCustomizeKeyboardPage(LQUiCustomizeSheet* sheet)
    : LQUiCustomizeKeyboardPage(sheet)
{
}

BOOL CLQCustomizeKeyboardPage::AddCategories(CMenu& menu, int flag)
{
    return lquiex::AddMenuCategories(menu, flag, [this](const CString& name, CMenu* popup, int listSubItems) {
        return AddCategory(name, popup, listSubItems);
    });
}
