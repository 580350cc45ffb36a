// The switch's reports: only the two known lengths carry ports.

#include <lqdelcomlayer/DelcomReport.h>

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(DelcomReport, OnlyTheTwoKnownLengthsCarryPorts)
{
    // The bytes are the same for each case, so the length alone decides.
    const std::array<BYTE, 64> bytes{0xFE, 0x7F, 1, 2, 3, 4, 5, 6, 7};
    const struct
    {
        std::size_t size;
        int mapped;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {7, 0}, {8, 1}, {9, 0}, {64, 0}};
    for (const auto& c : cases) {
        // Neither start value occurs in the report, so an untouched port cannot pass for a mapped
        // one.
        BYTE port0 = 0x11;
        BYTE port1 = 0x22;
        EXPECT_EQ(DelcomMapInputReport(bytes.data(), c.size, port0, port1), c.mapped) << c.size;
        EXPECT_EQ(port0, c.mapped ? 0xFE : 0x11) << c.size;
        EXPECT_EQ(port1, c.mapped ? 0x7F : 0x22) << c.size;
    }
    BYTE port0 = 0x11;
    BYTE port1 = 0x22;
    // Length 2 would map, so the null pointer must cause the 0.
    EXPECT_EQ(DelcomMapInputReport(nullptr, 2, port0, port1), 0);
    EXPECT_EQ(port0, 0x11);
}

} // namespace
