/*
 * Checks two parts that share a parent window: the progress bar's range arithmetic and the
 * translation of keys into commands. The bar's setters return the previous value, so many checks
 * read the state before a call from its result and the state after it from the next one. For
 * accelerators, a forced modifier state and a hand-made message stand in for the keyboard, and the
 * parent's log shows what was sent.
 */
#include <mfcwnd/CProgressCtrl.h>

#include <mfcwnd/Accelerator.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

class Parent : public CWnd
{
public:
    Parent() { Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 200, 40}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<WPARAM> commands;
};

} // namespace

TEST(CProgressCtrl, StepsWrapPastTheTopAndPositionsStayInRange)
{
    lqtest::TestApp();
    Parent parent;
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE, RECT{0, 0, 100, 10}, &parent, 1));
    bar.SetRange32(0, 10);
    // The 10 returned is the default step that 4 replaces.
    EXPECT_EQ(bar.SetStep(4), 10);
    // StepIt returns the position before the step: 0, 4, 8. The third step reaches 12, which wraps
    // by the range's length of 10 to 2.
    EXPECT_EQ(bar.StepIt(), 0);
    EXPECT_EQ(bar.StepIt(), 4);
    EXPECT_EQ(bar.StepIt(), 8);
    // 12 is past 10: the bar starts again from the bottom.
    EXPECT_EQ(bar.GetPos(), 2);
    // Unlike a step, a set position is clamped: 50 becomes 10, and the offset of -100 below ends
    // at 0.
    EXPECT_EQ(bar.SetPos(50), 2);
    EXPECT_EQ(bar.GetPos(), 10);
    EXPECT_EQ(bar.OffsetPos(-100), 10);
    EXPECT_EQ(bar.GetPos(), 0);
    EXPECT_EQ(bar.SetBarColor(RGB(1, 2, 3)), CLR_DEFAULT);
    EXPECT_EQ(bar.SetBarColor(RGB(4, 5, 6)), RGB(1, 2, 3));
    EXPECT_EQ(bar.SetBkColor(RGB(7, 8, 9)), CLR_DEFAULT);
}

TEST(Accelerator, OnlyTheExactKeyStateOfALiveTableSendsItsCommand)
{
    lqtest::TestApp();
    Parent parent;
    const ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'O', 0x101}, {FVIRTKEY, VK_F1, 0x102}};
    HACCEL table = CreateAcceleratorTableA(entries, 2);
    ASSERT_NE(table, nullptr);
    // With no buffer the call only reports how many entries the table has.
    EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 2);
    MSG ctrlO{parent.m_hWnd, WM_KEYDOWN, 'O', 0};
    AfxSetMessageKeyState(FCONTROL);
    EXPECT_TRUE(TranslateAccelerator(parent.m_hWnd, table, &ctrlO));
    // An extra modifier spoils the match just as a missing one does.
    AfxSetMessageKeyState(FCONTROL | FSHIFT);
    EXPECT_FALSE(TranslateAccelerator(parent.m_hWnd, table, &ctrlO));
    AfxSetMessageKeyState(0);
    EXPECT_FALSE(TranslateAccelerator(parent.m_hWnd, table, &ctrlO));
    MSG f1{parent.m_hWnd, WM_KEYDOWN, VK_F1, 0};
    EXPECT_TRUE(TranslateAccelerator(parent.m_hWnd, table, &f1));
    // A high word of 1 marks a command as coming from an accelerator. The two refused attempts
    // added nothing.
    EXPECT_EQ(parent.commands,
              (std::vector<WPARAM>{MAKEWPARAM(static_cast<WORD>(0x101), static_cast<WORD>(1)),
                                   MAKEWPARAM(static_cast<WORD>(0x102), static_cast<WORD>(1))}));
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_FALSE(TranslateAccelerator(parent.m_hWnd, table, &f1));
    EXPECT_EQ(CreateAcceleratorTableA(nullptr, 1), nullptr);
    // The forced key state belongs to no window or table, so it is replaced before the test ends.
    AfxSetMessageKeyState(-1);
}
