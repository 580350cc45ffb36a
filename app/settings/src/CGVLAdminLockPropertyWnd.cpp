/*
 * Shows the administrator's locks as a check list and writes the checks back on Apply. The list
 * control itself holds the pending edits, and line i stands for lock i of the admin info manager
 * in every method, so the two must keep the same order. While LockInForce() holds, the controls
 * are disabled and neither SelectAll nor Apply changes anything.
 */
#include <quendalsettings/CGVLAdminLockPropertyWnd.h>

#include <quendalsettings/GVLDialogIcon.h>

#include <lqappinfo/CLQAdminInfoManager.h>

#include <mfcwnd/DialogMessages.h>

#include <utility>

namespace {

constexpr UINT IDS_FIRST_LOCK = 720;
constexpr int kLockTypeCount = 11;

// One handler shared by all pages; as a function-local static it is built on first use, so it can
// be installed before a page exists.
CGVLAdminLockPropertyWnd::LocksApplied& locksApplied()
{
    static CGVLAdminLockPropertyWnd::LocksApplied handler;
    return handler;
}

} // namespace

CGVLAdminLockPropertyWnd::CGVLAdminLockPropertyWnd(CWnd* parent) : CLQPreferencePage(IDD, parent)
{
    SetSection(kPositionName);
    OnCommand(IDC_LOCK_LIST, LBN_SELCHANGE, [this] { UpdateModified(); });
    OnCommand(IDC_LOCK_LIST, CLBN_CHKCHANGE, [this] { UpdateModified(); });
    OnCommand(IDC_SELECT_ALL, BN_CLICKED, [this] { SelectAll(TRUE); });
    OnCommand(IDC_UNSELECT_ALL, BN_CLICKED, [this] { SelectAll(FALSE); });
}

CGVLAdminLockPropertyWnd::LocksApplied CGVLAdminLockPropertyWnd::SetLocksAppliedHandler(LocksApplied handler)
{
    // The previous handler goes back to the caller, who can put it in place again later.
    return std::exchange(locksApplied(), std::move(handler));
}

CString CGVLAdminLockPropertyWnd::GetLockText(int lockType)
{
    CString text;
    // Types 0 to 10 map to strings 720 to 730; any other type, such as the -1 used for a null
    // lock, gives an empty text.
    if (lockType >= 0 && lockType < kLockTypeCount)
        text.LoadString(IDS_FIRST_LOCK + static_cast<UINT>(lockType));
    return text;
}

bool CGVLAdminLockPropertyWnd::LockInForce() { return LQF_AdminInfoManager().IsAuthenticated() != 0; }

BOOL CGVLAdminLockPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    GVLSetBigIcon(this, kIconId);
    m_list.SubclassDlgItem(IDC_LOCK_LIST, this);
    const CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    m_list.ResetContent();
    for (int i = 0; i < admin.GetPropertyCount(); ++i) {
        const CLQAdminLockProperty* lock = admin.GetProperty(i);
        // A null lock still gets an unchecked line, because leaving it out would shift the later
        // lines against the manager's indexes.
        const int line = m_list.InsertString(i, GetLockText(lock ? lock->GetLockType() : -1));
        m_list.SetCheck(line, lock && lock->GetUse() ? BST_CHECKED : BST_UNCHECKED);
    }
    // Only the logged-in administrator edits the locks.
    const bool editable = !LockInForce();
    for (UINT id : {IDC_LOCK_LIST, IDC_SELECT_ALL, IDC_UNSELECT_ALL})
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            item->setEnabled(editable);
    SetResize(961, 0, 0, 1, 0);
    SetResize(IDC_LOCK_LIST, 0, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    SetModified(FALSE);
    return TRUE;
}

void CGVLAdminLockPropertyWnd::SelectAll(BOOL select)
{
    if (LockInForce())
        return;
    for (int i = 0; i < m_list.GetCount(); ++i)
        m_list.SetCheck(i, select ? BST_CHECKED : BST_UNCHECKED);
    UpdateModified();
}

void CGVLAdminLockPropertyWnd::UpdateModified()
{
    const CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    BOOL modified = FALSE;
    // Compares with the live locks, so checking a line and unchecking it again leaves the page
    // unmodified.
    for (int i = 0; i < m_list.GetCount() && !modified; ++i) {
        const CLQAdminLockProperty* lock = admin.GetProperty(i);
        const int use = lock && lock->GetUse() ? BST_CHECKED : BST_UNCHECKED;
        modified = m_list.GetCheck(i) != use;
    }
    SetModified(modified && !LockInForce());
}

void CGVLAdminLockPropertyWnd::OnPreferenceApply()
{
    if (!LockInForce()) {
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        for (int i = 0; i < m_list.GetCount(); ++i)
            if (CLQAdminLockProperty* lock = admin.GetProperty(i))
                lock->SetUse(m_list.GetCheck(i) == BST_CHECKED ? 1 : 0);
        // Runs after all locks are written, so the handler sees the complete new state; it is
        // called even when no lock has changed.
        if (locksApplied())
            locksApplied()();
    }
    SetModified(FALSE);
}

void CGVLAdminLockPropertyWnd::OnPreferenceReset() { SetModified(FALSE); }
