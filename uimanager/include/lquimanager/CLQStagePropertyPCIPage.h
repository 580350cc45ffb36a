#pragma once
// The counter-card page of "Stage Setup" (dialog 13561): scan interval, send delay and the length of one
// scale count (um). Starts modified; a field that is not a number keeps its value on Apply.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>

constexpr UINT IDD_LQSTAGE_PCI = 13561;
constexpr UINT IDS_LQSTAGE_PCI = 13256;
constexpr UINT IDC_LQSTAGE_PCI_SCAN_INTERVAL = 13562;
constexpr UINT IDC_LQSTAGE_PCI_SEND_DELAY = 13563;
constexpr UINT IDC_LQSTAGE_PCI_SCALE = 13564;

class LQUIMANAGER_EXPORT CLQStagePropertyPCIPage : public CLQPreferencePage
{
public:
    CLQStagePropertyPCIPage();
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
};
