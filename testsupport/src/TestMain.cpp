// The main of every test program: all tests run with HOME, the XDG folders and the registry file in a
// temporary folder, whatever the environment of the caller.

#include <testsupport/TempHome.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    lqtest::TempHome home;
    return RUN_ALL_TESTS();
}
