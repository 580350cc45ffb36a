/*
 * Feeds small packed bitmaps to an image object and checks the pixels it draws, the bytes it
 * stores and what it refuses. The builder functions encode one 2 x 2 picture in several bitmap
 * formats, so that a single set of expected pixels serves them all. The helper struct places the
 * object on a fixed box without an outline. Further tests take the bytes through an archive and
 * through three ways of copying, where the copy must outlive its source.
 */
#include <lqdisplay/CLQGraphicObjectImage.h>

#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/PackedDib.h>
#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr DWORD kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Each picture is red, green over blue, white.
std::vector<BYTE> indexed8()
{
    // A positive height stores the bottom row first, so the indices 2 and 3 come before 0 and 1.
    // Two zero bytes pad each row to a multiple of four.
    return MakePackedDib(2, 2, 8, BI_RGB, {kRed, kGreen, kBlue, kWhite}, {2, 3, 0, 0, 0, 1, 0, 0});
}

std::vector<BYTE> indexed8FullTable()
{
    // The pixels use the first four entries alone. The rest just give the table its full length,
    // which moves the pixel data further back.
    std::vector<DWORD> table(256, 0);
    table[0] = kRed, table[1] = kGreen, table[2] = kBlue, table[3] = kWhite;
    return MakePackedDib(2, 2, 8, BI_RGB, table, {2, 3, 0, 0, 0, 1, 0, 0}, true);
}

std::vector<BYTE> bitfields565TopDown()
{
    // The negative height means that the top row comes first. Each 16-bit pixel is stored low byte
    // first, so the bytes 0x00, 0xF8 form 0xF800, the red mask at full strength. Two pixels
    // already fill four bytes, so no padding is needed.
    return MakePackedDib(2, -2, 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F},
                         {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF});
}

std::vector<BYTE> rgb24()
{
    // Rows of 6 bytes padded to 8, bottom row first, pixels blue-green-red.
    return MakePackedDib(2, 2, 24, BI_RGB, {},
                         {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0});
}

// Equal colours within the rounding of 5- and 6-bit fields.
bool near(DWORD a, DWORD b)
{
    // The channels are compared one by one, because a difference taken over the whole number would
    // let a carry from one colour reach the next.
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

struct Image : CLQGraphicObjectImage
{
    Image()
    {
        for (const LQPointF p : {LQPointF(10, 10), LQPointF(30, 10), LQPointF(30, 30), LQPointF(10, 30)})
            AddPoint_Manual(p);
        SetFinished(1);
        PrepareDrawPath();
        // The outline is switched off so that it can't colour the pixels near the box edge that
        // the tests read.
        static_cast<CLQGraphicObjectFillProperty*>(GetObjectProperty())->SetShowLine(0);
    }
};

TEST(CLQGraphicObjectImage, PackedDibsDrawOntoTheBoxWithoutSmoothing)
{
    lqtest::TestApp();
    struct Case
    {
        const char* name;
        std::vector<BYTE> dib;
    };
    const Case cases[] = {{"8 bits", indexed8()},
                          {"8 bits, 256 colours by default", indexed8FullTable()},
                          {"16 bits with masks, top-down", bitfields565TopDown()},
                          {"24 bits", rgb24()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        ASSERT_EQ(image.SetImage(c.dib.data(), c.dib.size()), 1);
        EXPECT_EQ(image.GetImageSize(), c.dib.size());
        MemoryDc mem(40, 40);
        {
            Gdiplus::Graphics g(mem.dc);
            // A mode other than the default is set beforehand, to prove that drawing puts the
            // caller's setting back.
            g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
            image.Draw(g, 1.0f);
            EXPECT_EQ(g.GetSmoothingMode(), Gdiplus::SmoothingModeAntiAlias);
            EXPECT_EQ(g.GetInterpolationMode(), Gdiplus::InterpolationModeDefault);
        }
        // The box covers 10 to 30, so each source pixel fills a 10 x 10 square and the colours
        // change at 20. Position 19 must still be red and position 20 already green or blue, which
        // smoothing between pixels would blur.
        EXPECT_TRUE(near(mem.At(11, 11), kRed)) << std::hex << mem.At(11, 11);
        EXPECT_TRUE(near(mem.At(19, 19), kRed)) << std::hex << mem.At(19, 19);
        EXPECT_TRUE(near(mem.At(20, 11), kGreen)) << std::hex << mem.At(20, 11);
        EXPECT_TRUE(near(mem.At(11, 20), kBlue)) << std::hex << mem.At(11, 20);
        EXPECT_TRUE(near(mem.At(28, 28), kWhite)) << std::hex << mem.At(28, 28);
        EXPECT_EQ(mem.At(5, 5), 0u);
    }
}

TEST(CLQGraphicObjectImage, BadBitmapsAreNotStored)
{
    Image image;
    std::vector<BYTE> cut = indexed8();
    // One missing byte is enough for a refusal, as the given size must cover the pixels the header
    // announces.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(image.SetImage(cut.data(), cut.size()), 0);
    EXPECT_EQ(image.GetImage(), nullptr);
    std::vector<BYTE> odd = indexed8();
    reinterpret_cast<BITMAPINFOHEADER*>(odd.data())->biBitCount = 7;
    // This overload gets no size and has to work it out from the header, which is impossible with
    // 7 bits per pixel.
    EXPECT_EQ(image.SetImage(reinterpret_cast<BITMAPINFOHEADER*>(odd.data())), 0);
    EXPECT_EQ(image.SetImage(static_cast<BITMAPINFOHEADER*>(nullptr)), 0);
    EXPECT_EQ(image.GetImageSize(), 0u);
    // Without an image nothing is drawn, yet the box is hit anywhere inside.
    MemoryDc mem(40, 40);
    {
        Gdiplus::Graphics g(mem.dc);
        image.Draw(g, 1.0f);
    }
    EXPECT_EQ(mem.At(20, 20), 0u);
    EXPECT_EQ(image.HitTest(LQRectF(15, 15, 10, 10)), 1);
    std::vector<BYTE> good = indexed8();
    ASSERT_EQ(image.SetImage(reinterpret_cast<BITMAPINFOHEADER*>(good.data())), 1);
    EXPECT_EQ(image.GetImageSize(), good.size());
}

TEST(CLQGraphicObjectImage, ArchiveKeepsTheBytesAndRefusesDamage)
{
    Image image;
    const std::vector<BYTE> dib = bitfields565TopDown();
    ASSERT_EQ(image.SetImage(dib.data(), dib.size()), 1);
    CLQArchiveElement element;
    ASSERT_EQ(image.Write(&element), 1);
    CLQGraphicObjectImage read;
    ASSERT_EQ(read.Read(&element), 1);
    ASSERT_EQ(read.GetImageSize(), dib.size());
    EXPECT_EQ(std::memcmp(read.GetImage(), dib.data(), dib.size()), 0);

    // Bytes that are no bitmap, and an element without the child: no image, failure.
    CLQArchiveElement damaged, bare;
    // Both elements get valid box data first, so the failure can come from the image part alone.
    CLQGraphicObjectBox().Write(&damaged);
    CLQGraphicObjectBox().Write(&bare);
    const BYTE junk[60] = {40, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    damaged.AddChild("Image")->AddAttribute(CLQDataCell(junk, static_cast<int>(sizeof junk)), "Image");
    for (CLQArchiveElement* e : {&damaged, &bare}) {
        CLQGraphicObjectImage target;
        // The target already holds a picture, so the null pointer after the failed read proves
        // that the old image was dropped as well.
        ASSERT_EQ(target.SetImage(dib.data(), dib.size()), 1);
        EXPECT_EQ(target.Read(e), 0);
        EXPECT_EQ(target.GetImage(), nullptr);
    }
}

TEST(CLQGraphicObjectImage, CopiesOwnTheirImage)
{
    lqtest::TestApp();
    auto source = std::make_unique<Image>();
    const std::vector<BYTE> dib = indexed8();
    source->SetImage(dib.data(), dib.size());
    CLQGraphicObjectImage assigned;
    assigned = *source;
    std::unique_ptr<CLQGraphicObjectBase> clone(source->GetClone());
    CLQGraphicObjectImage copied(*source);
    // The source goes before the copies are used, so a copy that shared its bytes would be left
    // without them.
    source.reset();
    for (CLQGraphicObjectBase* object : {static_cast<CLQGraphicObjectBase*>(&assigned), clone.get(),
                                         static_cast<CLQGraphicObjectBase*>(&copied)}) {
        auto* image = static_cast<CLQGraphicObjectImage*>(object);
        ASSERT_EQ(image->GetImageSize(), dib.size());
        EXPECT_EQ(image->GetShape(), CLQGUID(LQGUID_GRAPHIC_IMAGE));
        MemoryDc mem(40, 40);
        {
            Gdiplus::Graphics g(mem.dc);
            image->Draw(g, 1.0f);
        }
        // The colour table holds full 8-bit channels, so the match is exact and needs no
        // tolerance.
        EXPECT_EQ(mem.At(15, 15), kRed);
    }
}

} // namespace
