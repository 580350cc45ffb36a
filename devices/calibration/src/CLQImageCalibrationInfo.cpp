#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include "CalibrationArchive.h"

int CLQImageCalibrationInfo::Read(CLQArchiveElement* element)
{
    m_pixelBase = LQPointD(0.0, 0.0);
    m_unitBase = LQPointD(0.0, 0.0);
    lqcal::ReadDouble(element, "Pixel Base X", m_pixelBase.X);
    lqcal::ReadDouble(element, "Pixel Base Y", m_pixelBase.Y);
    lqcal::ReadDouble(element, "Unit Base X", m_unitBase.X);
    lqcal::ReadDouble(element, "Unit Base Y", m_unitBase.Y);
    CLQArchiveElement* calibration = element ? element->GetChild("Magnification") : nullptr;
    if (!calibration)
        return 0;
    return m_calibration.Read(calibration);
}

int CLQImageCalibrationInfo::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    lqcal::WriteDouble(element, "Pixel Base X", m_pixelBase.X);
    lqcal::WriteDouble(element, "Pixel Base Y", m_pixelBase.Y);
    lqcal::WriteDouble(element, "Unit Base X", m_unitBase.X);
    lqcal::WriteDouble(element, "Unit Base Y", m_unitBase.Y);
    return m_calibration.Write(element->AddChild("Magnification"));
}
