/*
 * Tests the white-balance box and its dialog: which frame buffers are copied, how a clicked point
 * becomes a rectangle, and how copying shares a buffer with a live thread. Frame builds a bitmap
 * header followed by patterned pixels, so the tests can damage one property at a time. The last
 * test sends a real mouse release through the dialog and follows it to the camera's white-balance
 * call.
 */
#include <lquimanager/CAWBBox.h>

#include <lquimanager/CLQD300AwbDlg.h>

#include "AcqTestFolders.h"

#include <mfc/CCriticalSection.h>

#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <mfcwnd/WindowFunctions.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Returns a 40-byte header and its pixels with the last `missing` bytes cut off. A negative height
// counts by its absolute value, and a negative width gives no pixels, though the header keeps both
// signs.
std::vector<unsigned char> Frame(int width, int height, int bits, std::size_t missing = 0)
{
    BITMAPINFOHEADER header{sizeof header, width, height, 1, static_cast<WORD>(bits), 0, 0, 0, 0, 0, 0};
    const long long rows = height < 0 ? -height : height;
    const std::size_t pixels = static_cast<std::size_t>(width > 0 ? width : 0) *
                               static_cast<std::size_t>(rows) * static_cast<std::size_t>(bits / 8);
    // The cut is limited to the pixel count, because the unsigned subtraction would otherwise wrap
    // round to a huge size.
    std::vector<unsigned char> bytes(sizeof header + pixels - std::min(pixels, missing), 0);
    std::memcpy(bytes.data(), &header, sizeof header);
    // The pattern makes neighbouring bytes differ, so a copy shifted by a byte or a row is
    // noticed. The first pixel byte, at offset 40, is 280 mod 256 = 24.
    for (std::size_t i = sizeof header; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7);
    return bytes;
}

TEST(CAWBBox, OnlyWholeThirtyTwoBitFramesBehindAFortyByteHeaderAreCopied)
{
    // Each refused case breaks one condition: 24 bits, one byte short, a header size of 44, zero
    // or negative width. The width of 100000 is refused even though all its pixels are there.
    const struct
    {
        int width, height, bits;
        std::size_t missing;
        int headerSize;
        bool drawn;
    } cases[] = {{4, 3, 32, 0, 40, true},   {4, -3, 32, 0, 40, true},     {4, 3, 24, 0, 40, false},
                 {4, 3, 32, 1, 40, false},  {4, 3, 32, 0, 44, false},     {0, 3, 32, 0, 40, false},
                 {-4, 3, 32, 0, 40, false}, {100000, 1, 32, 0, 40, false}};
    for (const auto& c : cases) {
        std::vector<unsigned char> bytes = Frame(c.width, c.height, c.bits, c.missing);
        // The header size is changed after the frame was built, so the buffer itself stays the
        // same length.
        const DWORD headerSize = static_cast<DWORD>(c.headerSize);
        std::memcpy(bytes.data(), &headerSize, sizeof headerSize);
        const QImage image = CAWBBox::CopyFrame(bytes.data(), bytes.size());
        EXPECT_EQ(!image.isNull(), c.drawn)
            << c.width << "x" << c.height << " " << c.bits << " " << c.missing;
        if (c.drawn) {
            EXPECT_EQ(image.width(), 4);
            EXPECT_EQ(image.height(), 3);
            // Row 2 starts at 40 + 2 * 16 = 72, with four pixels of four bytes each. The same
            // check holds for height -3, so rows are copied in memory order whatever the sign.
            EXPECT_EQ(std::memcmp(image.constScanLine(2), bytes.data() + 40 + 2 * 16, 16), 0);
        }
    }
    EXPECT_TRUE(CAWBBox::CopyFrame(nullptr, 100).isNull());
    std::vector<unsigned char> header = Frame(4, 3, 32);
    // One byte less than the header must be refused before any header field can count.
    EXPECT_TRUE(CAWBBox::CopyFrame(header.data(), 39).isNull());
}

TEST(CAWBBox, TheWhiteBalanceRectangleStaysInsideTheFrame)
{
    // The rectangle reaches 10 pixels to each side and is then clipped: (3, 4) gives -7..13 by
    // -6..14, cut to 0..13 by 0..14. A point far outside collapses to an empty rectangle on the
    // frame's edge.
    const struct
    {
        int x, y;
        CRect rect;
    } cases[] = {{2048, 1536, CRect(2038, 1526, 2048, 1536)},
                 {1000, 700, CRect(990, 690, 1010, 710)},
                 {3, 4, CRect(0, 0, 13, 14)},
                 {-50, 9000, CRect(0, 1536, 0, 1536)}};
    for (const auto& c : cases)
        EXPECT_EQ(CAWBBox::WhiteBalanceRect(c.x, c.y, 2048, 1536), c.rect) << c.x << "," << c.y;
    EXPECT_EQ(CAWBBox::WhiteBalanceRect(5, 5, 0, 0), CRect(0, 0, 0, 0));
}

// The live thread rewrites the frame (size and contents) under the lock while the box copies it.
TEST(CAWBBox, CopiesTakenWhileTheFrameIsRewrittenAreWhole)
{
    lqtest::TestApp();
    CCriticalSection lock;
    // Sized for the larger of the two frames, so the address handed to the box stays valid while
    // the contents change.
    std::vector<unsigned char> buffer(40 + 64 * 48 * 4);
    // Header and pixels change under one lock, and each pixel byte gets the same value, so a
    // mixture of two frames can be recognised.
    const auto fill = [&](int width, int height, unsigned char value) {
        lock.Lock();
        std::vector<unsigned char> frame = Frame(width, height, 32);
        std::memcpy(buffer.data(), frame.data(), 40);
        std::memset(buffer.data() + 40, value, static_cast<std::size_t>(width) * height * 4);
        lock.Unlock();
    };
    fill(64, 48, 1);
    CAWBBox box;
    box.SetGrabImage(reinterpret_cast<const BITMAPINFOHEADER*>(buffer.data()), buffer.size(), &lock);
    std::atomic<bool> stop{false};
    std::thread live([&] {
        // Odd passes write 64 x 48, even ones 32 x 24, each with a new fill value.
        for (int i = 0; !stop; ++i)
            fill(i % 2 ? 64 : 32, i % 2 ? 48 : 24, static_cast<unsigned char>(i));
    });
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(box.TakeFrame());
        const QImage& image = box.GetShownImage();
        // The first and last byte differ if the copy took pixels from two different fills.
        const unsigned char first = image.constScanLine(0)[0];
        const unsigned char last = image.constScanLine(image.height() - 1)[image.width() * 4 - 1];
        ASSERT_EQ(first, last) << i;
        // Both sizes are 4:3: 64 * 3 = 48 * 4 and 32 * 3 = 24 * 4.
        ASSERT_EQ(image.width() * 3, image.height() * 4);
    }
    // The thread uses the buffer and the lock, so it has to end before they go out of scope.
    stop = true;
    live.join();
    box.SetGrabImage(nullptr, 0, nullptr);
    EXPECT_FALSE(box.TakeFrame());
}

TEST(CLQD300AwbDlg, AClickAtTheBottomRightBalancesInsideTheFrameAndHandsItBack)
{
    lqtest::TestApp();
    lqtest::TempHome home;
    AcqTestFolders folders;
    const std::string variant = "Full";
    folders.Serve(variant);
    TestAcqControl* control = folders.Control(variant);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(folders.Load(), 1);

    std::vector<unsigned char> frame = Frame(2048, 1536, 32);
    CCriticalSection lock;
    CLQD300AwbDlg dialog;
    ASSERT_TRUE(dialog.CreateFor(nullptr));
    dialog.SetGrabImage(reinterpret_cast<const BITMAPINFOHEADER*>(frame.data()), frame.size(), &lock);
    dialog.ShowWindow(SW_SHOWNORMAL);
    ASSERT_EQ(dialog.m_box.GetShownImage().width(), 2048);
    // The last pixel inside the box, where an unclipped rectangle would reach beyond the frame.
    const QPointF corner(CAWBBox::kWidth - 1, CAWBBox::kHeight - 1);
    QMouseEvent release(QEvent::MouseButtonRelease, corner, dialog.m_box.mapToGlobal(corner), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog.m_box, &release);
    // Delivers whatever the click has posted before the camera's counter is read.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(control->whiteBalanceCalls, 1);
    // Scales the box position to frame pixels with integer division, which rounds down.
    const int x = (CAWBBox::kWidth - 1) * 2048 / CAWBBox::kWidth;
    const int y = (CAWBBox::kHeight - 1) * 1536 / CAWBBox::kHeight;
    EXPECT_EQ(control->lastWhiteBalance[0], x - 10);
    EXPECT_EQ(control->lastWhiteBalance[1], y - 10);
    EXPECT_EQ(control->lastWhiteBalance[2], std::min(2048, x + 10));
    EXPECT_EQ(control->lastWhiteBalance[3], std::min(1536, y + 10));
    EXPECT_LE(control->lastWhiteBalance[2], 2048);
    EXPECT_LE(control->lastWhiteBalance[3], 1536);
    // One click finishes the job: the dialog lets go of the frame buffer and hides.
    EXPECT_FALSE(dialog.m_box.HasGrabImage());
    EXPECT_FALSE(IsWindowVisible(dialog));
}

} // namespace
