/*
 * Derives speed, acceleration and length ratios for one axis, converts between positions and
 * units, and moves the record to and from an archive. Reading and writing go through one field
 * visitor, so both sides share the same keys and order. The calibration factors are computed when
 * the two lengths are set but archived as fields of their own, so a read restores them without
 * recomputing.
 */
#include <lqdata/CLQAxisRecord.h>

#include <lqdata/LQArchiveFields.h>

namespace {

// A zero divisor gives 0 instead of infinity or NaN, so an axis with no limits set reports 0.
double ratio(double value, double max) { return max != 0 ? value / max : 0; }

} // namespace

double CLQAxisRecord::GetSpeedRatio() const { return ratio(m_dSpeed, m_dMaxSpeed); }

double CLQAxisRecord::GetAccelRatio() const { return ratio(m_dAccel, m_dMaxAccel); }

double CLQAxisRecord::GetMinAccuracy() const { return ratio(m_dRotateLength, m_dRotateDivision); }

double CLQAxisRecord::GetMinAccuracyUnit() const { return ratio(m_dRotateUnitLength, m_dRotateDivision); }

// With a unit length of 360 and a rotate length of 10, position 5 becomes 180.
double CLQAxisRecord::Pos2Unit(double pos) const { return ratio(m_dRotateUnitLength, m_dRotateLength) * pos; }

double CLQAxisRecord::Unit2Pos(double unit) const
{
    return ratio(m_dRotateLength, m_dRotateUnitLength) * unit;
}

void CLQAxisRecord::SetCalibration(double realLength, double physicalLength)
{
    m_dRealLength = realLength;
    m_dPhysicalLength = physicalLength;
    // A zero length leaves both factors at 1, so neither division is by zero. Lengths 10 and 8
    // give 1.25 and its reciprocal 0.8.
    if (realLength == 0 || physicalLength == 0) {
        m_dCalibration = 1;
        m_dRCalibration = 1;
    } else {
        m_dCalibration = realLength / physicalLength;
        m_dRCalibration = physicalLength / realLength;
    }
}

// The stored fields in file order. The keys keep their historical spelling ("Thpe", "Ratate"): files
// written before read back.
template <class Self, class Visit> void CLQAxisRecord::VisitFields(Self& self, Visit&& visit)
{
    visit("Alive", self.m_nAlive);
    visit("Max Pos", self.m_dMaxPos);
    visit("Min Pos", self.m_dMinPos);
    visit("Cur Pos", self.m_dCurPos);
    visit("Dst Pos", self.m_dDstPos);
    visit("Max Speed", self.m_dMaxSpeed);
    visit("Min Speed", self.m_dMinSpeed);
    visit("Speed", self.m_dSpeed);
    visit("Max Accel", self.m_dMaxAccel);
    visit("Min Accel", self.m_dMinAccel);
    visit("Accel", self.m_dAccel);
    visit("Rotate Unit Length", self.m_dRotateUnitLength);
    visit("Ratate Length", self.m_dRotateLength);
    visit("Ratate Division", self.m_dRotateDivision);
    visit("Physical Length", self.m_dPhysicalLength);
    visit("Real Length", self.m_dRealLength);
    visit("Calibration", self.m_dCalibration);
    visit("RCalibration", self.m_dRCalibration);
}

void CLQAxisRecord::ReadFields(const CLQArchiveElement* e)
{
    VisitFields(*this, [e](const char* key, auto& field) { LQArchiveFields::Read(e, key, field); });
}

void CLQAxisRecord::WriteFields(CLQArchiveElement* e) const
{
    VisitFields(*this, [e](const char* key, const auto& field) { LQArchiveFields::Write(e, key, field); });
}
