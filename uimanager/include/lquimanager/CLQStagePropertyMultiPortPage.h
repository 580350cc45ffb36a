#pragma once
// The port page of a stage driven through two controllers (dialog 13563): the standard device's port
// and the sub device's port ("Not Use" first), and which axis each device moves. The two axes never
// stay equal, nor the two ports. Starts modified; Apply keeps the stored port while its list is empty
// and a stored axis outside X to Z while no radio is checked.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>

constexpr UINT IDD_LQSTAGE_MULTI_PORT = 13563;
constexpr UINT IDC_LQSTAGE_MULTI_GROUP = 13233;
constexpr UINT IDC_LQSTAGE_MULTI_SUB_GROUP = 13234;
constexpr UINT IDC_LQSTAGE_MULTI_COM = 13522;
constexpr UINT IDC_LQSTAGE_MULTI_SUB_COM = 13523;
constexpr UINT IDC_LQSTAGE_MULTI_SCAN = 13533;
constexpr UINT IDC_LQSTAGE_MULTI_SUB_SCAN = 13534;
// Radios X, Y, Z of each device.
constexpr UINT IDC_LQSTAGE_MULTI_AXIS_X = 13227;
constexpr UINT IDC_LQSTAGE_MULTI_AXIS_Z = 13229;
constexpr UINT IDC_LQSTAGE_MULTI_SUB_AXIS_X = 13230;
constexpr UINT IDC_LQSTAGE_MULTI_SUB_AXIS_Z = 13232;
// The stage that has a sub device.
constexpr const char* LQSTAGE_MULTI_PORT_STAGE = "SUS XA-SC";

class LQUIMANAGER_EXPORT CLQStagePropertyMultiPortPage : public CLQPreferencePage
{
public:
    CLQStagePropertyMultiPortPage();
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;

protected:
    void FillSub(const CString& port);
    void OnAxis(bool sub, int axis);
    void OnPortChosen(bool sub);
};
