#include <wzkit/WzProcessors.h>

#include <gtest/gtest.h>

TEST(WzProcessors, Builds) { SUCCEED(); }
