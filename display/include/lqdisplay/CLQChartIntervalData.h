#pragma once
// One value in calibrated units (tick spacing, circle radius, radius step), the spin step that edits it
// and the label name printed in front of it (set by the program, never stored).

#include <lqdisplay/CLQChartBaseData.h>

#include <mfc/CString.h>

class LQDISPLAY_EXPORT CLQChartIntervalData : public CLQChartBaseData
{
public:
    CLQChartIntervalData();
    CLQChartIntervalData(CLQChartIntervalData& other);
    ~CLQChartIntervalData() override;

    void SetName(CString name) { m_name = name; }
    CString GetName() const { return m_name; }
    void SetPos(float pos) { m_pos = pos; }
    float GetPos() const { return m_pos; }
    void SetInterval(float interval) { m_interval = interval; }
    float GetInterval() const { return m_interval; }
    CLQChartIntervalData& operator=(CLQChartIntervalData& other);

protected:
    void Initialize() override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQChartBaseData& operator=(CLQChartBaseData& other) override;
    int operator==(CLQChartBaseData& other) const override;
    int operator!=(CLQChartBaseData& other) const override { return !(*this == other); }
    CLQChartBaseData* GetClone() override;

private:
    float m_pos = 0.0f;
    float m_interval = 1.0f;
    CString m_name;
};
