#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

TEST(CLQImageCalibrationInfo, RoundTripAndMissingCalibration)
{
    CLQImageCalibrationInfo written;
    written.m_calibration.SetUPP(LQCU_UM, CLQUPP(0.5, 0.75));
    written.m_calibration.SetMagnification("x50");
    written.m_pixelBase = LQPointD(320, 240);
    written.m_unitBase = LQPointD(-1.5, 2.5);
    CLQImageCalibrationInfo read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_EQ(LQPointD(320, 240), read.m_pixelBase);
    EXPECT_EQ(LQPointD(-1.5, 2.5), read.m_unitBase);
    EXPECT_EQ(CString("x50"), read.m_calibration.GetMagnification());
    EXPECT_EQ(0.75, read.m_calibration.GetUPP().Y);
    EXPECT_TRUE(read.m_calibration.GetID() == written.m_calibration.GetID());

    // Base points only: they are read, the calibration stays as it was and the read fails.
    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Calibration");
    element->AddAttribute(CLQDataCell(7.0), "Pixel Base X");
    EXPECT_EQ(0, read.Read(element));
    EXPECT_EQ(LQPointD(7, 0), read.m_pixelBase);
    EXPECT_EQ(LQPointD(0, 0), read.m_unitBase);
    EXPECT_EQ(CString("x50"), read.m_calibration.GetMagnification());
}

TEST(CLQImageCalibrationInfo, TravelsInTheImageBlock)
{
    CLQImageCalibrationInfo written;
    written.m_calibration.SetUPP(LQCU_MM, CLQUPP(0.002, 0.003));
    written.m_pixelBase = LQPointD(64, 48);
    written.m_unitBase = LQPointD(1.25, -3.5);
    CLQImage image;
    ASSERT_TRUE(image.Create(LQCM_GRAY8, 8, 8, 1));
    CLQImageCalibrationInfo read;
    EXPECT_EQ(0, read.ReadFrom(image)); // no block yet
    ASSERT_EQ(1, written.AttachTo(image));

    // The block is copied with the image.
    CLQImage copy;
    copy = image;
    ASSERT_EQ(1, read.ReadFrom(copy));
    EXPECT_EQ(LQPointD(64, 48), read.m_pixelBase);
    EXPECT_EQ(LQPointD(1.25, -3.5), read.m_unitBase);
    EXPECT_EQ(0.003, read.m_calibration.GetUPP().Y);

    // A foreign or cut block is refused and the record kept.
    const int size = image.GetImageCalibrationSize();
    struct
    {
        const char* name;
        int bytes;
        bool garbage;
    } const cases[] = {{"cut", size / 2, false}, {"foreign", 12, true}};
    for (const auto& c : cases) {
        void* block = std::malloc(static_cast<std::size_t>(c.bytes));
        if (c.garbage)
            std::memset(block, 0x5A, static_cast<std::size_t>(c.bytes));
        else
            std::memcpy(block, image.GetImageCalibrationInfo(), static_cast<std::size_t>(c.bytes));
        copy.SetImageCalibrationInfo(block, c.bytes);
        EXPECT_EQ(0, read.ReadFrom(copy)) << c.name;
        EXPECT_EQ(LQPointD(64, 48), read.m_pixelBase) << c.name;
    }
}
