#include <mfcwnd/CWnd.h>

#include <mfcwnd/WindowHandle.h>

#include <testsupport/TestApp.h>

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class CCounterWnd : public CWnd
{
    DECLARE_DYNCREATE(CCounterWnd)
public:
    int received = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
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
