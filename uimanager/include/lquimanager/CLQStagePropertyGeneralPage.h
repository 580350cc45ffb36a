#pragma once
// The general page of "Stage Setup" (dialog 13500): the active stage's configurations, their input and
// output units and the output decimals. Configuration choices, "New" and "Delete" change the stage at
// once; Apply stores the units and decimals and tells the stage UI's receiver what changed.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>

class CLQStageBase;

constexpr UINT IDD_LQSTAGE_GENERAL = 13500;
constexpr UINT IDC_LQSTAGE_GENERAL_NAME = 13502;
constexpr UINT IDC_LQSTAGE_GENERAL_GROUP = 13503;
constexpr UINT IDC_LQSTAGE_GENERAL_CONFIG = 13505;
constexpr UINT IDC_LQSTAGE_GENERAL_DELETE = 13507;
constexpr UINT IDC_LQSTAGE_GENERAL_NEW = 13508;
constexpr UINT IDC_LQSTAGE_GENERAL_INPUT = 13510;
constexpr UINT IDC_LQSTAGE_GENERAL_OUTPUT = 13512;
constexpr UINT IDC_LQSTAGE_GENERAL_AUTO = 13215;
constexpr UINT IDC_LQSTAGE_GENERAL_SAME = 13216;
constexpr UINT IDC_LQSTAGE_GENERAL_DECIMAL = 13219;
constexpr UINT IDS_LQSTAGE_GENERAL = 13270;
constexpr UINT IDS_LQSTAGE_AUTO = 13252;
constexpr UINT IDS_LQSTAGE_SAME_AS_INPUT = 13253;
constexpr UINT IDS_LQSTAGE_DUPLICATED = 13255;
constexpr UINT IDS_LQSTAGE_CONFIGURATION = 13280;
constexpr UINT IDS_LQSTAGE_NEW_CONFIGURATION = 13281;

class LQUIMANAGER_EXPORT CLQStagePropertyGeneralPage : public CLQPreferencePage
{
public:
    CLQStagePropertyGeneralPage();
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    BOOL OnInitDialog() override;
    // Stores units, flags and decimals; a unit whose combo has no selection is kept. Sends the change
    // bits (output unit 1, decimals 16) through the stage UI when any is set.
    void OnPreferenceApply() override;

protected:
    void LoadControls();
    void OnConfigChosen();
    void OnInputChosen();
    void OnAuto();
    void OnSame();
    void OnDelete();
    void OnNew();
    void Changed();

private:
    CLQStageBase* m_pStage = nullptr;
    int m_nOutputSel = -1;
    bool m_bLoading = false;
};
