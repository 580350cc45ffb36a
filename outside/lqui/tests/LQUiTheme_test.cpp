/*
 * Checks LQUiTheme's themed flag, colours and standard font, then the slot that holds the shared
 * resource manager. Both tests change process-wide state and set it back before they end, with
 * theming on and a null manager handed to the slot.
 */
#include <lqui/LQUiTheme.h>

#include <lqui/LQUiResourceManager.h>

#include <gdi/SysColor.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

TEST(LQUiTheme, ThemeSwitchAndColoursFromThePalette)
{
    lqtest::TestApp();
    EXPECT_TRUE(LQUiTheme::IsThemed());
    LQUiTheme::SetThemed(false);
    EXPECT_FALSE(LQUiTheme::IsThemed());
    LQUiTheme::SetThemed(true);

    EXPECT_EQ(LQUiTheme::GetColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    EXPECT_EQ(LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT_BORDER),
              RGB(static_cast<BYTE>(highlight.red()), static_cast<BYTE>(highlight.green()),
                  static_cast<BYTE>(highlight.blue())));
    EXPECT_EQ(LQUiTheme::GetColor(999), 0u);

    const LOGFONT font = LQUiTheme::GetStandardFont();
    EXPECT_LT(font.lfHeight, 0);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    // A LOGFONT face name has 32 characters with its terminator, so a longer family name is
    // compared by its first 31.
    EXPECT_EQ(QString::fromUtf8(font.lfFaceName), QApplication::font().family().left(31));
}

TEST(LQUiResourceManager, SlotIsNeverEmptyAndOwnsItsManager)
{
    struct Counting : LQUiResourceManager
    {
        BOOL LoadString(CString* out, UINT id) override
        {
            *out = "mine";
            return id == 1;
        }
    };
    CString text;
    EXPECT_TRUE(LQUiGetResourceManager().LoadString(&text, LQUI_IDS_CLOSE));
    EXPECT_EQ(text, "Close");
    LQUiSetResourceManager(std::make_unique<Counting>());
    EXPECT_TRUE(LQUiGetResourceManager().LoadString(&text, 1));
    EXPECT_EQ(text, "mine");
    LQUiSetResourceManager(nullptr);
    // Id 1 loaded only through Counting, so this failure shows that manager is gone, while the
    // next line shows the slot still answers for built-in strings.
    EXPECT_FALSE(LQUiGetResourceManager().LoadString(&text, 1));
    EXPECT_TRUE(LQUiGetResourceManager().LoadString(&text, LQUI_IDS_CUSTOMIZE));
}
