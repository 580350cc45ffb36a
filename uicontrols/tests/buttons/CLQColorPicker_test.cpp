/*
 * Checks which notification a colour choice produces, first from the popup alone and then through
 * the picker button that opens it. An owner window records both the popup's messages with their
 * colours and the command codes the picker sends to its parent. The list of user colours and the
 * colour dialog hook are static and shared by all popups, so the test that changes them empties
 * the list and puts the hook back.
 */
#include <lquiex/CLQColorPicker.h>

#include <lquiex/CLQColorPopup.h>

#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects the popup's messages and the picker's commands.
class Owner : public CWnd
{
public:
    Owner() { Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The button's own click is not a picker notification.
        if (message == WM_COMMAND && HIWORD(wParam) != BN_CLICKED)
            codes.push_back(HIWORD(wParam));
        else if (message >= LQUI_CPN_SELCHANGE && message <= LQUI_CPN_SELNOFILL)
            popupMessages.push_back({message, static_cast<COLORREF>(wParam)});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<WORD> codes;
    std::vector<std::pair<UINT, COLORREF>> popupMessages;
};

// The search starts at 1 because cell 0 is the default entry. A missing colour gives -1, which
// Select treats as a cancel, so the caller's comparison fails visibly.
int PaletteCell(CLQColorPopup& popup, COLORREF colour)
{
    for (int i = 1; i < popup.GetCellCount(); ++i)
        if (popup.GetCell(i)->colour == colour)
            return i;
    return -1;
}

constexpr COLORREF kDefault = RGB(0, 0, 255);
constexpr COLORREF kCurrent = RGB(255, 0, 0);
constexpr COLORREF kOther = RGB(0, 128, 0);

} // namespace

TEST(CLQColorPopup, ModesDecideTheDefaultCellAndItsMessage)
{
    lqtest::TestApp();
    struct Case
    {
        DWORD mode;
        const char* caption;
        // Whether a palette cell that has the default colour reports "no fill", as cell 0 does, or
        // an ordinary choice.
        bool defaultCellIsNoFill;
    };
    for (const Case& c :
         {Case{1, "Automatic", false}, Case{2, "Default", true}, Case{4, "Transparent", false}}) {
        Owner owner;
        // Each pick uses a new popup. A negative argument goes to Select as it is, 0 means the
        // default cell, and a positive one is a colour to look up; this works because none of the
        // three test colours is 0.
        auto pick = [&](int index) {
            CLQColorPopup popup(FALSE);
            EXPECT_TRUE(
                popup.Create(RECT{0, 0, 40, 20}, &owner, LQUI_CPS_NOFILL, c.mode, kCurrent, kDefault));
            // LQUI_CPS_NOFILL is passed in, yet of the masked bits exactly 0x60 must be set
            // afterwards.
            EXPECT_EQ(popup.GetPopupStyle() & (LQUI_CPS_NOFILL | 0x60), 0x60u);
            EXPECT_EQ(popup.GetCell(0)->text, c.caption);
            popup.Select(index < 0    ? index
                         : index == 0 ? 0
                                      : PaletteCell(popup, static_cast<COLORREF>(index)));
            return owner.popupMessages.back();
        };
        EXPECT_EQ(pick(0), std::pair(LQUI_CPN_SELNOFILL, kDefault)) << c.mode;
        EXPECT_EQ(pick(-1).first, LQUI_CPN_SELENDCANCEL) << c.mode;
        // Choosing the colour that is already current gives LQUI_CPN_SELCHANGE; a different one
        // gives LQUI_CPN_SELENDOK.
        EXPECT_EQ(pick(static_cast<int>(kCurrent)), std::pair(LQUI_CPN_SELCHANGE, kCurrent)) << c.mode;
        EXPECT_EQ(pick(static_cast<int>(kOther)), std::pair(LQUI_CPN_SELENDOK, kOther)) << c.mode;
        // A palette cell of the default colour.
        EXPECT_EQ(pick(static_cast<int>(kDefault)).first,
                  c.defaultCellIsNoFill ? LQUI_CPN_SELNOFILL : LQUI_CPN_SELENDOK)
            << c.mode;
    }
}

TEST(CLQColorPopup, ADialogColourChosenTwiceIsListedOnce)
{
    lqtest::TestApp();
    LQUiColorPopup::UserColors().clear();
    // A start value that differs from the expected 0x60, so the later check also proves that the
    // hook was called.
    DWORD dialogStyle = 0xFFFF;
    auto previous = LQUiColorPopup::SetColorDialogHook([&](COLORREF, DWORD style, COLORREF* chosen) {
        dialogStyle = style;
        *chosen = RGB(1, 2, 3);
        return TRUE;
    });
    Owner owner;
    // The second round uses a new popup, so the repeat has to be noticed in the shared list and
    // not in the popup's own state.
    for (int i = 0; i < 2; ++i) {
        CLQColorPopup popup(FALSE);
        ASSERT_TRUE(popup.Create(RECT{0, 0, 40, 20}, &owner, LQUI_CPS_MORECOLORS, 1, kCurrent, kDefault));
        popup.Select(LQUiColorPopup::MORE_COLORS);
    }
    EXPECT_EQ(dialogStyle, 0x60u);
    EXPECT_EQ(LQUiColorPopup::UserColors(), std::vector<COLORREF>{RGB(1, 2, 3)});
    EXPECT_EQ(owner.popupMessages.back(), std::pair(LQUI_CPN_SELENDOK, RGB(1, 2, 3)));
    // FALSE plays a cancelled dialog, which the popup passes on as its own cancel.
    LQUiColorPopup::SetColorDialogHook([](COLORREF, DWORD, COLORREF*) { return FALSE; });
    CLQColorPopup popup(FALSE);
    ASSERT_TRUE(popup.Create(RECT{0, 0, 40, 20}, &owner, LQUI_CPS_MORECOLORS, 1, kCurrent, kDefault));
    popup.Select(LQUiColorPopup::MORE_COLORS);
    EXPECT_EQ(owner.popupMessages.back().first, LQUI_CPN_SELENDCANCEL);
    // A full list drops its oldest colour first.
    for (COLORREF c = 10; c < 10 + LQUiColorPopup::MAX_USER_COLORS; ++c)
        LQUiColorPopup::AddUserColor(c);
    // The list still held RGB(1, 2, 3) before the loop, so adding MAX_USER_COLORS more pushes that
    // one out and leaves 10 at the front.
    EXPECT_EQ(LQUiColorPopup::UserColors().front(), 10u);
    EXPECT_EQ(LQUiColorPopup::UserColors().size(), static_cast<std::size_t>(LQUiColorPopup::MAX_USER_COLORS));
    LQUiColorPopup::UserColors().clear();
    LQUiColorPopup::SetColorDialogHook(std::move(previous));
}

TEST(CLQColorPicker, TransparentEntrySetsUseExAndAnOrdinaryColourClearsIt)
{
    lqtest::TestApp();
    Owner owner;
    CLQColorPicker picker;
    ASSERT_TRUE(picker.Create("", WS_VISIBLE, RECT{0, 0, 60, 24}, &owner, 9));
    owner.show();
    picker.SetCPStyleEx(4, FALSE);
    EXPECT_EQ(GetWindowTextString(picker.m_hWnd), "Transparent");
    picker.SetColor(kCurrent);
    // The click opens the popup, which takes over the picker's mode 4.
    QTest::mouseClick(picker.GetButtonWidget(), Qt::LeftButton);
    CLQColorPopup* popup = picker.GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMode(), 4u);
    EXPECT_TRUE(picker.IsPopupOpen());
    popup->Select(0);
    // The popup goes away through a deferred delete, which runs when posted events are delivered.
    // Without this call GetPopup would still return it; after it the local pointer is dangling.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(picker.GetPopup(), nullptr);
    EXPECT_EQ(picker.GetUseEx(), 4u);
    EXPECT_TRUE(picker.IsTextShown());
    EXPECT_EQ(owner.codes, std::vector<WORD>{LQCPN_SELNOFILL});
    // The swatch shows the button face.
    const QImage image = picker.GetButtonWidget()->grab().toImage();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The mask drops the alpha byte, and the colour is rebuilt by component because COLORREF and
    // QRgb order their bytes differently.
    EXPECT_EQ(image.pixel(8, image.height() / 2) & 0xFFFFFF,
              static_cast<QRgb>(qRgb(GetRValue(face), GetGValue(face), GetBValue(face)) & 0xFFFFFF));

    // Sent straight to the picker, as an open popup would do. The picker answers with two
    // commands, the close before the choice.
    picker.SendMessage(LQUI_CPN_SELENDOK, kOther, 0);
    EXPECT_EQ(picker.GetUseEx(), 0u);
    EXPECT_EQ(picker.GetColor(), kOther);
    EXPECT_EQ(owner.codes, (std::vector<WORD>{LQCPN_SELNOFILL, LQCPN_CLOSEUP, LQCPN_SELENDOK}));
}

TEST(CLQColorPicker, DefaultColourFollowsOnlyTheDefaultStyleAndNoTargetSendsNothing)
{
    lqtest::TestApp();
    Owner owner;
    CLQColorPicker picker;
    ASSERT_TRUE(picker.Create("", WS_VISIBLE, RECT{0, 0, 60, 24}, &owner, 9));
    const COLORREF before = picker.GetDefaultColor();
    picker.SetCPStyleEx(1, FALSE);
    picker.SetDefaultColor(kDefault);
    // With style 1 the new default colour is ignored; the same call takes effect once the style is
    // 2.
    EXPECT_EQ(picker.GetDefaultColor(), before);
    picker.SetCPStyleEx(2, FALSE);
    EXPECT_EQ(GetWindowTextString(picker.m_hWnd), "Default");
    picker.SetDefaultColor(kDefault);
    EXPECT_EQ(picker.GetDefaultColor(), kDefault);

    CLQColorPicker orphan;
    ASSERT_TRUE(orphan.Create("", WS_POPUP, RECT{0, 0, 60, 24}, nullptr, 3));
    orphan.SetColor(kCurrent);
    // With no parent to notify, the message leaves even the picker's own colour as it was.
    orphan.SendMessage(LQUI_CPN_SELENDOK, kOther, 0);
    EXPECT_EQ(orphan.GetColor(), kCurrent);
}
