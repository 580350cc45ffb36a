#pragma once
// "Setup Construct Angle" of two lines: by type ("Angle 1" 0x100, "Angle 2" 0x1000) or by size ("Acute
// Angle" 0x1, "Obtuse Angle" 0x10), only the group whose radio is selected counting; "Z-Axis Section"
// (0x100000) views the angle in the section plane and is not kept. "Angle Option" keeps all four ticks,
// "Angle Type" which group was selected.

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <lquiex/CLQGroupRadioBox.h>

class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionAngle2LinesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19115;

    CGEOptionAngle2LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionAngle2LinesDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Records 0x100, 0x1000, 0x1, 0x10 for the ticks of the selected group.
    void GetOptionDatas(CGEOptionDataPtrArray& records);
    // The "Z-Axis Section" box as it was last: 0 or 1.
    int GetZAxisSection() const { return m_zAxis; }
    int GetAngleType() const { return m_angleType != 0; }
    unsigned long GetKeptOption() const { return m_keptOption; }

protected:
    int CreatePreview();
    void OnCheckChanged() override;
    void OnZAxisSection();
    // The flags of the selected group, plus the section bit when ticked.
    unsigned long GroupFlags() const;

    CLQGroupRadioBox m_typeGroup;
    CLQGroupRadioBox m_sizeGroup;
    unsigned long m_keptOption = 0x100;
    unsigned long m_angleType = 1;
    int m_zAxis = 0;
};
