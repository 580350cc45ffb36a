// Child frames in the MDI frame's client: the one activated last is active, its shared accelerators come
// before the frame's, and a destroyed child leaves no empty frame behind.

#include <mfcwnd/CMDIFrameWnd.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CEdit.h>

#include <testsupport/TestApp.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Works over both the frame and the child class. The id is logged before the base class dispatches
// it, so a command shows up here whether or not anything handles it, and a routed command can
// appear in the child's list and the frame's.
template <class Base> class Recording : public Base
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return Base::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

TEST(CMDIFrameWnd, TheActiveChildsAcceleratorsComeFirst)
{
    lqtest::TestApp();
    Recording<CMDIFrameWnd> frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 500, 400}));
    // Both tables use Ctrl+O but with different ids, so the id that arrives tells which table won.
    const ACCEL frameKeys[] = {{FVIRTKEY | FCONTROL, 'O', 0x101}};
    frame.SetAccelTable(CreateAcceleratorTableA(frameKeys, 1));
    const ACCEL childKeys[] = {{FVIRTKEY | FCONTROL, 'O', 0x201}};
    HACCEL shared = CreateAcceleratorTableA(childKeys, 1);

    Recording<CMDIChildWnd> first;
    Recording<CMDIChildWnd> second;
    ASSERT_TRUE(first.Create(nullptr, "first", WS_VISIBLE, RECT{0, 0, 200, 150}, &frame));
    ASSERT_TRUE(second.Create(nullptr, "second", WS_VISIBLE, RECT{0, 0, 200, 150}, &frame));
    // This object already has a window, so a second Create fails and leaves the first one in
    // place, as the active-child check below shows.
    EXPECT_FALSE(second.Create(nullptr, "again", WS_VISIBLE, RECT{0, 0, 200, 150}, &frame));
    first.SetHandles(nullptr, shared);
    second.SetHandles(nullptr, shared);
    // Creating a child activates it, so the one made last is active without any call to
    // MDIActivate.
    EXPECT_EQ(frame.MDIGetActive(), &second);
    EXPECT_EQ(second.GetMDIFrame(), &frame);
    first.MDIActivate();
    EXPECT_EQ(frame.MDIGetActive(), &first);
    // With two children, the next one after first is second, which makes second's table the one in
    // force for the key below.
    frame.MDINext();
    EXPECT_EQ(frame.MDIGetActive(), &second);

    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 100, 25}, &second, 77));
    edit.GetLineEdit()->setFocus();
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(second.commands, (std::vector<UINT>{0x201}));
    // The child has no handler for 0x201, so the frame may see that id passed on. It must not see
    // 0x101, which would mean its own table had also taken the key.
    EXPECT_TRUE(frame.commands.empty() || frame.commands == std::vector<UINT>{0x201});

    // The edit lives inside second, so it goes before its parent does.
    edit.DestroyWindow();
    second.MDIDestroy();
    first.MDIDestroy();
    EXPECT_EQ(frame.GetMDIClient()->subWindowList().size(), 0);
    EXPECT_EQ(frame.MDIGetActive(), nullptr);
    // With no child left, the same key in an edit directly on the frame has to fall through to the
    // frame's own table.
    CEdit frameEdit;
    ASSERT_TRUE(frameEdit.Create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 100, 25}, &frame, 78));
    frameEdit.GetLineEdit()->setFocus();
    QTest::keyClick(frameEdit.GetLineEdit(), Qt::Key_O, Qt::ControlModifier);
    // Only the last entry is compared, because the list may already hold a command passed on from
    // the child.
    EXPECT_EQ(frame.commands.back(), 0x101u);
    // Both children were given this one handle, so it is destroyed only after their windows are
    // gone.
    DestroyAcceleratorTable(shared);
}

TEST(CMDIFrameWnd, ACommandTheChildDoesNotHandleGoesOnToTheFrame)
{
    lqtest::TestApp();
    Recording<CMDIFrameWnd> frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 500, 400}));
    const ACCEL childKeys[] = {{FVIRTKEY | FCONTROL, 'O', 0x301}, {FVIRTKEY | FCONTROL, 'T', 0x302}};
    HACCEL shared = CreateAcceleratorTableA(childKeys, 2);
    Recording<CMDIChildWnd> child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, RECT{0, 0, 200, 150}, &frame));
    child.SetHandles(nullptr, shared);
    int childRuns = 0;
    // Only 0x302 gets a handler. 0x301 is left without one so that it has to travel on to the
    // frame.
    child.OnCommand(0x302, CN_COMMAND, [&] { ++childRuns; });
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 100, 25}, &child, 77));
    edit.GetLineEdit()->setFocus();

    QTest::keyClick(edit.GetLineEdit(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_T, Qt::ControlModifier);
    // The child logs both ids because logging comes before dispatch. The handler count and the
    // frame's list show where each one ended.
    EXPECT_EQ(child.commands, (std::vector<UINT>{0x301, 0x302}));
    EXPECT_EQ(childRuns, 1);
    // Only the command the child left reaches the frame, once.
    EXPECT_EQ(frame.commands, (std::vector<UINT>{0x301}));

    edit.DestroyWindow();
    child.MDIDestroy();
    DestroyAcceleratorTable(shared);
}

TEST(CMDIFrameWnd, NumericPadKeysHaveTheirOwnAccelerators)
{
    lqtest::TestApp();
    Recording<CMDIFrameWnd> frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 500, 400}));
    const ACCEL keys[] = {{FVIRTKEY, static_cast<WORD>(VK_NUMPAD0), 0x501},
                          {FVIRTKEY, static_cast<WORD>(VK_DECIMAL), 0x502},
                          {FVIRTKEY | FCONTROL, static_cast<WORD>(VK_MULTIPLY), 0x503}};
    frame.SetAccelTable(CreateAcceleratorTableA(keys, 3));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 100, 25}, &frame, 79));
    edit.GetLineEdit()->setFocus();
    // The digit row's 0 is another key.
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_0);
    // The keypad modifier is what separates this key from the digit row: the same Qt::Key_0
    // without it must not yield 0x501.
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_0, Qt::KeypadModifier);
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_Period, Qt::KeypadModifier);
    // The table entry asks for Ctrl, and the keypad modifier selects VK_MULTIPLY, so both
    // modifiers have to be sent.
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier);
    // The edit's own change notifications (its id) come with the typed characters.
    std::erase(frame.commands, 79U);
    // 0x501 appears once although 0 was pressed twice: the digit row's 0 was typed as text and
    // left only the edit's id, which has been erased.
    EXPECT_EQ(frame.commands, (std::vector<UINT>{0x501, 0x502, 0x503}));
    edit.DestroyWindow();
}

TEST(CMDIFrameWnd, AnInstalledClientTakesTheChildren)
{
    lqtest::TestApp();
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED, RECT{0, 0, 500, 400}));
    auto* area = new QMdiArea(&frame);
    // The client is installed before any child exists, so the child made next must land in this
    // area and not in another one.
    frame.SetMDIClient(area);
    CMDIChildWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, RECT{0, 0, 200, 150}, &frame));
    EXPECT_EQ(frame.GetMDIClient(), area);
    EXPECT_EQ(area->subWindowList().size(), 1);
    CMDIChildWnd orphan;
    // A child frame cannot be made without an MDI frame to hold it, so Create reports failure.
    EXPECT_FALSE(orphan.Create(nullptr, "orphan", WS_VISIBLE, RECT{0, 0, 10, 10},
                               static_cast<CMDIFrameWnd*>(nullptr)));
}

} // namespace

namespace {

// A child frame that counts how often its client was made.
class CountingChild : public CMDIChildWnd
{
    // Together with IMPLEMENT_DYNCREATE below, this lets CreateNewChild build the object from its
    // runtime class alone, which also requires a constructor without arguments.
    DECLARE_DYNCREATE(CountingChild)

public:
    CountingChild() { ++made; }
    ~CountingChild() override { --made; }
    // Counts living objects, not constructions: the destructor takes one off, so 0 means that
    // every instance has been deleted.
    static int made;
    int clients = 0;

protected:
    BOOL OnCreateClient(CREATESTRUCT*, CCreateContext*) override
    {
        // Counted per object, so a value of 1 shows that creation asked for the client exactly
        // once. Returning TRUE without making a view lets creation go on.
        ++clients;
        return TRUE;
    }
};
int CountingChild::made = 0;
IMPLEMENT_DYNCREATE(CountingChild, CMDIChildWnd)

TEST(CMDIFrameWnd, AChildHasTheSizeItWasMadeWith)
{
    lqtest::TestApp();
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 600, 500}));
    CMDIChildWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, RECT{0, 0, 300, 200}, &frame));
    // Pending show and layout events are handled first, so the size checked is the settled one.
    QCoreApplication::processEvents();
    EXPECT_EQ(child.size(), QSize(300, 200));
    child.MDIDestroy();
}

TEST(CMDIFrameWnd, CreateNewChildMakesAnActiveChildOfTheClass)
{
    lqtest::TestApp();
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED, RECT{0, 0, 500, 400}));
    EXPECT_EQ(frame.CreateNewChild(RUNTIME_CLASS(CEdit), 0), nullptr) << "no child frame class";
    EXPECT_EQ(frame.CreateNewChild(nullptr, 0), nullptr);
    // CMDIChildWnd is of the right kind, but its runtime class offers no way to create an object,
    // so the result is null as for the two cases above.
    EXPECT_EQ(frame.CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), 0), nullptr) << "not creatable by class";

    const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', 0x201}};
    HACCEL shared = CreateAcceleratorTableA(keys, 1);
    CMDIChildWnd* child = frame.CreateNewChild(RUNTIME_CLASS(CountingChild), 0, nullptr, shared);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(CountingChild::made, 1);
    // The cast holds because the object was made from CountingChild's runtime class.
    EXPECT_EQ(static_cast<CountingChild*>(child)->clients, 1);
    EXPECT_EQ(frame.MDIGetActive(), child);
    EXPECT_EQ(child->GetSharedAccel(), shared);
    EXPECT_EQ(child->GetMDIFrame(), &frame);
    // Once its window is gone the child deletes itself.
    child->MDIDestroy();
    // The window is gone but the object still lives, since its deletion is only queued.
    EXPECT_EQ(CountingChild::made, 1);
    // Delivers the queued deletion at once, without running an event loop. The child pointer must
    // not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CountingChild::made, 0);
    EXPECT_EQ(frame.GetMDIClient()->subWindowList().size(), 0);
    DestroyAcceleratorTable(shared);
}

} // namespace
