/*
 * Checks how images are stored as archive elements, from the layout of a record through a file
 * round trip to damaged records. Format, width and height are attributes, and the pixel rows lie
 * in a child element as attributes named by row number. The round trip adds palette and
 * calibration data. The damage test changes one thing at a time in a record known to be good and
 * expects Read to fail and leave an empty image.
 */
#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQImage.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Removes the old value before adding the new one, so that the element holds a single value under
// this name.
void setInt(CLQArchiveElement& e, const char* name, int v)
{
    e.RemoveAttribute(name);
    CLQDataCell c;
    c.SetData(v);
    e.AddAttribute(c, name);
}

} // namespace

TEST(CLQImageArchive, BaseLayoutOfAWrittenImage)
{
    CLQImageBase img;
    img.Create(0, 3, 2, 1);
    CLQArchiveElement e;
    ASSERT_EQ(img.Write(&e), 1);
    int v = -1;
    ASSERT_NE(e.GetAttribute("DataFormat"), nullptr);
    e.GetAttribute("DataFormat")->GetData().GetData(v);
    EXPECT_EQ(v, 0);
    e.GetAttribute("Width")->GetData().GetData(v);
    EXPECT_EQ(v, 3);
    e.GetAttribute("Height")->GetData().GetData(v);
    EXPECT_EQ(v, 2);
    CLQArchiveElement* buffer = e.GetChild("ImageBuffer");
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(buffer->GetAttributeCount(), 2);
    EXPECT_STREQ(buffer->GetAttribute(0)->GetName(), "0");
    EXPECT_STREQ(buffer->GetAttribute(1)->GetName(), "1");
    // A row is stored with its padding: 3 one-byte pixels fill a stride of 4.
    EXPECT_EQ(buffer->GetAttribute(1)->GetData().GetDataSize(), 4);

    CLQImageBase empty;
    CLQArchiveElement none;
    // An image without pixels writes nothing and returns 0. Reading such a blank record is still a
    // success: it returns 1 and drops the pixels the target had, so callers must ask IsCreated as
    // well.
    EXPECT_EQ(empty.Write(&none), 0);
    EXPECT_EQ(none.GetAttributeCount(), 0);
    CLQImageBase back;
    back.Create(0, 2, 2, 1);
    EXPECT_EQ(back.Read(&none), 1);
    EXPECT_FALSE(back.IsCreated());
}

TEST(CLQImageArchive, ImageRoundTripThroughAFileIsBitIdentical)
{
    CLQImage img;
    ASSERT_EQ(img.Create(LQCM_INDEX4, 5, 3, 0), 1);
    // The pattern runs over the whole block, so the later memcmp also notices padding bytes that
    // were lost or cleared on the way.
    for (std::size_t i = 0; i < img.GetDataSize(); ++i)
        img.GetData()[i] = static_cast<BYTE>(i * 7 + 1); // padding included
    img.GetPalette().Create(16);
    img.GetPalette().SetGrayPalette();
    void* cal = std::malloc(37);
    std::memset(cal, 0xC3, 37);
    img.SetImageCalibrationInfo(cal, 37);

    CLQArchiveManager out;
    CLQArchiveElement* root = out.AddRootElement("Image");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(img.Write(root), 1);
    const std::string path = testing::TempDir() + "/image_roundtrip.dat";
    ASSERT_NE(out.Write(path.c_str()), 0);

    CLQArchiveManager in;
    ASSERT_EQ(in.Read(path.c_str()), 1);
    CLQImage back;
    ASSERT_EQ(back.Read(in.GetRootElement("Image")), 1);
    EXPECT_EQ(back.GetColorModel(), LQCM_INDEX4);
    ASSERT_EQ(back.GetDataSize(), img.GetDataSize());
    EXPECT_EQ(std::memcmp(back.GetData(), img.GetData(), img.GetDataSize()), 0);
    ASSERT_EQ(back.GetPalette().GetPaletteNum(), 16);
    // Sixteen gray entries rise in steps of 255 / 15 = 17, so entry 15 is 15 * 17 = 255.
    EXPECT_EQ(back.GetPalette().GetPaletteItem(15)->g, 255);
    ASSERT_EQ(back.GetImageCalibrationSize(), 37);
    EXPECT_EQ(std::memcmp(back.GetImageCalibrationInfo(), img.GetImageCalibrationInfo(), 37), 0);
    std::remove(path.c_str());
}

TEST(CLQImageArchive, DamagedRecordsFailCleanly)
{
    CLQImage img;
    img.Create(LQCM_RGB8, 4, 3, 1);
    // The palette gives the record a Palette child, which two of the damages below need to have
    // something to change.
    img.GetPalette().Create(2);
    CLQArchiveElement good;
    img.Write(&good);

    // The good record has 3 rows of 4 * 3 = 12 bytes. A width of 5 would need 15 bytes, padded to
    // 16, so the stored rows are too short; heights of 5 and 2 disagree with the 3 rows present.
    // The huge height and palette count must be refused, just like the negative ones.
    const std::function<void(CLQArchiveElement&)> damages[] = {
        [](CLQArchiveElement& e) { setInt(e, "DataFormat", 11); },
        [](CLQArchiveElement& e) { setInt(e, "DataFormat", -1); },
        [](CLQArchiveElement& e) { setInt(e, "Width", -4); },
        [](CLQArchiveElement& e) { setInt(e, "Height", 1 << 30); },
        [](CLQArchiveElement& e) { setInt(e, "Width", 5); },        // rows shorter than the stride
        [](CLQArchiveElement& e) { setInt(e, "Height", 5); },       // rows missing
        [](CLQArchiveElement& e) { setInt(e, "Height", 2); },       // rows past the table
        [](CLQArchiveElement& e) { setInt(e, "Color Model", 8); },  // model of another format
        [](CLQArchiveElement& e) { setInt(e, "Color Model", 19); }, // unknown model
        [](CLQArchiveElement& e) { e.RemoveChild(e.GetChild("ImageBuffer")); },
        [](CLQArchiveElement& e) { setInt(*e.GetChild("Palette"), "Palette Num", 1 << 28); },
        [](CLQArchiveElement& e) { setInt(*e.GetChild("Palette"), "Palette Num", -2); },
        [](CLQArchiveElement& e) {
            // Swaps row 1 for one of 26 bytes under the same name. The stride is 12, so copying
            // the row at its stored length would run past its place in the block.
            CLQArchiveElement* b = e.GetChild("ImageBuffer");
            b->RemoveAttribute(1);
            CLQDataCell c;
            c.SetData("long row that does not fit", 26);
            b->AddAttribute(c, "1");
        },
    };
    int i = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(i++);
        CLQArchiveElement e;
        // Each damage works on a fresh copy, so that faults do not add up and the good record
        // stays intact for the final check.
        e = good;
        damage(e);
        CLQImage back;
        // The target starts as a valid image of another model, so a failed Read must clear the old
        // pixels and model, not merely return 0.
        back.Create(LQCM_GRAY8, 2, 2, 1);
        EXPECT_EQ(back.Read(&e), 0);
        EXPECT_FALSE(back.IsCreated());
        EXPECT_EQ(back.GetColorModel(), -1);
    }
    // Reading the undamaged record succeeds, which shows that the failures above come from the
    // damages.
    CLQImage back;
    EXPECT_EQ(back.Read(&good), 1);
    EXPECT_TRUE(back.IsCreated());
}
