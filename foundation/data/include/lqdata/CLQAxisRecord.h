#pragma once
// The values of one motorised axis: travel limits, positions, speeds, accelerations, the motor's turn
// (length in units and in device counts, steps per turn) and the axis calibration. The axis records of
// the stage and hardness-tester tables add their axis type to it.

#include <lqdata/lqdata_export.h>

#include <cstdint>

class CLQArchiveElement;

class LQDATA_EXPORT CLQAxisRecord
{
public:
    int CheckAlive() const { return m_nAlive; }
    void SetAlive(int alive) { m_nAlive = alive; }

    double GetMaxPos() const { return m_dMaxPos; }
    void SetMaxPos(double value) { m_dMaxPos = value; }
    double GetMinPos() const { return m_dMinPos; }
    void SetMinPos(double value) { m_dMinPos = value; }
    double GetCurPos() const { return m_dCurPos; }
    void SetCurPos(double value) { m_dCurPos = value; }
    double GetDstPos() const { return m_dDstPos; }
    void SetDstPos(double value) { m_dDstPos = value; }
    double GetMaxSpeed() const { return m_dMaxSpeed; }
    void SetMaxSpeed(double value) { m_dMaxSpeed = value; }
    double GetMinSpeed() const { return m_dMinSpeed; }
    void SetMinSpeed(double value) { m_dMinSpeed = value; }
    double GetSpeed() const { return m_dSpeed; }
    void SetSpeed(double value) { m_dSpeed = value; }
    // speed / max speed (0 while max speed is 0); setting stores ratio x max speed.
    double GetSpeedRatio() const;
    void SetSpeedRatio(double ratio) { m_dSpeed = ratio * m_dMaxSpeed; }
    double GetMaxAccel() const { return m_dMaxAccel; }
    void SetMaxAccel(double value) { m_dMaxAccel = value; }
    double GetMinAccel() const { return m_dMinAccel; }
    void SetMinAccel(double value) { m_dMinAccel = value; }
    double GetAccel() const { return m_dAccel; }
    void SetAccel(double value) { m_dAccel = value; }
    double GetAccelRatio() const;
    void SetAccelRatio(double ratio) { m_dAccel = ratio * m_dMaxAccel; }
    double GetRotateUnitLength() const { return m_dRotateUnitLength; }
    void SetRotateUnitLength(double value) { m_dRotateUnitLength = value; }
    double GetRotateLength() const { return m_dRotateLength; }
    void SetRotateLength(double value) { m_dRotateLength = value; }
    double GetRotateDivision() const { return m_dRotateDivision; }
    void SetRotateDivision(double value) { m_dRotateDivision = value; }

    // One step in device counts (rotate length / rotate division), in units (rotate unit length /
    // rotate division); 0 while the division is 0.
    double GetMinAccuracy() const;
    double GetMinAccuracyUnit() const;
    // Device counts to units and back; 0 while the divisor is 0.
    double Pos2Unit(double pos) const;
    double Unit2Pos(double unit) const;
    // Stores both lengths; calibration = real / physical and its inverse, both 1 when either is 0.
    void SetCalibration(double realLength, double physicalLength);
    double& GetPhysicalLength() { return m_dPhysicalLength; }
    double& GetRealLength() { return m_dRealLength; }
    double& GetCalibration() { return m_dCalibration; }
    double& GetRCalibration() { return m_dRCalibration; }

protected:
    // The stored values after the axis type, in file order; missing attributes keep their values.
    void ReadFields(const CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element) const;

private:
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit);

    std::int32_t m_nAlive = 0;
    double m_dMaxPos = 0;
    double m_dMinPos = 0;
    double m_dCurPos = 0;
    double m_dDstPos = 0;
    double m_dMaxSpeed = 0;
    double m_dMinSpeed = 0;
    double m_dSpeed = 0;
    double m_dMaxAccel = 0;
    double m_dMinAccel = 0;
    double m_dAccel = 0;
    double m_dRotateUnitLength = 0;
    double m_dRotateLength = 0;
    double m_dRotateDivision = 0;
    double m_dPhysicalLength = 0;
    double m_dRealLength = 0;
    double m_dCalibration = 0;
    double m_dRCalibration = 0;
};
