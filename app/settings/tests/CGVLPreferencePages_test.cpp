// The program's preference pages as the preference dialog makes them: each from its own template,
// embedded, on a working copy of its record.

#include <quendalsettings/CGVLAdminLockPropertyWnd.h>
#include <quendalsettings/CGVLAlignPropertyWnd.h>
#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLCustomizeToolPane.h>
#include <quendalsettings/CGVLDisplayPropertyWnd.h>
#include <quendalsettings/CGVLGeneralPropertyWnd.h>
#include <quendalsettings/CGVLHistoryPropertyWnd.h>
#include <quendalsettings/GVLDialogIcon.h>

#include <testsupport/DialogLayout.h>
#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <win32/Resource.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// CGVLConfig is static state shared by all tests, so it is put to its defaults before each test
// and again afterwards. The language folder is installed before any page is made, and a test stops
// if that fails.
class PreferencePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}}));
        CGVLConfig::SetDefaults();
    }
    void TearDown() override { CGVLConfig::SetDefaults(); }

    lqtest::LanguageFolder m_program;
};

} // namespace

TEST_F(PreferencePages, EachPageIsMadeEmbeddedFromItsOwnTemplate)
{
    CLQDisplayProperty display;
    CGVLHistoryProperty history;
    int language = 9;
    const struct
    {
        const char* name;
        // Pages are made through functions so that each exists only during its own turn. Those
        // that take a record refer to the locals above, which outlive them.
        std::function<CLQPreferencePage*()> make;
        const char* section;
    } pages[] = {
        {"general", [&] { return new CGVLGeneralPropertyWnd(&language); }, "GeneralProperty Window"},
        {"lock", [] { return new CGVLAdminLockPropertyWnd; }, "AdminLockProperty Window"},
        {"display", [&] { return new CGVLDisplayPropertyWnd(display); }, "DisplayProperty Window"},
        {"history", [&] { return new CGVLHistoryPropertyWnd(&history); }, "HistoryProperty Window"},
        {"pcs", [] { return new CGVLAlignPropertyWnd(nullptr); }, "AlignProperty Window"},
        {"tools", [] { return new CGVLCustomizeToolPane(nullptr); }, "CustomizeTool Window"},
    };
    for (const auto& c : pages) {
        std::unique_ptr<CLQPreferencePage> page(c.make());
        EXPECT_EQ(page->GetSection(), c.section) << c.name;
        // Has to come before Create, since it decides that the window is made as an embedded child
        // without a caption.
        page->SetPage(TRUE);
        ASSERT_TRUE(page->Create(nullptr)) << c.name;
        EXPECT_EQ(page->GetStyle() & WS_CHILD, static_cast<DWORD>(WS_CHILD)) << c.name;
        // WS_CAPTION consists of two bits, border and dialog frame. Comparing with 0 rules out
        // either one, not just the pair.
        EXPECT_EQ(page->GetStyle() & WS_CAPTION, 0u) << c.name;
        EXPECT_FALSE(page->IsModified()) << c.name;
        page->DestroyWindow();
    }
}

TEST_F(PreferencePages, APageOnItsOwnShowsItsIconAndAllItsControls)
{
    // Decodes an icon resource into pixels to compare with. An id that is not found gives a null
    // image, which the assertion in the loop catches. The fixed format keeps two equal pictures
    // from differing merely in how they are stored.
    const auto picture = [](UINT id) {
        const LPCSTR name = MAKEINTRESOURCE(id);
        HMODULE module = FindResourceModule(name, MAKEINTRESOURCE(RT_ICON));
        HRSRC found = FindResourceA(module, name, MAKEINTRESOURCE(RT_ICON));
        QImage image;
        if (found)
            image.loadFromData(static_cast<const uchar*>(LockResource(found)), SizeofResource(module, found));
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    CLQDisplayProperty display;
    CGVLHistoryProperty history;
    int language = 9;
    const struct
    {
        const char* name;
        std::function<CLQPreferencePage*()> make;
        UINT icon;
    } pages[] = {
        {"general", [&] { return new CGVLGeneralPropertyWnd(&language); }, 300},
        {"lock", [] { return new CGVLAdminLockPropertyWnd; }, 300},
        {"display", [&] { return new CGVLDisplayPropertyWnd(display); }, 300},
        {"history", [&] { return new CGVLHistoryPropertyWnd(&history); }, 301},
        {"pcs", [] { return new CGVLAlignPropertyWnd(nullptr); }, 305},
    };
    for (const auto& c : pages) {
        SCOPED_TRACE(c.name);
        const QImage expected = picture(c.icon);
        ASSERT_FALSE(expected.isNull());
        std::unique_ptr<CLQPreferencePage> page(c.make());
        // SetPage is not called here, unlike in the embedded test, so the page is created as a
        // window of its own.
        ASSERT_TRUE(page->Create(nullptr));
        // Asked for at the size of the resource picture, so that the two images can be compared
        // pixel by pixel.
        const QImage shown = page->windowIcon().pixmap(expected.size()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), expected);
        // On its own the page keeps its OK and Cancel, inside the window beside the rest.
        page->show();
        EXPECT_TRUE(page->GetDlgItem(IDOK)->isVisible());
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the faults themselves.
        EXPECT_EQ(lqtest::LayoutFaults(*page), std::vector<std::string>{});
        lqtest::KeepShot(*page, std::string("alone_") + c.name);
        page->DestroyWindow();
    }
    // A page without a window is enough here: both an unknown icon id and a null window must be
    // answered with FALSE.
    CLQPreferencePage other;
    EXPECT_FALSE(GVLSetBigIcon(&other, 9999)) << "no such icon";
    EXPECT_FALSE(GVLSetBigIcon(nullptr, 300));
}

TEST_F(PreferencePages, PagesWorkOnCopiesTakenWhenTheyAreMade)
{
    CGVLHistoryProperty history;
    history.m_bAlignToolShow = 0;
    CGVLHistoryPropertyWnd historyPage(&history);
    // Changing the live record after the page was made tells a copy from a reference: the page
    // must still say 0. The display and general pages are checked in the same way below.
    history.m_bAlignToolShow = 1;
    EXPECT_EQ(historyPage.GetProperty().m_bAlignToolShow, 0);
    EXPECT_EQ(historyPage.GetLiveProperty(), &history);
    // Without live settings the page keeps the defaults and has nothing to apply to.
    CGVLHistoryPropertyWnd alone(nullptr);
    EXPECT_EQ(alone.GetLiveProperty(), nullptr);
    EXPECT_FALSE(alone.GetProperty() != CGVLHistoryProperty());

    CLQDisplayProperty display;
    display.SetZoomScale(2.5f);
    CGVLDisplayPropertyWnd displayPage(display);
    display.SetZoomScale(1.0f);
    EXPECT_FLOAT_EQ(displayPage.GetProperty().GetZoomScale(), 2.5f);
    EXPECT_EQ(displayPage.GetLiveProperty(), &display);

    int language = 0x12;
    CGVLMainUIOption& program = CGVLConfig::MainUIOption;
    // 7 is there when the page is made and 3 comes afterwards, so the page has to report 7.
    program.m_nButtonFunction[2] = 7;
    CGVLGeneralPropertyWnd general(&language);
    program.m_nButtonFunction[2] = 3;
    EXPECT_EQ(general.GetLanguage(), 0x12);
    EXPECT_EQ(general.GetLiveLanguage(), &language);
    EXPECT_EQ(general.GetMainUIOption().m_nButtonFunction[2], 7);
    // Without a language to point to, the page reports 0.
    EXPECT_EQ(CGVLGeneralPropertyWnd(nullptr).GetLanguage(), 0);
}

TEST_F(PreferencePages, TheUserInterfacePageLeavesTheRunsCaptureFolder)
{
    // The page's copy of the program's record names this run's (still empty) capture folder.
    CGVLMainUIOption& program = CGVLConfig::MainUIOption;
    ASSERT_EQ(program.CreateCaptureFolder(), 1);
    const fs::path folder(program.m_strCaptureFolder.GetString());
    ASSERT_TRUE(fs::is_directory(folder));
    {
        int language = 9;
        // The inner block destroys the page, and its copy of the record with it, before the folder
        // is checked. The copy carries the same folder name, so its end must not remove the
        // directory.
        CGVLGeneralPropertyWnd page(&language);
        EXPECT_EQ(page.GetMainUIOption().m_strCaptureFolder, program.m_strCaptureFolder);
    }
    EXPECT_TRUE(fs::is_directory(folder)) << "the captures of this run still need it";
    // The folder is still empty, so it can be removed. The name is cleared as well, or the static
    // record would go on naming it in later tests.
    program.RemoveEmptyCaptureFolder();
    program.m_strCaptureFolder.Empty();
}
