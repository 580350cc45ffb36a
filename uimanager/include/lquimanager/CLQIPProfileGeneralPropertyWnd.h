#pragma once
// The "General Profile Property" pane (dialog 10500): edge kind, edge strength, minimum contrast and
// black/white edge range of a profile-scan record, written into the edited record (and a second one)
// at every change; LQMSG_PROFILE_GENERAL_CHANGED is posted when a second record and a message window
// exist.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQBitmapSlider.h>
#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CLQProfileManagerInfo;

constexpr UINT IDD_LQIP_PROFILE_GENERAL = 10500;
constexpr UINT IDC_LQIP_SLOPE_GROUP = 10501;
constexpr UINT IDC_LQIP_ANY_EDGE = 10502;
constexpr UINT IDC_LQIP_BLACK_EDGE = 10503;
constexpr UINT IDC_LQIP_CENTER_EDGE = 10504;
constexpr UINT IDC_LQIP_WHITE_EDGE = 10505;
constexpr UINT IDC_LQIP_STRENGTH_GROUP = 10506;
constexpr UINT IDC_LQIP_STRENGTH_EDIT = 10507;
constexpr UINT IDC_LQIP_STRENGTH_SLIDER = 10511;
constexpr UINT IDC_LQIP_CONTRAST_GROUP = 10512;
constexpr UINT IDC_LQIP_CONTRAST_EDIT = 10513;
constexpr UINT IDC_LQIP_CONTRAST_SLIDER = 10515;
constexpr UINT IDC_LQIP_RANGE_GROUP = 10516;
constexpr UINT IDC_LQIP_RANGE_EDIT = 10517;
constexpr UINT IDC_LQIP_RANGE_SLIDER = 10519;
constexpr UINT IDC_LQIP_GENERAL_MARK = 10520;

class LQUIMANAGER_EXPORT CLQIPProfileGeneralPropertyWnd : public CLQPreferencePage
{
public:
    explicit CLQIPProfileGeneralPropertyWnd(CWnd* parent = nullptr);
    ~CLQIPProfileGeneralPropertyWnd() override;
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    // Before Create; both not owned (the second may be null); the edited one is cloned as reset point.
    void SetProperty(CLQProfileManagerInfo* edited, CLQProfileManagerInfo* second);
    CLQProfileManagerInfo* GetResetProperty() const { return m_pResetProperty.get(); }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void FillControls();
    void EnableRange(int findType);
    void OnSlope(UINT id);
    void OnEdit(UINT id);
    void OnSlider(UINT id);
    void Changed();

private:
    CLQProfileManagerInfo* m_pProperty = nullptr;
    CLQProfileManagerInfo* m_pSecondProperty = nullptr;
    std::unique_ptr<CLQProfileManagerInfo> m_pResetProperty;
    bool m_bFilling = false;
    CLQBitmapSlider m_sldStrength;
    CLQBitmapSlider m_sldContrast;
    CLQBitmapSlider m_sldRange;
};
