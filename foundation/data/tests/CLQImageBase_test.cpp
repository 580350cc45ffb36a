/*
 * Checks the pixel format table and the memory block of the base image: its size, row order,
 * alignment, access, copies and release. Rows lie bottom-up and are padded to 4 bytes, so most
 * expected values depend on the stride and not on the width alone. Several tests start from a
 * valid image to show that a later call replaces or drops the old block. Pixel-wise operations
 * leave padding alone, while whole-block operations include it.
 */
#include <lqdata/CLQImageBase.h>
#include <lqdata/LQImageFormat.h>
#include <lqdata/LQLargeBlock.h>

#include <gdi/GdiplusRegion.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

TEST(LQImageFormat, TableAndStride)
{
    struct Row
    {
        int format, bits, bytes, channels, channelBytes, isFloat;
    };
    // In each row bits / 8 = bytes = channels * channelBytes, for example 48 / 8 = 6 = 3 * 2 for
    // format 7. Formats 11 and -1 lie just outside the table and give zeros instead of an error.
    const Row rows[] = {{0, 8, 1, 1, 1, 0},  {1, 16, 2, 1, 2, 0}, {2, 24, 3, 1, 3, 0},   {3, 24, 3, 3, 1, 0},
                        {4, 32, 4, 4, 1, 0}, {5, 32, 4, 1, 4, 0}, {6, 32, 4, 1, 4, 1},   {7, 48, 6, 3, 2, 0},
                        {8, 64, 8, 4, 2, 0}, {9, 64, 8, 1, 8, 0}, {10, 96, 12, 3, 4, 1}, {11, 0, 0, 0, 0, 0},
                        {-1, 0, 0, 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.format);
        EXPECT_EQ(LQF_GetBitCount(r.format), r.bits);
        EXPECT_EQ(LQF_GetByteCount(r.format), r.bytes);
        EXPECT_EQ(LQF_GetChannelCount(r.format), r.channels);
        EXPECT_EQ(LQF_GetChannelByteCount(r.format), r.channelBytes);
        EXPECT_EQ(LQF_IsFloatFormat(r.format), r.isFloat);
    }
    // 640 * 24 bits are 1920 bytes, already a multiple of 4. One 8-bit pixel grows from 1 byte to
    // 4, and five 24-bit pixels from 15 to 16.
    EXPECT_EQ(LQF_GetStride(640, 24, 32), 1920);
    EXPECT_EQ(LQF_GetStride(1, 8, 32), 4);
    EXPECT_EQ(LQF_GetStride(5, 24, 32), 16);
    EXPECT_EQ(LQF_GetStride(INT_MAX, 96, 32), -1); // does not fit an int
}

TEST(CLQImageBase, BottomUpRowsAndPadding)
{
    CLQImageBase img;
    EXPECT_EQ(img.GetAlignByte(), 4);
    ASSERT_EQ(img.Create(0, 10, 3, 1), 1);
    EXPECT_EQ(img.GetStride(), 12);
    EXPECT_EQ(img.GetDataSize(), 36u);
    // The top row lies last in the block: 2 rows of 12 bytes come before it, so it starts at byte
    // 24.
    EXPECT_EQ(img.GetLine(0), img.GetData() + 24);
    EXPECT_EQ(img.GetLine(2), img.GetData());

    ASSERT_EQ(img.Create(3, 5, 2, 1), 1);
    EXPECT_EQ(img.GetStride(), 16);
    EXPECT_EQ(img.GetByteCount(), 3);

    // A negative height is taken as its absolute value. The rows still lie bottom-up, so the sign
    // does not select another row order.
    ASSERT_EQ(img.Create(0, 7, -4, 0), 1);
    EXPECT_EQ(img.Height(), 4);
    EXPECT_TRUE(img.IsCreated());
    EXPECT_EQ(img.GetLine(0), img.GetData() + 3 * img.GetStride());
}

TEST(CLQImageBase, BlockStartsOnACacheLine)
{
    // Small blocks come from the heap, large ones from their own pages: both start on 64 bytes.
    for (const int width : {1, 641, 4000}) {
        SCOPED_TRACE(width);
        CLQImageBase img;
        // The widths give blocks of 1200, 577200 and 3600000 bytes, all below the 4 MiB from which
        // the stricter alignment applies.
        ASSERT_EQ(img.Create(LQIDF_BGR24, width, 300, 1), 1);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(img.GetData()) % 64, 0u);
        const BYTE* p = img.GetData();
        // With 1 as the last argument of Create the whole block reads as zero, padding included.
        EXPECT_TRUE(std::all_of(p, p + img.GetDataSize(), [](BYTE b) { return b == 0; }));
        const CLQImageBase copy(img);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copy.GetData()) % 64, 0u);
    }
}

TEST(CLQImageBase, FrameBlocksStartOnAHugePage)
{
    // 4 MiB and more: a 2 MiB boundary; just below, the cache line only. Freed with the alignment they were
    // made with (the sanitizer build checks), also after a copy and a re-creation at another size.
    CLQImageBase img;
    // 2048 * 2048 is exactly 4 MiB, so the limit itself already counts as large. One row less,
    // further down, gives 4192256 bytes and falls below it.
    ASSERT_EQ(img.Create(LQIDF_GRAY8, 2048, 2048, 1), 1);
    ASSERT_GE(img.GetDataSize(), kLQLargeBlockBytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(img.GetData()) % (std::uintptr_t{1} << 21), 0u);
    // Marking the last byte shows that the block is usable to its end and that the copy reaches
    // that far.
    img.GetData()[img.GetDataSize() - 1] = 7;
    const CLQImageBase copy(img);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copy.GetData()) % (std::uintptr_t{1} << 21), 0u);
    EXPECT_EQ(copy.GetData()[copy.GetDataSize() - 1], 7);
    ASSERT_EQ(img.Create(LQIDF_GRAY8, 2048, 2047, 0), 1);
    ASSERT_LT(img.GetDataSize(), kLQLargeBlockBytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(img.GetData()) % 64, 0u);
}

TEST(CLQImageBase, CreateRefusesBadFormatsAndSizes)
{
    // Each case is format, width, height. INT_MIN is refused although negative heights are
    // allowed, because its absolute value does not fit an int. 100000 pixels of 12 bytes in 100000
    // rows would need 120 GB, and with INT_MAX pixels of 8 bytes the stride alone overflows.
    const int cases[][3] = {{11, 4, 4},      {-1, 4, 4},           {0, 0, 4},      {0, 4, 0}, {0, -3, 4},
                            {0, 4, INT_MIN}, {10, 100000, 100000}, {8, INT_MAX, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1] << " " << c[2]);
        CLQImageBase img;
        // A refused Create must also drop the image that was there before, so callers cannot go on
        // with the old pixels after a failure.
        img.Create(0, 2, 2, 1);
        EXPECT_EQ(img.Create(c[0], c[1], c[2], 1), 0);
        EXPECT_FALSE(img.IsCreated());
        EXPECT_EQ(img.GetData(), nullptr);
    }
}

TEST(CLQImageBase, CheckedAndClampedAccess)
{
    CLQImageBase img;
    img.Create(0, 6, 4, 1);
    EXPECT_EQ(img.GetLineCheck(4), nullptr);
    EXPECT_EQ(img.GetLineCheck(-1), nullptr);
    // The Safe variants clamp to the nearest pixel: row 4 becomes 3, and (11, -3) becomes (5, 0).
    // The Check variants return null instead. An empty image has no pixel to clamp to, so there
    // both give null.
    EXPECT_EQ(img.GetLineSafe(4), img.GetLine(3));
    EXPECT_EQ(img.GetAtSafe(6 + 5, -3), img.GetAt(5, 0));
    EXPECT_EQ(img.GetAtCheck(6, 0), nullptr);
    CLQImageBase empty;
    EXPECT_EQ(empty.GetLineCheck(0), nullptr);
    EXPECT_EQ(empty.GetAtSafe(0, 0), nullptr);
}

TEST(CLQImageBase, FillsAndChangeValue)
{
    CLQImageBase img;
    img.Create(3, 5, 2, 1); // stride 16, one padding byte per row
    const BYTE bgr[3] = {1, 2, 3};
    img.SetAll(bgr);
    EXPECT_EQ(img.GetLine(0)[15], 0); // padding untouched
    EXPECT_EQ(img.GetAt(4, 1)[2], 3);
    img.SetAll(static_cast<BYTE>(9));
    EXPECT_EQ(img.GetLine(1)[15], 9); // padding overwritten
    const BYTE nine[3] = {9, 9, 9}, seven[3] = {7, 7, 7};
    img.SetAt(2, 0, bgr);
    // Whole pixels are compared. Pixel (2, 0) holds 1, 2, 3 and stays, its neighbours turn from 9
    // to 7, and the padding keeps its 9.
    img.ChangeValue(nine, seven);
    EXPECT_EQ(img.GetAt(2, 0)[0], 1);
    EXPECT_EQ(img.GetAt(3, 0)[0], 7);
    EXPECT_EQ(img.GetLine(0)[15], 9);
    img.Clear();
    EXPECT_EQ(img.GetAt(3, 0)[0], 0);
}

TEST(CLQImageBase, DeepCopyWithIndependentAOIAndSelfAssignment)
{
    CLQImageBase a;
    a.Create(1, 3, 3, 1);
    const WORD v = 0x1234;
    a.SetAt(1, 1, &v);
    // Three words take 6 of the 8 bytes in a row, so byte 7 is padding.
    a.GetLine(0)[7] = 0xAB; // padding is copied too
    a.SetAOIRect(LQRect(0, 0, 2, 2));
    a.SetModified(1);

    CLQImageBase b(a);
    EXPECT_EQ(std::memcmp(a.GetData(), b.GetData(), a.GetDataSize()), 0);
    EXPECT_NE(a.GetData(), b.GetData());
    // The modified mark belongs to the one object and does not travel with the copy.
    EXPECT_EQ(b.IsModified(), 0);
    ASSERT_NE(b.GetAOIRegion(), nullptr);
    // The new region covers just pixel (1, 1). If the copy shared the region, (0, 0) would now be
    // outside for b too.
    a.SetAOIRect(LQRect(1, 1, 1, 1));
    EXPECT_TRUE(b.PtInAOI(0, 0));
    EXPECT_FALSE(a.PtInAOI(0, 0));
    // The little-endian word lies in the buffer byte by byte.
    EXPECT_EQ(b.GetAt(1, 1)[0], 0x34);
    EXPECT_EQ(b.GetAt(1, 1)[1], 0x12);

    CLQImageBase& self = b;
    // Source and target are the same object here; an assignment that freed the block first would
    // have nothing left to copy.
    b = self;
    ASSERT_TRUE(b.IsCreated());
    EXPECT_EQ(b.GetLine(0)[7], 0xAB);
    EXPECT_TRUE(b.PtInAOI(1, 0));
}

TEST(CLQImageBase, DestroyResets)
{
    CLQImageBase img;
    img.Create(4, 3, 3, 1);
    img.SetAOIRect(LQRect(0, 0, 1, 1));
    img.Destroy();
    EXPECT_FALSE(img.IsCreated());
    EXPECT_EQ(img.GetStride(), 0);
    EXPECT_EQ(img.GetByteCount(), 0);
    EXPECT_EQ(img.GetAOIRegion(), nullptr);
    // Format and bit count still describe 32-bit pixels after Destroy, so they do not show whether
    // there is a block. IsCreated does.
    EXPECT_EQ(img.GetDataFormat(), LQIDF_BGRA32);
    EXPECT_EQ(img.GetBitCount(), 32);
    EXPECT_TRUE(img.PtInAOI(0, 0) == 0);
}
