/*
 * Checks message boxes without opening a dialog: the fixture's hook records each request in shown
 * and returns answer as if that button had been pressed. The hook and the default caption are
 * global, so TearDown resets both for the next test.
 */
#include <lqbase/CLQMessageBoxEx.h>
#include <lqbase/CLQSysError.h>

#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowHandle.h>
#include <win32/LastError.h>

#include <QApplication>
#include <QDialog>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

struct BoxTest : ::testing::Test
{
    std::vector<MessageBoxRequest> shown;
    int answer = IDOK;
    void SetUp() override
    {
        lqtest::TestApp();
        // The hook captures this, so it must be removed before the fixture object is destroyed.
        SetMessageBoxHook([this](const MessageBoxRequest& r) {
            shown.push_back(r);
            return answer;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook({});
        CLQMessageBoxEx::SetCaption("");
    }
};

} // namespace

TEST_F(BoxTest, YesNoIsShownSystemModalAndReturnsTheButton)
{
    for (int button : {IDYES, IDNO}) {
        answer = button;
        EXPECT_EQ(CLQMessageBoxEx::Show("Save?", "Caption", MB_YESNO), static_cast<UINT>(button));
    }
    ASSERT_EQ(shown.size(), 2u);
    // MB_YESNO is 0x4 and MB_SYSTEMMODAL is 0x1000. The caller passed only the first, so Show
    // added the second.
    EXPECT_EQ(shown[0].type, 0x1004u);
    EXPECT_EQ(shown[0].text, "Save?");
    EXPECT_EQ(shown[0].caption, "Caption");
}

TEST_F(BoxTest, EmptyCaptionTakesTheDefaultCaption)
{
    EXPECT_EQ(CLQMessageBoxEx::GetCaption(), "");
    CLQMessageBoxEx::Show("a", "", MB_OK);
    CLQMessageBoxEx::SetCaption("Product");
    EXPECT_EQ(CLQMessageBoxEx::GetCaption(), "Product");
    CLQMessageBoxEx::Show("b", "", MB_OK);
    CLQMessageBoxEx::Show("c", "Own", MB_OK);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, "");
    EXPECT_EQ(shown[1].caption, "Product");
    EXPECT_EQ(shown[2].caption, "Own");
}

TEST_F(BoxTest, OwnerIsTheActiveWindowOrItsModalPopup)
{
    CLQMessageBoxEx::Show("no owner", "", MB_OK);
    QWidget main;
    main.show();
    // Activated explicitly, since show alone does not guarantee that the window is active when the
    // owner is looked up.
    QApplication::setActiveWindow(&main);
    CLQMessageBoxEx::Show("owned", "", MB_OK);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_EQ(shown[1].owner, HandleFromWidget(&main));
}

TEST_F(BoxTest, SysErrorShowsTheLastErrorText)
{
    // Set directly before the call, because other calls in between could overwrite the last error.
    SetLastError(ERROR_ACCESS_DENIED);
    CLQSysError();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "GetLastError");
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_EQ(shown[0].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_NE(shown[0].text.find("Access is denied."), std::string::npos);
}
