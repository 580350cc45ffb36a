#pragma once
// One calibration measurement: a line of known real length drawn on a calibration image, its ends in
// image pixels.

#include <lqcalibrationmanager/LQCalibrationUnit.h>
#include <lqcalibrationmanager/lqcalibrationmanager_export.h>

#include <lqdata/LQPointD.h>

class CLQArchiveElement;

class LQCALIBRATIONMANAGER_EXPORT CLQCalLength
{
public:
    CLQCalLength() = default;
    CLQCalLength(const CLQCalLength&) = default;
    CLQCalLength(const LQPointD& start, const LQPointD& end, double realLength, LQCalibrationUnit unit);
    CLQCalLength& operator=(const CLQCalLength&) = default;

    // Euclidean distance of the two ends, in pixels.
    double GetPixelLength() const;
    double GetRealLength() const { return m_realLength; }

    // Reading leaves a field alone when its attribute is missing; a unit code outside 0 to 11 is not
    // taken. Both return 1.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    LQCalibrationUnit m_unit = LQCU_PIXEL; // 0: the length is in its calibration's unit
    double m_realLength = 0.0;
    LQPointD m_start;
    LQPointD m_end;
};
