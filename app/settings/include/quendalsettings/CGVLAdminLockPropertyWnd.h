#pragma once
// The "Administrator Lock" preference page (template 960): which program areas the administrator lock
// closes. The pending state is the marks of the check list; Apply hands them to the lock list of the
// administrator information. While the lock is in force (the administrator has not logged in) the list
// and its buttons are read-only and Apply changes no lock.

#include <lqui/LQUiCheckListBox.h>
#include <lquiex/CLQPreferencePage.h>

#include <functional>

class CGVLAdminLockPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 960;
    static constexpr const char* kPositionName = "AdminLockProperty Window";
    // The window icon when the page runs on its own.
    static constexpr UINT kIconId = 300;
    static constexpr UINT IDC_LOCK_LIST = 962;
    static constexpr UINT IDC_SELECT_ALL = 963;
    static constexpr UINT IDC_UNSELECT_ALL = 964;

    explicit CGVLAdminLockPropertyWnd(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    // Clears the modified flag only: the marks the user set stay.
    void OnPreferenceReset() override;

    // The main frame's part of Apply after the locks took the marks: save and load its window layout,
    // lock the layout and apply the history lock. Returns the previous one.
    using LocksApplied = std::function<void()>;
    static LocksApplied SetLocksAppliedHandler(LocksApplied handler);
    // The line text of a lock type; empty outside the known types.
    static CString GetLockText(int lockType);

    LQUiCheckListBox& GetList() { return m_list; }
    void SelectAll(BOOL select);

private:
    static bool LockInForce();
    void UpdateModified();

    LQUiCheckListBox m_list;
};
