// The area-of-interest frame: drawn only when shown and owned, with its corners at the owner's scale,
// truncated to whole pixels, hollow inside.

#include <quendalimage/CGVLAOIOverlay.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <mfc/CDC.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

TEST(CGVLAOIOverlay, DrawsItsHollowRectangleAtTheOwnersScaleWhenShownAndOwned)
{
    lqtest::TestApp();
    CLQDisplayWnd owner;
    // A fractional scale, so that the scaled corners fall between pixels and truncation can be
    // told from rounding.
    owner.SetScale(1.5F);
    struct
    {
        bool owned, shown;
        CRect rect;
        bool drawn;
    } const cases[] = {{true, true, CRect(11, 11, 31, 31), true},
                       {false, true, CRect(11, 11, 31, 31), false},
                       {true, false, CRect(11, 11, 31, 31), false},
                       // Right of left and bottom above top: drawn normalised.
                       {true, true, CRect(31, 31, 11, 11), true},
                       {true, true, CRect(11, 31, 31, 11), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << c.shown << c.rect.left << c.rect.top);
        // A fresh bitmap for each case, so no frame drawn earlier can satisfy the pixel checks.
        MemoryDc memory(80, 80);
        CDC dc;
        dc.Attach(memory.dc);
        CGVLAOIOverlay overlay;
        overlay.m_nPenStyle = PS_SOLID;
        overlay.m_nPenWeight = 1;
        overlay.m_crPenColor = RGB(255, 0, 0);
        overlay.SetOwner(c.owned ? &owner : nullptr);
        overlay.SetShow(c.shown);
        // 1.5 x (11, 11, 31, 31) = (16.5, 16.5, 46.5, 46.5): truncated to 16 and 46.
        overlay.SetRect(c.rect);
        overlay.Draw(&dc);
        // The device context belongs to `memory`; still attached, it would be deleted by the CDC
        // destructor as well.
        dc.Detach();
        // Red in the bitmap's pixel order; RGB(255, 0, 0) as a COLORREF is 0x000000FF.
        const DWORD red = 0x00FF0000;
        EXPECT_EQ(memory.At(16, 30) == red, c.drawn);
        EXPECT_EQ(memory.At(30, 16) == red, c.drawn);
        // GDI leaves the right and bottom border out of a rectangle, so a corner at 46 draws its
        // last line at 45.
        EXPECT_EQ(memory.At(45, 30) == red, c.drawn) << "the right edge";
        EXPECT_EQ(memory.At(30, 45) == red, c.drawn) << "the bottom edge";
        EXPECT_NE(memory.At(30, 30), red) << "hollow inside";
        EXPECT_NE(memory.At(15, 30), red);
        // Clean pixels at 15 and 17 show a line one pixel wide, at 16 and not rounded up to 17.
        EXPECT_NE(memory.At(17, 30), red);
    }
}

} // namespace
