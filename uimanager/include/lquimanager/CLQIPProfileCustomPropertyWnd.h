#pragma once
// The "Custom Profile Property" pane (dialog 10530): scan interval, scan length and direction, automatic
// range and the outlier removal of a profile-scan record, written into the edited record (and a second
// one) at every change; LQMSG_PROFILE_CUSTOM_CHANGED is posted when a second record and a message
// window exist. Apply and Reset take and restore every value the pane edits.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQBitmapSlider.h>
#include <lquiex/CLQGroupCheckBox.h>
#include <lquiex/CLQPreferencePage.h>
#include <lquiex/CLQUnitEdit.h>

#include <memory>

class CLQProfileManagerInfo;

constexpr UINT IDD_LQIP_PROFILE_CUSTOM = 10530;
constexpr UINT IDC_LQIP_OUTLIER_GROUP = 10531;
constexpr UINT IDC_LQIP_SIGMA_RADIO = 10532;
constexpr UINT IDC_LQIP_SIGMA_SLIDER = 10533;
constexpr UINT IDC_LQIP_SIGMA_EDIT = 10534;
constexpr UINT IDC_LQIP_DISTANCE_RADIO = 10535;
constexpr UINT IDC_LQIP_DISTANCE_SLIDER = 10536;
constexpr UINT IDC_LQIP_DISTANCE_EDIT = 10537;
constexpr UINT IDC_LQIP_CUSTOM_MARK = 10538;
constexpr UINT IDC_LQIP_SCANLD_GROUP = 10540;
constexpr UINT IDC_LQIP_LENGTH_EDIT = 10541;
constexpr UINT IDC_LQIP_LENGTH_SLIDER = 10543;
constexpr UINT IDC_LQIP_BLACK_TO_WHITE = 10544;
constexpr UINT IDC_LQIP_WHITE_TO_BLACK = 10545;
constexpr UINT IDC_LQIP_INTERVAL_GROUP = 10546;
constexpr UINT IDC_LQIP_INTERVAL_EDIT = 10547;
constexpr UINT IDC_LQIP_INTERVAL_SLIDER = 10549;
constexpr UINT IDC_LQIP_AUTO_RANGE = 10550;

class LQUIMANAGER_EXPORT CLQIPProfileCustomPropertyWnd : public CLQPreferencePage
{
public:
    explicit CLQIPProfileCustomPropertyWnd(CWnd* parent = nullptr);
    ~CLQIPProfileCustomPropertyWnd() override;
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    // Before Create. showOutlier 0 hides the outlier-removal group and its controls.
    void SetProperty(int showOutlier, CLQProfileManagerInfo* edited, CLQProfileManagerInfo* second);
    CLQProfileManagerInfo* GetResetProperty() const { return m_pResetProperty.get(); }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void FillOutlier();
    void FillControls();
    void EnableOutlier(bool sigma);
    void OnEdit(UINT id);
    void OnOutlierEdit(UINT id);
    void OnSlider(UINT id);
    void OnDirection(int direction);
    void OnScanLDUse();
    void OnAutoRange();
    void OnOutlierMethod(bool sigma);
    void RefreshEdits();
    void Changed();

private:
    CLQProfileManagerInfo* m_pProperty = nullptr;
    CLQProfileManagerInfo* m_pSecondProperty = nullptr;
    std::unique_ptr<CLQProfileManagerInfo> m_pResetProperty;
    int m_bShowOutlier = 1;
    bool m_bFilling = false;
    CLQBitmapSlider m_sldInterval;
    CLQBitmapSlider m_sldLength;
    CLQBitmapSlider m_sldSigma;
    CLQBitmapSlider m_sldDistance;
    CLQGroupCheckBox m_grpScanLD;
    CLQUnitEdit m_edtSigma;
    CLQUnitEdit m_edtDistance;
};
