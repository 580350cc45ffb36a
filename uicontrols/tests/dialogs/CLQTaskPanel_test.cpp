/*
 * Sends mouse and key input to a CLQTaskPanel with two groups and judges it by the messages its
 * host window receives. The fixture builds the panel as a child of the host, with two links in the
 * first group, and tests expand that group before they aim at a link. Item notifications are kept
 * as pairs of code and item address, status bar texts as strings. The tooltip test also needs the
 * host to be the main window for as long as it runs.
 */
#include <lquiex/CLQTaskPanel.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/DialogMessages.h>

#include <testsupport/TestApp.h>

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The panel's host: records the notifications and the status bar texts.
class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 300, 400}, nullptr, 0); }
    // The text behind lParam is copied into a string at once, so later checks don't rely on the
    // sender's buffer. The pop message has no text to keep and is logged as "<idle>".
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQUXM_TASKPANEL_GROUPCLICK)
            notes.push_back({wParam, lParam});
        else if (message == WM_SETMESSAGESTRING)
            status.push_back(reinterpret_cast<const char*>(lParam));
        else if (message == WM_POPMESSAGESTRING)
            status.push_back("<idle>");
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<WPARAM, LPARAM>> notes;
    std::vector<std::string> status;
};

class TaskPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_panel.Create(WS_VISIBLE, RECT{0, 0, 300, 400}, &m_host, 77));
        // The group object is made here and handed in, which is what makes the cast of AddGroup's
        // result valid.
        m_a = static_cast<CLQTaskPanelGroup*>(m_panel.AddGroup(1, -1, new CLQTaskPanelGroup(&m_panel)));
        m_a->SetCaption("Tools");
        m_a->SetTooltip("All the tools");
        m_link = m_a->AddLinkItem(11);
        m_link->SetCaption("Circle");
        m_link->SetTooltip("Measures a circle");
        // This link gets a caption but no tooltip; the tooltip test relies on that.
        m_other = m_a->AddLinkItem(12);
        m_other->SetCaption("Line");
        m_b = static_cast<CLQTaskPanelGroup*>(m_panel.AddGroup(2, -1, new CLQTaskPanelGroup(&m_panel)));
        m_b->SetCaption("Programs");
        m_host.show();
    }
    QPoint Centre(LQUiTaskPanelItem* item) const { return item->GetItemRect().center(); }
    // The pointer is moved first, so the panel knows which item is under it before the button goes
    // down.
    void Click(LQUiTaskPanelItem* item)
    {
        QTest::mouseMove(&m_panel, Centre(item));
        QTest::mouseClick(&m_panel, Qt::LeftButton, {}, Centre(item));
    }

    // Members are constructed in order and before SetUp runs. m_host creates a window in its
    // constructor, so the TestApp call in SetUp would come too late for it.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app; // before the first widget
    // Declared before the panel, so the panel, which is its child, is destroyed first.
    Host m_host;
    CLQTaskPanel m_panel;
    CLQTaskPanelGroup* m_a = nullptr;
    CLQTaskPanelGroup* m_b = nullptr;
    LQUiTaskPanelItem* m_link = nullptr;
    LQUiTaskPanelItem* m_other = nullptr;
};

} // namespace

TEST_F(TaskPanel, GroupClicksToggleAndReportOnceEach)
{
    Click(m_a);
    EXPECT_TRUE(m_a->IsExpanded());
    ASSERT_EQ(m_host.notes.size(), 1u);
    // The first value tells the kind of click: 4 for a group, 1 for the left button on a link and
    // 2 for the right. The second is the address of the item.
    EXPECT_EQ(m_host.notes[0], (std::pair<WPARAM, LPARAM>{4, reinterpret_cast<LPARAM>(m_a)}));
    Click(m_a);
    EXPECT_FALSE(m_a->IsExpanded());
    EXPECT_EQ(m_host.notes.size(), 2u);

    // Expanding from code is silent: the count goes from 2 to 3 only with the click on the link
    // that follows.
    m_a->SetExpanded(true);
    Click(m_link);
    ASSERT_EQ(m_host.notes.size(), 3u);
    EXPECT_EQ(m_host.notes[2], (std::pair<WPARAM, LPARAM>{1, reinterpret_cast<LPARAM>(m_link)}));
    QTest::mouseClick(&m_panel, Qt::RightButton, {}, Centre(m_other));
    EXPECT_EQ(m_host.notes.back().first, 2u);

    const CRuntimeClass* cls = CRuntimeClass::FromName("CLQTaskPanelGroup");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->m_wSchema, 0x80000001u);
}

TEST_F(TaskPanel, PressOnOneItemReleaseOnAnotherDoesNothing)
{
    m_a->SetExpanded(true);
    QTest::mouseMove(&m_panel, Centre(m_a));
    QTest::mousePress(&m_panel, Qt::LeftButton, {}, Centre(m_a));
    QTest::mouseMove(&m_panel, Centre(m_b));
    QTest::mouseRelease(&m_panel, Qt::LeftButton, {}, Centre(m_b));
    // A completed click would have collapsed this group and opened the other one. Neither changes,
    // and the release also clears the pressed item.
    EXPECT_TRUE(m_a->IsExpanded());
    EXPECT_FALSE(m_b->IsExpanded());
    EXPECT_TRUE(m_host.notes.empty());
    EXPECT_EQ(m_panel.GetPressedItem(), nullptr);
}

TEST_F(TaskPanel, SpaceOnAFocusedGroupIsAGroupClickButNotOnALink)
{
    m_a->SetExpanded(true);
    m_panel.SetFocusedItem(m_a);
    QTest::keyClick(&m_panel, Qt::Key_Space);
    ASSERT_FALSE(m_host.notes.empty());
    EXPECT_EQ(m_host.notes.back().first, 4u);
    m_panel.SetFocusedItem(m_link);
    // Emptied so that the size check below counts only what the key on the link causes.
    m_host.notes.clear();
    QTest::keyClick(&m_panel, Qt::Key_Space);
    ASSERT_EQ(m_host.notes.size(), 1u);
    EXPECT_EQ(m_host.notes[0].first, 1u) << "only the kit's item notification";
}

TEST_F(TaskPanel, TooltipFromTheSecondHitTestWithTheCaptionInTheStatusBar)
{
    AfxSetMainWnd(&m_host);
    m_a->SetExpanded(true);
    // The hit tests below all pass the point (0, 0) and still find the link, so the item is the
    // one under the last mouse move.
    QTest::mouseMove(&m_panel, Centre(m_link));
    TOOLINFO info;
    // The first call on a newly hovered item only puts the status bar back to idle and returns -1.
    // The second one reports the tooltip and shows the item's caption there.
    EXPECT_EQ(m_panel.OnToolHitTest(CPoint(0, 0), &info), -1);
    EXPECT_EQ(m_host.status, std::vector<std::string>{"<idle>"});
    EXPECT_EQ(m_panel.OnToolHitTest(CPoint(0, 0), &info), 1);
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, "Measures a circle");
    EXPECT_EQ(info.uId, 11u);
    EXPECT_EQ(m_host.status.back(), "Circle");
    // The text is allocated for the caller, who has to release it with free.
    std::free(info.lpszText);

    TOOLINFO small;
    // The size field guards the write: at 20 bytes the call still returns 1, but no text is
    // allocated, so there is nothing to free.
    small.cbSize = 20;
    EXPECT_EQ(m_panel.OnToolHitTest(CPoint(0, 0), &small), 1);
    EXPECT_EQ(small.lpszText, nullptr) << "a record below 40 bytes is left alone";

    QTest::mouseMove(&m_panel, Centre(m_other)); // no tooltip
    // The first call would give -1 for a new item anyway; the second one shows that this link has
    // no tooltip.
    EXPECT_EQ(m_panel.OnToolHitTest(CPoint(0, 0), &info), -1);
    EXPECT_EQ(m_panel.OnToolHitTest(CPoint(0, 0), &info), -1);
    // The host goes away with the fixture, so the main window must not keep pointing at it.
    AfxSetMainWnd(nullptr);
}
