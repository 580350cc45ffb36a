#pragma once
// The construction-option dialogs' test bench: the constructs' measure view with a registry of its own,
// dialogs made as modeless windows with the engine's resources, their controls found by id and clicked
// as the user clicks them.

#include "../../../construct/tests/constructs/ConstructTestView.h"
#include "../../../core/src/facade/CGEManageState.h"

#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDisplayDialog.h>
#include <gaugeengine/CGEOptionObjectManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqdata/LQRectF.h>

#include <mfcwnd/CButton.h>

#include <testsupport/TempHome.h>

#include <QAbstractButton>

#include <cmath>
#include <string>

struct OptionDialogBench : public ConstructTestView
{
    lqtest::TempHome home;

    // The dialog's window made from its template; its OnInitDialog has run.
    static bool Open(CDialog& dialog, UINT templateId)
    {
        CGEManageState state;
        return dialog.Create(templateId) != FALSE;
    }
    static CButton* Button(CDialog& dialog, UINT id) { return dynamic_cast<CButton*>(dialog.GetDlgItem(id)); }
    static bool Checked(CDialog& dialog, UINT id)
    {
        CButton* b = Button(dialog, id);
        return b && b->GetCheck() == BST_CHECKED;
    }
    static bool Enabled(CDialog& dialog, UINT id)
    {
        CWnd* w = dialog.GetDlgItem(static_cast<int>(id));
        return w && w->isEnabled();
    }
    // A click of the user on the button.
    static void Click(CDialog& dialog, UINT id)
    {
        CButton* b = Button(dialog, id);
        ASSERT_TRUE(b && b->GetButtonWidget());
        b->GetButtonWidget()->click();
    }
    // The OK button after the dialog's idle update.
    static bool OkEnabled(CDialog& dialog)
    {
        dialog.SendMessage(WM_KICKIDLE, 0, 0);
        return Enabled(dialog, IDOK);
    }
    static CGEOptionBase* Preview(CGEOptionDisplayDialog& dialog, int i = 0)
    {
        CGEOptionObjectManager* m = dialog.GetPreviewManager();
        return m->GetObjectCount(1) > i ? m->GetOptionObject(m->GetObject(i)) : nullptr;
    }
    // A DWORD of the dialog's key, or -1 when it is missing.
    static long long Stored(const CString& path, const char* name)
    {
        CLQRegistry reg;
        DWORD v = 0;
        if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, path) || !reg.GetValue(name, v))
            return -1;
        return v;
    }
    static void Store(const char* key, const char* name, DWORD value)
    {
        CLQRegistry reg;
        ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, KeyPath(key)));
        reg.SetValue(name, value);
    }
    static void StoreText(const char* key, const char* name, const char* text)
    {
        CLQRegistry reg;
        ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, KeyPath(key)));
        reg.SetValue(name, text);
    }
    static CString KeyPath(const char* key)
    {
        return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + key;
    }
    static bool KeyExists(const char* key)
    {
        CLQRegistry reg;
        return reg.OpenKey(CLQRegistry::HKeyCurrentUser, KeyPath(key)) != 0;
    }
    static void selection(CGEMeasurePtrArray& out, std::initializer_list<CGEMeasureBase*> measures)
    {
        out.RemoveAll();
        for (CGEMeasureBase* m : measures)
            out.Add(m);
    }
};
