/*
 * Checks the image that adds a colour model, palette, alpha buffer, calibration block and codec
 * info to the pixels. The model given to Create decides the pixel format, and with it the stride
 * and pixel size. Copying must duplicate all these companions, Swap must hand them over without
 * copying pixels, and a new Create drops the alpha buffer. An image can also have pixels but no
 * model, in which case the model reads as -1.
 */
#include <lqdata/CLQImage.h>
#include <lqdata/CLQIntArray.h>
#include <lqdata/CLQStringArray.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

class TestCodecInfo : public CLQImageCodecInfo
{
public:
    // The clone is a new heap object of the derived type, made by the copy constructor, so the
    // caller has to delete it.
    CLQImageCodecInfo* GetClone() const override { return new TestCodecInfo(*this); }
};

} // namespace

TEST(CLQImage, ModelsChooseFormats)
{
    struct Row
    {
        int model, width, format, stride, byteCount;
    };
    // Each row is model, width, format, stride, byteCount. Model 106 at width 3 needs 9 bytes and
    // gets a stride of 12; model 16 at width 3 needs 6 and gets 8.
    const Row rows[] = {{8, 640, 0, 640, 1},  {106, 3, 3, 12, 3}, {14, 2, 5, 8, 4}, {15, 1, 9, 8, 8},
                        {16, 3, 1, 8, 2},     {17, 3, 5, 12, 4},  {58, 1, 1, 4, 2}, {159, 1, 8, 8, 8},
                        {214, 1, 10, 12, 12}, {652, 1, 6, 4, 4},  {507, 1, 1, 4, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.model);
        CLQImage img;
        ASSERT_EQ(img.Create(r.model, r.width, 2, 1), 1);
        EXPECT_EQ(img.GetDataFormat(), r.format);
        EXPECT_EQ(img.GetStride(), r.stride);
        EXPECT_EQ(img.GetByteCount(), r.byteCount);
        EXPECT_EQ(img.GetColorModel(), r.model);
    }
    // Model numbers have gaps: 16 and 17 are valid but 19 is not, and 652 is valid but 653 is not.
    // A plain range check would therefore not be enough.
    for (int bad : {19, -1, 0, 111, 563, 653}) {
        CLQImage img;
        EXPECT_EQ(img.Create(bad, 10, 10, 1), 0);
        EXPECT_EQ(img.GetColorModel(), -1);
        EXPECT_FALSE(img.IsCreated());
    }
    CLQImage fresh;
    EXPECT_EQ(fresh.GetColorModel(), -1);
    EXPECT_FALSE(fresh.IsCreated());
}

TEST(CLQImage, ModelTextsAndChannels)
{
    EXPECT_STREQ(LQF_GetColorModel(8), "Gray 8 byte");
    // Models 8 and 15 share this text although their pixels take 1 and 8 bytes, so a text cannot
    // be turned back into a model.
    EXPECT_STREQ(LQF_GetColorModel(15), "Gray 8 byte");
    EXPECT_STREQ(LQF_GetColorModel(0), "NONE");
    EXPECT_STREQ(LQF_GetColorModel(109), "XRGB 6byte (6)141414");
    EXPECT_STREQ(LQF_GetColorModel(212), "Luminance 4 byte");

    CLQIntArray a;
    LQF_GetChannelModel(155, a);
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0], 502);
    EXPECT_EQ(a[3], 503);
    // The array is reused on purpose: the call replaces the earlier entries, and a model without
    // channels leaves it empty.
    LQF_GetChannelModel(0, a);
    EXPECT_EQ(a.GetSize(), 0);
    LQF_GetChannelModel(214, a);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[2], 652);

    CLQStringArray s;
    LQF_GetChannelString(204, s);
    ASSERT_EQ(s.GetSize(), 3);
    EXPECT_STREQ(s[1], "HLS - L");
    LQF_GetChannelString(211, s);
    ASSERT_EQ(s.GetSize(), 1);
    EXPECT_STREQ(s[0], "LOGL");
    LQF_GetChannelString(201, s);
    EXPECT_STREQ(s[3], "CMYK - K");
}

TEST(CLQPalette, GrayRamp)
{
    struct Row
    {
        int count, index, value;
    };
    // The step is the integer 255 / (count - 1). With 16 entries it is 17, so entry 1 is 17 and
    // entry 15 is 255. With 100 entries it is 2, so the last is 99 * 2 = 198 and not 255. With 300
    // it is 0 and the ramp stays black. A single entry would divide by zero and has to give 0.
    const Row rows[] = {{256, 200, 200}, {16, 1, 17}, {16, 15, 255}, {100, 99, 198},
                        {300, 299, 0},   {1, 0, 0},   {2, 1, 255}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        CLQPalette p(r.count);
        p.SetGrayPalette();
        const LQ_BGRA8* e = p.GetPaletteItem(r.index);
        EXPECT_EQ(e->r, r.value);
        EXPECT_EQ(e->g, r.value);
        EXPECT_EQ(e->b, r.value);
        EXPECT_EQ(e->a, 0);
    }
    CLQPalette none;
    none.SetGrayPalette(); // nothing to fill
    EXPECT_EQ(none.GetPaletteNum(), 0);
}

TEST(CLQImage, DeepCopyOfEveryCompanion)
{
    // The source lives on the heap so that it can be deleted before the copy is examined. A
    // companion that was shared instead of copied would then be gone.
    auto* src = new CLQImage;
    ASSERT_EQ(src->Create(57, 4, 3, 1), 1);
    src->GetLine(1)[2] = 77;
    src->GetPalette().Create(256);
    src->GetPalette().SetGrayPalette();
    CLQImageBase* alpha = src->CreateAlphaBuffer(0, 4, 3);
    ASSERT_NE(alpha, nullptr);
    alpha->GetLine(0)[0] = 200;
    void* block = std::malloc(1000);
    std::memset(block, 0x5A, 1000);
    src->SetImageCalibrationInfo(block, 1000);
    TestCodecInfo codec;
    codec.SetCodecType(7);
    EXPECT_EQ(src->SetImageCodecInfo(&codec), 1);
    EXPECT_EQ(src->SetImageCodecInfo(nullptr), 0);
    // The lookup goes by codec type: 7 finds the entry set above, 8 gives null.
    ASSERT_NE(src->GetImageCodecInfo(7), nullptr);
    EXPECT_EQ(src->GetImageCodecInfo(8), nullptr);

    CLQImage copy;
    copy = *src;
    delete src;
    EXPECT_EQ(copy.GetColorModel(), 57);
    EXPECT_EQ(copy.GetLine(1)[2], 77);
    ASSERT_EQ(copy.GetPalette().GetPaletteNum(), 256);
    EXPECT_EQ(copy.GetPalette().GetPaletteItem(255)->r, 255);
    ASSERT_NE(copy.GetAlphaBuffer(), nullptr);
    EXPECT_EQ(copy.GetAlphaBuffer()->GetLine(0)[0], 200);
    ASSERT_EQ(copy.GetImageCalibrationSize(), 1000);
    const BYTE* cal = static_cast<const BYTE*>(copy.GetImageCalibrationInfo());
    EXPECT_EQ(cal[0], 0x5A);
    EXPECT_EQ(cal[999], 0x5A);
    ASSERT_NE(copy.GetImageCodecInfo(), nullptr);
    EXPECT_EQ(copy.GetImageCodecInfo()->GetCodecType(), 7u);

    CLQImage& self = copy;
    // Self-assignment must keep the companions too, not only the pixels.
    copy = self;
    EXPECT_EQ(copy.GetLine(1)[2], 77);
    EXPECT_EQ(copy.GetImageCalibrationSize(), 1000);
    EXPECT_EQ(copy.GetPalette().GetPaletteNum(), 256);

    // Handing the image over moves every companion with the pixels and leaves the giver empty.
    const BYTE* pixels = copy.GetData();
    CLQImage taken;
    taken.Swap(copy);
    EXPECT_FALSE(copy.IsCreated());
    EXPECT_EQ(copy.GetAlphaBuffer(), nullptr);
    EXPECT_EQ(copy.GetImageCalibrationSize(), 0);
    EXPECT_EQ(taken.GetData(), pixels);
    EXPECT_EQ(taken.GetColorModel(), 57);
    EXPECT_EQ(taken.GetLine(1)[2], 77);
    EXPECT_EQ(taken.GetPalette().GetPaletteNum(), 256);
    ASSERT_NE(taken.GetAlphaBuffer(), nullptr);
    EXPECT_EQ(taken.GetAlphaBuffer()->GetLine(0)[0], 200);
    EXPECT_EQ(taken.GetImageCalibrationSize(), 1000);
    ASSERT_NE(taken.GetImageCodecInfo(), nullptr);
    EXPECT_EQ(taken.GetImageCodecInfo()->GetCodecType(), 7u);
}

TEST(CLQImage, AlphaBufferAndCodecInfo)
{
    CLQImage img;
    img.Create(8, 10, 10, 1);
    CLQImageBase* first = img.CreateAlphaBuffer(0, 20, 20);
    // An alpha buffer that exists is returned as it is and the requested size is ignored, so it
    // stays 20 by 20. It need not match the image, which is 10 by 10.
    EXPECT_EQ(img.CreateAlphaBuffer(0, 10, 10), first);
    EXPECT_EQ(first->Width(), 20);
    img.Create(8, 5, 5, 1); // re-creating drops the companions
    EXPECT_EQ(img.GetAlphaBuffer(), nullptr);

    TestCodecInfo info;
    info.SetImageSize(CSize(4, 9));
    // Replaces the height alone: the size goes from 4 by 9 to 4 by 5.
    info.SetImageHeight(5);
    EXPECT_EQ(info.GetImageSize().cx, 4);
    EXPECT_EQ(info.GetImageSize().cy, 5);
    EXPECT_EQ(info.GetPage(), 1);
    EXPECT_EQ(info.GetTotalPages(), 1);
}

TEST(CLQImage, CopyOfImageWithoutModelKeepsPixels)
{
    CLQImage a;
    // Calling the base Create directly makes pixels without setting a model. A copy that looked at
    // the model to decide whether there is anything to copy would lose them.
    a.CLQImageBase::Create(3, 2, 2, 1);
    a.GetLine(0)[0] = 9;
    CLQImage b(a);
    EXPECT_EQ(b.GetColorModel(), -1);
    ASSERT_TRUE(b.IsCreated());
    EXPECT_EQ(b.GetLine(0)[0], 9);
    CLQImage empty;
    // Assigning an empty image releases the pixels the target had.
    b = empty;
    EXPECT_FALSE(b.IsCreated());
}
