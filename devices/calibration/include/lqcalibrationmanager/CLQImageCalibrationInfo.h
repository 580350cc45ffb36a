#pragma once
// The calibration stored with an image: the calibration active when it was taken and the two base points
// its conversions use in place of the live ones.

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/lqcalibrationmanager_export.h>

#include <lqdata/LQPointD.h>

class CLQArchiveElement;
class CLQImage;

class LQCALIBRATIONMANAGER_EXPORT CLQImageCalibrationInfo
{
public:
    CLQImageCalibrationInfo() = default;
    CLQImageCalibrationInfo(const CLQImageCalibrationInfo&) = default;
    CLQImageCalibrationInfo& operator=(const CLQImageCalibrationInfo&) = default;

    // 0 when the calibration child is missing (the base points are then read and the calibration left as
    // it was), else 1.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    // The image's calibration block holds the info as one archive element record, so it travels with
    // every copy of the image. AttachTo replaces the image's block (1 on success, the image unchanged
    // otherwise); ReadFrom gives 0, this info unchanged, when the image has no block or the block is no
    // whole info.
    int AttachTo(CLQImage& image) const;
    int ReadFrom(const CLQImage& image);

    CLQCalibration m_calibration;
    LQPointD m_pixelBase;
    LQPointD m_unitBase;
};
