#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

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
