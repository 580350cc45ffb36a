#pragma once
// The set-up of the preference-page tests: a registry and program of their own, the program's records at
// their defaults, and the page notifications the controls would send.

#include <quendalsettings/CGVLConfig.h>

#include <lquiex/CLQPreferencePage.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/DialogMessages.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <win32/WindowInput.h>

#include <gtest/gtest.h>

namespace lqtest {

class PreferencePageScene : public TempRegistry
{
protected:
    void SetUp() override
    {
        TempRegistry::SetUp();
        TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}, {0x12, "ko"}}));
        CGVLConfig::SetDefaults();
    }
    void TearDown() override
    {
        CGVLConfig::SetDefaults();
        TempRegistry::TearDown();
    }

    // Hosted the way the preference dialog makes its pages.
    static bool Embed(CLQPreferencePage& page)
    {
        page.SetPage(TRUE);
        return page.Create(nullptr) != FALSE;
    }
    static CWnd* Item(CLQPreferencePage& page, UINT id) { return page.GetDlgItem(static_cast<int>(id)); }
    static CComboBox* Combo(CLQPreferencePage& page, UINT id)
    {
        return dynamic_cast<CComboBox*>(Item(page, id));
    }
    static CButton* Button(CLQPreferencePage& page, UINT id)
    {
        return dynamic_cast<CButton*>(Item(page, id));
    }
    static void Notify(CLQPreferencePage& page, UINT id, UINT code)
    {
        CWnd* item = Item(page, id);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(id), static_cast<int>(code)),
                         reinterpret_cast<LPARAM>(item ? item->m_hWnd : nullptr));
    }
    // What a user's choice in a drop-down list does.
    static void Choose(CLQPreferencePage& page, UINT id, int index)
    {
        Combo(page, id)->SetCurSel(index);
        Notify(page, id, CBN_SELCHANGE);
    }
    // What a click on a check box does.
    static void Click(CLQPreferencePage& page, UINT id, bool checked)
    {
        Button(page, id)->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
        Notify(page, id, BN_CLICKED);
    }

    LanguageFolder m_program;
};

} // namespace lqtest
