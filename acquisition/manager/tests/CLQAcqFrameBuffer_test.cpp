/*
 * Checks how the frame buffer takes a delivery, as raw bytes or as 24-bit rows, and hands it out
 * as 32-bit pixels to a packed DIB or a CLQImage. A test allocates the buffer, stores a frame and
 * then reads it back, in that order, because a store before Allocate is refused. Reading uses the
 * frame up, also when the target does not fit, so a further read needs a new delivery. The last
 * test needs no buffer and compares the two static conversion routines with each other.
 */
#include <lqacquisitionmanager/CLQAcqFrameBuffer.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <testsupport/PackedDib.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 24-bit frame of 3 x 2 pixels with a padded stride of 12: byte k of row r holds 16 r + k.
std::vector<BYTE> frame24()
{
    // The 0xEE filler stays in bytes 9 to 11 and 21 to 23, the padding, so a reader that ignored
    // the stride would pick up a value that no pixel holds.
    std::vector<BYTE> f(24, 0xEE);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 9; ++k)
            f[r * 12 + k] = static_cast<BYTE>(16 * r + k);
    return f;
}

} // namespace

TEST(CLQAcqFrameBuffer, Bgr24RowsAreReversedIntoPixelsOfFourBytes)
{
    CLQAcqFrameBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(3, 2));
    const std::vector<BYTE> f = frame24();
    ASSERT_TRUE(buffer.StoreBgr24Reversed(f.data(), f.size(), 12));
    std::vector<BYTE> dib = MakePackedDib(3, 2, 32, 0, {}, std::vector<BYTE>(24, 0xAA));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    ASSERT_EQ(buffer.CopyToDib(header, 0, false), CLQAcqFrameBuffer::kCopied);
    // A row takes 3 * 4 = 12 bytes. px[4 + 2] is byte 2 of pixel 1 in buffer row 0, so source row
    // 1, byte 3 + 2 = 5, which holds 16 + 5 = 21. px[12 + 8 + 1] is byte 1 of pixel 2 in buffer
    // row 1, so source row 0, byte 6 + 1 = 7.
    const BYTE* px = dib.data() + sizeof(BITMAPINFOHEADER);
    // Buffer row 0 is source row 1.
    EXPECT_EQ(px[0], 16);
    EXPECT_EQ(px[4 + 2], 16 + 5);
    EXPECT_EQ(px[12], 0);
    EXPECT_EQ(px[12 + 8 + 1], 7);
}

// A 24-bit frame is expanded when it is read: a still, the live copy after it and a later 32-bit
// delivery each see the newest frame.
TEST(CLQAcqFrameBuffer, EveryReadSeesTheNewestDeliveryOfEitherDepth)
{
    CLQAcqFrameBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(3, 2));
    const std::vector<BYTE> f = frame24();
    ASSERT_TRUE(buffer.StoreBgr24Reversed(f.data(), f.size(), 12));
    CLQImage image;
    ASSERT_EQ(CLQAcqFrameBuffer::AllocImage(&image, 3, 2), 1);
    ASSERT_EQ(buffer.CopyToImage(&image, 0, false), CLQAcqFrameBuffer::kCopied);
    EXPECT_EQ(image.GetLine(0)[4 + 2], 16 + 5);
    EXPECT_EQ(image.GetLine(1)[8 + 1], 7);
    ASSERT_TRUE(buffer.StoreBgr24Reversed(f.data(), f.size(), 12));
    std::vector<BYTE> dib = MakePackedDib(3, 2, 32, 0, {}, std::vector<BYTE>(24, 0xAA));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    ASSERT_EQ(buffer.CopyToDib(header, 0, false), CLQAcqFrameBuffer::kCopied);
    const BYTE* px = dib.data() + sizeof(BITMAPINFOHEADER);
    EXPECT_EQ(px[4 + 2], 16 + 5);
    // The fourth byte has no source in a 24-bit frame; it is written as 0 over the 0xAA that the
    // DIB was filled with.
    EXPECT_EQ(px[3], 0);
    // The vector is a temporary that is gone after this statement, so the 9 read below has to come
    // from bytes the buffer copied.
    ASSERT_TRUE(buffer.StoreBytes(std::vector<BYTE>(24, 9).data(), 24));
    ASSERT_EQ(buffer.CopyToDib(header, 0, false), CLQAcqFrameBuffer::kCopied);
    EXPECT_EQ(px[4 + 2], 9) << "the 32-bit frame replaces the 24-bit one";
    // Rows without padding.
    std::vector<BYTE> compact(f.begin(), f.begin() + 9);
    compact.insert(compact.end(), f.begin() + 12, f.begin() + 21);
    ASSERT_TRUE(buffer.StoreBgr24Reversed(compact.data(), compact.size(), 9));
    ASSERT_EQ(buffer.CopyToImage(&image, 0, false), CLQAcqFrameBuffer::kCopied);
    EXPECT_EQ(image.GetLine(0)[4 + 2], 16 + 5);
    EXPECT_EQ(image.GetLine(1)[8 + 1], 7);
}

TEST(CLQAcqFrameBuffer, ShortOrMissingInputIsDropped)
{
    CLQAcqFrameBuffer buffer;
    const std::vector<BYTE> f = frame24();
    EXPECT_FALSE(buffer.StoreBgr24Reversed(f.data(), f.size(), 12)) << "no buffer yet";
    ASSERT_TRUE(buffer.Allocate(3, 2));
    // The two rows need 12 + 9 = 21 bytes, and 20 are given.
    EXPECT_FALSE(buffer.StoreBgr24Reversed(f.data(), 12 + 8, 12)) << "last row cut";
    EXPECT_FALSE(buffer.StoreBgr24Reversed(f.data(), f.size(), 8)) << "stride below a row";
    EXPECT_FALSE(buffer.StoreBgr24Reversed(nullptr, 100, 12));
    EXPECT_FALSE(buffer.FrameEvent().IsSignalled());
    // The last row needs no padding.
    EXPECT_TRUE(buffer.StoreBgr24Reversed(f.data(), 12 + 9, 12));
    // A refused Allocate also gives up the 3 x 2 buffer held before, so the size drops to 0.
    EXPECT_FALSE(buffer.Allocate(0, 5));
    EXPECT_EQ(buffer.GetSize(), 0u);
}

TEST(CLQAcqFrameBuffer, DeliveriesLongerThanTheBufferAreCut)
{
    CLQAcqFrameBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(1, 1));
    const std::vector<BYTE> big(4096, 9);
    // The buffer holds 1 * 1 * 4 = 4 bytes; the rest of the 4096 is dropped and the store still
    // reports success.
    EXPECT_TRUE(buffer.StoreBytes(big.data(), big.size()));
    std::vector<BYTE> dib = MakePackedDib(1, 1, 32, 0, {}, std::vector<BYTE>(4, 0));
    ASSERT_EQ(buffer.CopyToDib(reinterpret_cast<BITMAPINFOHEADER*>(dib.data()), 0, false),
              CLQAcqFrameBuffer::kCopied);
    EXPECT_EQ(dib.back(), 9);
}

TEST(CLQAcqFrameBuffer, DibOfAnotherFormatIsLeftAlone)
{
    CLQAcqFrameBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(2, 2));
    struct Case
    {
        int width, height, bits;
    };
    for (const Case c : {Case{2, 3, 32}, Case{3, 2, 32}, Case{2, 2, 24}}) {
        const std::vector<BYTE> zero(4 * 16, 0);
        // A mismatch uses up the waiting frame, so every case stores its own; otherwise the second
        // would get kNoFrame.
        ASSERT_TRUE(buffer.StoreBytes(std::vector<BYTE>(16, 5).data(), 16));
        std::vector<BYTE> dib = MakePackedDib(c.width, c.height, c.bits, 0, {}, zero);
        EXPECT_EQ(buffer.CopyToDib(reinterpret_cast<BITMAPINFOHEADER*>(dib.data()), 0, false),
                  CLQAcqFrameBuffer::kMismatch);
        EXPECT_EQ(std::vector<BYTE>(dib.begin() + sizeof(BITMAPINFOHEADER), dib.end()), zero);
    }
    std::vector<BYTE> topDown = MakePackedDib(2, -2, 32, 0, {}, std::vector<BYTE>(16, 0));
    EXPECT_EQ(buffer.CopyToDib(reinterpret_cast<BITMAPINFOHEADER*>(topDown.data()), 0, false),
              CLQAcqFrameBuffer::kNoFrame)
        << "the frame was taken by the last mismatch";
}

TEST(CLQAcqFrameBuffer, EachFrameIsHandedOutOnceAndOnlyNewerSkipsTheOldOne)
{
    CLQAcqFrameBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(1, 1));
    const BYTE px[4] = {1, 2, 3, 4};
    buffer.StoreBytes(px, 4);
    std::vector<BYTE> dib = MakePackedDib(1, 1, 32, 0, {}, std::vector<BYTE>(4, 0));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    EXPECT_EQ(buffer.CopyToDib(header, 0, false), CLQAcqFrameBuffer::kCopied);
    EXPECT_EQ(buffer.CopyToDib(header, 5, false), CLQAcqFrameBuffer::kNoFrame);
    buffer.StoreBytes(px, 4);
    // With the last argument true, the frame stored just before the call is passed over, and
    // nothing newer arrives.
    EXPECT_EQ(buffer.CopyToDib(header, 5, true), CLQAcqFrameBuffer::kNoFrame);

    CLQImage image;
    image.Create(LQCM_RGBA8, 1, 1, 1);
    buffer.StoreBytes(px, 4);
    EXPECT_EQ(buffer.CopyToImage(&image, 0, false), CLQAcqFrameBuffer::kCopied);
    EXPECT_EQ(image.GetLine(0)[3], 4);
}

TEST(CLQAcqFrameBuffer, VectorConversionEqualsTheScalarLoopForEveryWidth)
{
    for (int width = 1; width <= 70; ++width) {
        // Rows are rounded up to a multiple of 4: width 5 gives (15 + 3) & ~3 = 16, one byte of
        // padding.
        const int stride = (width * 3 + 3) & ~3;
        std::vector<BYTE> source(static_cast<std::size_t>(stride) * 3);
        for (std::size_t i = 0; i < source.size(); ++i)
            source[i] = static_cast<BYTE>(i * 37 + width);
        // Both targets start with the same filler, so a byte that one routine writes and the other
        // skips can show up as a difference.
        std::vector<BYTE> vector(static_cast<std::size_t>(width) * 4 * 3, 0xCC), scalar = vector;
        CLQAcqFrameBuffer::ConvertBgr24Reversed(source.data(), stride, width, 3, vector.data());
        CLQAcqFrameBuffer::ConvertBgr24ReversedScalar(source.data(), stride, width, 3, scalar.data());
        ASSERT_EQ(vector, scalar) << width;
    }
}
