#pragma once
// The table configuration of a hardness tester: its five axes, the active axis, the unit the tester
// reports in (input format), the unit positions are shown in (output format) and the shown decimals
// (LQAxisConfig), and the shown decimals of test loads, hardness values and converted values.

#include <lqhardnessmanager/CLQHardnessStageAxis.h>
#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqdevicecommon/LQAxisConfig.h>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQHardnessStageConfig
    : public LQAxisConfig<CLQHardnessStageAxis, LQHardnessAxisType, LQHAXIS_ACTIVE>
{
public:
    // Two output decimals.
    CLQHardnessStageConfig();

    int GetOutputDecimalSizeLoad() const { return m_nOutputDecimalSizeLoad; }
    void SetOutputDecimalSizeLoad(int size) { m_nOutputDecimalSizeLoad = size; }
    int GetOutputDecimalSizeHardnessValue() const { return m_nOutputDecimalSizeHardness; }
    void SetOutputDecimalSizeHardnessValue(int size) { m_nOutputDecimalSizeHardness = size; }
    int GetOutputDecimalSizeConvertValue() const { return m_nOutputDecimalSizeConvert; }
    void SetOutputDecimalSizeConvertValue(int size) { m_nOutputDecimalSizeConvert = size; }

    // Missing attributes and a missing "Axises" keep the current values; units outside the unit table
    // and an active axis outside 0..4 are not taken. 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    int m_nOutputDecimalSizeLoad = 0;
    int m_nOutputDecimalSizeHardness = 1;
    int m_nOutputDecimalSizeConvert = 1;
};
