#pragma once
// "Execution Property" (dialog 19470): the steps an input runs by itself, "Get Point" (1) and "Finish"
// (2), kept in order in the automatic list. The handlers of the manual part (box 19476 with steps 0, 1
// and 2) act whenever a template holds its controls; this page's template holds only the automatic part,
// so only that part is shown. No notification.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQGroupRadioBox.h>
#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CGEExecutionProperty;
template <class Record> struct GEInputPageRecords;

class GAUGEENGINE_EXPORT CGEInputExecutionPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT kTemplate = 19470;
    static constexpr UINT IDC_AUTO_GROUP = 19471;
    static constexpr UINT IDC_GET_POINT_LABEL = 19472;
    static constexpr UINT IDC_GET_POINT = 19473;
    static constexpr UINT IDC_FINISH_LABEL = 19474;
    static constexpr UINT IDC_FINISH = 19475;
    static constexpr UINT IDC_MANUAL_GROUP = 19476;
    static constexpr UINT IDC_MANUAL_FIRST_LABEL = 19477;
    static constexpr UINT IDC_MANUAL_FIRST = 19478;
    static constexpr UINT IDC_MANUAL_SECOND_LABEL = 19479;
    static constexpr UINT IDC_MANUAL_SECOND = 19480;
    static constexpr UINT IDC_MANUAL_THIRD_LABEL = 19481;
    static constexpr UINT IDC_MANUAL_THIRD = 19482;

    explicit CGEInputExecutionPropertyWnd(CWnd* parent = nullptr);
    ~CGEInputExecutionPropertyWnd() override;
    using CLQPreferencePage::Create;
    // Under the engine's resources, with the given parent.
    BOOL Create(CWnd* parent) override;
    // Before Create; the mirrored record may be null.
    void SetProperty(CGEExecutionProperty* edited, CGEExecutionProperty* mirrored);
    CGEExecutionProperty* GetSnapshot() const;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

protected:
    void FillControls();
    void OnGetPoint();
    void OnFinish();
    void OnManualStep(int step);
    void OnGroupBox();
    void Changed();
    int IsChecked(UINT id) const;
    void SetChecked(UINT id, int checked);
    void EnableItem(UINT id, bool enable);
    void ShowItem(UINT id, bool show);

private:
    std::unique_ptr<GEInputPageRecords<CGEExecutionProperty>> m_records;
    CLQGroupRadioBox m_grpAuto;
    CLQGroupRadioBox m_grpManual;
    bool m_bInitialized = false;
};
