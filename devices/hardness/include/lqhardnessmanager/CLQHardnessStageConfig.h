#pragma once
// The table configuration of a hardness tester: its five axes, the active axis, the unit the tester
// reports in (input format), the unit positions are shown in (output format) and the shown decimals of
// positions, test loads, hardness values and converted values.

#include <lqhardnessmanager/CLQHardnessStageAxis.h>
#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/LQAxisArray.h>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQHardnessStageConfig
{
public:
    LQHardnessAxisType GetActiveAxisType() const { return m_nActiveAxis; }
    // Axis 6 and codes outside 0..4 are refused (the active axis stays).
    void SetActiveAxis(LQHardnessAxisType type);
    LQCalibrationUnit GetInputFormat() const { return m_nInputFormat; }
    void SetInputFormat(LQCalibrationUnit unit) { m_nInputFormat = unit; }
    LQCalibrationUnit GetOutputFormat() const { return m_nOutputFormat; }
    void SetOutputFormat(LQCalibrationUnit unit) { m_nOutputFormat = unit; }
    int GetInputFormatAuto() const { return m_nInputFormatAuto; }
    void SetInputFormatAuto(int flag) { m_nInputFormatAuto = flag; }
    int GetOutputFormatSame() const { return m_nOutputFormatSame; }
    void SetOutputFormatSame(int flag) { m_nOutputFormatSame = flag; }
    int GetOutputDecimalSize() const { return m_nOutputDecimalSize; }
    void SetOutputDecimalSize(int size) { m_nOutputDecimalSize = size; }
    int GetOutputDecimalSizeLoad() const { return m_nOutputDecimalSizeLoad; }
    void SetOutputDecimalSizeLoad(int size) { m_nOutputDecimalSizeLoad = size; }
    int GetOutputDecimalSizeHardnessValue() const { return m_nOutputDecimalSizeHardness; }
    void SetOutputDecimalSizeHardnessValue(int size) { m_nOutputDecimalSizeHardness = size; }
    int GetOutputDecimalSizeConvertValue() const { return m_nOutputDecimalSizeConvert; }
    void SetOutputDecimalSizeConvertValue(int size) { m_nOutputDecimalSizeConvert = size; }

    // The axis record of 0..4 (6: the active axis); null for any other code.
    CLQHardnessStageAxis* GetAxis(LQHardnessAxisType type);
    const CLQHardnessStageAxis* GetAxis(LQHardnessAxisType type) const;
    CLQHardnessStageAxis* GetActiveAxis() { return GetAxis(m_nActiveAxis); }
    // Alive flags of axes 0 to 3; axis 4 keeps its own.
    void SetAliveAxis(int x, int y, int z, int t);

    // Missing attributes and a missing "Axises" keep the current values; units outside the unit table
    // and an active axis outside 0..4 are not taken. 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    LQHardnessAxisType m_nActiveAxis = LQHAXIS_X;
    LQCalibrationUnit m_nInputFormat = LQCU_MM;
    LQCalibrationUnit m_nOutputFormat = LQCU_MM;
    int m_nInputFormatAuto = 0;
    int m_nOutputFormatSame = 1;
    int m_nOutputDecimalSize = 2;
    int m_nOutputDecimalSizeLoad = 0;
    int m_nOutputDecimalSizeHardness = 1;
    int m_nOutputDecimalSizeConvert = 1;
    LQAxisArray<CLQHardnessStageAxis, LQHardnessAxisType, LQHAXIS_ACTIVE> m_axes;
};
