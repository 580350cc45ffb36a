/*
 * Checks the typed arrays built on CArray: converting between element types, comparing, assigning
 * and starting empty. The target class decides the conversion: LQ targets round coordinates and
 * normalise rectangles, while GDI+ targets truncate and keep negative extents. Assignment within
 * one class copies elements unchanged.
 */
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPoint3FArray.h>
#include <lqdata/LQPointArray.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQRectArray.h>
#include <lqdata/LQRectFArray.h>
#include <lqdata/LQSizeDArray.h>
#include <lqdata/LQSizeFArray.h>
#include <lqdata/PointArray.h>
#include <lqdata/PointFArray.h>
#include <lqdata/RectArray.h>

#include <gtest/gtest.h>

namespace {
LQPointFArray floatPoints()
{
    LQPointFArray a;
    a.Add(LQPointF(1.5f, -1.5f));
    a.Add(LQPointF(2.4f, 0.5f));
    return a;
}
} // namespace

TEST(LQValueArray, ConversionRoundsIntoLQTargetsAndTruncatesIntoGdiplusTargets)
{
    const LQPointFArray src = floatPoints();
    LQPointArray lq;
    // 1.5 and -1.5 round to 2 and -2, and 0.5 to 1; the GDI+ array below truncates the same source
    // to 1, -1 and 0.
    lq = src;
    ASSERT_EQ(lq.GetCount(), 2);
    EXPECT_TRUE(lq[0] == LQPoint(2, -2));
    EXPECT_TRUE(lq[1] == LQPoint(2, 1));
    const PointArray gdi(src);
    ASSERT_EQ(gdi.GetCount(), 2);
    EXPECT_EQ(gdi[0].X, 1);
    EXPECT_EQ(gdi[0].Y, -1);
    EXPECT_EQ(gdi[1].X, 2);
    EXPECT_EQ(gdi[1].Y, 0);
    // Element buffers share the GDI+ layout.
    const auto* buffer = reinterpret_cast<const Gdiplus::PointF*>(src.GetData());
    EXPECT_EQ(buffer[1].X, 2.4f);

    LQPoint3DArray deep;
    deep.Add(LQPoint3D(1.0, 2.0, 3.0));
    // Assignment replaces the two earlier points, and Z is dropped; lifting back to three
    // dimensions fills Z with 0.
    lq = deep;
    EXPECT_TRUE(lq[0] == LQPoint(1, 2));
    LQPoint3FArray lifted(lq);
    EXPECT_EQ(lifted[0].Z, 0.0f);
    const PointFArray fromGdi(gdi);
    EXPECT_EQ(fromGdi[1].X, 2.0f);

    LQSizeDArray sd;
    sd.Add(LQSizeD(1.25, 2.5));
    const LQSizeFArray sf(sd); // the constructor the family lacked
    EXPECT_TRUE(sf[0] == LQSizeF(1.25f, 2.5f));
}

TEST(LQValueArray, RectanglesNormaliseOnlyInLQTargets)
{
    LQRect raw;
    raw.CopyRect(LQRect(10, 10, 4, 6));
    raw.Width = -4;
    LQRectArray a;
    a.SetSize(1);
    a.SetAt(0, LQRect());
    a[0] = raw; // same-class assignment keeps the negative extent
    EXPECT_EQ(a[0].Width, -4);
    // Copy construction goes through the normalising element copy: 10 - 4 = 6.
    const LQRectArray b(a);
    EXPECT_TRUE(b[0] == LQRect(6, 10, 4, 6));
    const RectArray c(a);
    EXPECT_EQ(c[0].X, 10);
    EXPECT_EQ(c[0].Width, -4);
    // The raw -4 survived in the GDI+ array and is normalised only on entering an LQ array.
    const LQRectFArray d(c);
    EXPECT_TRUE(d[0] == LQRectF(6.0f, 10.0f, 4.0f, 6.0f));
}

TEST(LQValueArray, EqualityComparesCountsThenElementsExactly)
{
    EXPECT_TRUE(PointArray() == PointArray());
    PointArray a, b;
    a.Add(Gdiplus::Point(1, 2));
    b.Add(Gdiplus::Point(2, 1));
    EXPECT_TRUE(a != b);
    b[0] = Gdiplus::Point(1, 2);
    EXPECT_TRUE(a == b);
    // The shared first element is equal, so the count alone makes the difference.
    b.Add(Gdiplus::Point(0, 0));
    EXPECT_TRUE(a != b);

    LQPointFArray f = floatPoints(), g = floatPoints();
    EXPECT_TRUE(f == g);
    g[1].Y += 1e-7f; // 0.5 + 1e-7 is a different float
    EXPECT_FALSE(f == g);
}

TEST(LQValueArray, SelfAssignmentKeepsTheElements)
{
    LQPointFArray a = floatPoints();
    LQPointFArray& alias = a;
    // An assignment that emptied its target before reading the source would lose the points here.
    a = alias;
    EXPECT_TRUE(a == floatPoints());
    LQRectArray r;
    r.Add(LQRect(1, 2, 3, 4));
    LQRectArray& rAlias = r;
    r = rAlias;
    ASSERT_EQ(r.GetCount(), 1);
}

TEST(LQValueArray, NewArrayIsEmptyAndBaseAccessStaysChecked)
{
    LQPointArray a;
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetData(), nullptr);
    const CArray<LQPoint, LQPoint>& base = a;
    // Index 0 is already out of range in an empty array, and access through the base class throws.
    EXPECT_THROW(base.GetAt(0), CInvalidArgException);
    a = floatPoints();
    a = LQPointFArray(); // assignment empties and releases
    EXPECT_EQ(a.GetCount(), 0);
}
