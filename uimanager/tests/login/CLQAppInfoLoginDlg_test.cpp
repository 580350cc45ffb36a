#include <lquimanager/CLQAppInfoLoginDlg.h>

#include <lquimanager/CLQAdminLoginThrottle.h>
#include <lquimanager/CLQAppInfoLibraryUI.h>
#include <lquimanager/CLQAppInfoPasswordChange.h>
#include <lquimanager/CLQAppInfoPasswordCreate.h>
#include <lquimanager/CLQUIRenameDlg.h>

#include "../common/UIManagerTestSupport.h"

#include <lqappinfo/CLQAdminInfoManager.h>

#include <mfcwnd/WindowFunctions.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kLoginMismatch =
    "The passwords you typed do not match, Please retype the password in boxes.";
constexpr const char* kNewMismatch =
    "The passwords you typed do not match, Please retype the new password in both boxes.";

class AdminLogin : public uimtest::UIFolder
{
protected:
    void SetUp() override
    {
        uimtest::UIFolder::SetUp();
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.Initialize();
        admin.SetAdminLogin(0);
        admin.SetAuthenticated(0);
        LQF_GetAdminLoginThrottle().Reset();
    }
    void TearDown() override
    {
        LQF_AdminInfoManager().Initialize();
        LQF_GetAdminLoginThrottle().Reset();
        uimtest::UIFolder::TearDown();
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : m_boxes.boxes)
            texts.push_back(box.text);
        return texts;
    }

    uimtest::BoxRecorder m_boxes;
};

struct Buttons
{
    bool create, change, remove;
    bool operator==(const Buttons&) const = default;
};

Buttons States(CDialog* d)
{
    return {uimtest::IsEnabled(d, IDC_LQADMIN_NEW), uimtest::IsEnabled(d, IDC_LQADMIN_CHANGE),
            uimtest::IsEnabled(d, IDC_LQADMIN_REMOVE)};
}

} // namespace

TEST_F(AdminLogin, NewIsOfferedWithoutAPasswordAndTheStatesSwapOnceOneIsMade)
{
    LQF_AdminInfoManager().RemovePassword();
    std::vector<Buttons> states;
    int height = 0;
    int expanded = 0;
    uimtest::WhenModal([&] {
        CDialog* login = uimtest::ModalDialog();
        states.push_back(States(login));
        height = login->height();
        uimtest::Click(login, IDC_LQADMIN_EXPAND);
        expanded = login->height();
        EXPECT_EQ(uimtest::ItemText(login, IDC_LQADMIN_EXPAND), "Password <<");
        uimtest::WhenModal([&] {
            CDialog* create = uimtest::ModalDialog();
            uimtest::Type(create, IDC_LQPASSWORD_NEW, "s3cret");
            uimtest::Click(create, IDOK); // one box empty: nothing happens
            EXPECT_EQ(uimtest::ModalDialog(), create);
            uimtest::Type(create, IDC_LQPASSWORD_CONFIRM, "s3cre7");
            uimtest::Click(create, IDOK); // different: 3540, both boxes emptied
            EXPECT_EQ(uimtest::ItemText(create, IDC_LQPASSWORD_NEW), "");
            EXPECT_EQ(uimtest::ItemText(create, IDC_LQPASSWORD_CONFIRM), "");
            uimtest::Type(create, IDC_LQPASSWORD_NEW, "s3cret");
            uimtest::Type(create, IDC_LQPASSWORD_CONFIRM, "s3cret");
            uimtest::Click(create, IDOK);
        });
        uimtest::Click(login, IDC_LQADMIN_NEW);
        states.push_back(States(login));
        login->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(LQF_GetAppInfoLibraryUI().ShowAdminLoginDlg(0), 0);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], (Buttons{true, false, false}));
    EXPECT_EQ(states[1], (Buttons{false, true, true}));
    EXPECT_EQ(expanded - height, LQADMIN_EXPAND_PIXELS);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kNewMismatch}));
    EXPECT_TRUE(LQF_AdminInfoManager().IsPassword());
    EXPECT_TRUE(LQF_AdminInfoManager().CheckPassword("s3cret"));
    EXPECT_EQ(LQF_AdminInfoManager().IsAdminLogin(), 0);
}

TEST_F(AdminLogin, AnEmptyEntryIsRefusedEvenWithNoPasswordStoredAndTheRightOneLogsIn)
{
    LQF_AdminInfoManager().RemovePassword();
    uimtest::WhenModal([&] {
        CDialog* login = uimtest::ModalDialog();
        uimtest::Click(login, IDC_LQADMIN_LOGIN);
        EXPECT_EQ(uimtest::ModalDialog(), login) << "stays open";
        LQF_AdminInfoManager().SetPassword("open sesame");
        uimtest::Type(login, IDC_LQADMIN_PASSWORD, "Open sesame"); // case counts
        uimtest::Click(login, IDC_LQADMIN_LOGIN);
        EXPECT_EQ(uimtest::ItemText(login, IDC_LQADMIN_PASSWORD), "") << "a refused entry is emptied";
        uimtest::Type(login, IDC_LQADMIN_PASSWORD, "open sesame");
        uimtest::Click(login, IDC_LQADMIN_LOGIN);
    });
    EXPECT_EQ(LQF_GetAppInfoLibraryUI().ShowAdminLoginDlg(0), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kLoginMismatch, kLoginMismatch}));
    EXPECT_EQ(m_boxes.boxes[0].type, MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    EXPECT_EQ(LQF_AdminInfoManager().IsAdminLogin(), 1);
    EXPECT_EQ(LQF_AdminInfoManager().IsAuthenticated(), 1);
}

TEST_F(AdminLogin, LogoutClosesWithItsOwnResultAndIsNoLogin)
{
    LQF_AdminInfoManager().SetAdminLogin(1);
    CLQAppInfoLoginDlg dialog;
    uimtest::WhenModal([&] {
        dialog.SendMessage(
            WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_LQADMIN_LOGOUT), static_cast<WORD>(BN_CLICKED)), 0);
    });
    EXPECT_EQ(dialog.DoModal(), static_cast<INT_PTR>(IDC_LQADMIN_LOGOUT));
    EXPECT_EQ(LQF_AdminInfoManager().IsAdminLogin(), 0);

    LQF_AdminInfoManager().SetAdminLogin(1);
    uimtest::WhenModal([&] {
        uimtest::ModalDialog()->SendMessage(
            WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_LQADMIN_LOGOUT), static_cast<WORD>(BN_CLICKED)), 0);
    });
    EXPECT_EQ(LQF_GetAppInfoLibraryUI().ShowAdminLoginDlg(0), 0);
}

TEST_F(AdminLogin, AfterThreeFailuresEachCheckWaitsLongerAndASuccessStartsAgain)
{
    uimtest::ManualClock clock;
    LQF_AdminInfoManager().SetPassword("right");
    CLQAdminLoginThrottle& throttle = LQF_GetAdminLoginThrottle();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(throttle.Check("wrong"));
    EXPECT_TRUE(clock.waits.empty()) << "three failures cost nothing";
    EXPECT_FALSE(throttle.Check(""));
    EXPECT_TRUE(clock.waits.empty()) << "an empty entry is no guess";

    uimtest::WhenModal([&] {
        CDialog* login = uimtest::ModalDialog();
        uimtest::Type(login, IDC_LQADMIN_PASSWORD, "wrong");
        uimtest::Click(login, IDC_LQADMIN_LOGIN); // the fourth
        uimtest::Type(login, IDC_LQADMIN_PASSWORD, "right");
        uimtest::Click(login, IDC_LQADMIN_LOGIN); // waits too: the wait comes before the check
    });
    EXPECT_EQ(LQF_GetAppInfoLibraryUI().ShowAdminLoginDlg(0), 1);
    EXPECT_EQ(clock.waits, (std::vector<int>{1000, 2000}));
    EXPECT_EQ(throttle.GetFailures(), 0);

    for (int i = 0; i < 12; ++i)
        throttle.Check("wrong");
    EXPECT_EQ(throttle.NextWait(), CLQAdminLoginThrottle::kMaxWaitMs);
    EXPECT_EQ(clock.waits,
              (std::vector<int>{1000, 2000, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000}))
        << "the waits stop at 30 s";
}

TEST_F(AdminLogin, RemoveAndChangeAskForTheCurrentPassword)
{
    LQF_AdminInfoManager().SetPassword("first");
    std::vector<Buttons> states;
    uimtest::WhenModal([&] {
        CDialog* login = uimtest::ModalDialog();
        // Remove with a wrong password: 3540, nothing removed.
        uimtest::WhenModal([&] {
            CDialog* ask = uimtest::ModalDialog();
            EXPECT_EQ(GetWindowTextString(ask->m_hWnd), "Password Input");
            uimtest::Type(ask, IDC_LQUI_RENAME_EDIT, "frist");
            uimtest::Click(ask, IDOK);
        });
        uimtest::Click(login, IDC_LQADMIN_REMOVE);
        states.push_back(States(login));

        // Change: the new boxes open up once the current one holds text; a wrong one is refused.
        uimtest::WhenModal([&] {
            CDialog* change = uimtest::ModalDialog();
            EXPECT_FALSE(uimtest::IsEnabled(change, IDC_LQPASSWORD_NEW));
            EXPECT_FALSE(uimtest::IsEnabled(change, IDOK));
            uimtest::Type(change, IDC_LQPASSWORD_CURRENT, "wrong");
            EXPECT_TRUE(uimtest::IsEnabled(change, IDC_LQPASSWORD_NEW));
            uimtest::Type(change, IDC_LQPASSWORD_NEW, "second");
            uimtest::Type(change, IDC_LQPASSWORD_CONFIRM, "second");
            uimtest::Click(change, IDOK);
            EXPECT_EQ(uimtest::ModalDialog(), change);
            EXPECT_EQ(uimtest::ItemText(change, IDC_LQPASSWORD_CURRENT), "");
            uimtest::Type(change, IDC_LQPASSWORD_CURRENT, "first");
            uimtest::Click(change, IDOK);
        });
        uimtest::Click(login, IDC_LQADMIN_CHANGE);

        // Remove with the right one.
        uimtest::WhenModal([&] {
            CDialog* ask = uimtest::ModalDialog();
            uimtest::Type(ask, IDC_LQUI_RENAME_EDIT, "second");
            uimtest::Click(ask, IDOK);
        });
        uimtest::Click(login, IDC_LQADMIN_REMOVE);
        states.push_back(States(login));
        login->EndDialog(IDCANCEL);
    });
    LQF_AdminInfoManager().SetAuthenticated(1);
    EXPECT_EQ(LQF_GetAppInfoLibraryUI().ShowAdminLoginDlg(0), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kNewMismatch, kLoginMismatch}));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], (Buttons{false, true, true}));
    EXPECT_EQ(states[1], (Buttons{true, false, false}));
    EXPECT_FALSE(LQF_AdminInfoManager().IsPassword());
    EXPECT_EQ(LQF_AdminInfoManager().IsAuthenticated(), 0);
}
