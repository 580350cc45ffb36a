#pragma once
// "Measure Property" (dialog 19450): the measure tool an input kind feeds by default, "NONE" or one of
// the built-in measure programs. Every change and Reset post 0x88B to the message window when a mirrored
// record is bound.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CGEInputObjectBaseProperty;
class CGEToolPtrArray;
template <class Record> struct GEInputPageRecords;

class GAUGEENGINE_EXPORT CGEInputMeasurePropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT kTemplate = 19450;
    static constexpr UINT IDC_MEASURE_GROUP = 19451;
    static constexpr UINT IDC_MEASURE_TOOL = 19453;
    static constexpr UINT IDS_NONE = 18862;
    static constexpr UINT WM_GE_MEASURE_PROPERTY = 0x88B;

    explicit CGEInputMeasurePropertyWnd(CWnd* parent = nullptr);
    ~CGEInputMeasurePropertyWnd() override;
    using CLQPreferencePage::Create;
    // Always without a parent, under the engine's resources.
    BOOL Create(CWnd* parent) override;
    // Before Create; the mirrored record may be null.
    void SetProperty(CGEInputObjectBaseProperty* edited, CGEInputObjectBaseProperty* mirrored);
    CGEInputObjectBaseProperty* GetSnapshot() const;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

protected:
    void SelectMeasure();
    void OnSelection();
    void Changed();

private:
    std::unique_ptr<GEInputPageRecords<CGEInputObjectBaseProperty>> m_records;
    std::unique_ptr<CGEToolPtrArray> m_tools;
    bool m_bFilling = false;
};
