/*
 * Tests the page that shows the admin locks as a check list. The fixture fills the shared admin
 * manager with unused locks and installs a handler that counts applies. The tests then drive the
 * page through notifications and compare three things: the marks in the list, the page's modified
 * state and the use flags of the locks. Since the manager is global, it is emptied both before and
 * after each test.
 */
#include <quendalsettings/CGVLAdminLockPropertyWnd.h>

#include "PreferencePageScene.h"

#include <lqappinfo/CLQAdminInfoManager.h>

namespace {

constexpr int kLockCount = 11;

class AdminLockPage : public lqtest::PreferencePageScene
{
protected:
    void SetUp() override
    {
        PreferencePageScene::SetUp();
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.RemoveAll();
        // Locks are added in type order, so index and type are the same number in these tests.
        for (int type = 0; type < kLockCount; ++type) {
            auto* lock = new CLQAdminLockProperty;
            lock->SetLockType(type);
            admin.AddAdminLockProperty(lock);
        }
        admin.SetAuthenticated(0);
        // The earlier handler is kept so that TearDown can put it back. The new one captures this
        // and must not outlive the fixture.
        m_previous = CGVLAdminLockPropertyWnd::SetLocksAppliedHandler([this] { ++m_applied; });
    }
    void TearDown() override
    {
        CGVLAdminLockPropertyWnd::SetLocksAppliedHandler(std::move(m_previous));
        LQF_AdminInfoManager().RemoveAll();
        LQF_AdminInfoManager().SetAuthenticated(0);
        PreferencePageScene::TearDown();
    }
    // Reads the lock itself and not the mark in the list, which lets a test tell a ticked box from
    // an applied lock.
    static int Use(int index) { return LQF_AdminInfoManager().GetProperty(index)->GetUse(); }

    int m_applied = 0;
    CGVLAdminLockPropertyWnd::LocksApplied m_previous;
};

} // namespace

TEST_F(AdminLockPage, ListsTheLocksAndIsModifiedOnlyWhileAMarkDiffers)
{
    // Set before the page is created, so that the page finds one lock already on.
    LQF_AdminInfoManager().GetProperty(3)->SetUse(1);
    CGVLAdminLockPropertyWnd page;
    ASSERT_TRUE(Embed(page));
    LQUiCheckListBox& list = page.GetList();
    ASSERT_EQ(list.GetCount(), kLockCount);
    CString text;
    list.GetText(0, text);
    EXPECT_EQ(text, "Window Layout Lock");
    list.GetText(10, text);
    EXPECT_EQ(text, "Customize Tool Menu Lock");
    EXPECT_EQ(list.GetCheck(3), BST_CHECKED);
    EXPECT_EQ(list.GetCheck(4), BST_UNCHECKED);

    // Only lock 3 is on at this point. Selecting all makes ten marks differ, unselecting all
    // leaves lock 3 differing, and ticking 3 again makes marks and locks equal.
    Notify(page, CGVLAdminLockPropertyWnd::IDC_SELECT_ALL, BN_CLICKED);
    EXPECT_TRUE(page.IsModified());
    Notify(page, CGVLAdminLockPropertyWnd::IDC_UNSELECT_ALL, BN_CLICKED);
    EXPECT_TRUE(page.IsModified()) << "lock 3 is on";
    list.SetCheck(3, BST_CHECKED);
    // SetCheck is followed by the notification a user's click would cause, which gives the page
    // the occasion to compare again.
    Notify(page, CGVLAdminLockPropertyWnd::IDC_LOCK_LIST, CLBN_CHKCHANGE);
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();

    // The valid types are 0 to 10; the values just past either end give an empty text.
    EXPECT_EQ(CGVLAdminLockPropertyWnd::GetLockText(11), "");
    EXPECT_EQ(CGVLAdminLockPropertyWnd::GetLockText(-1), "");
}

// The marks end where they began, so the modified state must follow the comparison and not the
// number of clicks.
TEST_F(AdminLockPage, SelectAllThenUnselectAllOnLocksAllOffLeavesItUnmodified)
{
    CGVLAdminLockPropertyWnd page;
    ASSERT_TRUE(Embed(page));
    Notify(page, CGVLAdminLockPropertyWnd::IDC_SELECT_ALL, BN_CLICKED);
    Notify(page, CGVLAdminLockPropertyWnd::IDC_UNSELECT_ALL, BN_CLICKED);
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();
}

TEST_F(AdminLockPage, ApplyHandsTheMarksToTheLocksAndResetKeepsThem)
{
    CGVLAdminLockPropertyWnd page;
    ASSERT_TRUE(Embed(page));
    LQUiCheckListBox& list = page.GetList();
    list.SetCheck(0, BST_CHECKED);
    list.SetCheck(1, BST_CHECKED);
    Notify(page, CGVLAdminLockPropertyWnd::IDC_LOCK_LIST, CLBN_CHKCHANGE);
    ASSERT_TRUE(page.IsModified());
    page.OnPreferenceReset();
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(list.GetCheck(1), BST_CHECKED) << "Reset keeps the user's marks";
    // After Reset the page counts as unmodified although mark 1 still differs from its lock.
    EXPECT_EQ(Use(1), 0);

    // Apply has to work from the marks alone, because the modified state was just cleared by
    // Reset.
    page.OnPreferenceApply();
    EXPECT_EQ(Use(0), 1);
    EXPECT_EQ(Use(1), 1);
    EXPECT_EQ(Use(2), 0);
    // One call for the whole apply, although two locks changed.
    EXPECT_EQ(m_applied, 1) << "the frame reloads its layout and applies the history lock";
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();
}

TEST_F(AdminLockPage, WhileTheLockIsInForceNothingCanBeChanged)
{
    LQF_AdminInfoManager().SetAuthenticated(1);
    CGVLAdminLockPropertyWnd page;
    ASSERT_TRUE(Embed(page));
    for (UINT id : {CGVLAdminLockPropertyWnd::IDC_LOCK_LIST, CGVLAdminLockPropertyWnd::IDC_SELECT_ALL,
                    CGVLAdminLockPropertyWnd::IDC_UNSELECT_ALL})
        EXPECT_FALSE(Item(page, id)->isEnabled()) << id;
    // The notification is sent straight to the page, past the disabled button, so the handler
    // itself has to refuse it.
    Notify(page, CGVLAdminLockPropertyWnd::IDC_SELECT_ALL, BN_CLICKED);
    EXPECT_EQ(page.GetList().GetCheck(0), BST_UNCHECKED);
    EXPECT_FALSE(page.IsModified());
    // Even marks that reached the list some other way change no lock.
    page.GetList().SetCheck(0, BST_CHECKED);
    page.OnPreferenceApply();
    EXPECT_EQ(Use(0), 0);
    EXPECT_EQ(m_applied, 0);
    page.DestroyWindow();
}
