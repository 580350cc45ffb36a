/*
 * Checks that a scoped resource handle replaces the current one and puts back what it found, also
 * when guards nest or the new handle is null.
 */
#include <lqbase/CLQResourceHandle.h>

#include <gtest/gtest.h>

TEST(CLQResourceHandle, SwitchesTheResourceModuleForItsScopeAndRestoresIt)
{
    int first = 0, second = 0;
    // Only the addresses matter, as two distinct handle values.
    HINSTANCE program = reinterpret_cast<HINSTANCE>(&first);
    HINSTANCE language = reinterpret_cast<HINSTANCE>(&second);
    AfxSetResourceHandle(program);
    {
        CLQResourceHandle outer(language);
        EXPECT_EQ(AfxGetResourceHandle(), language);
        {
            CLQResourceHandle inner(nullptr);
            EXPECT_EQ(AfxGetResourceHandle(), nullptr);
        }
        EXPECT_EQ(AfxGetResourceHandle(), language);
    }
    EXPECT_EQ(AfxGetResourceHandle(), program);
    AfxSetResourceHandle(nullptr);
}
