/*
 * Opens the About box through the UI manager, reads its controls from inside the modal loop, and
 * checks the copy after the box has closed. The fixture lays out a program folder first, because
 * the box takes its name, version, logo and links from the files found there. Each test adds the
 * files it needs, calls Open and compares the returned snapshot, so no window has to outlive the
 * call.
 */
#include <lquimanager/CLQAboutDlg.h>

#include <lquimanager/CLQUIManager.h>
#include <lquimanager/CLQUIManagerUI.h>

#include "../common/UIManagerTestSupport.h"

#include <lqui/LQUiHyperLink.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <lqbase/CLQProcessInfo.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Snapshot of the box, taken while it is open; the controls can't be read once the modal call has
// returned.
struct Shown
{
    CString title, name, version, libraryVersion, email, emailTarget, homepage, notice;
    bool logo = false, icon = false, versionInfo = false, systemInfo = false, eula = false;
};

class AboutBox : public uimtest::UIFolder
{
protected:
    void SetUp() override
    {
        uimtest::UIFolder::SetUp();
        // The program file: any module with a version record will do.
        const fs::path program = m_folder.Root() / "prog" / "Quendal";
        fs::copy_file(CLQProcessInfo::GetPathName(CLQUIManager::GetModuleHandle()).GetString(), program);
    }
    void InstallProgramModule()
    {
        // The module is found by the program's file name plus the language suffix, so it must be
        // named "Quendal ENG.so" in the UI folder.
        fs::copy_file(fs::path(LQ_UIM_TEST_MODULES) / "liblqUIManager APP.so",
                      m_folder.UI() / "Quendal ENG.so");
    }
    // Opens the box, reads it, then runs `more` inside it before it closes.
    Shown Open(std::function<void(CDialog*)> more = {})
    {
        Shown s;
        // The step runs inside ShowAboutBox below, so capturing the locals by reference holds:
        // they live until that call has returned.
        uimtest::WhenModal([&] {
            CDialog* d = uimtest::ModalDialog();
            s.title = GetWindowTextString(d->m_hWnd);
            s.name = uimtest::ItemText(d, IDC_LQABOUT_NAME);
            s.version = uimtest::ItemText(d, IDC_LQABOUT_VERSION);
            s.libraryVersion = uimtest::ItemText(d, IDC_LQABOUT_LIBRARY_VERSION);
            s.email = uimtest::ItemText(d, IDC_LQABOUT_EMAIL);
            auto* mail = dynamic_cast<LQUiHyperLink*>(d->GetDlgItem(IDC_LQABOUT_EMAIL));
            // "?" marks a control that is missing or of another class, which an empty target would
            // hide.
            s.emailTarget = mail ? mail->GetURL() : CString("?");
            s.homepage = uimtest::ItemText(d, IDC_LQABOUT_URL);
            s.notice = uimtest::ItemText(d, IDC_LQABOUT_NOTICE);
            auto* about = dynamic_cast<CLQAboutDlg*>(d);
            s.logo = about && !about->GetLogo().isNull();
            s.icon = about && !about->GetIconImage().isNull();
            s.versionInfo = uimtest::IsEnabled(d, IDC_LQABOUT_VERSION_INFO);
            s.systemInfo = uimtest::IsEnabled(d, IDC_LQABOUT_SYSTEM_INFO);
            s.eula = uimtest::IsEnabled(d, IDC_LQABOUT_EULA);
            if (more)
                more(d);
            d->EndDialog(IDOK);
        });
        EXPECT_EQ(GetLQUIManagerUI().ShowAboutBox(), IDOK);
        return s;
    }
};

} // namespace

TEST_F(AboutBox, ShowsTheProgramsVersionRecordAndTheProgramModulesLogoAndLinks)
{
    InstallProgramModule();
    const Shown s = Open();
    EXPECT_EQ(s.title, "About Quendal");
    EXPECT_EQ(s.name, "lqUIManager");
    EXPECT_EQ(s.version, "Version 0.1.0.0");
    EXPECT_EQ(s.libraryVersion, "Version 0.1.0.0");
    EXPECT_TRUE(s.logo);
    EXPECT_TRUE(s.icon);
    EXPECT_EQ(s.email, "support@example.org");
    EXPECT_EQ(s.emailTarget, "mailto:support@example.org");
    EXPECT_EQ(s.homepage, "www.example.org");
    EXPECT_FALSE(s.notice.IsEmpty());
    EXPECT_FALSE(s.versionInfo) << "no update.log";
    EXPECT_FALSE(s.systemInfo);
    EXPECT_FALSE(s.eula) << "no licence file";
}

TEST_F(AboutBox, WithoutTheProgramModuleLogoIconAndLinksStayEmpty)
{
    const Shown s = Open();
    EXPECT_FALSE(s.logo);
    EXPECT_FALSE(s.icon);
    EXPECT_EQ(s.email, "");
    EXPECT_EQ(s.homepage, "");
    EXPECT_EQ(s.title, "About Quendal");
}

TEST_F(AboutBox, VersionInfoShowsTheUpdateHistoryReadOnly)
{
    // Both files must exist before the box opens, since the enabled state of the buttons is read
    // from the freshly opened dialog.
    std::ofstream(m_folder.Root() / "prog" / "update.log") << "0.1 first release\n";
    std::ofstream(m_folder.Root() / "prog" / "license.txt") << "terms\n";
    CString history;
    bool readOnly = false;
    const Shown s = Open([&](CDialog* about) {
        // The inner step is registered before the click, because the click opens a second modal
        // loop and comes back when that view has ended.
        uimtest::WhenModal([&] {
            CDialog* view = uimtest::ModalDialog();
            EXPECT_NE(view, about);
            if (auto* edit = dynamic_cast<CEdit*>(view->GetDlgItem(100))) {
                history = edit->GetWindowText();
                readOnly = edit->IsReadOnly();
            }
            view->EndDialog(IDOK);
        });
        uimtest::Click(about, IDC_LQABOUT_VERSION_INFO);
    });
    EXPECT_TRUE(s.versionInfo);
    EXPECT_TRUE(s.eula);
    EXPECT_EQ(history, "0.1 first release\n");
    EXPECT_TRUE(readOnly);
}

TEST_F(AboutBox, TheTitleFollowsTheLanguage)
{
    LQF_GetUIManager().UpdateLanguage(uimtest::kKorean);
    EXPECT_EQ(Open().title, "Quendal 정보");
}
