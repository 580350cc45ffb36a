/*
 * Holds one reference stretch of the image, two pixel points and the real distance between them,
 * from which CLQCalibration::UpdateCalibration derives its scale, and keeps it in an archive
 * element.
 */
#include <lqcalibrationmanager/CLQCalLength.h>

#include "CalibrationArchive.h"

#include <cmath>

CLQCalLength::CLQCalLength(const LQPointD& start, const LQPointD& end, double realLength,
                           LQCalibrationUnit unit)
    : m_unit(unit), m_realLength(realLength), m_start(start), m_end(end)
{
}

double CLQCalLength::GetPixelLength() const { return std::hypot(m_end.X - m_start.X, m_end.Y - m_start.Y); }

int CLQCalLength::Read(CLQArchiveElement* element)
{
    lqcal::ReadDouble(element, "Start X", m_start.X);
    lqcal::ReadDouble(element, "Start Y", m_start.Y);
    lqcal::ReadDouble(element, "End X", m_end.X);
    lqcal::ReadDouble(element, "End Y", m_end.Y);
    lqcal::ReadDouble(element, "Length", m_realLength);
    int unit = m_unit;
    // A missing code, or one outside 0 to 11 such as 12, leaves the unit the object already had,
    // so the cast never yields a value that has no enumerator.
    if (lqcal::ReadInt(element, "Calibration Unit", unit) && LQF_IsCalibrationUnit(unit))
        m_unit = static_cast<LQCalibrationUnit>(unit);
    return 1;
}

int CLQCalLength::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    lqcal::WriteDouble(element, "Start X", m_start.X);
    lqcal::WriteDouble(element, "Start Y", m_start.Y);
    lqcal::WriteDouble(element, "End X", m_end.X);
    lqcal::WriteDouble(element, "End Y", m_end.Y);
    lqcal::WriteDouble(element, "Length", m_realLength);
    lqcal::WriteInt(element, "Calibration Unit", m_unit);
    return 1;
}
