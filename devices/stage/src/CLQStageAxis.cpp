#include <lqstagemanager/CLQStageAxis.h>

#include "StageArchive.h"

namespace {

double ratio(double value, double max) { return max != 0 ? value / max : 0; }

} // namespace

double CLQStageAxis::GetSpeedRatio() const { return ratio(m_dSpeed, m_dMaxSpeed); }

double CLQStageAxis::GetAccelRatio() const { return ratio(m_dAccel, m_dMaxAccel); }

double CLQStageAxis::GetMinAccuracy() const { return ratio(m_dRotateLength, m_dRotateDivision); }

double CLQStageAxis::GetMinAccuracyUnit() const { return ratio(m_dRotateUnitLength, m_dRotateDivision); }

double CLQStageAxis::Pos2Unit(double pos) const { return ratio(m_dRotateUnitLength, m_dRotateLength) * pos; }

double CLQStageAxis::Unit2Pos(double unit) const
{
    return ratio(m_dRotateLength, m_dRotateUnitLength) * unit;
}

void CLQStageAxis::SetCalibration(double realLength, double physicalLength)
{
    m_dRealLength = realLength;
    m_dPhysicalLength = physicalLength;
    if (realLength == 0 || physicalLength == 0) {
        m_dCalibration = 1;
        m_dRCalibration = 1;
    } else {
        m_dCalibration = realLength / physicalLength;
        m_dRCalibration = physicalLength / realLength;
    }
}

// The stored keys keep their historical spelling ("Thpe", "Ratate"): files written before read back.
int CLQStageAxis::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    using StageArchive::Read;
    StageArchive::ReadEnum(e, "Axis Thpe", m_nAxisType, LQSAXIS_X, LQSAXIS_ACTIVE);
    Read(e, "Alive", m_nAlive);
    Read(e, "Max Pos", m_dMaxPos);
    Read(e, "Min Pos", m_dMinPos);
    Read(e, "Cur Pos", m_dCurPos);
    Read(e, "Dst Pos", m_dDstPos);
    Read(e, "Max Speed", m_dMaxSpeed);
    Read(e, "Min Speed", m_dMinSpeed);
    Read(e, "Speed", m_dSpeed);
    Read(e, "Max Accel", m_dMaxAccel);
    Read(e, "Min Accel", m_dMinAccel);
    Read(e, "Accel", m_dAccel);
    Read(e, "Rotate Unit Length", m_dRotateUnitLength);
    Read(e, "Ratate Length", m_dRotateLength);
    Read(e, "Ratate Division", m_dRotateDivision);
    Read(e, "Physical Length", m_dPhysicalLength);
    Read(e, "Real Length", m_dRealLength);
    Read(e, "Calibration", m_dCalibration);
    Read(e, "RCalibration", m_dRCalibration);
    return 1;
}

int CLQStageAxis::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    using StageArchive::Write;
    Write(e, "Axis Thpe", static_cast<std::int32_t>(m_nAxisType));
    Write(e, "Alive", static_cast<std::int32_t>(m_nAlive));
    Write(e, "Max Pos", m_dMaxPos);
    Write(e, "Min Pos", m_dMinPos);
    Write(e, "Cur Pos", m_dCurPos);
    Write(e, "Dst Pos", m_dDstPos);
    Write(e, "Max Speed", m_dMaxSpeed);
    Write(e, "Min Speed", m_dMinSpeed);
    Write(e, "Speed", m_dSpeed);
    Write(e, "Max Accel", m_dMaxAccel);
    Write(e, "Min Accel", m_dMinAccel);
    Write(e, "Accel", m_dAccel);
    Write(e, "Rotate Unit Length", m_dRotateUnitLength);
    Write(e, "Ratate Length", m_dRotateLength);
    Write(e, "Ratate Division", m_dRotateDivision);
    Write(e, "Physical Length", m_dPhysicalLength);
    Write(e, "Real Length", m_dRealLength);
    Write(e, "Calibration", m_dCalibration);
    Write(e, "RCalibration", m_dRCalibration);
    return 1;
}
