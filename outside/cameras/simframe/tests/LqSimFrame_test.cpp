#include <lqsimframe/LqSimFrame.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Frame
{
    LqSimFrame source;
    std::vector<BYTE> bits;
    bool Next()
    {
        bits.assign(source.GetImageSize(), 0xEE);
        return source.Next(bits.data(), source.GetStride());
    }
};

TEST(LqSimFrame, StampsCounterAndTimeInTopRowAndMovesThePattern)
{
    Frame f;
    ASSERT_TRUE(f.source.SetFormat(7, 3, 24)); // odd width: rows padded from 21 to 24 bytes
    const std::uint64_t before = LqSimFrame::Now();
    ASSERT_TRUE(f.Next());
    std::uint32_t counter = 0;
    std::uint64_t stamp = 0;
    ASSERT_TRUE(LqSimFrame::ReadStamp(f.bits.data(), 24, 7, 3, 24, counter, stamp));
    EXPECT_EQ(counter, 1u);
    EXPECT_GE(stamp, before);
    EXPECT_EQ(f.bits[21], 0xEE) << "padding is not written";
    const BYTE bottomFirst = f.bits[0];
    ASSERT_TRUE(f.Next());
    EXPECT_EQ(f.bits[0], static_cast<BYTE>(bottomFirst + 1));
}

TEST(LqSimFrame, RefusesBadFormatsAndKeepsTheOld)
{
    LqSimFrame source;
    for (const auto& [w, h, bits] : {std::tuple{0, 10, 24}, {10, -1, 24}, {10, 10, 16}, {20000, 10, 32}})
        EXPECT_FALSE(source.SetFormat(w, h, bits)) << w << "x" << h << "x" << bits;
    EXPECT_EQ(source.GetWidth(), 640);
    EXPECT_EQ(source.GetBitCount(), 24);
    std::vector<BYTE> tooShort(16);
    EXPECT_FALSE(source.Next(tooShort.data(), 4)) << "a stride below the row size is refused";
}

TEST(LqSimFrame, DropsDisconnectsAndRate)
{
    Frame f;
    ASSERT_TRUE(f.source.SetFormat(4, 4, 32));
    f.source.SetDropEvery(2);
    EXPECT_TRUE(f.Next());
    EXPECT_FALSE(f.Next()) << "the second frame is dropped";
    EXPECT_TRUE(f.Next());
    EXPECT_EQ(f.source.GetCounter(), 3u);
    f.source.SetDropEvery(0);
    f.source.SetConnected(false);
    EXPECT_FALSE(f.Next());
    f.source.SetConnected(true);
    f.source.SetRate(20);
    EXPECT_TRUE(f.Next());
    EXPECT_FALSE(f.Next()) << "the next frame is not due for 50 ms";
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(f.Next());
}

} // namespace
