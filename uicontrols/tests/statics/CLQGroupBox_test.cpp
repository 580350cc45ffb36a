/*
 * Checks group boxes whose title is a check or radio button. The boxes and the controls they
 * switch are siblings under one dialog, so belonging to a box is a matter of lying inside its
 * rectangle and not of window parentage. Setting the state in code and clicking the title both
 * switch the contents, but only the click reaches the dialog as a command, which the dialog
 * records by control ID.
 */
#include <lquiex/CLQGroupBox.h>

#include <lquiex/CLQGroupCheckBox.h>
#include <lquiex/CLQGroupRadioBox.h>

#include <mfcwnd/CStatic.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the low word of WM_COMMAND, the control ID, and then passes the message on, so the
// normal handling still runs.
class Dialog : public CWnd
{
public:
    Dialog() { Create(nullptr, "dialog", WS_POPUP, RECT{0, 0, 400, 400}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> commands;
};

// An outer check-titled box holding a control and a nested check-titled box with its own control, an
// enclosing static and a control outside.
class GroupBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rectangles define the nesting: "a" and the inner box lie within the outer box, "b"
        // lies within both, "c" starts at x 250, right of the outer edge at 200, and the first
        // static surrounds them all.
        ASSERT_TRUE(m_enclosing.Create("", WS_VISIBLE, RECT{0, 0, 400, 400}, &m_dialog, 1));
        ASSERT_TRUE(m_outer.Create("Outer", WS_VISIBLE, RECT{10, 10, 200, 200}, &m_dialog, 2));
        ASSERT_TRUE(m_a.Create("a", WS_VISIBLE, RECT{20, 30, 60, 50}, &m_dialog, 3));
        ASSERT_TRUE(m_inner.Create("Inner", WS_VISIBLE, RECT{20, 80, 180, 180}, &m_dialog, 4));
        ASSERT_TRUE(m_b.Create("b", WS_VISIBLE, RECT{30, 110, 70, 130}, &m_dialog, 5));
        ASSERT_TRUE(m_outside.Create("c", WS_VISIBLE, RECT{250, 10, 300, 30}, &m_dialog, 6));
        m_dialog.show();
    }
    // Sets the state the box already has, which makes it switch the controls that were created
    // after it.
    void Apply() { m_outer.SetCheck(m_outer.GetCheck()); }

    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    Dialog m_dialog;
    CStatic m_enclosing;
    CLQGroupCheckBox m_outer;
    CStatic m_a;
    CLQGroupCheckBox m_inner;
    CStatic m_b;
    CStatic m_outside;
};

} // namespace

TEST_F(GroupBoxes, TheTitleSwitchesTheContentsAndNestedBoxesKeepTheirOwn)
{
    Apply();
    EXPECT_EQ(m_outer.GetCheck(), BST_UNCHECKED);
    EXPECT_FALSE(m_a.isEnabled());
    EXPECT_FALSE(m_inner.isEnabled());
    EXPECT_FALSE(m_b.isEnabled());
    EXPECT_TRUE(m_outside.isEnabled());
    EXPECT_TRUE(m_enclosing.isEnabled()); // encloses the box: left alone

    m_outer.SetCheck(BST_CHECKED);
    EXPECT_TRUE(m_a.isEnabled());
    // The outer box enables the inner one as a control but leaves "b" to the inner title, which is
    // still unchecked.
    EXPECT_TRUE(m_inner.isEnabled());
    EXPECT_FALSE(m_b.isEnabled()); // the inner title is unchecked
    m_inner.SetCheck(BST_CHECKED);
    EXPECT_TRUE(m_b.isEnabled());

    ::EnableWindow(m_outer.m_hWnd, FALSE);
    // Disabling the box disables title and contents although both titles stay checked. Enabling it
    // again restores the contents from those check states.
    EXPECT_FALSE(m_outer.GetTitleButton().isEnabled());
    EXPECT_FALSE(m_a.isEnabled());
    EXPECT_FALSE(m_b.isEnabled());
    ::EnableWindow(m_outer.m_hWnd, TRUE);
    EXPECT_TRUE(m_a.isEnabled());
    EXPECT_TRUE(m_b.isEnabled());

    // The box answers for its title.
    EXPECT_EQ(::SendMessageA(m_outer.m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageA(m_outer.m_hWnd, BM_SETCHECK, BST_UNCHECKED, 0), 0);
    EXPECT_FALSE(m_a.isEnabled());

    // The single entry 2 comes from this click, which turns the unchecked title on. The SetCheck
    // calls and BM_SETCHECK before it left no command.
    QTest::mouseClick(m_outer.GetTitleButton().GetButtonWidget(), Qt::LeftButton);
    EXPECT_EQ(m_outer.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(m_a.isEnabled());
    EXPECT_EQ(m_dialog.commands, std::vector<int>{2});
    EXPECT_EQ(GetWindowTextString(m_outer.GetTitleButton().m_hWnd), "Outer");
    EXPECT_EQ(CString(m_outer.windowTitle().trimmed().toUtf8().constData()), ""); // blanks in its place
}

TEST(CLQGroupRadioBox, BoxesOfOneGroupExcludeEachOther)
{
    lqtest::TestApp();
    Dialog dialog;
    CLQGroupRadioBox boxes[4];
    // Three boxes share group 1 and the last is alone in group 2. The rectangles are stacked with
    // gaps of 10, so no box lies inside another and exclusion can come from the group ID alone.
    const UINT groups[4] = {1, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        boxes[i].SetGroupID(groups[i]);
        ASSERT_TRUE(
            boxes[i].Create("Option", WS_VISIBLE, RECT{10, 10 + 90 * i, 200, 90 + 90 * i}, &dialog, 10 + i));
    }
    dialog.show();
    boxes[0].SetCheck(BST_CHECKED);
    boxes[3].SetCheck(BST_CHECKED);
    // The click clears box 0 but not box 3 of the other group. One command arrives, 10 + 1 for the
    // clicked box, and none for the box that lost its check.
    QTest::mouseClick(boxes[1].GetTitleButton().GetButtonWidget(), Qt::LeftButton);
    EXPECT_EQ(boxes[0].GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(boxes[1].GetCheck(), BST_CHECKED);
    EXPECT_EQ(boxes[2].GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(boxes[3].GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.commands, std::vector<int>{11});

    // A box that was never created has no title button to ask and answers -1.
    CLQGroupCheckBox never;
    EXPECT_EQ(never.GetCheck(), -1);
}
