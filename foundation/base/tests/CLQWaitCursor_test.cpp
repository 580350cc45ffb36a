/*
 * Checks that nested guards count up on the application object and that Qt's override cursor stays
 * until the outermost one ends.
 */
#include <lqbase/CLQWaitCursor.h>

#include <testsupport/TestApp.h>

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(CLQWaitCursor, ShowsTheWaitCursorForItsScopeAndNests)
{
    lqtest::TestApp();
    // Declared before the guards, which hold its address until their scopes close.
    CWinApp app;
    {
        CLQWaitCursor outer(&app);
        EXPECT_EQ(app.GetWaitCursorCount(), 1);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CLQWaitCursor inner(&app);
            EXPECT_EQ(app.GetWaitCursorCount(), 2);
        }
        EXPECT_EQ(app.GetWaitCursorCount(), 1);
        // One guard is still alive, so the cursor must remain.
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(app.GetWaitCursorCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Without an application object the guard does nothing.
    CLQWaitCursor none(nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
