#pragma once
// A uniform angle step (45 degrees by default) or a custom list of angles, whether labels show them as
// degree-minute-second text, and the label name (never stored).

#include <lqdisplay/CLQChartBaseData.h>

#include <lqdata/CLQDMS.h>
#include <lqdata/CLQDMSArray.h>

#include <mfc/CString.h>

class LQDISPLAY_EXPORT CLQChartAngleData : public CLQChartBaseData
{
public:
    CLQChartAngleData();
    CLQChartAngleData(CLQChartAngleData& other);
    ~CLQChartAngleData() override;

    void SetAngle(CLQDMS angle) { m_angle = angle; }
    CLQDMS GetAngle() const { return m_angle; }
    void SetAngleArray(CLQDMSArray& angles) { m_angles = angles; }
    // The record's own list; editors change it in place.
    CLQDMSArray& GetAngleArray() { return m_angles; }
    void AddAngle(CLQDMS angle) { m_angles.Add(angle); }
    // Ignored for an index outside the list.
    void RemoveAngle(int index);
    void SetUseDMS(int use) { m_useDMS = use; }
    int IsUseDMS() const { return m_useDMS; }
    void SetName(CString name) { m_name = name; }
    CString GetName() const { return m_name; }
    CLQChartAngleData& operator=(CLQChartAngleData& other);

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
    CLQDMS m_angle;
    CLQDMSArray m_angles;
    int m_useDMS = 1;
    CString m_name;
};
