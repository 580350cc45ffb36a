#include "LQPoint.h"
#include "LQPoint3.h"
#include "LQPoint3D.h"
#include "LQPointD.h"
#include "LQPointF.h"
#include "LQSize.h"
#include "LQSize3.h"
#include "LQSizeD.h"
#include "LQSizeF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

TEST(LQValueTypes, ConstructionRoundsToNearestTiesAwayFromZero)
{
    const LQPoint a(2.5f, -2.5f);
    EXPECT_EQ(a.X, 3);
    EXPECT_EQ(a.Y, -3);
    const LQPoint b(-0.5, 0.4);
    EXPECT_EQ(b.X, -1);
    EXPECT_EQ(b.Y, 0);
    POINT pt = LQPointF(1.5f, 2.5f);
    EXPECT_EQ(pt.x, 2);
    EXPECT_EQ(pt.y, 3);
    LQPoint c(0, 0);
    c = Gdiplus::PointF(2.4999f, -0.4f);
    EXPECT_TRUE(c == LQPoint(2, 0));
}
