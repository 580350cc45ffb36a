/*
 * Checks that a window object and its HWND stay tied to each other from creation to destruction.
 * Calls run both ways: a message sent to the handle arrives in the object's WindowProc, and handle
 * and widget are looked up from one another. The tests also cover the runtime class record that
 * makes an object from its name, and the effect of SetWindowPos flags. Each test calls TestApp()
 * before it constructs a widget, since Qt needs an application object first.
 */
#include <mfcwnd/CWnd.h>

#include <mfcwnd/WindowHandle.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QPoint>

#include <gtest/gtest.h>

namespace {

class CCounterWnd : public CWnd
{
    DECLARE_DYNCREATE(CCounterWnd)
public:
    int received = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counts before it adds, so the first WM_USER with wParam 10 gives 1 + 10 = 11.
        if (message == WM_USER)
            return ++received + static_cast<LRESULT>(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CCounterWnd, CWnd)

} // namespace

TEST(CWnd, CreateGivesAHandleThatReachesTheWindowProcedure)
{
    lqtest::TestApp();
    CCounterWnd wnd;
    EXPECT_FALSE(wnd.m_hWnd);
    ASSERT_TRUE(wnd.Create(nullptr, "Title", WS_CHILD, RECT{0, 0, 0, 0}, CWnd::GetDesktopWindow(), 0));
    // The object already has a window, so a second Create must fail and leave the first one,
    // titled Title, in place.
    EXPECT_FALSE(wnd.Create(nullptr, "Again", WS_CHILD, RECT{}, nullptr, 0));
    EXPECT_TRUE(IsWindow(wnd.m_hWnd));
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
    EXPECT_EQ(HandleFromWidget(&wnd), wnd.m_hWnd);
    EXPECT_EQ(::SendMessageA(wnd.m_hWnd, WM_USER, 10, 0), 11);
    EXPECT_EQ(wnd.windowTitle(), QStringLiteral("Title"));
    EXPECT_FALSE(wnd.IsWindowVisible());
    EXPECT_EQ(::GetParent(wnd.m_hWnd), ::GetDesktopWindow());
}

TEST(CWnd, DestructorAndDestroyWindowReleaseTheHandle)
{
    lqtest::TestApp();
    // Kept outside the block so that the handle value can still be tested once the window object
    // is gone.
    HWND h = nullptr;
    {
        CWnd wnd;
        wnd.Create(nullptr, "", WS_CHILD, RECT{}, nullptr, 0);
        h = wnd.m_hWnd;
        EXPECT_TRUE(IsWindow(h));
    }
    EXPECT_FALSE(IsWindow(h));
    CWnd wnd;
    wnd.Create(nullptr, "", WS_CHILD, RECT{}, nullptr, 0);
    h = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(h));
}

TEST(CWnd, RuntimeClassAndFactory)
{
    CCounterWnd* made = nullptr;
    lqtest::TestApp();
    const CRuntimeClass* cls = CRuntimeClass::FromName("CCounterWnd");
    ASSERT_EQ(cls, RUNTIME_CLASS(CCounterWnd));
    EXPECT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CWnd)->IsDerivedFrom(cls));
    // CreateObject gives null for CWnd, while CCounterWnd, declared with DYNCREATE, gives an
    // object that the caller must delete.
    EXPECT_EQ(RUNTIME_CLASS(CWnd)->CreateObject(), nullptr);
    made = static_cast<CCounterWnd*>(cls->CreateObject());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CCounterWnd");
    delete made;
}

TEST(CWnd, WidgetsWithoutCWndGetAHandleWhileTheyLive)
{
    lqtest::TestApp();
    HWND h = nullptr;
    {
        QWidget plain;
        h = HandleFromWidget(&plain);
        ASSERT_TRUE(h);
        EXPECT_EQ(HandleFromWidget(&plain), h);
        EXPECT_EQ(WidgetFromHandle(h), &plain);
    }
    EXPECT_FALSE(IsWindow(h));
}

TEST(CWnd, SetWindowPosMovesAndSizesAsTheFlagsSay)
{
    lqtest::TestApp();
    CWnd top;
    ASSERT_TRUE(top.Create(nullptr, "Top", WS_OVERLAPPED, RECT{10, 20, 110, 70}, nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "Child", WS_CHILD, RECT{0, 0, 30, 20}, &top, 0));
    // The rows build on each other: the first moves to 200,300 and keeps 100 x 50, the second
    // ignores 5,6 and resizes to 40 x 30, the third changes nothing, and the last does both.
    // Reordering them changes the expected rectangles.
    const struct
    {
        int x, y;
        UINT flags;
        RECT expected; // of the top-level window (100 x 50 at first), in screen coordinates
    } cases[] = {
        {200, 300, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, {200, 300, 300, 350}},
        {5, 6, SWP_NOMOVE, {200, 300, 240, 330}},
        {5, 6, SWP_NOMOVE | SWP_NOSIZE, {200, 300, 240, 330}},
        {5, 6, 0, {5, 6, 45, 36}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(::SetWindowPos(top, nullptr, c.x, c.y, 40, 30, c.flags)) << c.flags;
        RECT r{};
        ASSERT_TRUE(::GetWindowRect(top, &r));
        EXPECT_EQ(r.left, c.expected.left) << c.flags;
        EXPECT_EQ(r.top, c.expected.top) << c.flags;
        EXPECT_EQ(r.right, c.expected.right) << c.flags;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.flags;
    }
    // A child moves in its parent's client coordinates.
    ASSERT_TRUE(::SetWindowPos(child, nullptr, 4, 3, 0, 0, SWP_NOSIZE));
    EXPECT_EQ(child.pos(), QPoint(4, 3));
    // A negative width is refused, and so is a null window.
    EXPECT_FALSE(::SetWindowPos(top, nullptr, 0, 0, -1, 10, 0));
    EXPECT_FALSE(::SetWindowPos(nullptr, nullptr, 0, 0, 0, 0, SWP_NOSIZE));
}
