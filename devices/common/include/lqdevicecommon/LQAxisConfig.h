#pragma once
// What a stage configuration and a hardness tester's table share: the five axes, the active axis, the unit
// the device reports in (input format), the unit positions are shown in (output format), whether the
// input unit came from the device, whether the output unit follows it, and the shown decimals. Each
// configuration adds its own values and stores them in its own order around ReadUnits/WriteUnits.

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQAxisArray.h>

#include <cstdint>

template <class Axis, class Type, Type Active> class LQAxisConfig
{
public:
    using AxisRecord = Axis;
    using AxisType = Type;
    static constexpr Type kActiveAxis = Active;
    static constexpr int kAxisCount = LQAxisArray<Axis, Type, Active>::kCount;

    Type GetActiveAxisType() const { return m_nActiveAxis; }
    // The active-axis code and codes outside 0..4 are refused (the active axis stays).
    void SetActiveAxis(Type type)
    {
        if (m_axes.IsAxis(type))
            m_nActiveAxis = type;
    }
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

    // The axis record of 0..4 (the active-axis code: the active axis); null for any other code.
    Axis* GetAxis(Type type) { return m_axes.Get(type, m_nActiveAxis); }
    const Axis* GetAxis(Type type) const { return m_axes.Get(type, m_nActiveAxis); }
    Axis* GetActiveAxis() { return GetAxis(m_nActiveAxis); }
    // Alive flags of axes 0 to 3; axis 4 keeps its own.
    void SetAliveAxis(int x, int y, int z, int t) { m_axes.SetAlive(x, y, z, t); }

protected:
    explicit LQAxisConfig(int outputDecimals) : m_nOutputDecimalSize(outputDecimals) {}

    // "Active Axis" to "Output Decimal Size". Units outside the unit table and an active axis outside
    // 0..4 are not taken; missing attributes keep the current values.
    void ReadUnits(const CLQArchiveElement* e)
    {
        using LQArchiveFields::Read;
        using LQArchiveFields::ReadEnum;
        ReadEnum(e, "Active Axis", m_nActiveAxis, 0, kAxisCount - 1);
        ReadEnum(e, "Input Format", m_nInputFormat, LQCU_PIXEL, LQCU_MILE);
        ReadEnum(e, "Output Format", m_nOutputFormat, LQCU_PIXEL, LQCU_MILE);
        Read(e, "Input Format Auto", m_nInputFormatAuto);
        Read(e, "Output Format Same", m_nOutputFormatSame);
        Read(e, "Output Decimal Size", m_nOutputDecimalSize);
    }
    void WriteUnits(CLQArchiveElement* e) const
    {
        using LQArchiveFields::Write;
        Write(e, "Active Axis", static_cast<std::int32_t>(m_nActiveAxis));
        Write(e, "Input Format", static_cast<std::int32_t>(m_nInputFormat));
        Write(e, "Output Format", static_cast<std::int32_t>(m_nOutputFormat));
        Write(e, "Input Format Auto", static_cast<std::int32_t>(m_nInputFormatAuto));
        Write(e, "Output Format Same", static_cast<std::int32_t>(m_nOutputFormatSame));
        Write(e, "Output Decimal Size", static_cast<std::int32_t>(m_nOutputDecimalSize));
    }
    // The "Axises" child; a missing one keeps the axes.
    void ReadAxes(const CLQArchiveElement* e) { m_axes.Read(e); }
    int WriteAxes(CLQArchiveElement* e) const { return m_axes.Write(e); }

private:
    Type m_nActiveAxis = static_cast<Type>(0);
    LQCalibrationUnit m_nInputFormat = LQCU_MM;
    LQCalibrationUnit m_nOutputFormat = LQCU_MM;
    int m_nInputFormatAuto = 0;
    int m_nOutputFormatSame = 1;
    int m_nOutputDecimalSize;
    LQAxisArray<Axis, Type, Active> m_axes;
};
