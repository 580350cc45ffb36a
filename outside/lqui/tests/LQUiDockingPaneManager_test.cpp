// Docking panes: tab groups, the lock, and the stored arrangement, which only a whole state of the same
// version and panes may change.

#include <lqui/LQUiDockingPaneManager.h>

#include <lqbase/CLQRegistry.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the manager's notifications and refuses the actions while `refuse` is set.
class PaneReceiver : public CWnd
{
public:
    // The receiver creates a window of its own without a parent, since the manager reaches it by
    // window messages and not by a callback.
    PaneReceiver() { Create(nullptr, "receiver", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    // wParam names the kind of notification and also decides what lParam points to: a pane for a
    // show, an action record for a user action. Casting before that check would read the wrong
    // type. Other messages go on to CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != LQUI_DOCKINGPANE_NOTIFY)
            return CWnd::WindowProc(message, wParam, lParam);
        if (wParam == LQUI_DPN_SHOWWINDOW) {
            shown.push_back(reinterpret_cast<LQUiDockingPane*>(lParam)->GetID());
        } else if (wParam == LQUI_DPN_ACTION) {
            auto* action = reinterpret_cast<LQUiDockingPaneAction*>(lParam);
            actions.push_back(action->action);
            // The answer travels back in the sender's own record, not in the return value, which
            // is 1 for refused and permitted actions alike.
            action->bCancel = refuse;
        }
        return 1;
    }
    BOOL refuse = FALSE;
    std::vector<UINT> shown;
    std::vector<LQUiDockingPaneActionKind> actions;
};

// Every test starts with three panes: 133 and 134 share a tab group on the right, and 137 stands
// alone at the bottom. A failed ASSERT in SetUp keeps the test body from running on null panes.
class Panes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_site = std::make_unique<CWnd>();
        ASSERT_TRUE(
            m_site->Create(nullptr, "frame", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
        ASSERT_TRUE(m_manager.InstallDockingPanes(m_site.get()));
        // A manager serves one site; a second install is refused, and the panes below are still
        // created normally after it.
        EXPECT_FALSE(m_manager.InstallDockingPanes(m_site.get()));
        m_input = m_manager.CreatePane(133, CRect(0, 0, 180, 0), LQUI_DOCK_RIGHT);
        m_program = m_manager.CreatePane(134, CRect(0, 0, 60, 0), LQUI_DOCK_RIGHT);
        m_result = m_manager.CreatePane(137, CRect(0, 0, 350, 196), LQUI_DOCK_BOTTOM);
        ASSERT_TRUE(m_input && m_program && m_result);
        m_manager.AttachPane(m_program, m_input);
    }

    // Members are destroyed in reverse order, so the manager goes before the site window it was
    // installed in. Keep the site declared first.
    std::unique_ptr<CWnd> m_site;
    LQUiDockingPaneManager m_manager;
    // The pane pointers come from the manager, and the fixture never deletes them.
    LQUiDockingPane* m_input = nullptr;
    LQUiDockingPane* m_program = nullptr;
    LQUiDockingPane* m_result = nullptr;
};

TEST_F(Panes, PanesByIdAndTabGroups)
{
    // An ID already in use yields null instead of a second pane, so the count below stays at 3.
    EXPECT_EQ(m_manager.CreatePane(133, CRect(), LQUI_DOCK_LEFT), nullptr);
    EXPECT_EQ(m_manager.FindPane(137), m_result);
    EXPECT_EQ(m_manager.FindPane(999), nullptr);
    EXPECT_EQ(m_manager.GetPaneCount(), 3);
    // Qt lists the other members of a tab group and leaves out the widget asked about, so the
    // input pane's list has to hold the program pane.
    const QList<QDockWidget*> group = m_manager.GetHost()->tabifiedDockWidgets(m_input->GetDockWidget());
    EXPECT_TRUE(group.contains(m_program->GetDockWidget()));
    EXPECT_EQ(m_manager.GetHost()->dockWidgetArea(m_result->GetDockWidget()), Qt::BottomDockWidgetArea);
    m_manager.ClosePane(m_result);
    EXPECT_TRUE(m_result->IsClosed());
    m_manager.ShowPane(m_result);
    EXPECT_FALSE(m_result->IsClosed());
}

TEST_F(Panes, TheHostAndItsClientLiveInsideTheSite)
{
    // A host of its own on the screen would leave the site's area empty.
    QMainWindow* host = m_manager.GetHost();
    ASSERT_NE(host, nullptr);
    // A widget with a parent is no window of its own, and window() then climbs to the top-level
    // ancestor, which has to be the site.
    EXPECT_FALSE(host->isWindow());
    EXPECT_EQ(host->window(), m_site.get());
    auto* client = new QWidget; // the host owns it
    m_manager.SetClient(client);
    m_site->MoveWindow(0, 0, 640, 480);
    // Pending layout and resize events have to run before the geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(host->geometry(), QRect(0, 0, 640, 480));
    EXPECT_TRUE(client->isVisible());
    EXPECT_GT(client->width(), 0);
    EXPECT_GT(client->height(), 0);
    // A docked pane's geometry is in the host's coordinates, so it can be compared directly with
    // the host's own rectangle.
    auto inside = [host](const LQUiDockingPane* pane) {
        const QDockWidget* dock = pane->GetDockWidget();
        return dock->isVisible() && host->rect().contains(dock->geometry());
    };
    EXPECT_TRUE(inside(m_result));
    // Of a tab group only the selected pane has its place on the host.
    EXPECT_TRUE(inside(m_input) || inside(m_program));
}

TEST_F(Panes, TheLockFixesEveryPaneAndLiftingItRestoresTheirOptions)
{
    // The option is set before any locking, so the end of the test can tell whether the lock kept
    // it or overwrote it.
    m_input->SetOptions(LQUI_PANE_NO_FLOATABLE);
    m_manager.LockPanes(FALSE);
    EXPECT_TRUE(m_input->GetDockWidget()->features() & QDockWidget::DockWidgetClosable);
    EXPECT_FALSE(m_input->GetDockWidget()->features() & QDockWidget::DockWidgetFloatable);
    m_manager.LockPanes(TRUE);
    for (int i = 0; i < m_manager.GetPaneCount(); ++i)
        EXPECT_EQ(m_manager.GetPaneAt(i)->GetDockWidget()->features(), QDockWidget::NoDockWidgetFeatures);
    m_manager.CreatePane(140, CRect(), LQUI_DOCK_LEFT);
    EXPECT_EQ(m_manager.FindPane(140)->GetDockWidget()->features(), QDockWidget::NoDockWidgetFeatures)
        << "a pane made while locked is locked too";
    m_manager.LockPanes(FALSE);
    EXPECT_TRUE(m_result->GetDockWidget()->features() & QDockWidget::DockWidgetMovable);
    // Lifting the lock goes back to each pane's own options, not to a full set: the result pane
    // can move again while the input pane still cannot float.
    EXPECT_FALSE(m_input->GetDockWidget()->features() & QDockWidget::DockWidgetFloatable);
}

TEST_F(Panes, AStateComesBackWholeOrNotAtAll)
{
    m_manager.ClosePane(m_result);
    const std::vector<BYTE> state = m_manager.SaveState(14);
    // The stored state has this pane closed. Opening it again makes a wrongly applied state
    // visible, because the pane would close.
    m_manager.ShowPane(m_result);

    EXPECT_FALSE(m_manager.LoadState(state, 13)) << "another version";
    EXPECT_FALSE(m_result->IsClosed());
    std::vector<UINT> ids;
    // The IDs can be read without a manager and without changing a pane. They come in the order in
    // which the panes were created.
    ASSERT_TRUE(LQUiDockingPaneManager::GetStatePaneIds(state, 14, &ids));
    EXPECT_EQ(ids, (std::vector<UINT>{133, 134, 137}));
    EXPECT_FALSE(LQUiDockingPaneManager::GetStatePaneIds(state, 13, &ids));
    // The cuts are 0, 7, 14 and so on, all shorter than the state, so the empty state is tried too
    // and the complete one never is.
    for (std::size_t n = 0; n < state.size(); n += 7) {
        const std::vector<BYTE> cut(state.begin(), state.begin() + static_cast<long>(n));
        EXPECT_FALSE(m_manager.LoadState(cut, 14)) << n;
        EXPECT_FALSE(LQUiDockingPaneManager::GetStatePaneIds(cut, 14, &ids)) << n;
    }
    std::vector<BYTE> foreign = state;
    // Pane 133 is 0x85, so putting 0x55 into any byte of its ID gives a number that none of the
    // three panes has.
    foreign[16] = 0x55; // the first pane id
    EXPECT_FALSE(m_manager.LoadState(foreign, 14));
    // The first 40 bytes stay intact and the rest becomes a fixed pattern; byte 40, for example,
    // becomes 1480 mod 256 = 200. The load's result is left open: what counts is that the three
    // panes survive and a good state still loads afterwards.
    std::vector<BYTE> noise = state;
    for (std::size_t i = 40; i < noise.size(); ++i)
        noise[i] = static_cast<BYTE>(i * 37);
    m_manager.LoadState(noise, 14);
    EXPECT_EQ(m_manager.GetPaneCount(), 3);

    // The noise may have changed the pane's visibility, so it is opened again before the good
    // state has to close it.
    m_manager.ShowPane(m_result);
    ASSERT_TRUE(m_manager.LoadState(state, 14));
    EXPECT_TRUE(m_result->IsClosed());
    EXPECT_FALSE(m_input->IsClosed());
}

TEST_F(Panes, TheRegistryKeepsTheStateAsABinaryValue)
{
    const CString key = "SOFTWARE\\MORWENA\\Quendal\\UI_SETTING";
    m_manager.ClosePane(m_input);
    ASSERT_TRUE(m_manager.SaveStateToRegistry(key, "PANE_LAYOUT_VERSION_1.4", 14));
    m_manager.ShowPane(m_input);
    // Nothing was saved by this test under this name. The failed load has to leave the pane open,
    // although the saved state would close it.
    EXPECT_FALSE(m_manager.LoadStateFromRegistry(key, "PANE_LAYOUT_VERSION_1.3", 14));
    EXPECT_FALSE(m_input->IsClosed());
    ASSERT_TRUE(m_manager.LoadStateFromRegistry(key, "PANE_LAYOUT_VERSION_1.4", 14));
    EXPECT_TRUE(m_input->IsClosed());

    CLQRegistry reg;
    ASSERT_TRUE(reg.OpenKey(CLQRegistry::HKeyCurrentUser, key.GetString()));
    // Text now replaces the saved state under the same name, and the load has to refuse it without
    // touching the reopened pane.
    ASSERT_TRUE(reg.SetValue("PANE_LAYOUT_VERSION_1.4", "not a state"));
    m_manager.ShowPane(m_input);
    EXPECT_FALSE(m_manager.LoadStateFromRegistry(key, "PANE_LAYOUT_VERSION_1.4", 14));
    EXPECT_FALSE(m_input->IsClosed());
}

} // namespace

TEST_F(Panes, AShownPaneWithoutWindowIsAnnouncedAndTheUserActionsMayBeRefused)
{
    EXPECT_EQ(m_manager.GetNotifyWindow(), m_site.get()) << "without a parent the site hears it";
    PaneReceiver receiver;
    // The receiver is a local object and dies before the fixture's manager, so the test has to
    // take it out again at its end.
    m_manager.SetNotifyWindow(&receiver);
    m_manager.ClosePane(m_result);
    m_manager.ShowPane(m_result);
    EXPECT_EQ(receiver.shown, (std::vector<UINT>{137}));
    CWnd window;
    ASSERT_TRUE(window.Create(nullptr, "result", WS_CHILD, RECT{0, 0, 10, 10}, m_site.get(), 0));
    m_result->Attach(&window);
    m_manager.ClosePane(m_result);
    m_manager.ShowPane(m_result);
    EXPECT_EQ(receiver.shown, (std::vector<UINT>{137})) << "a pane with its window is not announced";

    QDockWidget* dock = m_result->GetDockWidget();
    receiver.refuse = TRUE;
    // The dock widget's own methods stand in for the user here. Closing through the manager, as
    // above, asks nobody and leaves no action in the receiver's list.
    dock->close();
    EXPECT_FALSE(m_result->IsClosed());
    dock->setFloating(true);
    EXPECT_FALSE(dock->isFloating()) << "a refused float is undone";
    receiver.refuse = FALSE;
    dock->setFloating(true);
    EXPECT_TRUE(dock->isFloating());
    dock->setFloating(false);
    dock->close();
    EXPECT_TRUE(m_result->IsClosed());
    // In order: the refused close, the refused float, the permitted float, the return to the dock
    // and the permitted close. Undoing the refused float adds no docking entry.
    EXPECT_EQ(receiver.actions,
              (std::vector<LQUiDockingPaneActionKind>{LQUI_PANE_ACTION_CLOSING, LQUI_PANE_ACTION_FLOATING,
                                                      LQUI_PANE_ACTION_FLOATING, LQUI_PANE_ACTION_DOCKING,
                                                      LQUI_PANE_ACTION_CLOSING}));
    // The window is a local object too and ends before the pane, so the dock lets go of it first.
    m_result->GetDockWidget()->setWidget(nullptr);
    m_manager.SetNotifyWindow(nullptr);
}
