#include <wzkit/WzImage.h>

#include <gtest/gtest.h>

TEST(WzImage, Builds) { SUCCEED(); }
