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

    // The image's calibration block carries this record in archive form: AttachTo replaces the block (0
    // when the record cannot be written, the image then unchanged); ReadFrom fills this record from the
    // block, 0 (this unchanged) when the image has none or it holds no complete record.
    int AttachTo(CLQImage& image) const;
    int ReadFrom(const CLQImage& image);

    CLQCalibration m_calibration;
    LQPointD m_pixelBase;
    LQPointD m_unitBase;
};
