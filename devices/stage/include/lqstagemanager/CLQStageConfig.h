#pragma once
// A named configuration of a stage: its five axes, the active axis, the unit the device reports in
// (input format), the unit positions are shown in (output format) and the shown decimals.

#include <lqstagemanager/CLQStageAxis.h>
#include <lqstagemanager/LQStageTypes.h>
#include <lqstagemanager/lqstagemanager_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/LQAxisArray.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQSTAGEMANAGER_EXPORT CLQStageConfig
{
public:
    CLQStageConfig();

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    LQSAxisType GetActiveAxisType() const { return m_nActiveAxis; }
    // Axis 6 and codes outside 0..4 are refused (the active axis stays).
    void SetActiveAxis(LQSAxisType type);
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

    // The axis record of 0..4 (6: the active axis); null for any other code.
    CLQStageAxis* GetAxis(LQSAxisType type);
    const CLQStageAxis* GetAxis(LQSAxisType type) const;
    CLQStageAxis* GetActiveAxis() { return GetAxis(m_nActiveAxis); }
    // Alive flags of axes 0 to 3; axis 4 keeps its own.
    void SetAliveAxis(int x, int y, int z, int t);

    // Missing attributes and a missing "Axises" keep the current values; units outside the unit table
    // and an active axis outside 0..4 are not taken. 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    CString m_strName;
    LQSAxisType m_nActiveAxis = LQSAXIS_X;
    LQCalibrationUnit m_nInputFormat;
    LQCalibrationUnit m_nOutputFormat;
    int m_nInputFormatAuto = 0;
    int m_nOutputFormatSame = 1;
    int m_nOutputDecimalSize = 3;
    LQAxisArray<CLQStageAxis, LQSAxisType, LQSAXIS_ACTIVE> m_axes;
};
