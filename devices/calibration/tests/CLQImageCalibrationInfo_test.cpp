/*
 * Checks that calibration info survives two carriers, an archive element and the calibration block
 * of an image, and what a failed read leaves behind. Each test reads a good source first and then
 * a damaged or partial one into the same object, so the last checks depend on the values left by
 * the first read.
 */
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
    // The test sets no ID itself, so the one read back is compared with the written object and not
    // with a literal.
    EXPECT_TRUE(read.m_calibration.GetID() == written.m_calibration.GetID());

    // Base points only: they are read, the calibration stays as it was and the read fails.
    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Calibration");
    element->AddAttribute(CLQDataCell(7.0), "Pixel Base X");
    // The result is 0, yet both base points are replaced: X becomes 7 and the absent Y drops from
    // 240 to 0, while "x50" is still the value from the round trip.
    EXPECT_EQ(0, read.Read(element));
    EXPECT_EQ(LQPointD(7, 0), read.m_pixelBase);
    EXPECT_EQ(LQPointD(0, 0), read.m_unitBase);
    EXPECT_EQ(CString("x50"), read.m_calibration.GetMagnification());
}

TEST(CLQImageCalibrationInfo, TravelsWithCopiesOfTheImage)
{
    CLQImageCalibrationInfo info;
    info.m_calibration.SetUPP(LQCU_UM, CLQUPP(0.25, 0.5));
    info.m_calibration.SetMagnification("x10");
    info.m_pixelBase = LQPointD(12, 34);
    CLQImage image;
    ASSERT_TRUE(image.Create(8, 4, 4, 1));
    CLQImageCalibrationInfo none;
    EXPECT_EQ(0, none.ReadFrom(image)) << "no block yet";
    // Attaching has to come before the copy below, which can carry only a block the image already
    // has.
    ASSERT_EQ(1, info.AttachTo(image));
    const CLQImage copy(image);
    CLQImageCalibrationInfo read;
    ASSERT_EQ(1, read.ReadFrom(copy));
    EXPECT_EQ(LQPointD(12, 34), read.m_pixelBase);
    EXPECT_EQ(CString("x10"), read.m_calibration.GetMagnification());
    EXPECT_EQ(0.5, read.m_calibration.GetUPP().Y);

    // A block cut short or of foreign bytes is no info, and the target keeps what it had.
    const int size = image.GetImageCalibrationSize();
    for (int keep : {size / 2, 3}) {
        void* cut = std::malloc(static_cast<size_t>(keep));
        std::memcpy(cut, image.GetImageCalibrationInfo(), static_cast<size_t>(keep));
        // Each round damages its own copy, because the next round cuts its bytes from the whole
        // block in image again.
        CLQImage damaged(image);
        damaged.SetImageCalibrationInfo(cut, keep);
        EXPECT_EQ(0, read.ReadFrom(damaged)) << keep;
        EXPECT_EQ(LQPointD(12, 34), read.m_pixelBase) << keep;
    }
}
