#pragma once
// "Line Property" (dialog 19225): line style, weight and colour of an input kind, the colour of its
// result points and, for a range profile (mode nonzero at binding), the colour of its excluded points.
// Every change and Reset post 0x889 to the message window when a mirrored record is bound.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQColorPicker.h>
#include <lquiex/CLQLineTypeCombo.h>
#include <lquiex/CLQLineWeightCombo.h>
#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CGEInputObjectBaseProperty;
template <class Record> struct GEInputPageRecords;

class GAUGEENGINE_EXPORT CGEInputLinePropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT kTemplate = 19225;
    static constexpr UINT IDC_LINE_GROUP = 19226;
    static constexpr UINT IDC_STYLE_LABEL = 19227;
    static constexpr UINT IDC_STYLE = 19228;
    static constexpr UINT IDC_WEIGHT_LABEL = 19229;
    static constexpr UINT IDC_WEIGHT = 19230;
    static constexpr UINT IDC_LINE_COLOR = 19232;
    static constexpr UINT IDC_DETECTION_GROUP = 19233;
    static constexpr UINT IDC_NORMAL_LABEL = 19234;
    static constexpr UINT IDC_NORMAL_COLOR = 19235;
    static constexpr UINT IDC_ABNORMAL_LABEL = 19236;
    static constexpr UINT IDC_ABNORMAL_COLOR = 19237;
    static constexpr UINT WM_GE_LINE_PROPERTY = 0x889;

    explicit CGEInputLinePropertyWnd(CWnd* parent = nullptr);
    ~CGEInputLinePropertyWnd() override;
    using CLQPreferencePage::Create;
    // Always without a parent, under the engine's resources.
    BOOL Create(CWnd* parent) override;
    // Before Create. A nonzero mode means the records are range-profile records
    // (CGEInputObjectRangeProfileProperty); the mirrored record may be null.
    void SetProperty(int mode, CGEInputObjectBaseProperty* edited, CGEInputObjectBaseProperty* mirrored);
    CGEInputObjectBaseProperty* GetSnapshot() const;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

    // What the pickers' choices do: a COLORREF, or the picker's special entry (XOR for the line colour,
    // the default colour for the others).
    void OnLineColor(bool special);
    void OnResultColor(bool special);
    void OnExcludeColor(bool special);

protected:
    void FillControls();
    void EnableStyle(bool enable);
    void OnStyle();
    void OnWeight();
    void Changed();

private:
    std::unique_ptr<GEInputPageRecords<CGEInputObjectBaseProperty>> m_records;
    int m_nMode = 0;
    bool m_bFilling = false;
    CLQLineTypeCombo m_cmbStyle;
    CLQLineWeightCombo m_cmbWeight;
    CLQColorPicker m_cpLine;
    CLQColorPicker m_cpNormal;
    CLQColorPicker m_cpAbnormal;
};
